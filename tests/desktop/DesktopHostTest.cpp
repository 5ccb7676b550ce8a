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
}

TEST_F(Desktop, FilesThatCannotBeASaveFail)
{
    fs::create_directory(folder.path / "folder");
    mkfifo((folder.path / "pipe").c_str(), 0600);
    for (const auto* name : {"missing/save.txt", "folder", "pipe"}) {
        playerPicks(name);
        EXPECT_EQ(save("x"), DialogResult::Failed) << name;
        EXPECT_EQ(load().first, DialogResult::Failed) << name;
    }
    EXPECT_TRUE(readSaveFile(folder.write("full", std::string(1 << 20, 'x'))));
    EXPECT_FALSE(readSaveFile(folder.write("overfull", std::string((1 << 20) + 1, 'x'))));
}

TEST_F(Desktop, ASaveThatRunsOutOfRoomLeavesTheOlderOneAndNoLitter)
{
    const fs::path file = folder.write("save.txt", "older");
    const auto saveWithoutRoom = [&] {
        const rlimit fourBytes{4, 4};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fourBytes);
        std::_Exit(writeSaveFile(file, "the newer save") ? 0 : 1);
    };
    EXPECT_EXIT(saveWithoutRoom(), testing::ExitedWithCode(1), "");
    EXPECT_EQ(folder.read("save.txt"), "older");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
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
