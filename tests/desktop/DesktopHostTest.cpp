/*
 * Tests the desktop host against real processes, files and a local server. The fixture writes a
 * shell script that plays the dialog and the browser, starts a request and polls until its answer
 * can be run; messages are compared with captured standard error. Further down, writeSaveFile() is
 * called directly, under file size limits, other users, links, mounts and page faults that hold a
 * write. What changes the user, the mounts or the size limit runs in a child that EXPECT_EXIT
 * forks, whose exit code tells the outcome. Tests that need root or a file system feature skip
 * themselves without it.
 */
#include "services/DesktopHost.h"

#include "desktop/LoopbackServer.h"
#include "host/Quoting.h"
#include "services/OrdinaryFile.h"
#include "services/Process.h"
#include "services/SaveFiles.h"
#include "services/WebRequest.h"
#include "support/TemporaryFolder.h"
#include "support/UnixSocket.h"

#include <acl/libacl.h>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <gmock/gmock.h>
#include <grp.h>
#include <linux/fs.h>
#include <linux/userfaultfd.h>
#include <poll.h>
#include <sched.h>
#include <sys/acl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <thread>

namespace drov {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
namespace fs = std::filesystem;

// ThreadSanitizer keeps a thread of its own in every process, and only a process alone may enter a new
// user namespace.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DROVANTA_THREADS_SANITIZED
#endif
#endif
#if defined(__SANITIZE_THREAD__) || defined(DROVANTA_THREADS_SANITIZED)
constexpr bool ONE_THREAD_MAY_BE_ALONE = false;
#else
constexpr bool ONE_THREAD_MAY_BE_ALONE = true;
#endif

// The same two numbers are written out in chown() calls and access lists further down, as 65534
// and 65533, so a change here has to be made there too.
constexpr uid_t ORDINARY_PLAYER = 65534;
constexpr uid_t SOMEONE_ELSE = 65533;  // who only owns files

/// Goes on in this process as that user, with no other groups, or ends it with 3.
void become(uid_t user)
{
    // The order matters: once setuid() has given up root, the process may no longer change its
    // groups. _Exit() leaves without running exit handlers or flushing stream buffers copied from
    // the parent. The code 3 means that the setting up failed, and is kept apart from the 0, 1 and
    // 2 with which the helpers below report on a save.
    if (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0)
        std::_Exit(3);
}

struct Desktop : testing::Test {
    // A proxy named in the environment could otherwise be asked for the loopback server's address.
    Desktop() { setenv("no_proxy", "127.0.0.1", 1); }

    /// Stands in for the dialog and the browser: it notes its arguments and then runs `script`.
    void program(const std::string& script) const
    {
        // The script goes to its own folder first, so that relative names such as "status" or
        // "environment" land where the test reads them. Its arguments are written under another
        // name and then renamed, so a file called "arguments" is whole whenever it exists.
        const auto file = folder.write("program", "#!/bin/sh\ncd \"$(dirname \"$0\")\"\n"
                                                  "printf '%s\\n' \"$@\" >noted && mv noted arguments\n"
                                                      + script);
        fs::permissions(file, fs::perms::owner_all);
    }

    // The single quotes keep the shell from expanding the name, as with the "$(b)" below, so a
    // name given here must not hold a single quote itself. $PWD is the test's folder, as the
    // script has changed to it.
    void playerPicks(const std::string& name) const { program("echo \"$PWD\"/'" + name + "'"); }

    // Polls up to 30,000 times with 1 ms between, so it gives up after 30 seconds at the earliest.
    // The server is served in the same loop, on the same thread. Of the answers that one poll
    // returns only the first is run, so a test should have one request open at a time.
    static void runUntilAnswered(DesktopHost& asked, LoopbackServer* server = nullptr)
    {
        for (int round = 0; round < 30'000; ++round) {
            if (server)
                server->serve();
            if (const auto answers = asked.poll(); !answers.empty())
                return answers.front()();
            std::this_thread::sleep_for(1ms);
        }
        FAIL() << "no answer came";
    }

    std::optional<DialogResult> save(const std::string& text)
    {
        // Stays empty when no answer comes, and so equals none of the results that a test can
        // expect. It is also checked right after the call, since the host must not answer before
        // saveFile() has returned.
        std::optional<DialogResult> result;
        host.saveFile("my game.txt", text, [&](DialogResult answer) { result = answer; });
        EXPECT_FALSE(result) << "answered before returning";
        runUntilAnswered(host);
        return result;
    }

    std::pair<DialogResult, std::string> load()
    {
        // Starts as Done with no bytes, because Done is the enumerator with the value 0. A load
        // that is not answered therefore shows by the failure that runUntilAnswered() adds, not by
        // this value.
        std::pair<DialogResult, std::string> result;
        host.openFile("Saves", "*.txt", [&](DialogResult answer, const std::string& bytes) {
            result = {answer, bytes};
        });
        runUntilAnswered(host);
        return result;
    }

    static std::optional<std::string> post(const std::string& address, LoopbackServer* server,
                                           std::chrono::milliseconds timeout = 1min)
    {
        // A host of its own for each post, so that a test can choose the timeout without touching
        // the fixture's host.
        DesktopHost web({.webTimeout = timeout});
        // The first value is a text that no case expects. An empty optional would look like a
        // failed post even if the answer were never delivered.
        std::optional<std::string> reply = "unanswered";
        web.post(address, "name=Pelko&text=a%20b", [&](const auto& answer) { reply = answer; });
        runUntilAnswered(web, server);
        return reply;
    }

