/*
 * Plays at random on a harness, then tests that play can be got back to. playFor takes turns
 * between act, which draws separately for each kind of input, and short waits; held lists the keys
 * that toggle has left down. expectAWayBackToPlay lets go of those and then taps keys until play
 * runs without a box or the time is up. The choices come from one seeded generator, so one draw
 * more or less changes all that follows for the same seed.
 */
#include "Monkey.h"

#include "host/KeyCodes.h"
#include "main/GlobVars.h"
#include "managers/ButtonManager.h"
#include "managers/GameStateManager.h"
#include "messageBoxes/MessageBox.h"
#include "utils/Strings.h"

namespace drov {
namespace {

constexpr double LONGEST_WAY_BACK = 300'000;  // ms; the credits are the longest

/// How much of the time each action's key is down: it has a liking for going right.
constexpr std::array<double, NUM_ACTIONS> LIKING{0.2, 0.7, 0.2, 0.2, 0.5, 0.5, 0.3, 0.02};

}

Monkey::Monkey(Harness& game, std::uint32_t seed, std::filesystem::path saveFile)
    : game(game), saveFile(std::move(saveFile))
{
    random.seed(seed);
}

void Monkey::playFor(double ms)
{
    const double end = runtime().scheduler.now() + ms;
    while (runtime().scheduler.now() < end) {
        act();
        game.wait(random.between(0, 60));
    }
}

void Monkey::act()
{
    const int action = random.wholeBetween(0, NUM_ACTIONS);
    // The set of held keys has key codes and not actions, so a key is still let go at the end if
    // its action has been given another key meanwhile.
    toggle(btnMngr().keyCodes()[action], LIKING[action]);

    if (random.chance(MessageBox::activeInstance ? 0.1 : 0.003))
        tap(std::array{KeyCodes::ENTER, KeyCodes::ESCAPE, KeyCodes::DOWN,
                       KeyCodes::TAB}[random.wholeBetween(0, 4)]);
    if (random.chance(0.01))
        tap(random.wholeBetween('A', 'Z' + 1));
    if (random.chance(0.01))
        runtime().click({random.between(0, STAGE_WIDTH), random.between(0, STAGE_HEIGHT)});
    if (random.chance(0.003))
        runtime().scheduler.advance(random.between(Scheduler::STALL, 1500));
    if (random.chance(0.003))
        runtime().picture();
    if (random.chance(0.05) && !game.host.dialog().empty())
        answerDialog();
}

void Monkey::toggle(int keyCode, double chanceDown)
{
    // The new state does not depend on the old one, so a chance of 0.7 leaves the key down after
    // about 7 draws in 10. A key that is drawn down twice gets a second keyDown with no keyUp
    // between, like a key that repeats.
    if (random.chance(chanceDown)) {
        held.insert(keyCode);
        runtime().keyDown(keyCode);
    } else if (held.erase(keyCode) > 0) {
        runtime().keyUp(keyCode);
    }
}

void Monkey::tap(int keyCode)
{
    runtime().keyDown(keyCode);
    runtime().keyUp(keyCode);
}

void Monkey::answerDialog()
{
    if (random.chance(0.3))
        game.host.cancelDialog();
    else
        game.host.pick(random.chance(0.8) ? saveFile : saveFile / "not a folder");
}

void Monkey::expectAWayBackToPlay()
{
    // The exchange empties the set as well, so a later playFor starts with no key down.
    for (const int keyCode : std::exchange(held, {}))
        runtime().keyUp(keyCode);

    const double end = runtime().scheduler.now() + LONGEST_WAY_BACK;
    while (!gsMngr().playing() || MessageBox::activeInstance) {
        if (runtime().scheduler.now() > end) {
            const MessageBox* box = MessageBox::activeInstance;
            throw std::runtime_error(
                concat("stuck in \"", gsMngr().gameState(), "\" ", box ? box->text() : ""));
        }
        if (!game.host.dialog().empty())
            game.host.cancelDialog();
        leaveBox();
        // Gives the game time to react before the next key; at 200 ms a turn, the limit allows for
        // about 1500 tries.
        game.wait(200);
    }
}

/// One of these gets out of any box or screen sooner or later; a letter answers a prompt for a new key.
void Monkey::leaveBox()
{
    const KeyBindings& keys = btnMngr().keyCodes();
    // Jump is listed twice to give it 2 chances in 5, against 1 in 5 for each of the others.
    const std::array ways{keys[ACTION_JUMP], keys[ACTION_JUMP], keys[ACTION_PAUSE], keys[ACTION_UP],
                          random.wholeBetween('A', 'Z' + 1)};
    if (!gsMngr().playing())
        tap(ways[random.wholeBetween(0, ways.size())]);
}

}
