/*
 * Takes the feedback form from the pause menu to the answer of a mail server. The fixture's open()
 * leads through the boxes before the form, fillIn() types into its fields, and send() clicks and
 * waits for the next box. In most tests a scripted host just records the request, and the test
 * answers it; PostsToARealServer hands the same request to a DesktopHost and a server on this
 * machine. The last two tests check the rules for replies and addresses directly.
 */
#include "desktop/LoopbackServer.h"
#include "game/shell/Shell.h"
#include "messageBoxes/Invitations.h"
#include "messageBoxes/MessageBoxSpriteContainer.h"
#include "messageBoxes/SendEmailForm.h"
#include "services/DesktopHost.h"

#include <thread>

namespace drov {
namespace {

constexpr auto FAILED = "Message could not be sent.";

class FeedbackForm : public testing::Test {
protected:
    // The settings are filled in before the game starts. The invitation tells which form is
    // opened, for a bug or for feedback, and with it which recipient gets the mail.
    void open(std::shared_ptr<MessageBox> (*invitation)(), const std::string& mailScript = "")
    {
        game.settings.mailScriptUrl = mailScript;
        game.settings.bugRecipient = "bugs@maker.invalid";
        game.settings.feedbackRecipient = "post@maker.invalid";
        game.start("1-1", "pelko", 1);
        game.answer(Key::Pause);
        // The pause menu opens this box when it closes, so it has to be set before cancel().
        MessageBox::activeInstance->nextMsgBxToCreate = invitation();
        MessageBox::activeInstance->cancel();
        game.wait(Shell::BOX_CHANGE);
        game.choose("okay");
        EXPECT_THAT(game.box(), StartsWith("Use the mouse"));
        game.answer(Key::Enter);
    }

    void fillIn(std::initializer_list<std::string_view> entries = {"Ada L", "ada@fen.invalid", "1+1=2?",
                                                                   "Hi & bye"})
    {
        // Tab follows each entry, also an empty one, which leaves its field as it is. The order is
        // name, address, subject, message, and typing adds to what a field already holds.
        for (const std::string_view entry : entries) {
            runtime().typeText(entry);
            runtime().keyDown('\t');
        }
    }

    void click(std::string_view label) { runtime().click(game.field(label).localToGlobal({4, 4})); }

    void send()
    {
        click("send");
        game.wait(Shell::BOX_CHANGE);
    }