    TemporaryFolder folder;
    // The options read the folder's path, so the folder has to be declared before the host. Dialog
    // and page opener are one and the same script; a test that uses both reads the arguments of
    // whichever ran last.
    DesktopHost host{{.pageFolder = "/pages",
                      .dialogProgram = folder.path / "program",
                      .pageProgram = folder.path / "program"}};
};

std::string response(const std::string& status, const std::string& body)
{
    // The length is counted from the body, so a client knows where the reply ends without waiting
    // for the connection to close.
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST_F(Desktop, ASaveReplacesTheChosenFileAndLoadsAgain)
{
    // The blanks and the "$(b)" would come apart if the name went through a shell unquoted. The
    // old content is the longer one, so a file that was overwritten but not cut would show: "new"
    // would leave "newolder and longer save".
    folder.write("a $(b) c.txt", "an older and longer save");
    playerPicks("a $(b) c.txt");
    EXPECT_EQ(save("new"), DialogResult::Done);
    EXPECT_THAT(folder.read("arguments"),
                AllOf(HasSubstr("--save\n"), HasSubstr("--filename=my game.txt\n")));
    EXPECT_EQ(load(), std::pair(DialogResult::Done, std::string("new")));
    // The script replaces its notes at each run, so by now they are those of the load.
    EXPECT_THAT(folder.read("arguments"), HasSubstr("--file-filter=Saves | *.txt\n"));
}

TEST_F(Desktop, ADialogThatBreaksIsAFailureAndNotACancelAndSaysWhy)
{
    const std::string dialog = "drovanta: the file dialog (" + (folder.path / "program").string() + ") ";
    // The case without a script has to stay first: it needs a program that does not exist, and
    // once a later case has written one it remains. $ZENITY_CANCEL comes from the host through the
    // dialog's environment. It lets a cancel be told from the plain code 1, with which a dialog
    // that found no display ends as well.
    const std::tuple<const char*, DialogResult, std::string> cases[] = {
        {nullptr, DialogResult::Failed, dialog + "could not be started: No such file or directory\n"},
        {"exit $ZENITY_CANCEL", DialogResult::Cancelled, ""},
        // What it says on its own is kept from the player's terminal, but for a failure's last word.
        {"echo 'Gtk-CRITICAL: a warning' >&2; exit $ZENITY_CANCEL", DialogResult::Cancelled, ""},
        {"printf 'first\\ncannot open display: \\033[2J\\n\\n' >&2; exit 1", DialogResult::Failed,
         dialog + "ended with code 1, saying \"cannot open display: \\x1b[2J\"\n"},
        {"exit 1", DialogResult::Failed, dialog + "ended with code 1\n"},
        {"exit 5", DialogResult::Failed, dialog + "ended with code 5\n"},
        {"kill -9 $$", DialogResult::Failed, dialog + "was killed by signal 9 (Killed)\n"},
        {"exit 0", DialogResult::Failed, "drovanta: the file dialog gave back no file's name but \"\"\n"},
        // how it answers for a name that is not UTF-8
        {"echo '(null)'", DialogResult::Failed,
         "drovanta: the file dialog gave back no file's name but \"(null)\"\n"}};
    for (const auto& [script, result, said] : cases) {
        if (script)
            program(script);
        testing::internal::CaptureStderr();
        EXPECT_EQ(save("x"), result) << script;
        EXPECT_EQ(load().first, result) << script;
        // The words are expected twice because the save and the load each ask the dialog once, and
        // both have to report its failure alike.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), said + said) << script;
    }
    // Had the answer been taken for a relative name, the save would have made this file in the
    // working directory of the tests.
    EXPECT_FALSE(fs::exists("(null)"));
}

TEST_F(Desktop, TheDialogPrintsNamesAsUtf8AndCancelsWithACodeOfItsOwn)
{
    // Set in the tests' own process, from which the dialog inherits its environment. The host has
    // to take it out again, while HOME shows that the rest is handed on.
    setenv("G_FILENAME_ENCODING", "ISO-8859-1", 1);
    program("env >environment");
    testing::internal::CaptureStderr();
    // The script ends with 0 but prints no name, so this save fails and complains. The capture
    // around it just keeps that message off the screen.
    save("x");
    testing::internal::GetCapturedStderr();
    unsetenv("G_FILENAME_ENCODING");
    const std::string environment = folder.read("environment");
    // The line feed before a name makes sure that it is the whole name of a variable: "CHARSET="
    // alone would also be found at the end of a longer one.
    EXPECT_THAT(environment, AllOf(HasSubstr("\nCHARSET=UTF-8\n"), HasSubstr("\nZENITY_CANCEL=10\n"),
                                   HasSubstr("\nHOME="), testing::Not(HasSubstr("G_FILENAME_ENCODING"))));
}

TEST_F(Desktop, FilesThatCannotBeASaveFailAndSayWhy)
{
    fs::create_directory(folder.path / "folder");
    mkfifo((folder.path / "pipe").c_str(), 0600);
    makeSocket(folder.path / "socket");
    // The link is its own target, so following it never ends and the system gives up with ELOOP.
    fs::create_directory_symlink("loop", folder.path / "loop");
    const std::string named = '"' + folder.path.string() + "/";
    // One byte more than the 255 that Linux allows in a name. With the folder in front, the path
    // is also longer than the QUOTED_PATH_MOST of 240, so the message cuts it. That is why this
    // case compares no more than the tail of the line.
    const std::string tooLong(256, 'n');
    const struct {
        std::string name, saving, loading;
    } cases[] = {
        {"missing/save.txt", "no new file can be made in " + named + "missing\": No such file or directory",
         named + "missing/save.txt\": No such file or directory"},
        {"folder", named + "folder\" is a folder, not a file", named + "folder\" is a folder, not a file"},
        {"pipe", named + "pipe\" is a named pipe, not a file", named + "pipe\" is a named pipe, not a file"},
        {"socket", named + "socket\" is a socket, not a file", named + "socket\" is a socket, not a file"},
        {tooLong, " bytes more: File name too long", " bytes more: File name too long"},
        {"loop/save.txt", named + "loop/save.txt\": Too many levels of symbolic links",
         named + "loop/save.txt\": Too many levels of symbolic links"}};
    for (const auto& [name, saving, loading] : cases) {
        playerPicks(name);
        testing::internal::CaptureStderr();
        EXPECT_EQ(save("x"), DialogResult::Failed) << name;
        EXPECT_EQ(load().first, DialogResult::Failed) << name;
        const std::string said = testing::internal::GetCapturedStderr();
        // The save is asked first and the load second, so the two messages are told apart by how
        // the text starts and ends. The word "filesystem" would come from the exceptions of
        // std::filesystem, whose own text is not meant for the player.
        EXPECT_THAT(said,
                    AllOf(StartsWith("drovanta: the game could not be saved: "), HasSubstr(saving + "\n"),
                          HasSubstr("\ndrovanta: the game could not be loaded: "), EndsWith(loading + "\n"),
                          testing::Not(HasSubstr("filesystem"))))
            << name;
        EXPECT_EQ(std::ranges::count(said, '\n'), 2) << said;
    }
    // The limit itself is allowed: 1,048,576 bytes are read, and one byte more is refused.
    EXPECT_EQ(readSaveFile(folder.write("full", std::string(1 << 20, 'x'))).size(), 1u << 20);
    EXPECT_THAT([&] { readSaveFile(folder.write("overfull", std::string((1 << 20) + 1, 'x'))); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("larger than 1048576 bytes")));
}

TEST_F(Desktop, ANameThatCouldSteerTheTerminalIsShownEscaped)
{
    // Holds sequences that set a terminal's title and clear its screen, a bell and a carriage
    // return. The byte 0x9b has the form of a continuation byte but follows no lead byte, so it is
    // no UTF-8 and shows as \x9b. The two umlauts are whole characters and stay as they are.
    const std::string name = "\x1b]0;OWNED\a\x1b[2J\rzen-äö\x9b.txt";
    playerPicks(name);
    // A folder under that name makes the load fail, so that the name has to appear in a message.
    fs::create_directory(folder.path / name);
    testing::internal::CaptureStderr();
    EXPECT_EQ(load().first, DialogResult::Failed);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "drovanta: the game could not be loaded: \"" + folder.path.string()
                  + "/\\x1b]0;OWNED\\x07\\x1b[2J\\rzen-äö\\x9b.txt\" is a folder, not a file\n");
}

TEST_F(Desktop, ADialogThatPrintsMoreThanAPathIsRefusedAndEnded)
{
    const std::string refused = "drovanta: the file dialog (" + (folder.path / "program").string()
                                + ") printed more than " + std::to_string(PATH_MAX + 1) + " bytes";
    // The first two scripts repeat a valid path without end, the last two print a single name that
    // is too long. The third then sleeps for a minute, so the host must refuse as soon as the
    // limit is passed and not wait for the exit. The fourth ends by itself and is refused just the
    // same.
    const std::pair<const char*, std::string> cases[] = {
        {"exec yes \"$PWD/save.txt\"", refused + "\n"},
        {"echo ouch >&2; exec yes \"$PWD/save.txt\"", refused + ", saying \"ouch\"\n"},
        // one name, but longer than any path: it is refused however it ends
        {"head -c 5000 /dev/zero | tr '\\0' a; echo; exec sleep 60", refused + "\n"},
        {"printf '%s/' \"$PWD\"; head -c 4096 /dev/zero | tr '\\0' a; echo", refused + "\n"}};
    for (const auto& [script, said] : cases) {
        // $$ is the shell's process number, and exec keeps that number for the program that takes
        // the shell's place. What is noted here is therefore the process that the host has to end.
        program(std::string("echo $$ >dialog\n") + script);
        testing::internal::CaptureStderr();
        EXPECT_EQ(save("x"), DialogResult::Failed) << script;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), said) << script;
        const pid_t dialog = std::stoi(folder.read("dialog"));
        // Signal 0 sends nothing and asks just whether the process is there. One that has ended
        // but was not waited for still counts as there, so ESRCH proves both that it was ended and
        // that it was reaped.
        EXPECT_TRUE(kill(dialog, 0) != 0 && errno == ESRCH) << script << ": neither ended nor reaped";
    }
    EXPECT_FALSE(fs::exists(folder.path / "save.txt"));

    // The longest path that there can be is taken.
    folder.write("save.txt", "saved");
    std::string longest = folder.path.string() + "/";
    // PATH_MAX is 4,096 on Linux and includes the closing NUL, so a path has at most 4,095 bytes:
    // 4,087 here and the 8 of "save.txt". The filling is slashes, and as several in a row count as
    // one, the path still leads to the file in the folder.
    longest.resize(PATH_MAX - 1 - std::strlen("save.txt"), '/');
    program("printf '%s\\n' '" + longest + "save.txt'");
    EXPECT_EQ(load(), std::pair(DialogResult::Done, std::string("saved")));
}

TEST_F(Desktop, ADialogsLastComplaintCountsAllThatWasLeftOut)
{
    const std::string dialog =
        "drovanta: the file dialog (" + (folder.path / "program").string() + ") ended with code 3";
    const std::string shown = ", saying \"" + std::string(160, 'x') + '"';
    // Of 5,000 bytes 160 are shown, which leaves 4,840. As a process keeps no more than 4,096
    // bytes of a line, a count of the kept ones alone would say 3,936, so those that were dropped
    // while reading have to be added. In the third case the flood is an earlier line, and the last
    // line that is not empty is what counts.
    const std::pair<const char*, std::string> cases[] = {
        {"head -c 10000000 /dev/zero | tr '\\0' x >&2", shown + " and 9999840 bytes more\n"},
        {"head -c 5000 /dev/zero | tr '\\0' x >&2", shown + " and 4840 bytes more\n"},
        {"head -c 10000000 /dev/zero | tr '\\0' x >&2; printf '\\nthe last word\\n\\n' >&2",
         ", saying \"the last word\"\n"},
        // A program that it leaves behind, writing still, does not hold the answer back.
        {"tr '\\0' x </dev/zero >&2 &", ""}};
    for (const auto& [script, saying] : cases) {
        program(std::string(script) + "\nexit 3");
        testing::internal::CaptureStderr();
        EXPECT_EQ(save("x"), DialogResult::Failed) << script;
        // The last case gives no words to look for, since how much the program left behind has
        // written by then varies from run to run. Its message is checked for its start and its
        // line end alone.
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    AllOf(StartsWith(dialog + saying), EndsWith("\n")))
            << script;
    }
}

