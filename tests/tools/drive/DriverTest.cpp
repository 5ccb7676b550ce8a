/*
 * Drives a freshly booted game with a script of text commands and keeps what came of it: whether
 * the run was clean, the answers and the last picture. One test runs the same script twice and
 * wants equal answers and equal pictures. The other puts a faulty command first and wants an error
 * for it, then ordinary answers to the commands that follow.
 */
#include "harness/Driver.h"
#include "support/Playtest.h"

#include <gmock/gmock.h>
#include <sstream>

using namespace drov;
using testing::HasSubstr;

namespace {

struct Outcome {
    bool clean;
    std::string answers;
    Image picture;
};

Outcome drive(const std::string& script)
{
    Playtest game;
    game.boot();
    std::istringstream commands(script);
    std::ostringstream answers;
    const bool clean = Driver(game).run(commands, answers);
    return {clean, answers.str(), runtime().picture()};
}

}

TEST(Driver, TheSameScriptGivesTheSameStatesAndPicture)
{
    // Ten of these lines are commands and each is answered with one line. The blank line and the
    // one that starts with # get no answer, hence the count of 10 below.
    const std::string script = "seed 7\nstart 1-1a pelko 3\n\n# run and jump\ndown 39\ndown 88\nwait 1500\n"
                               "down 90\nwait 300\nstate\nwait 1234.5\nstate\n";
    const Outcome first = drive(script);
    const Outcome second = drive(script);
    EXPECT_TRUE(first.clean);
    EXPECT_EQ(std::ranges::count(first.answers, '\n'), 10);
    EXPECT_THAT(first.answers, HasSubstr(R"("player":{"class":"Pelko")"));
    EXPECT_THAT(first.answers, HasSubstr("PelkoJumpBigSnd"));
    EXPECT_EQ(first.answers, second.answers);
    EXPECT_TRUE(first.picture == second.picture);
}

TEST(Driver, AFaultyCommandGetsAnErrorAndTheNextOneStillRuns)
{
    for (const char* line :
         {"fly", "wait", "wait -1", "wait soon", "down 37 38", "start 9-9a pelko 1", "start 1-1a nobody 1",
          "start 1-1a pelko 4", "pick -", "shot /dev/null/x.png", "\xff"}) {
        const Outcome outcome = drive(concat(line, "\nwait 100\nstate\n"));
        EXPECT_FALSE(outcome.clean) << line;
        EXPECT_THAT(outcome.answers, testing::StartsWith(R"({"error":")")) << line;
        // After the error, wait answers with an empty object and state with the game's state, so
        // the run went on.
        EXPECT_THAT(outcome.answers, HasSubstr("\n{}\n{\"gameState\"")) << line;
    }
}