    Shell game;
};

TEST_F(FeedbackForm, SendsNothingUntilItIsCompleteAndKeepsWhatWasTyped)
{
    open(Invitations::reportABug);
    fillIn({"Ada", "ada@fen", "", "Stuck"});
    send();
    EXPECT_EQ(game.box(), "Please fill in all fields.");
    game.answer(Key::Enter);

    // Name and address are passed over and the subject gets a space. That counts as filled in, so
    // the next complaint is about "ada@fen".
    fillIn({"", "", " "});
    send();
    EXPECT_EQ(game.box(), "Please enter a valid email address.");
    game.answer(Key::Enter);
    EXPECT_THAT(game.host.requests, IsEmpty());

    fillIn({"", ".invalid"});
    click("send");
    send();
    ASSERT_EQ(game.host.requests.size(), 1);
    EXPECT_EQ(game.host.requests[0].body,
              "email=ada%40fen.invalid&mailTo=bugs%40maker.invalid&message=Stuck&name=Ada&subject=%20");
    game.wait(2000);
    // The box cannot be closed while the answer is outstanding.
    game.answer(Key::Enter);
    EXPECT_EQ(game.box(), "Attempting to send message");
}

TEST_F(FeedbackForm, TakesNoGameKeysAndIsLeftWithTheMouse)
{
    open(Invitations::sendFeedback);
    for (const Key key : {Key::Jump, Key::Enter, Key::Escape, Key::Pause})
        game.answer(key);
    runtime().typeText(std::string(1000, 'a'));
    // The field takes 80 characters and drops the rest of the 1000.
    EXPECT_EQ(game.field("aaa").text().size(), 80);

    runtime().mouseMove(game.field("cancel").localToGlobal({4, 4}));
    EXPECT_EQ(game.highlighted(), "cancel");
    click("cancel");
    game.wait(Shell::BOX_CHANGE);
    EXPECT_THAT(game.box(), StartsWith("resume game"));
}

TEST_F(FeedbackForm, AnAnswerThatComesWhileItStillShrinksLeadsToTheSameBoxes)
{
    open(Invitations::sendFeedback);
    fillIn();
    const std::pair<std::optional<std::string>, std::string> cases[] = {{std::nullopt, FAILED},
                                                                        {"answer=ok", "Message sent."}};
    for (const auto& [reply, report] : cases) {
        // click() is used instead of send(), because send() would wait until the box has changed,
        // and the answer has to come before that. The failure leads back to the filled form, so
        // the second round can send at once.
        click("send");
        runtime().dispatch([&, &reply = reply] { game.host.requests.back().answer(reply); });
        game.wait(Shell::BOX_CHANGE);
        EXPECT_THAT(game.box(), StartsWith(report));
        game.answer(Key::Enter);
    }
    EXPECT_THAT(game.box(), StartsWith("resume game"));
    EXPECT_EQ(drov::game().children().size(), 2);  // the level and the menu
}

std::string httpResponse(const std::string& status, const std::string& body)
{
    // The length must fit the body, as the client reads that many bytes: 14 for "id=7&answer=ok".
    return concat("HTTP/1.1 ", status, "\r\nContent-Length: ", std::to_string(body.size()), "\r\n\r\n", body);
}

TEST_F(FeedbackForm, PostsToARealServer)
{
    const struct {
        const char* name;
        std::optional<std::string> response;
        bool sent;
    } cases[] = {{"ok", httpResponse("200 OK", "id=7&answer=ok"), true},
                 {"another answer", httpResponse("200 OK", "answer=busy"), false},
                 {"a server error", httpResponse("500 Broken", "answer=ok"), false},
                 {"a refused connection", std::nullopt, false},
                 {"no answer", "", false}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        // Without a response the server does not listen at all, so the connection is refused.
        if (c.response)
            server.listens(*c.response);
        open(Invitations::sendFeedback, server.address);
        fillIn();
        send();

        // Only the silent server has to be waited out.
        DesktopHost desktop({.webTimeout = std::chrono::milliseconds(c.response == "" ? 200 : 15000)});
        const ScriptedHost::Request& request = game.host.requests.at(0);
        // The scripted host has kept the address, the body and the callback, so the real host can
        // take over from here and its answer still reaches the form.
        desktop.post(request.address, request.body, request.answer);
        // Two clocks run here: game.wait() moves the game's boxes on, while the short sleep gives
        // the connection real time. The host's events are dispatched from this loop and thus run
        // on the game's own thread.
        while (game.box() == "Attempting to send message") {
            server.serve();
            for (const auto& event : desktop.poll())
                runtime().dispatch(event);
            game.wait(Shell::BOX_CHANGE);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }

        EXPECT_THAT(game.box(), StartsWith(c.sent ? "Message sent." : FAILED));
        game.answer(Key::Enter);
        // After a failure the form comes back with the message still in it; after a success the
        // pause menu does.
        EXPECT_THAT(game.texts(), Contains(c.sent ? "resume game" : "Hi & bye"));
        if (c.sent) {
            EXPECT_THAT(server.request, testing::EndsWith("mailTo=post%40maker.invalid&message=Hi%20%26%20bye"
                                                          "&name=Ada%20L&subject=1%2B1%3D2%3F"));
        }
    }
}

TEST(FeedbackReply, OnlyAWellFormedOkConfirms)
{
    // Empty pairs are ignored, escapes are decoded (%6f%6B is "ok"), and of two answers the last
    // one counts.
    for (const auto* reply : {"answer=ok", "&id=&answer=%6f%6B&", "answer=no&answer=ok"})
        EXPECT_TRUE(MessageBoxSpriteContainer::confirmsSending(reply)) << reply;
    // One broken escape, or one piece without "=", spoils the whole reply, even if it also holds
    // answer=ok.
    for (const auto* reply :
         {"", "ok", "answer=okay", "noanswer=ok", "answer=ok&x=%", "answer=ok&x=%4g", "<p>&answer=ok"})
        EXPECT_FALSE(MessageBoxSpriteContainer::confirmsSending(reply)) << reply;
}

TEST(EmailAddress, FollowsThePattern)
{
    // The part before the @ begins with a letter and has at least two characters. So has the first
    // label behind it, while a later one may be as short as "q". The end is two or more letters.
    for (const auto* address : {"ab@cd.ef", "A_b.c-d@X-y_z.q.INVALID"})
        EXPECT_TRUE(SendEmailForm::isEmailAddress(address)) << address;
    for (const auto* address :
         {"a@cd.ef", "1b@cd.ef", "ab@.d.ef", "ab@-d.ef", "ab@c.ef", "ab@cd.e", "ab@cd.e1", "a b@cd.ef"})
        EXPECT_FALSE(SendEmailForm::isEmailAddress(address)) << address;
}

}
}