TEST_F(Desktop, AProgramIsReadABoundedAmountAtATime)
{
    // tr writes for as long as it is read and does not end by itself, so exitCode() has to stay
    // empty in every round below.
    Process complaining({"sh", "-c", "exec tr '\\0' x </dev/zero >&2"}, Process::Role::Asked);
    std::size_t said = 0;
    for (int call = 0; call < 200; ++call) {
        EXPECT_EQ(complaining.exitCode(), std::nullopt);
        const Process::Complaint& complaint = complaining.lastComplaint();
        // What is kept and what was left out add up to all that was taken so far. The difference
        // from the round before is what a single call took, and this must not pass 1 MiB, or a
        // program that never stops writing could hold up the game's thread.
        const std::size_t saidNow = complaint.start.size() + complaint.bytesLeftOut;
        ASSERT_LE(saidNow - said, 1u << 20) << "taken at once";
        said = saidNow;
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(complaining.lastComplaint().start, std::string(4096, 'x')) << "kept";
    // The bound is on one call and not on the whole: over the 200 calls more than 1 MiB is taken,
    // while no more than 4,096 bytes are kept.
    EXPECT_GT(said, 1u << 20) << "taken in the end";

    // The last argument is the most that the program may print. Its output then holds 101 bytes,
    // since the one byte beyond the limit is what shows that the limit was passed.
    Process printing({"yes"}, Process::Role::Asked, {}, 100);
    for (int call = 0; call < 1000 && !printing.exitCode(); ++call)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(printing.exitCode(), Process::FAILED);
    EXPECT_EQ(printing.ending(), "printed more than 100 bytes");
    EXPECT_EQ(printing.output().size(), 101u);
}

TEST_F(Desktop, AnAnswerThatHoldsANulIsRefused)
{
    folder.write("a", "older");
    // printf turns \000 into a NUL. As a C string the answer would end there and name the file
    // "a", which exists, so the save would go over a file that nobody chose. That is why the
    // content of "a" is compared at the end.
    program("printf '%s/a\\000.txt\\n' \"$PWD\"");
    testing::internal::CaptureStderr();
    EXPECT_EQ(save("x"), DialogResult::Failed);
    EXPECT_EQ(load().first, DialogResult::Failed);
    const std::string said = "drovanta: the file dialog gave back no file's name but \""
                             + folder.path.string() + "/a\\x00.txt\"\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), said + said);
    EXPECT_EQ(folder.read("a"), "older");
    // The three are the file "a", the script and the arguments that it noted.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 3) << "with the program and its notes";
}

TEST_F(Desktop, ThePageOpenerSaysNothingOnTheTerminalButThatItFailed)
{
    // Writes to both streams before it fails. Neither line may reach the game's own streams; all
    // that is reported is the exit code, in the game's words.
    program("echo 'no browser was found' >&2; echo 'trying the next'; exit 4");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    host.openPage("gamepad.html");
    runUntilAnswered(host);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "drovanta: the page \"/pages/gamepad.html\" could not be shown, as "
                  + (folder.path / "program").string() + " ended with code 4\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

/// The signals that a process ignores, from the system's own word for it.
std::uint64_t ignoredSignalsIn(const std::string& status)
{
    const std::size_t line = status.find("SigIgn:");
    // The 7 skips "SigIgn:", and what follows is a hexadecimal mask in which signal n has bit n -
    // 1, so SIGPIPE, number 13, has bit 12. If the line is missing, all bits are set, and the
    // check that SIGPIPE is not ignored then fails.
    return line == std::string::npos ? ~0ull : std::stoull(status.substr(line + 7), nullptr, 16);
}

TEST_F(Desktop, TheGameIgnoresTheSignalsOfFailedWritesAndWhatItStartsOnlyTheFileSizeLimit)
{
    const int signals[] = {SIGPIPE, SIGXFSZ};
    // Set back to the default first, so that what is found below is the work of the call under
    // test and not inherited from whatever started the tests.
    for (const int signal : signals)
        std::signal(signal, SIG_DFL);
    ignoreSignalsOfFailedWrites();
    for (const int signal : signals) {
        struct sigaction found {};
        sigaction(signal, nullptr, &found);
        EXPECT_EQ(found.sa_handler, SIG_IGN) << signal;
    }

    program("cat /proc/self/status >status; exit $ZENITY_CANCEL");
    EXPECT_EQ(save("x"), DialogResult::Cancelled);
    const std::uint64_t ignoredByTheDialog = ignoredSignalsIn(folder.read("status"));
    // Removed so that the opener cannot be judged by what the dialog left there: if its script did
    // not run, the reading below would find nothing.
    fs::remove(folder.path / "status");
    host.openPage("gamepad.html");
    runUntilAnswered(host);
    const std::uint64_t ignoredByTheOpener = ignoredSignalsIn(folder.read("status"));
    for (const int signal : signals) {
        const std::uint64_t bit = 1ull << (signal - 1);
        // A signal that is ignored stays ignored across exec, so a started program would inherit
        // both. It is to get SIGPIPE back at its default, which ends it when its reader has gone,
        // and to go on ignoring SIGXFSZ.
        const std::uint64_t expected = signal == SIGXFSZ ? bit : 0u;
        EXPECT_EQ(ignoredByTheDialog & bit, expected) << signal;
        EXPECT_EQ(ignoredByTheOpener & bit, expected) << signal;
    }
}

TEST_F(Desktop, AMessageThatCannotBeWrittenNeitherEndsTheGameNorStopsTheNext)
{
    // With the reading end closed, the first report meets a broken pipe, and without the ignored
    // signal this would kill the child. Standard error is then led to a file, which must hold
    // exactly the second report: a stream left in its failed state would swallow it, and one that
    // kept its buffer would bring the lost line back.
    const auto reportIntoAPipeThatNobodyReads = [&] {
        ignoreSignalsOfFailedWrites();
        std::array<int, 2> unread{};
        if (pipe(unread.data()) != 0)
            std::_Exit(3);
        close(unread[0]);
        dup2(unread[1], STDERR_FILENO);
        host.report("lost");
        const int log = open((folder.path / "log").c_str(), O_WRONLY | O_CREAT, 0600);
        dup2(log, STDERR_FILENO);
        host.report("told");
        std::_Exit(folder.read("log") == "drovanta: told\n" ? 0 : 2);
    };
    EXPECT_EXIT(reportIntoAPipeThatNobodyReads(), testing::ExitedWithCode(0), "");
}

TEST_F(Desktop, ASavePastTheFileSizeLimitFailsAndThePlayGoesOn)
{
    const fs::path file = folder.write("save.txt", "older");
    // A script of its own, because the size limit set below is inherited by the dialog. The one
    // from program() writes its arguments to a file, which the limit would forbid; this one just
    // prints a name.
    const fs::path dialog = folder.write("dialog", "#!/bin/sh\necho '" + file.string() + "'\n");
    fs::permissions(dialog, fs::perms::owner_all);
    DesktopHost limited{{.dialogProgram = dialog}};
    const auto saveWithoutRoom = [&] {
        ignoreSignalsOfFailedWrites();
        // What the game says goes through a pipe, as the file that the death test reads would take none of
        // it.
        const int reported = dup(STDERR_FILENO);
        std::array<int, 2> said{};
        if (pipe(said.data()) != 0)
            std::_Exit(3);
        dup2(said[1], STDERR_FILENO);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit falls to 0, and the old one is kept to be put back. An ordinary
        // process may raise its soft limit again up to the hard one, but could not undo a lowered
        // hard limit.
        const rlim_t largest = std::exchange(limit.rlim_cur, 0);
        setrlimit(RLIMIT_FSIZE, &limit);

        std::optional<DialogResult> result;
        limited.saveFile("x", "the newer save", [&](DialogResult answer) { result = answer; });
        runUntilAnswered(limited);

        limit.rlim_cur = largest;
        setrlimit(RLIMIT_FSIZE, &limit);
        dup2(reported, STDERR_FILENO);
        // Standard error has just been led back, so this was the last writing end here. The pipe
        // then has an end, and the read returns even if the game said nothing.
        close(said[1]);
        std::array<char, 4096> words{};
        const ssize_t size = read(said[0], words.data(), words.size());
        std::cerr << std::string_view(words.data(), static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
        // By now the limit is lifted and the words have been passed on, so the parent can compare
        // both the exit code and the message.
        std::_Exit(result == DialogResult::Failed ? 0 : 2);
    };
    EXPECT_EXIT(
        saveWithoutRoom(), testing::ExitedWithCode(0),
        testing::Eq("drovanta: the game could not be saved: \"" + file.string() + "\": File too large\n"));
    EXPECT_EQ(folder.read("save.txt"), "older");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 2) << "with the dialog";
}

/// Ends the process: 0 when the save was written, 1 when it failed for the expected reason, 2 otherwise.
[[noreturn]] void exitWithSave(const fs::path& file, std::errc expected)
{
    try {
        // An exception of another kind is not caught here and leaves the helper, so that a refusal
        // for a reason other than a system error is not counted as the expected failure.
        writeSaveFile(file, "the newer save");
    } catch (const std::system_error& error) {
        std::_Exit(error.code() == expected ? 1 : 2);
    }
    std::_Exit(0);
}

TEST_F(Desktop, ASaveThatRunsOutOfRoomLeavesTheOlderOneAndNoLitter)
{
    const fs::path file = folder.write("save.txt", "older");
    const auto saveWithoutRoom = [&] {
        // The new text has 14 bytes, so its first 4 fit and the rest does not: there is a part of
        // a new file that has to be cleared away. With SIGXFSZ ignored the write reports EFBIG,
        // which is std::errc::file_too_large; by default the signal would end the child.
        const rlimit fourBytes{4, 4};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fourBytes);
        exitWithSave(file, std::errc::file_too_large);
    };
    EXPECT_EXIT(saveWithoutRoom(), testing::ExitedWithCode(1), "");
    EXPECT_EQ(folder.read("save.txt"), "older");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
}

fs::perms permissionsOf(const fs::path& file)
{
    return fs::status(file).permissions();
}

TEST_F(Desktop, ASaveOverAnotherKeepsItsPermissions)
{
    // The modes are 0600, 0640 and 0777. The last is wider than a usual mask lets a new file be,
    // so it is kept only if the mode is set on the new file outright and not just asked for when
    // it is made.
    for (const auto mode :
         {fs::perms::owner_read | fs::perms::owner_write,
          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, fs::perms::all}) {
        const fs::path file = folder.write("save.txt", "older");
        fs::permissions(file, mode);
        writeSaveFile(file, "newer");
        EXPECT_EQ(folder.read("save.txt"), "newer");
        EXPECT_EQ(permissionsOf(file), mode);
    }

    // The mask is fixed for this one save, so that 0666 without 022 gives 0644 whatever mask the
    // tests were started with, and is put back after it.
    const mode_t playersMask = umask(022);
    writeSaveFile(folder.path / "new.txt", "first");
    umask(playersMask);
    EXPECT_EQ(permissionsOf(folder.path / "new.txt"), fs::perms(0644)) << "as any new file";
}

TEST_F(Desktop, AFileThatThePlayerMayNotWriteIsLeftAsItWas)
{
    const fs::path file = folder.write("save.txt", "older");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The folder is open to everyone, so a new file could be made there and renamed over the old
    // one: a rename asks for the folder's permission and not for the file's. The refusal therefore
    // has to come from looking at the file itself, which nobody may write.
    fs::permissions(folder.path, fs::perms::all);
    const auto saveAsAPlayer = [&] {
        // Whoever runs the tests, the save is tried as somebody who owns neither the folder nor the file.
        if (getuid() == 0)
            become(ORDINARY_PLAYER);
        exitWithSave(file, std::errc::permission_denied);
    };
    EXPECT_EXIT(saveAsAPlayer(), testing::ExitedWithCode(1), "");
    EXPECT_EQ(folder.read("save.txt"), "older");
    EXPECT_EQ(permissionsOf(file), fs::perms(0444));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
}

TEST_F(Desktop, AStrayFileBesideTheSaveNeitherStopsItNorGoes)
{
    // Both names begin like those of the new files that a save makes, and one holds the number of
    // this process. A save must neither stumble over a name that is taken nor clear away a file
    // that it did not make.
    const std::string strays[] = {".drovanta-save-" + std::to_string(getpid()),
                                  ".drovanta-save-0123456789abcdef"};
    for (const auto& stray : strays)
        folder.write(stray, "not ours");
    playerPicks("save.txt");
    EXPECT_EQ(save("newer"), DialogResult::Done);
    EXPECT_EQ(folder.read("save.txt"), "newer");
    for (const auto& stray : strays)
        EXPECT_EQ(folder.read(stray), "not ours");
    // The two strays, the save, the script and its arguments make five.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 5) << "with the program and its notes";
}

TEST_F(Desktop, ALinkStillLeadsToTheSaveAndAHardLinkKeepsTheOlderOne)
{
    fs::create_directory(folder.path / "saves");
    // The target does not exist yet. A save through the chain has to make the file at the far end,
    // and leave the links in between as links; renaming a new file over the chosen name would
    // replace the link instead.
    fs::create_symlink("saves/elsewhere.txt", folder.path / "dangling.txt");
    fs::create_symlink("dangling.txt", folder.path / "chain.txt");
    writeSaveFile(folder.path / "chain.txt", "first");
    EXPECT_TRUE(fs::is_symlink(folder.path / "dangling.txt"));
    EXPECT_EQ(folder.read("saves/elsewhere.txt"), "first");
    writeSaveFile(folder.path / "dangling.txt", "second");
    EXPECT_EQ(folder.read("chain.txt"), "second");

    // The chosen name gets a file of its own; the other name keeps what it held.
    fs::create_hard_link(folder.path / "saves/elsewhere.txt", folder.path / "twin.txt");
    // Both names share one inode until now. The save gives this name a new file, so the other
    // keeps "second"; a write in place would have changed both.
    writeSaveFile(folder.path / "twin.txt", "third");
    EXPECT_EQ(folder.read("twin.txt"), "third");
    EXPECT_EQ(folder.read("saves/elsewhere.txt"), "second");

    // A ".." in a link goes up from where the folders before it lead.
    fs::create_directories(folder.path / "deep/real");
    fs::create_directory_symlink("deep/real", folder.path / "via");
    // "via" leads to deep/real, so the link is really made there and its ".." means "deep".
    // Working on the text of the path alone would drop "via" and end at up.txt in the test's
    // folder.
    fs::create_symlink("../up.txt", folder.path / "via/link.txt");
    writeSaveFile(folder.path / "via/link.txt", "fourth");
    EXPECT_EQ(folder.read("deep/up.txt"), "fourth");

    // As many links in a row as the system follows, and no more.
    for (int link = 0; link < 41; ++link)
        fs::create_symlink("link" + std::to_string(link + 1), folder.path / ("link" + std::to_string(link)));
    // The loop has made link0 to link40, each leading to the next. From link1 there are 40 links
    // to link41, which is as many as Linux follows; from link0 there are 41.
    writeSaveFile(folder.path / "link1", "fifth");
    EXPECT_EQ(folder.read("link41"), "fifth");
    EXPECT_THAT([&] { writeSaveFile(folder.path / "link0", "x"); },
                testing::ThrowsMessage<std::system_error>(HasSubstr("Too many levels of symbolic links")));
    fs::create_symlink("loop.txt", folder.path / "loop.txt");
    EXPECT_THROW(writeSaveFile(folder.path / "loop.txt", "x"), std::system_error);
}

/// Makes a folder of that owner and mode, with a link in it of another owner, and gives the link's name.
fs::path linkIn(const fs::path& folder, uid_t folderOwner, mode_t mode, uid_t linkOwner,
                const fs::path& target)
{
    fs::create_directory(folder);
    fs::create_symlink(target, folder / "save.txt");
    // The owners are given once all is made. lchown() changes the link itself, where chown() would
    // follow it and change the target's owner instead.
    if (chown(folder.c_str(), folderOwner, folderOwner) != 0 || chmod(folder.c_str(), mode) != 0
        || lchown((folder / "save.txt").c_str(), linkOwner, linkOwner) != 0)
        throw std::system_error(errno, std::generic_category(), folder);
    return folder / "save.txt";
}

std::string notFollowed(const fs::path& link)
{
    return '"' + link.string()
           + "\" is another user's link, in a folder that everyone may write, so the game does not follow it";
}

TEST_F(Desktop, ALinkThatAnotherUserPlantedWhereEveryoneMayWriteIsNotFollowed)
{
    if (getuid() != 0)
        GTEST_SKIP() << "only root can make a link that belongs to another user";
    // The tests run as root here, so root is the player who saves. Permissions then forbid
    // nothing, and a refusal can only come from the rule about links.
    constexpr uid_t PLAYER = 0, FOLDER_OWNER = 65532;
    const fs::path target = folder.path / "private/target.txt";
    // A link is refused only where three things meet: the folder is sticky, everyone may write it,
    // and the link belongs neither to the player nor to the folder's owner. The first two cases
    // meet all three, and each of the others lacks one. Mode 0777 has no sticky bit, and 01770
    // lets nobody outside the group write.
    const struct {
        const char* what;
        uid_t folderOwner;
        mode_t mode;
        uid_t linkOwner;
        bool followed;
    } cases[] = {
        {"planted in a shared folder of the player's, as /tmp is root's", PLAYER, 01777, SOMEONE_ELSE, false},
        {"planted in a shared folder of a third user's", FOLDER_OWNER, 01777, SOMEONE_ELSE, false},
        {"the player's own", FOLDER_OWNER, 01777, PLAYER, true},
        {"the folder owner's", FOLDER_OWNER, 01777, FOLDER_OWNER, true},
        {"in a folder without the sticky bit", PLAYER, 0777, SOMEONE_ELSE, true},
        {"in a sticky folder that only its group may write", PLAYER, 01770, SOMEONE_ELSE, true}};
    // Each as the save's own name, and as a folder on the way to it.
    for (int number = 0; const auto& [what, folderOwner, mode, linkOwner, followed] : cases) {
        for (const fs::path& leadsTo : {target, target.parent_path()}) {
            folder.write("private/target.txt", "older");
            // Six cases with two targets each take the folders shared0 to shared11, so no case
            // finds the link of an earlier one.
            const fs::path shared = folder.path / ("shared" + std::to_string(number++));
            const fs::path link = linkIn(shared, folderOwner, mode, linkOwner, leadsTo);
            // Where the link leads to the file, it is the save's own name. Where it leads to the
            // folder, the save's name comes behind it, and the link is just passed on the way.
            const fs::path save = leadsTo == target ? link : link / target.filename();
            if (followed) {
                EXPECT_NO_THROW(writeSaveFile(save, "newer")) << what;
                EXPECT_EQ(folder.read("private/target.txt"), "newer") << what;
            } else {
                EXPECT_THAT([&] { writeSaveFile(save, "newer"); },
                            testing::ThrowsMessage<std::runtime_error>(testing::Eq(notFollowed(link))))
                    << what << ", to " << leadsTo;
                EXPECT_EQ(folder.read("private/target.txt"), "older") << what;
            }
            // Whether the save was made or refused, the link is still there with its old target,
            // and neither its folder nor the target's has gained a file.
            EXPECT_EQ(fs::read_symlink(link), leadsTo) << what;
            EXPECT_EQ(std::distance(fs::directory_iterator(shared), {}), 1) << what;
            EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), {}), 1) << what;
        }
    }

    // Each link of a chain is judged in the folder that holds it.
    folder.write("private/target.txt", "older");
    const fs::path planted = linkIn(folder.path / "tmp", PLAYER, 01777, SOMEONE_ELSE, target);
    fs::create_symlink(planted, folder.path / "mine.txt");
    // The first link is the player's own, and the second one is planted. The refusal has to name
    // the second, so looking at the chosen name alone would not do.
    EXPECT_THAT([&] { writeSaveFile(folder.path / "mine.txt", "newest"); },
                testing::ThrowsMessage<std::runtime_error>(testing::Eq(notFollowed(planted))));
    EXPECT_EQ(folder.read("private/target.txt"), "older");
    const fs::path theirs = linkIn(folder.path / "theirs", SOMEONE_ELSE, 0755, SOMEONE_ELSE, target);
    // The other way round: the player's own link lies in the shared folder, and the other user's
    // link lies in a folder that only its owner may write. Neither is refused where it stands, so
    // the save goes through both.
    const fs::path mine = linkIn(folder.path / "everyone", PLAYER, 01777, PLAYER, theirs);
    writeSaveFile(mine, "newest");
    EXPECT_EQ(folder.read("private/target.txt"), "newest");
}

