#include "services/DesktopHost.h"

#include "desktop/LoopbackServer.h"
#include "services/SaveFiles.h"
#include "services/WebRequest.h"
#include "support/TemporaryFolder.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

namespace drov {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
namespace fs = std::filesystem;

struct Desktop : testing::Test {
    Desktop() { setenv("no_proxy", "127.0.0.1", 1); }

    /// Stands in for the dialog and the browser: it notes its arguments and then runs `script`.
    void program(const std::string& script) const
    {
        const auto file = folder.write("program", "#!/bin/sh\ncd \"$(dirname \"$0\")\"\n"
                                                  "printf '%s\\n' \"$@\" >noted && mv noted arguments\n"
                                                      + script);
        fs::permissions(file, fs::perms::owner_all);
    }

    void playerPicks(const std::string& name) const { program("echo \"$PWD\"/'" + name + "'"); }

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
        std::optional<DialogResult> result;
        host.saveFile("my game.txt", text, [&](DialogResult answer) { result = answer; });
        EXPECT_FALSE(result) << "answered before returning";
        runUntilAnswered(host);
        return result;
    }

    std::pair<DialogResult, std::string> load()
    {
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
        DesktopHost web({.webTimeout = timeout});
        std::optional<std::string> reply = "unanswered";
        web.post(address, "name=Pelko&text=a%20b", [&](const auto& answer) { reply = answer; });
        runUntilAnswered(web, server);
        return reply;
    }

    TemporaryFolder folder;
    DesktopHost host{{.pageFolder = "/pages",
                      .dialogProgram = folder.path / "program",
                      .pageProgram = folder.path / "program"}};
};

