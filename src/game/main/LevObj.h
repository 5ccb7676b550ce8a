#pragma once

#include "data/AnimationTimers.h"
#include "data/HRect.h"
#include "display/Clip.h"
#include "main/GlobVars.h"
#include "main/ObjectTimer.h"

namespace drov {

class Character;
class IAttackable;
class Level;

/// Base of everything that lives in a level: a clip with hit bounds, a state and timers.
///
/// Its life: made (it takes the running level and its player), initiated when the level takes it in,
/// destroyed (hidden at once) and cleaned up at the end of that tick. In between it may be parked with
/// its area (`disarm`) and revived (`rearm`).
class LevObj : public Clip, public HitBounds {
public:
    /// What a contact is passed on by.
    enum class Kind { Other, Ground, Character, Enemy, Pickup, Projectile };

    /// The name of a state: always a constant.
    using State = std::string_view;

    explicit LevObj(std::string_view clipName, Kind kind = Kind::Other);

    const Kind kind;

    double nx = 0;  ///< the position being worked out in this tick; `x` and `y` are the one shown
    double ny = 0;

    State cState;
    State lState;  ///< the state before the last `setState`

    bool stopAnim = false;
    bool stopUpdate = false;
    bool stopHit = false;
    bool onScreen = false;
    bool destroyed = false;
    bool updateOffScreen = false;

    /// When not 0, the distance between centres up to which its contacts are tested.
    int hitDistOver = 0;

    /// Whether it takes part in the tick.
    bool awake() const { return onScreen || updateOffScreen; }

    template <typename T>
    T* as()
    {
        return dynamic_cast<T*>(this);
    }

    template <typename T>
    bool is() const
    {
        return dynamic_cast<const T*>(this) != nullptr;
    }

    virtual IAttackable* attackable() { return nullptr; }

    virtual void initiate();
    virtual void updateObj();
    virtual void drawObj();

    /// Decides whether it belongs in the level's display.
    virtual void checkStgPos() {}

    /// `other` has touched it on that side.
    virtual void hit(LevObj& /*other*/, Side /*side*/) {}

    /// Takes the steps of those of its clocks that have fired.
    void animateOn(AnimClockSet fired);

    void destroy();
    virtual void cleanUp();
    virtual void disarm();
    virtual void rearm();

    /// Ignored while `lockState` is set.
    virtual void setState(State state);

    void holdTimers(ObjectTimer::Holder by);
    void releaseTimers(ObjectTimer::Holder by);

protected:
    Level* level;       ///< null while it is parked
    Character* player;  ///< likewise

    double lx = 0;  ///< the position when this tick's update began
    double ly = 0;
    double dt = 0.05;  ///< s
    Rect locStg;       ///< the visible stage at its last update, in level coordinates
    bool lockState = false;

    /// It is destroyed when it leaves the display, or the visible stage on one of these sides.
    bool destroyOffScreen = false;
    bool dosTop = false;
    bool dosBot = false;
    bool dosLft = false;
    bool dosRht = false;

    AnimClock mainAnimTmr = ANIM_SLOW_TMR;  ///< steps its frames, if it is among the clocks it follows
    AnimClockSet ACTIVE_ANIM_TMRS_DCT;      ///< the clocks it follows
    bool checkFrameDuringStopAnim = false;
    bool noAnimThisCycle = false;  ///< shows a frame that it has just jumped to for one more step

    virtual void animate(AnimClock clock);

    /// After each step of the main clock: the place to turn loops.
    virtual void checkFrame() {}

    /// After each draw.
    virtual void checkLoc() {}
    virtual void checkDosSides() {}
    bool watchesAnySide() const { return dosTop || dosBot || dosLft || dosRht; }

    /// The label that shows a pose. Characters and enemies add a suffix.
    virtual std::string convLab(std::string_view pose) const { return std::string(pose); }

    /// The frame of a pose; 0 when there is none.
    int getLabNum(std::string_view pose) const { return frameOf(convLab(pose)); }

    /// Whether the nearest label at or before this frame is that pose's.
    bool shows(std::string_view pose) const { return currentLabel() == convLab(pose); }

    /// Whether it stands on the frame after that pose's, where a loop turns or an action ends.
    bool pastFrame(std::string_view pose) const;

    /// Goes to a pose and leaves the animation as it is.
    virtual void moveToFrame(std::string_view pose) { gotoAndStop(convLab(pose)); }
    virtual void setStopFrame(std::string_view pose);
    virtual void setPlayFrame(std::string_view pose);

    /// Plays from `start` if it is past `end`, and tells whether it did.
    bool loop(std::string_view start, std::string_view end);

    /// Calls the handler once, like a timer of its own.
    void after(double ms, std::function<void()> handler);
    void stopTimers();
    void resumeTimers() { releaseTimers(ObjectTimer::Holder::Owner); }

    /// It no longer notices entering and leaving the display.
    void removeListeners() { listening = false; }

    /// Joins or leaves the level's display.
    void setDisplayed(bool displayed);

    /// Queues a sound for the end of the tick.
    static void playSound(std::string_view name);

    void addedLsr() override;
    void removedLsr() override;

private:
    friend class ObjectTimer;

    bool listening = true;
    std::vector<ObjectTimer*> timers;
    std::vector<std::unique_ptr<ObjectTimer>> oneOffTimers;
};

}