/// The access list of the file, in words.
std::string accessListOf(const fs::path& file)
{
    const acl_t list = acl_get_file(file.c_str(), ACL_TYPE_ACCESS);
    // Numeric ids keep the words the same on systems that know a name for these users and on those
    // that do not. The text and the list both belong to the library and are freed with acl_free(),
    // which is why the words are copied first.
    char* text = acl_to_any_text(list, nullptr, ',', TEXT_NUMERIC_IDS);
    std::string words = text;
    acl_free(text);
    acl_free(list);
    return words;
}

/// Gives the file or folder that access list, or says that its file system has none.
bool giveList(const fs::path& path, acl_type_t type, const char* text)
{
    const acl_t list = acl_from_text(text);
    // The outcome is kept until the list has been freed. Callers use it to tell whether the file
    // system has such lists at all, and skip their test if not.
    const bool given = acl_set_file(path.c_str(), type, list) == 0;
    acl_free(list);
    return given;
}

TEST_F(Desktop, ASaveKeepsTheAccessListOfTheFileItReplaces)
{
    const fs::path file = folder.write("shared.txt", "older");
    if (!giveList(file, ACL_TYPE_ACCESS, "u::rw-,u:65534:rw-,g::---,m::rw-,o::---"))
        GTEST_SKIP() << "the temporary folder has no access lists";

    writeSaveFile(file, "newer");
    EXPECT_EQ(folder.read("shared.txt"), "newer");
    EXPECT_EQ(accessListOf(file), "user::rw-,user:65534:rw-,group::---,mask::rw-,other::---");
    // In a file with a mask, the group digit of the mode shows the mask and not the group's own
    // entry. The group has no rights here, yet the mask rw- gives 0660.
    EXPECT_EQ(permissionsOf(file), fs::perms(0660)) << "the mask stands for the group";

    // A list that the folder hands down to new files is not added to a file that had none.
    giveList(folder.path, ACL_TYPE_DEFAULT, "u::rwx,u:65534:rwx,g::r-x,m::rwx,o::r-x");
    const fs::path plain = folder.write("plain.txt", "older");
    // The file was made under the default list set just before and so inherited its entries. A
    // list with the three basic entries takes them off, so that it is a file without a list of its
    // own when the save comes.
    giveList(plain, ACL_TYPE_ACCESS, "u::rw-,g::r--,o::---");
    writeSaveFile(plain, "newer");
    EXPECT_EQ(accessListOf(plain), "user::rw-,group::r--,other::---");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 2);
}

/// Runs the save in a process of an ordinary player, who owns neither the file nor the folder. Ends that
/// process: 0 when the save was written, 1 when it failed for the expected reason, 2 otherwise.
void saveAsAnotherPlayer(const fs::path& file, std::string_view text, std::errc expected = {},
                         rlim_t largestFile = RLIM_INFINITY)
{
    become(ORDINARY_PLAYER);
    // Both limits are set to the same size, and without the last argument there is none. As in the
    // tests above, the ignored signal turns a write past the limit into an error that can be
    // caught.
    const rlimit limit{largestFile, largestFile};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
        writeSaveFile(file, text);
    } catch (const std::system_error& error) {
        std::_Exit(error.code() == expected ? 1 : 2);
    }
    std::_Exit(0);
}

