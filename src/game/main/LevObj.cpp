/*
 * Carries a level object through its life: it joins the level, takes up a position each tick,
 * draws it, follows animation clocks and leaves again. Being on display drives its timers:
 * entering resumes them, while leaving holds them or ends the object, unless it updates off
 * screen. Parking cuts the ties to the level and its player, and reviving takes both from the
 * level then running.
 */
#include "main/LevObj.h"

#include "customClasses/MCAnimator.h"
#include "level/Level.h"
#include "managers/SoundManager.h"

namespace drov {

// Reads the running level at once, so one must exist before any object is made.
LevObj::LevObj(std::string_view clipName, Kind kind)
    : Clip(clipName), kind(kind), level(Level::levelInstance), player(level->player.get()),
      locStg(level->locStg)
{
}

void LevObj::initiate()
{
    nx = lx = x;
    ny = ly = y;
    ACTIVE_ANIM_TMRS_DCT.addItem(mainAnimTmr);
    setDisplayed(true);
}

void LevObj::updateObj()
{
    dt = level->dt;
    nx = lx = x;
    ny = ly = y;
    locStg = level->locStg;
}

void LevObj::drawObj()
{
    moveTo(nx, ny);
    checkLoc();
}

void LevObj::animateOn(AnimClockSet fired)
{
    if (!ACTIVE_ANIM_TMRS_DCT.intersects(fired))
        return;
    for (const AnimClock clock : ALL_ANIM_TMRS) {
        if (!fired.contains(clock) || !ACTIVE_ANIM_TMRS_DCT.contains(clock))
            continue;
        animate(clock);
        if (clock == mainAnimTmr && (!stopAnim || checkFrameDuringStopAnim))
            checkFrame();
    }
}

void LevObj::animate(AnimClock clock)
{
    // The skip is tested last, so that only a step that would have been taken uses it up.
    if (!stopAnim && clock == mainAnimTmr && !std::exchange(noAnimThisCycle, false))
        MCAnimator::animate(*this);
}

bool LevObj::pastFrame(std::string_view pose) const
{
    // A pose at frame 12 is past at frame 13 only. 0 stands for an unknown pose, which would
    // otherwise match frame 1.
    const int frame = getLabNum(pose);
    return frame != 0 && currentFrame() == frame + 1;
}

void LevObj::setStopFrame(std::string_view pose)
{
    moveToFrame(pose);
    stopAnim = true;
}

void LevObj::setPlayFrame(std::string_view pose)
{
    moveToFrame(pose);
    stopAnim = false;
}

bool LevObj::loop(std::string_view start, std::string_view end)
{
    if (!pastFrame(end))
        return false;
    setPlayFrame(start);
    return true;
}

void LevObj::setState(State state)
{
    if (!lockState)
        lState = std::exchange(cState, state);
}

void LevObj::after(double ms, std::function<void()> handler)
{
    // A held timer is not running but still waiting, so only spent ones are dropped.
    std::erase_if(oneOffTimers, [](const auto& timer) { return !timer->running() && !timer->waiting(); });
    oneOffTimers.push_back(std::make_unique<ObjectTimer>(*this, ms, std::move(handler)));
    oneOffTimers.back()->start();
}

void LevObj::holdTimers(ObjectTimer::Holder by)
{
    for (ObjectTimer* timer : timers)
        timer->hold(by);
}

void LevObj::releaseTimers(ObjectTimer::Holder by)
{
    for (ObjectTimer* timer : timers)
        timer->release(by);
}

void LevObj::stopTimers()
{
    // A destroyed object has its timers reset for good; any other can resume them where they
    // paused.
    if (destroyed)
        std::ranges::for_each(timers, &ObjectTimer::stop);
    else
        holdTimers(ObjectTimer::Holder::Owner);
}

void LevObj::setDisplayed(bool displayed)
{
    if (!displayed)
        removeFromParent();
    else if (!parent())
        level->addChild(share(*this));
}

void LevObj::addedLsr()
{
    if (!listening)
        return;
    onScreen = true;
    resumeTimers();
}

void LevObj::removedLsr()
{
    if (!listening)
        return;
    onScreen = false;
    if (updateOffScreen)
        return;
    if (destroyOffScreen)
        destroy();
    if (!destroyed && watchesAnySide())
        checkDosSides();
    stopTimers();
}

void LevObj::destroy()
{
    level->destroy(*this);
}

void LevObj::cleanUp()
{
    removeListeners();
    stopTimers();
}

void LevObj::disarm()
{
    stopTimers();
    // Unhooked before it leaves the display, since leaving would otherwise run the off-screen
    // rules and could destroy it.
    removeListeners();
    removeFromParent();
    level = nullptr;
    player = nullptr;
}

void LevObj::rearm()
{
    // Listening comes back first, so that joining the display is noticed.
    listening = true;
    level = Level::levelInstance;
    player = level->player.get();
    // The level that left it may have done so in the tick in which it froze.
    releaseTimers(ObjectTimer::Holder::Level);
    resumeTimers();
    setDisplayed(true);
    drawObj();
}

void LevObj::playSound(std::string_view name)
{
    sndMngr().playSound(name);
}

}
