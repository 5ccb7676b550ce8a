/*
 * Puts the game on a runtime built over the scripted host and moves its scheduler forward by hand.
 * `boot` and `start` both act inside `dispatch`; `start` replaces the runtime first, while `boot`
 * uses the one that stands. Time then passes through `wait`, which carries `untilNextFrame` from
 * call to call.
 */
#include "harness/Harness.h"

#include "Drovanta.h"
#include "Program.h"
#include "characters/Character.h"
#include "common/Png.h"
#include "managers/ScreenManager.h"
#include "managers/StatManager.h"
#include "managers/TutorialManager.h"

namespace drov {
namespace {

constexpr double SLACK = 1e-6;  // ms; sixty frames added up are still a second

}

Harness::Harness(AssetLibrary assets) : assets(std::move(assets))
{
    freshRuntime();
}

void Harness::freshRuntime()
{
    const Random random = running ? running->random : Random();
    // The old runtime is destroyed before the host it was built over is overwritten.
    running.reset();
    host = {};
    sounds.clear();
    untilNextFrame = FRAME;

    running.emplace(host, STAGE_WIDTH, STAGE_HEIGHT, assets);
    running->random = random;
    running->loading = {1, 1};
    soundStarted = running->audio.started.connect(
        [this](const auto& channel) { sounds.push_back(channel.sound().name); });
}

void Harness::boot()
{
    running->dispatch([this] { running->stage().add<Program>(settings); });
}

void Harness::start(std::string_view levelString, std::string_view characterKey, int pState)
{
    const int charNum = StatManager::convNameToNum(characterKey);
    // Checked before `freshRuntime`, so that a bad power state leaves the running game as it was.
    if (pState < Character::DEF_PS || pState > Character::MAX_PS)
        throw std::invalid_argument("a power state is 1, 2 or 3");

    freshRuntime();
    running->dispatch([&] {
        running->stage().add<Drovanta>(settings, true);
        tutMngr().setTutorialsEnabled(false);
        statMngr().resetAllStats();
        // Three characters lack the area letter: "1-2" becomes "1-2a".
        statMngr().curLev = concat(levelString, levelString.size() == 3 ? "a" : "");
        statMngr().curCharNum = charNum;
        statMngr().pStateVec[charNum] = pState;
        scrnMngr().preLevelScreenFinished();
    });
}

void Harness::wait(double ms)
{
    // Two waits of 10 ms: the first leaves 6.67 ms to the frame, the second shows it and carries
    // 3.33 ms into the next.
    while (ms > untilNextFrame - SLACK) {
        ms -= untilNextFrame;
        running->scheduler.advance(std::exchange(untilNextFrame, FRAME));
        running->displayFrame();
    }
    if (ms > SLACK) {
        running->scheduler.advance(ms);
        untilNextFrame -= ms;
    }
}

void Harness::shot(const std::filesystem::path& file)
{
    pack::writePng(file, running->picture());
}

}