TEST_F(Desktop, ASaveOverAnotherPlayersFileInASharedFolderStaysTheirs)
{
    if (getuid() != 0)
        GTEST_SKIP() << "only root can lend the file to another player";
    // The older text is the longer one, which matters for a write in place: "newer" written over
    // it without a cut would leave "newerder and longer save".
    const fs::path file = folder.write("theirs.txt", "an older and longer save");
    fs::permissions(folder.path, fs::perms::all);
    fs::permissions(file, fs::perms(0666));
    // The file now belongs to a user who is neither root nor the player of the child below. An
    // ordinary process cannot give a new file to that user.
    ASSERT_EQ(chown(file.c_str(), 65533, 65533), 0);

    // Its owner may read it still: it is written in place, where a new file could not be given to them.
    EXPECT_EXIT(saveAsAnotherPlayer(file, "newer"), testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.read("theirs.txt"), "newer");
    struct stat after {};
    stat(file.c_str(), &after);
    EXPECT_EQ(std::pair(after.st_uid, after.st_gid), std::pair(65533u, 65533u));
    EXPECT_EQ(permissionsOf(file), fs::perms(0666));

    // Room is made first: a save that does not fit leaves the older one whole.
    const std::string longer(64, 'x');
    // The 64 bytes do not fit the limit of 32. A write begun at once would have spoilt the first
    // 32 bytes of the old save before it failed. The same text without a limit goes through right
    // after, which shows that the size alone was the reason.
    EXPECT_EXIT(saveAsAnotherPlayer(file, longer, std::errc::file_too_large, 32), testing::ExitedWithCode(1),
                "");
    EXPECT_EQ(folder.read("theirs.txt"), "newer");
    EXPECT_EXIT(saveAsAnotherPlayer(file, longer), testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.read("theirs.txt"), longer);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
}

TEST_F(Desktop, AFolderThatThePlayerMayNotWriteIsNamedAsTheCause)
{
    fs::permissions(folder.path, fs::perms(0555));
    const auto saveAsAPlayer = [&] {
        if (getuid() == 0)
            become(ORDINARY_PLAYER);
        try {
            // Makes a new name, where no old file could be written in place, so the folder's
            // missing permission has to come out as the cause.
            writeSaveFile(folder.path / "new.txt", "first");
        } catch (const std::exception& error) {
            std::cerr << error.what();
            std::_Exit(1);
        }
        std::_Exit(0);
    };
    // The expected text is a regular expression here, and its two anchors make it the whole of
    // what the child said.
    EXPECT_EXIT(saveAsAPlayer(), testing::ExitedWithCode(1),
                "^no new file can be made in \"" + folder.path.string() + "\": Permission denied$");
    fs::permissions(folder.path, fs::perms::all);
}

std::optional<std::string> attributeOf(const fs::path& file, const std::string& name)
{
    // Large enough for the short values used here; a longer one makes getxattr() fail and would
    // read as no attribute. The string is then cut to the size returned, so a NUL inside the value
    // survives.
    std::string value(256, '\0');
    const ssize_t size = getxattr(file.c_str(), name.c_str(), value.data(), value.size());
    if (size < 0)
        return std::nullopt;
    value.resize(static_cast<std::size_t>(size));
    return value;
}

bool giveAttribute(const fs::path& file, const std::string& name, std::string_view value)
{
    return setxattr(file.c_str(), name.c_str(), value.data(), value.size(), 0) == 0;
}

ino_t inodeOf(const fs::path& file)
{
    // The number tells how a save was made: a new file that took the old one's name has another
    // inode, and one written in place keeps it.
    struct stat found {};
    stat(file.c_str(), &found);
    return found.st_ino;
}

TEST_F(Desktop, ASaveTakesTheListAndAttributesOfTheFileItReplacesAndNothingThatTheFolderHandsDown)
{
    const fs::path file = folder.write("shared.txt", "older");
    // The length is given because the value holds a NUL in its middle. Copying it as a C string
    // would bring over the "a" and lose the rest.
    const std::string label("a\0b", 3);
    if (!giveAttribute(file, "user.drovanta.label", label))
        GTEST_SKIP() << "the temporary folder has no extended attributes";
    // File and folder name different users, so the list found afterwards tells where it came from:
    // 65534 has to be in it as before, and 65533, whom the folder hands down to new files, must
    // not.
    if (!giveList(file, ACL_TYPE_ACCESS, "u::rw-,u:65534:r--,g::---,m::r--,o::---")
        || !giveList(folder.path, ACL_TYPE_DEFAULT, "u::rwx,u:65533:rw-,g::---,m::rwx,o::---"))
        GTEST_SKIP() << "the temporary folder has no access lists";
    const ino_t older = inodeOf(file);

    // Empty notes mean that nothing was lost on the way and that no new file was left behind.
    EXPECT_EQ(writeSaveFile(file, "newer"), SaveNotes{});
    EXPECT_EQ(folder.read("shared.txt"), "newer");
    EXPECT_NE(inodeOf(file), older) << "replaced, and not written in place";
    EXPECT_EQ(accessListOf(file), "user::rw-,user:65534:r--,group::---,mask::r--,other::---");
    EXPECT_EQ(attributeOf(file, "user.drovanta.label"), label);
}

TEST_F(Desktop, AttributesThatCannotBeCarriedOverAreNamedInOneLineAndTheSaveGoesOn)
{
    if (getuid() != 0)
        GTEST_SKIP() << "only root can give a file an attribute that its owner cannot";
    const fs::path file = folder.write("save.txt", "older");
    if (!giveAttribute(file, "security.drovanta", "label") || !giveAttribute(file, "user.drovanta", "note"))
        GTEST_SKIP() << "the temporary folder has no extended attributes";
    // Its owner may write it but not read it, nor so its own attributes; and only root may give a security
    // one.
    ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
    fs::permissions(file, fs::perms::owner_write);
    playerPicks("save.txt");
    // program() lets nobody but the script's owner run it. The child goes on as another user, who
    // has to run it and also write the script's notes into the folder.
    fs::permissions(folder.path / "program", fs::perms::all);
    fs::permissions(folder.path, fs::perms::all);
    const auto saveAsThePlayer = [&] {
        become(ORDINARY_PLAYER);
        std::_Exit(save("newer") == DialogResult::Done ? 0 : 1);
    };
    // The two attributes fail at different steps, and so for different reasons: the first cannot
    // be read from a file that its owner may only write, and the second is read but cannot be set
    // without root's rights. Both are named in one line, and the save still counts as done.
    EXPECT_EXIT(saveAsThePlayer(), testing::ExitedWithCode(0),
                testing::Eq("drovanta: the game was saved, but without the replaced file's \"user.drovanta\" "
                            "(Permission denied), \"security.drovanta\" (Operation not permitted)\n"));
    EXPECT_EQ(folder.read("save.txt"), "newer");
    EXPECT_EQ(permissionsOf(file), fs::perms::owner_write);
    EXPECT_EQ(attributeOf(file, "security.drovanta"), std::nullopt);
}

/// Text whose bytes are not there until the test gives them. A save of it waits at its first write, with the
/// old file opened and the new one made, for as long as the test likes.
class HeldText {
public:
    // A thread that touches a missing page of the watched memory sleeps, and this descriptor tells
    // of it. O_NONBLOCK is needed for poll(), which reports just an error on such a descriptor
    // without it.
    HeldText() : faults(static_cast<int>(syscall(SYS_userfaultfd, O_CLOEXEC | O_NONBLOCK)))
    {
        uffdio_api api{.api = UFFD_API};
        // The kernel wants this handshake before it takes any other request. Where it or a later
        // step fails, perhaps because the system does not allow it, the constructor returns with
        // no page, canHold() says so and the tests skip themselves.
        if (faults.get() < 0 || ioctl(faults.get(), UFFDIO_API, &api) != 0)
            return;
        void* const mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            return;
        uffdio_register held{.range = {reinterpret_cast<std::uintptr_t>(mapped), size},
                             .mode = UFFDIO_REGISTER_MODE_MISSING};
        // The page is kept only once it is watched. Memory that is not watched would simply read
        // as zeros, and a save would run through without waiting.
        if (ioctl(faults.get(), UFFDIO_REGISTER, &held) != 0)
            munmap(mapped, size);
        else
            page = mapped;
    }
    HeldText(const HeldText&) = delete;
    HeldText& operator=(const HeldText&) = delete;
    ~HeldText()
    {
        if (page)
            munmap(page, size);
    }

    bool canHold() const { return page != nullptr; }
    // Makes a view without touching the bytes, so asking for its size is harmless. Whoever reads
    // through it before whenRead() has given them is put to sleep, and so the save and whenRead()
    // have to run on two threads.
    std::string_view text() const { return {static_cast<const char*>(page), size}; }