std::string response(const std::string& status, const std::string& body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST_F(Desktop, ASaveReplacesTheChosenFileAndLoadsAgain)
{
    folder.write("a $(b) c.txt", "an older and longer save");
    playerPicks("a $(b) c.txt");
    EXPECT_EQ(save("new"), DialogResult::Done);
    EXPECT_THAT(folder.read("arguments"),
                AllOf(HasSubstr("--save\n"), HasSubstr("--filename=my game.txt\n")));
    EXPECT_EQ(load(), std::pair(DialogResult::Done, std::string("new")));
    EXPECT_THAT(folder.read("arguments"), HasSubstr("--file-filter=Saves | *.txt\n"));
}

TEST_F(Desktop, ADialogThatBreaksIsAFailureAndNotACancel)
{
    EXPECT_EQ(save("x"), DialogResult::Failed) << "not installed";
    const std::pair<const char*, DialogResult> cases[] = {{"exit $ZENITY_CANCEL", DialogResult::Cancelled},
                                                          {"exit 1", DialogResult::Failed},
                                                          {"kill -9 $$", DialogResult::Failed},
                                                          {"exit 0", DialogResult::Failed},
                                                          // how it answers for a name that is not UTF-8
                                                          {"echo '(null)'", DialogResult::Failed}};
    for (const auto& [script, result] : cases) {
        program(script);
        EXPECT_EQ(save("x"), result) << script;
        EXPECT_EQ(load().first, result) << script;
    }
    EXPECT_FALSE(fs::exists("(null)"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(save("x"), DialogResult::Failed);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "drovanta: the file dialog gave back no file's name but \"(null)\"\n");
}

TEST_F(Desktop, FilesThatCannotBeASaveFailAndSayWhy)
{
    fs::create_directory(folder.path / "folder");
    mkfifo((folder.path / "pipe").c_str(), 0600);
    const std::pair<const char*, const char*> cases[] = {{"missing/save.txt", "No such file or directory"},
                                                         {"folder", "not an ordinary file"},
                                                         {"pipe", "not an ordinary file"}};
    for (const auto& [name, reason] : cases) {
        playerPicks(name);
        testing::internal::CaptureStderr();
        EXPECT_EQ(save("x"), DialogResult::Failed) << name;
        EXPECT_EQ(load().first, DialogResult::Failed) << name;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(
            said,
            AllOf(HasSubstr("drovanta: the game could not be saved: " + folder.path.string() + "/" + name),
                  HasSubstr("drovanta: the game could not be loaded: " + folder.path.string() + "/" + name),
                  HasSubstr(reason)))
            << name;
        EXPECT_EQ(std::ranges::count(said, '\n'), 2) << said;
    }
    EXPECT_EQ(readSaveFile(folder.write("full", std::string(1 << 20, 'x'))).size(), 1u << 20);
    EXPECT_THAT([&] { readSaveFile(folder.write("overfull", std::string((1 << 20) + 1, 'x'))); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("larger than 1048576 bytes")));
}

/// Ends the process: 0 when the save was written, 1 when it failed for the expected reason, 2 otherwise.
[[noreturn]] void exitWithSave(const fs::path& file, std::errc expected)
{
    try {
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
    for (const auto mode :
         {fs::perms::owner_read | fs::perms::owner_write,
          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, fs::perms::all}) {
        const fs::path file = folder.write("save.txt", "older");
        fs::permissions(file, mode);
        writeSaveFile(file, "newer");
        EXPECT_EQ(folder.read("save.txt"), "newer");
        EXPECT_EQ(permissionsOf(file), mode);
    }

    const mode_t playersMask = umask(022);
    writeSaveFile(folder.path / "new.txt", "first");
    umask(playersMask);
    EXPECT_EQ(permissionsOf(folder.path / "new.txt"), fs::perms(0644)) << "as any new file";
}

TEST_F(Desktop, AFileThatThePlayerMayNotWriteIsLeftAsItWas)
{
    const fs::path file = folder.write("save.txt", "older");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder.path, fs::perms::all);
    const auto saveAsAPlayer = [&] {
        // Whoever runs the tests, the save is tried as somebody who owns neither the folder nor the file.
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            std::_Exit(3);
        exitWithSave(file, std::errc::permission_denied);
    };
    EXPECT_EXIT(saveAsAPlayer(), testing::ExitedWithCode(1), "");
    EXPECT_EQ(folder.read("save.txt"), "older");
    EXPECT_EQ(permissionsOf(file), fs::perms(0444));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
}

TEST_F(Desktop, AStrayFileBesideTheSaveNeitherStopsItNorGoes)
{
    const std::string strays[] = {".drovanta-save-" + std::to_string(getpid()),
                                  ".drovanta-save-0123456789abcdef"};
    for (const auto& stray : strays)
        folder.write(stray, "not ours");
    playerPicks("save.txt");
    EXPECT_EQ(save("newer"), DialogResult::Done);
    EXPECT_EQ(folder.read("save.txt"), "newer");
    for (const auto& stray : strays)
        EXPECT_EQ(folder.read(stray), "not ours");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 5) << "with the program and its notes";
}

TEST_F(Desktop, ALinkStillLeadsToTheSaveAndAHardLinkKeepsTheOlderOne)
{
    fs::create_directory(folder.path / "saves");
    fs::create_symlink("saves/elsewhere.txt", folder.path / "dangling.txt");
    fs::create_symlink("dangling.txt", folder.path / "chain.txt");
    writeSaveFile(folder.path / "chain.txt", "first");
    EXPECT_TRUE(fs::is_symlink(folder.path / "dangling.txt"));
    EXPECT_EQ(folder.read("saves/elsewhere.txt"), "first");
    writeSaveFile(folder.path / "dangling.txt", "second");
    EXPECT_EQ(folder.read("chain.txt"), "second");

    // The chosen name gets a file of its own; the other name keeps what it held.
    fs::create_hard_link(folder.path / "saves/elsewhere.txt", folder.path / "twin.txt");
    writeSaveFile(folder.path / "twin.txt", "third");
    EXPECT_EQ(folder.read("twin.txt"), "third");
    EXPECT_EQ(folder.read("saves/elsewhere.txt"), "second");

    // A ".." in a link goes up from where the folders before it lead.
    fs::create_directories(folder.path / "deep/real");
    fs::create_directory_symlink("deep/real", folder.path / "via");
    fs::create_symlink("../up.txt", folder.path / "via/link.txt");
    writeSaveFile(folder.path / "via/link.txt", "fourth");
    EXPECT_EQ(folder.read("deep/up.txt"), "fourth");

    fs::create_symlink("loop.txt", folder.path / "loop.txt");
    EXPECT_THROW(writeSaveFile(folder.path / "loop.txt", "x"), std::system_error);
}

TEST_F(Desktop, PagesAreWebAddressesOrFilesThatShipWithTheGame)
{
    program("");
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
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {response("200 OK", "ok"), "ok"},
        {response("200 OK", "mailbox full"), "mailbox full"},
        {response("500 Internal Server Error", "ok"), std::nullopt},
        {response("200 OK", std::string(WebRequest::LARGEST_REPLY + 1, 'x')), std::nullopt}};
    for (const auto& [sent, expected] : cases) {
        LoopbackServer server;
        server.listens(sent);
        EXPECT_EQ(post(server.address, &server), expected) << sent.substr(0, 50);
        EXPECT_THAT(server.request,
                    AllOf(StartsWith("POST /mail "), HasSubstr("application/x-www-form-urlencoded"),
                          EndsWith("\r\n\r\nname=Pelko&text=a%20b")));
    }
}

TEST_F(Desktop, APostFailsWithoutAServerThatAnswers)
{
    LoopbackServer server;
    EXPECT_EQ(post(server.address, nullptr), std::nullopt) << "refused";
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
    EXPECT_THAT(server.request, EndsWith("\r\n\r\nsite=a%26b"));
}

}
}