    /// Once the text is read, runs that, and then gives its bytes, every one of them that letter.
    void whenRead(const std::function<void()>& meanwhile, char letter) const
    {
        pollfd waiting{.fd = faults.get(), .events = POLLIN};
        uffd_msg fault{};
        // Waits up to 10 seconds for the first touch. A save that ends before it reads the text
        // gives no event, and the test then fails here instead of hanging.
        if (poll(&waiting, 1, 10'000) != 1 || read(faults.get(), &fault, sizeof fault) != sizeof fault)
            return ADD_FAILURE() << "the text was never read";
        // The reader sleeps all through this call, which fixes the moment: whatever it changes
        // happens between the opening of the files and the first byte.
        meanwhile();
        const std::string bytes(size, letter);
        uffdio_copy given{.dst = reinterpret_cast<std::uintptr_t>(page),
                          .src = reinterpret_cast<std::uintptr_t>(bytes.data()),
                          .len = size};
        // Fills the page in one step and wakes the reader. After that the page is ordinary memory
        // and can hold nobody again, so each save that is to be held needs a HeldText of its own.
        ioctl(faults.get(), UFFDIO_COPY, &given);
    }

private:
    // One page, the smallest piece of memory that can be watched, so one event and one copy are
    // all it takes.
    const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    FileDescriptor faults;
    void* page = nullptr;
};

TEST_F(Desktop, ASaveOverAFileThatIsSwappedForAnotherMeanwhileIsRefused)
{
    const HeldText held;
    if (!held.canHold())
        GTEST_SKIP() << "the writing of a save cannot be held here";
    const fs::path file = folder.write("save.txt", "older");
    folder.write("other.txt", "another");
    // The rename puts another file under the save's name while the write is held. The save has
    // opened the old file by then, and must notice before it takes the name that this now leads
    // elsewhere, or it would destroy a file that it has never looked at.
    std::thread swapper([&] { held.whenRead([&] { fs::rename(folder.path / "other.txt", file); }, 'x'); });
    EXPECT_THAT([&] { writeSaveFile(file, held.text()); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::Eq(inQuotes(file) + " was replaced while the game was saving over it")));
    swapper.join();
    EXPECT_EQ(folder.read("save.txt"), "another");
    // "other.txt" has moved to the save's name, and the new file that the refused save had begun
    // is gone as well.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
}

/// Ends the process: 0 where it could open the file for reading or for writing, 1 where it could not.
[[noreturn]] void openAsSomeoneElse(const fs::path& file)
{
    become(SOMEONE_ELSE);
    // Each descriptor closes at the end of its own test, and either way of opening is enough to
    // count as access.
    const bool opened = FileDescriptor(open(file.c_str(), O_RDONLY)).get() >= 0
                        || FileDescriptor(open(file.c_str(), O_WRONLY)).get() >= 0;
    std::_Exit(opened ? 0 : 1);
}

TEST_F(Desktop, WhileTheSaveIsWrittenNobodyWhomTheOldFileShutsOutCanOpenIt)
{
    const HeldText held;
    if (getuid() != 0 || !held.canHold())
        GTEST_SKIP() << "only root can be somebody else, and hold the writing of a save";
    // The folder's default list names somebody whom the old file shuts out, and whose entry its mask would
    // open.
    fs::permissions(folder.path, fs::perms::all);
    const fs::path file = folder.write("save.txt", "older");
    fs::permissions(file, fs::perms(0660));
    ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
    // A new file here inherits the entry for 65533. Made with mode 0600 its mask would shut that
    // entry out, but a later change to 0660 sets the mask to rw- and lets 65533 in. The old file
    // has no such entry, so the inherited list has to go before the mode is widened.
    if (!giveList(folder.path, ACL_TYPE_DEFAULT, "u::rwx,u:65533:rw-,g::rwx,m::rwx,o::---"))
        GTEST_SKIP() << "the temporary folder has no access lists";
    // Noted before the save starts. The new file has to carry this list while its bytes are still
    // being written, and not just at the end.
    const std::string oldList = accessListOf(file);

    std::thread saving([&] {
        try {
            writeSaveFile(file, held.text());
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    });
    held.whenRead(
        [&] {
            for (const auto& entry : fs::directory_iterator(folder.path)) {
                if (!entry.path().filename().native().starts_with(".drovanta-save-"))
                    continue;
                EXPECT_EQ(accessListOf(entry.path()), oldList) << "while the bytes are written";
                // The child becomes 65533, whom the folder's default list names, and must be able
                // to open the new file neither for reading nor for writing.
                EXPECT_EXIT(openAsSomeoneElse(entry.path()), testing::ExitedWithCode(1), "");
            }
        },
        'x');
    saving.join();
    EXPECT_EQ(accessListOf(file), oldList);
    EXPECT_EQ(folder.read("save.txt"), std::string(held.text().size(), 'x'));
}

/// Saves in a process of its own, once `setUp` has made the file and the world around it in that folder. Ends
/// that process with 0 where the save went into that very file, whole and cut to its length, and made nothing
/// beside it; and with 1 otherwise, saying why.
[[noreturn]] void saveIntoTheFileItself(const fs::path& folder,
                                        const std::function<fs::path(const fs::path&)>& setUp)
{
    const fs::path file = setUp(folder);
    const auto beside = [&] { return std::distance(fs::directory_iterator(file.parent_path()), {}); };
    // Both are taken once setUp is done, as it may fill the folder with other files or hand the
    // file to another user.
    const ino_t older = inodeOf(file);
    const auto files = beside();
    try {
        writeSaveFile(file, "newer");
    } catch (const std::exception& error) {
        std::cerr << error.what();
        std::_Exit(1);
    }
    std::ifstream saved(file);
    const std::string bytes{std::istreambuf_iterator<char>(saved), {}};
    // The inode shows that the same file was written, the count that nothing was left beside it,
    // and the exact bytes that the 24 of the older save were cut to 5.
    if (bytes != "newer" || inodeOf(file) != older || beside() != files) {
        std::cerr << "not in that file, or not cut short, or beside it: " << bytes;
        std::_Exit(1);
    }
    std::_Exit(0);
}

fs::path olderSave(const fs::path& folder)
{
    std::filesystem::create_directories(folder);
    const fs::path file = folder / "save.txt";
    // The stream is a temporary that closes at the end of this line, so the text is in the file
    // when the path is returned.
    std::ofstream(file) << "an older and longer save";
    return file;
}

/// Its own mounts, which go with the process.
void enterMountsOfItsOwn()
{
    // On many systems a new mount is passed on between namespaces. Making everything private first
    // keeps what the child mounts from showing up outside it.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        std::_Exit(3);
}

TEST_F(Desktop, AFolderMovedOrSwappedForALinkWhileTheSaveIsWrittenStillTakesTheWholeSave)
{
    if (!HeldText().canHold())
        GTEST_SKIP() << "the writing of a save cannot be held here";
    // A folder of the player's, and the link that somebody puts in the place of the one being saved into.
    folder.write("private/save.txt", "private");
    // Lists every path below the test's folder, with "@" behind a link. Folders behind links are
    // not entered, so "games@" stays a single entry later and its target is listed just once.
    const auto everyFile = [&] {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path))
            files.push_back(entry.path().lexically_relative(folder.path).string()
                            + (entry.is_symlink() ? "@" : ""));
        std::ranges::sort(files);
        return files;
    };
    for (const bool overAnOlderSave : {true, false}) {
        // A page can be held once, so each round needs a new one. The text expected from it is
        // built beside it, as reading the page itself here would put this thread to sleep.
        const HeldText held;
        const std::string text(held.text().size(), 'x');  // what the save holds, once it is read
        const fs::path games = folder.path / "games";
        fs::create_directory(games);
        const fs::path save = overAnOlderSave ? olderSave(games) : games / "save.txt";
        std::string outcome = "saved";
        std::thread saving([&] {
            try {
                writeSaveFile(save, held.text());
            } catch (const std::exception& error) {
                outcome = error.what();
            }
        });
        held.whenRead(
            [&] {
                // The path now leads to the private folder. A save that went by the path again
                // would end up there, so it has to stay with the folder that it opened at the
                // start, wherever that has moved.
                fs::rename(games, folder.path / "moved");
                fs::create_directory_symlink(folder.path / "private", games);
            },
            'x');
        saving.join();
        EXPECT_EQ(outcome, "saved") << "over an older save: " << overAnOlderSave;
        EXPECT_TRUE(folder.read("moved/save.txt") == text) << "over an older save: " << overAnOlderSave;
        EXPECT_EQ(folder.read("private/save.txt"), "private");
        // The save is in the moved folder, the private file is untouched, and no new file with a
        // name of the save's own making is left in either.
        EXPECT_EQ(everyFile(), (std::vector<std::string>{"games@", "moved", "moved/save.txt", "private",
                                                         "private/save.txt"}));
        // The next round makes the folder "games" afresh. remove() takes the link away and leaves
        // what it leads to.
        fs::remove_all(folder.path / "moved");
        fs::remove(games);
    }
}

TEST_F(Desktop, WhereNoNewFileCanBeMadeBesideTheSaveItGoesIntoTheFileItself)
{
    fs::permissions(folder.path, fs::perms::all);
    const auto unwritable = [](const fs::path& folder) {
        // Root would not be held back by the folder's mode. So the file is first given to the
        // ordinary player, and the child then goes on as that player, who may write the file but
        // can make nothing beside it.
        const fs::path file = olderSave(folder);
        if (getuid() == 0 && chown(file.c_str(), 65534, 65534) != 0)
            std::_Exit(3);
        fs::permissions(folder, fs::perms(0555));
        if (getuid() == 0)
            become(ORDINARY_PLAYER);
        return file;
    };
    const auto withoutInodes = [](const fs::path& folder) {
        enterMountsOfItsOwn();
        fs::create_directories(folder);
        // A file system that holds four inodes in all. The save is made first, and the loop below
        // then makes empty files until one fails, so it does not matter how many inodes the system
        // itself takes.
        if (mount("drovanta-saves", folder.c_str(), "tmpfs", 0, "nr_inodes=4") != 0)
            std::_Exit(3);
        const fs::path file = olderSave(folder);
        for (int filler = 0;
             FileDescriptor(open((folder / std::to_string(filler)).c_str(), O_CREAT | O_WRONLY, 0600)).get()
             >= 0;
             ++filler)
            ;
        return file;
    };
    // Its owner is unknown there, so the new file cannot be given to them.
    const auto unknownOwner = [](const fs::path& folder) {
        const fs::path file = olderSave(folder);
        fs::permissions(folder, fs::perms::all);
        fs::permissions(file, fs::perms(0666));
        // The modes above are opened up because root's rights in a new user namespace do not reach
        // files whose owner has no number there. The kernel lets a process enter one only while it
        // has a single thread.
        if (chown(file.c_str(), 65533, 65533) != 0 || unshare(CLONE_NEWUSER) != 0)
            std::_Exit(3);
        // Only user and group 0 are mapped, so 65533 has no number here and nothing can be given
        // to it. The order counts: without rights in the outer namespace, a process may write its
        // group map only after it has given up setgroups().
        for (const auto& [map, with] : {std::pair("/proc/self/setgroups", "deny"),
                                        {"/proc/self/uid_map", "0 0 1"},
                                        {"/proc/self/gid_map", "0 0 1"}})
            std::ofstream(map) << with;
        return file;
    };
    const struct {
        const char* where;
        bool asRoot;
        bool alone;  ///< in a process of one thread
        std::function<fs::path(const fs::path&)> setUp;
    } cases[] = {{"unwritable", false, false, unwritable},
                 {"without-inodes", true, false, withoutInodes},
                 {"unknown-owner", true, true, unknownOwner}};
    for (const auto& [where, asRoot, alone, setUp] : cases) {
        // Says which case was left out and goes on, since the first one can be tried by any user.
        if (asRoot && getuid() != 0) {
            std::cout << "Not tried without root: the case " << where << '\n';
            continue;
        }
        if (alone && !ONE_THREAD_MAY_BE_ALONE) {
            std::cout << "Not tried under ThreadSanitizer, whose thread is in every process: the case "
                      << where << '\n';
            continue;
        }
        EXPECT_EXIT(saveIntoTheFileItself(folder.path / where, setUp), testing::ExitedWithCode(0), "")
            << where;
    }
    // The first case took away the right to write the folder, and without it the save in it could
    // not be removed.
    if (fs::exists(folder.path / "unwritable"))
        fs::permissions(folder.path / "unwritable", fs::perms::all);

    // A folder as deep as leaves room for the save's name, but not for the longer one of a new file beside
    // it: the new file is made there all the same, as it is named from the folder itself.
    fs::path deep = folder.path / "deep";
    // With a PATH_MAX of 4,096 the folder's path gets 4,076 bytes. "/save.txt" makes that 4,085,
    // within the 4,095 that are possible. A name like the second stray one above takes 32 with its
    // slash and would come to 4,108.
    constexpr std::size_t DEEPEST = PATH_MAX - 20;  // bytes, with room for "/save.txt" and no more
    // Each round adds a slash and 200 letters, well within the 255 bytes of a name. When the loop
    // ends, 1 to 201 bytes are missing, and the next step fills exactly those, one of them with
    // the slash.
    while (deep.native().size() + 201 < DEEPEST)
        deep /= std::string(200, 'd');
    deep /= std::string(DEEPEST - deep.native().size() - 1, 'e');
    const fs::path file = olderSave(deep);
    const ino_t older = inodeOf(file);
    writeSaveFile(file, "newer");
    EXPECT_NE(inodeOf(file), older);
    EXPECT_EQ(std::distance(fs::directory_iterator(deep), {}), 1);
}

TEST_F(Desktop, AFileOnAReadOnlyFileSystemIsNeitherReplacedNorWrittenInPlace)
{
    if (getuid() != 0)
        GTEST_SKIP() << "only root can mount a file system read-only";
    const fs::path file = folder.write("save.txt", "older");
    const auto saveReadOnly = [&] {
        enterMountsOfItsOwn();
        // It takes two steps, as a bind mount gets its read-only mark only when it is mounted
        // again. The folder becomes a mount of its own by the first, so the rest of the file
        // system stays writable.
        if (mount(folder.path.c_str(), folder.path.c_str(), nullptr, MS_BIND, nullptr) != 0
            || mount(nullptr, folder.path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            std::_Exit(3);
        exitWithSave(file, std::errc::read_only_file_system);
    };
    EXPECT_EXIT(saveReadOnly(), testing::ExitedWithCode(1), "");
    EXPECT_EQ(folder.read("save.txt"), "older");
}

/// Ends the process: 0 where the save to that name was refused with those words, and that file left as it
/// was; 1 otherwise, saying why on the descriptor given.
[[noreturn]] void exitWithRefusal(const fs::path& chosen, const std::string& expected, const fs::path& left,
                                  int told, const fs::path& pack = {})
{
    const auto bytesOf = [&] {
        std::ifstream file(left, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(file), {}};
    };
    const std::string before = bytesOf();
    // Keeps this word if nothing is thrown, so a save that went through differs from any refusal
    // that is expected.
    std::string said = "saved";
    try {
        writeSaveFile(chosen, "newer", pack);
    } catch (const std::exception& error) {
        said = error.what();
    }
    if (said == expected && bytesOf() == before)
        std::_Exit(0);
    // Standard error leads into the log by now, which is one of the files being checked. The
    // reason therefore goes to the descriptor that was put aside before.
    const std::string why = chosen.string() + ": " + said + "\n";
    [[maybe_unused]] const auto written = write(told, why.data(), why.size());
    std::_Exit(1);
}

TEST_F(Desktop, ASaveNeverGoesOverAFileThatTheGameHoldsForAnythingElse)
{
    const fs::path log = folder.write("game.log", "what the game said\n");
    const fs::path pack = folder.write("drovanta.pack", "the pack");
    const fs::path open = folder.write("open.txt", "held open");
    const fs::path gone = folder.path / "gone.txt";
    const std::string streams = "the game's standard output and error, which the game does not save over";
    const auto quoted = [](const fs::path& path) { return inQuotes(path); };
    // The numbers 7, 8 and 9 are descriptors that the child opens for itself below. The last field
    // names the file whose bytes have to stay as they were; the pipe and the removed file have no
    // name to read by, so the log is compared there.
    const struct {
        const char* what;
        fs::path chosen;
        std::string said;
        fs::path left;
    } cases[] = {
        {"standard error", "/dev/stderr", "\"/dev/stderr\" leads to " + quoted(log) + ", " + streams, log},
        {"standard output", "/proc/self/fd/1", "\"/proc/self/fd/1\" leads to " + quoted(log) + ", " + streams,
         log},
        {"the log by its name", log, quoted(log) + " is " + streams, log},
        {"the pack", pack, quoted(pack) + " is the game's pack, which the game does not save over", pack},
        {"another open file", "/proc/self/fd/7",
         "\"/proc/self/fd/7\" leads to " + quoted(open)
             + ", a file that the game has open, which the game does not"
               " save over",
         open},
        {"a pipe", "/proc/self/fd/8", "\"/proc/self/fd/8\" is a named pipe, not a file", log},
        {"a removed file", "/proc/self/fd/9", "\"/proc/self/fd/9\" leads to a file that has no name any more",
         log},
    };
    const auto refused = [&](const fs::path& chosen, const std::string& said, const fs::path& left) {
        // Each is opened where it is wanted, or moved there.
        const auto openAs = [](int descriptor, int opened) {
            if (opened < 0 || (opened != descriptor && (dup2(opened, descriptor) < 0 || close(opened) != 0)))
                std::_Exit(3);
        };
        // Keeps the death test's own standard error, as number 2 is led to the log a few lines on.
        const int told = dup(STDERR_FILENO);
        std::array<int, 2> pipe{};
        if (pipe2(pipe.data(), 0) != 0)
            std::_Exit(3);
        openAs(8, pipe[0]);
        // The global function has to be written with "::", because a path called "open" hides it
        // here. Output and error then share one opening of the log, as they do where a shell sends
        // both to the same file.
        openAs(STDOUT_FILENO, ::open(log.c_str(), O_WRONLY | O_APPEND));
        openAs(STDERR_FILENO, dup(STDOUT_FILENO));
        openAs(7, ::open(open.c_str(), O_RDONLY));
        openAs(9, ::open(gone.c_str(), O_RDONLY | O_CREAT, 0600));
        // Taken away only after descriptor 9 was opened on it, which leaves an open file that no
        // name leads to.
        if (unlink(gone.c_str()) != 0)
            std::_Exit(3);
        exitWithRefusal(chosen, said, left, told, pack);
    };
    for (const auto& [what, chosen, said, left] : cases)
        EXPECT_EXIT(refused(chosen, said, left), testing::ExitedWithCode(0), "") << what;
    // Here the file in question is the running test program itself. Its path differs from one
    // build to the next, so just the end of the message is compared.
    EXPECT_THAT([&] { writeSaveFile("/proc/self/exe", "newer"); },
                testing::ThrowsMessage<std::runtime_error>(
                    EndsWith(", the game's own program, which the game does not"
                             " save over")));
    // The log, the pack and the open file are left, and the removed one has gone again.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 3) << "nothing beside them";
}

TEST_F(Desktop, AFileWithOtherNamesInAFolderThatEveryoneMayWriteIsNeverWrittenInPlace)
{
    if (getuid() != 0)
        GTEST_SKIP() << "only root can make a folder without inodes, and a name that another user made";
    fs::permissions(folder.path, fs::perms::all);
    // A folder that everyone may write, as /tmp is, with no inodes to spare, so that no new file can be made
    // there. Another user has given one of the player's private files a second name in it.
    const auto planted = [](const fs::path& folder, bool shared) {
        enterMountsOfItsOwn();
        fs::create_directories(folder);
        // Few inodes, so that the save cannot make a new file and has nothing left but to write in
        // place. The mode makes it a folder that everyone may write, with the sticky bit.
        if (mount("drovanta-saves", folder.c_str(), "tmpfs", 0, "nr_inodes=5,mode=1777") != 0)
            std::_Exit(3);
        fs::create_directory(folder / "private");
        const fs::path secret = olderSave(folder / "private");
        const fs::path name = folder / "save.txt";
        // Both names lead to one file that belongs to the player, who may write it through either.
        // Permissions would thus let a save under the planted name go over the private file. What
        // differs between the two runs is the folder's mode, which is narrowed to 0755 for the
        // second.
        if (chmod(secret.c_str(), 0600) != 0 || link(secret.c_str(), name.c_str()) != 0
            || chown((folder / "private").c_str(), ORDINARY_PLAYER, ORDINARY_PLAYER) != 0
            || chown(secret.c_str(), ORDINARY_PLAYER, ORDINARY_PLAYER) != 0
            || (!shared && chmod(folder.c_str(), 0755) != 0))
            std::_Exit(3);
        for (int filler = 0;
             FileDescriptor(open((folder / std::to_string(filler)).c_str(), O_CREAT | O_WRONLY, 0600)).get()
             >= 0;
             ++filler)
            ;
        // Comes after all the files are made and given away, since the ordinary player could do
        // neither.
        become(ORDINARY_PLAYER);
        std::string said = "saved";
        try {
            writeSaveFile(name, "newer");
        } catch (const std::exception& error) {
            said = error.what();
        }
        std::ifstream file(secret);
        // The message and the private file's content go out together, so one comparison shows both
        // what was said and what became of the file.
        std::cerr << said << " / " << std::string{std::istreambuf_iterator<char>(file), {}};
        std::_Exit(0);
    };
    const fs::path shared = folder.path / "shared";
    EXPECT_EXIT(
        planted(shared, true), testing::ExitedWithCode(0),
        testing::Eq(inQuotes(shared / "save.txt")
                    + " has other names, in a folder that everyone may write, so the game does not write into"
                      " it / an older and longer save"));
    // In a folder of the player's own, every name is the player's, and the save goes into the file.
    EXPECT_EXIT(planted(folder.path / "own", false), testing::ExitedWithCode(0),
                testing::Eq("saved / newer"));
}

/// Marks the folder append-only, or takes the mark away again. False where its file system has no such mark.
bool keepEveryName(const fs::path& folder, bool keep)
{
    const FileDescriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY));
    int flags = 0;
    // The request below sets all marks of the folder at once, so they are read first and one bit
    // is changed. A file system without such marks fails here already.
    if (ioctl(descriptor.get(), FS_IOC_GETFLAGS, &flags) != 0)
        return false;
    flags = keep ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
    return ioctl(descriptor.get(), FS_IOC_SETFLAGS, &flags) == 0;
}

/// Lets the folder be written again at the end, however the test ends.
class LockedFolder {
public:
    /// One where no new file can be made: root is kept from taking a name away, anybody else from making one.
    explicit LockedFolder(const fs::path& folder) : folder(folder)
    {
        // Root passes over a folder's mode, so it needs the append-only mark, which lets names be
        // added but not renamed or removed. For anybody else, taking away the right to write is
        // enough.
        locked = root ? keepEveryName(folder, true) : chmod(folder.c_str(), 0555) == 0;
    }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    ~LockedFolder()
    {
        // Undone by the same means as it was done, and only if that had worked. A folder left
        // marked could not be cleared away, so a failure is reported.
        if (locked && !(root ? keepEveryName(folder, false) : chmod(folder.c_str(), 0755) == 0))
            ADD_FAILURE() << "the folder " << folder << " could not be unlocked";
    }

    bool isLocked() const { return locked; }

private:
    fs::path folder;
    bool root = getuid() == 0;
    bool locked = false;
};

TEST_F(Desktop, TwoGamesThatSaveIntoOneFileNeverMixTheirBytes)
{
    const HeldText held;
    if (!held.canHold())
        GTEST_SKIP() << "the writing of a save cannot be held here";
    // A folder where no new file can be made, so that each save goes into the file itself.
    const fs::path file = olderSave(folder.path / "locked");
    const LockedFolder locked(file.parent_path());
    if (!locked.isLocked())
        GTEST_SKIP() << "the temporary folder's file system cannot be marked append-only";
    // Another game is another process: what a game has open itself, it never saves over.
    const auto saveAlongside = [&](const std::string& text) {
        std::array<int, 2> said{};
        if (pipe2(said.data(), O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        if (fork() == 0) {
            // With none of this game's files open, but the one to tell what came of it.
            constexpr int TOLD = 3;
            // The pipe is moved to number 3 and all above it is closed, including the save file
            // that the first game's thread holds open. Otherwise the child would refuse the file
            // as one that it has open itself.
            if (dup2(said[1], TOLD) != TOLD || close_range(TOLD + 1, ~0U, 0) != 0)
                std::_Exit(3);
            std::string outcome = "saved";
            try {
                writeSaveFile(file, text);
            } catch (const std::exception& error) {
                outcome = error.what();
            }
            [[maybe_unused]] const auto written = write(TOLD, outcome.data(), outcome.size());
            std::_Exit(0);
        }
        // From here on the child holds the only writing end, so the pipe comes to its end when the
        // child does. The task below then reads the outcome and reaps the child.
        close(said[1]);
        return std::async(std::launch::async, [reading = FileDescriptor(said[0])] {
            std::string outcome = readSome(reading, 1 << 16, "the other game");
            wait(nullptr);
            return outcome;
        });
    };
    const auto contents = [&] {
        std::ifstream saved(file);
        return std::string{std::istreambuf_iterator<char>(saved), {}};
    };

    // The first game is held in the middle of its write for longer than the second one waits.
    std::thread first([&] { writeSaveFile(file, held.text()); });
    std::future<std::string> second;
    held.whenRead(
        [&] {
            // Started while the first game sleeps in its write, so the file is certainly held. The
            // second game has to give up by itself within the 10 seconds; by its own message it
            // does so after 3.
            second = saveAlongside("the second game's save");
            // Where it does not wait, it may stop at the write that the first one holds.
            EXPECT_EQ(second.wait_for(10s), std::future_status::ready) << "the second game never came back";
        },
        'a');
    first.join();
    EXPECT_EQ(second.get(), inQuotes(file) + " is being saved by another game, which held it for 3 seconds");
    // The first save is complete after its page was given, with nothing of the second game's text
    // in it.
    EXPECT_EQ(contents(), std::string(held.text().size(), 'a'));

    // Held for a moment only, it is waited for, and then the second save is all that the file holds.
    const HeldText again;
    std::thread third([&] { writeSaveFile(file, again.text()); });
    std::future<std::string> fourth;
    again.whenRead(
        [&] {
            fourth = saveAlongside("the fourth");
            // Half a second is less than the 3 that a game waits, so the other one is still trying
            // when the file is let go.
            std::this_thread::sleep_for(500ms);
        },
        'b');
    third.join();
    EXPECT_EQ(fourth.get(), "saved");
    // A whole page of "b" was in the file before. The later save has to cut it to its own ten
    // bytes, or the rest of the page would follow them.
    EXPECT_EQ(contents(), "the fourth");
}

TEST_F(Desktop, WhereTheSystemWillNotLetTheSaveTakeTheFilesPlaceItGoesIntoTheFileWithNothingLeftBeside)
{
    if (getuid() != 0)
        GTEST_SKIP() << "only root can mount a file over another, or mark a folder append-only";
    const auto files = [](const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    };
    const auto contents = [](const fs::path& file) {
        std::ifstream saved(file);
        return std::string{std::istreambuf_iterator<char>(saved), {}};
    };

    // A file mounted over the save's name: the name cannot be given to another file.
    const fs::path mounted = folder.path / "mounted";
    const fs::path file = olderSave(mounted);
    const fs::path source = folder.write("elsewhere/source.txt", "an older and longer save");
    // The system refuses to rename a file over one that is a mount point, with EBUSY. What is left
    // is to write into the file, and that is the mounted one, so the new text is found in the
    // source once the child and its mounts are gone.
    const auto saveOverTheMount = [&] {
        enterMountsOfItsOwn();
        if (mount(source.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0)
            std::_Exit(3);
        writeSaveFile(file, "newer");
        std::_Exit(contents(file) == "newer" && fs::exists(mounted / "save.txt") ? 0 : 1);
    };
    EXPECT_EXIT(saveOverTheMount(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(contents(source), "newer");
    EXPECT_EQ(files(mounted), std::vector<std::string>{"save.txt"});

    // A folder that keeps every name: a file there is written in place, and a new one is made where it stays.
    const fs::path kept = folder.path / "kept";
    olderSave(kept);
    if (!keepEveryName(kept, true))
        GTEST_SKIP() << "the temporary folder's file system cannot be marked append-only";
    // An append-only folder would keep a new file for good once it was made. Empty notes and the
    // two names listed at the end show that none was left there.
    EXPECT_TRUE(writeSaveFile(kept / "save.txt", "newer").strayLeft.empty());
    EXPECT_TRUE(writeSaveFile(kept / "new.txt", "newest").strayLeft.empty());
    EXPECT_EQ(contents(kept / "save.txt"), "newer");
    EXPECT_EQ(contents(kept / "new.txt"), "newest");
    EXPECT_EQ(files(kept), (std::vector<std::string>{"new.txt", "save.txt"}));

    // Marked so only once the new file was made: it takes the file's place no more than it can go again, and
    // is named.
    keepEveryName(kept, false);
    const HeldText held;
    if (held.canHold()) {
        SaveNotes notes;
        // The notes are filled in on the other thread and read once it has been joined.
        std::thread saving([&] { notes = writeSaveFile(kept / "save.txt", held.text()); });
        // The mark comes when the new file is already there, so it can neither be renamed over the
        // save nor removed. The text then has to go into the old file, and the file left behind
        // has to be named in the notes.
        held.whenRead([&] { keepEveryName(kept, true); }, 'c');
        saving.join();
        EXPECT_THAT(notes.strayLeft, AllOf(StartsWith("its new file \"" + kept.string() + "/.drovanta-save-"),
                                           EndsWith("\" could not be removed: Operation not permitted")));
        EXPECT_EQ(contents(kept / "save.txt"), std::string(held.text().size(), 'c'));
        // The two saves and the one new file that could not be removed.
        EXPECT_EQ(files(kept).size(), 3U);
    }
    // Without this the folder would let none of its files be removed.
    keepEveryName(kept, false);
}

TEST_F(Desktop, PagesAreWebAddressesOrFilesThatShipWithTheGame)
{
    program("");
    // The web address holds "?", "=" and ";", at least two of which mean something to a shell. The
    // script notes one argument to a line, so a single line shows that the address arrived whole
    // and as one argument. The plain name is put behind the folder of the pages.
    for (const auto& [address, opened] :
         {std::pair{"https://drovanta.test/?a=1;b", "https://drovanta.test/?a=1;b\n"},
          std::pair{"gamepad.html", "/pages/gamepad.html\n"}}) {
        host.openPage(address);
        runUntilAnswered(host);
        EXPECT_EQ(folder.read("arguments"), opened);
    }
}

TEST_F(Desktop, APostGivesTheBodyOfASuccessfulReplyOnly)
{
    // The status decides, not the words: "mailbox full" with 200 is handed on, and "ok" with 500
    // is not. A reply one byte over the limit counts as failed and is not cut short.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {response("200 OK", "ok"), "ok"},
        {response("200 OK", "mailbox full"), "mailbox full"},
        {response("500 Internal Server Error", "ok"), std::nullopt},
        {response("200 OK", std::string(WebRequest::LARGEST_REPLY + 1, 'x')), std::nullopt}};
    for (const auto& [sent, expected] : cases) {
        LoopbackServer server;
        server.listens(sent);
        EXPECT_EQ(post(server.address, &server), expected) << sent.substr(0, 50);
        // The "%20" must arrive as it was given. The body is already encoded, and doing it again
        // would turn it into "%2520".
        EXPECT_THAT(server.request,
                    AllOf(StartsWith("POST /mail "), HasSubstr("application/x-www-form-urlencoded"),
                          EndsWith("\r\n\r\nname=Pelko&text=a%20b")));
    }
}

TEST_F(Desktop, APostFailsWithoutAServerThatAnswers)
{
    LoopbackServer server;
    // The server has an address but does not listen yet, so the connection is refused at once.
    EXPECT_EQ(post(server.address, nullptr), std::nullopt) << "refused";
    // Now it accepts the connection and sends nothing. The 100 ms keep the test from waiting for
    // the minute that post() allows otherwise.
    server.listens("");
    EXPECT_EQ(post(server.address, &server, 100ms), std::nullopt) << "never answered";
    EXPECT_EQ(post("", nullptr), std::nullopt);
}

TEST_F(Desktop, TheBeaconSendsTheSiteIdentifier)
{
    LoopbackServer server;
    server.listens(response("200 OK", ""));
    host.beacon(server.address, "a&b");
    runUntilAnswered(host, &server);
    // The identifier is given plain and encoded on the way. An "&" left as it is would begin a
    // second form variable and cut the identifier to "a".
    EXPECT_THAT(server.request, EndsWith("\r\n\r\nsite=a%26b"));
}

}
}
