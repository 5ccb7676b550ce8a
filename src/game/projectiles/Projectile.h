#pragma once

#include "main/AnimatedObject.h"
#include "utils/CustomDictionary.h"

namespace drov {

/// Base of shots, thrown things and small effects. Its origin is its centre, and it is destroyed once it
/// has left the stage.
class Projectile : public AnimatedObject {
public:
    enum class Origin { Player, Enemy, Neutral };

    Projectile(std::string_view clipName, Origin origin);

    const Origin projOrigin;

    int damageAmt = 0;
    bool passThrough = false;  ///< it flies on through what it kills
    bool enemyStunner = false;
    bool enemyWhiteFlasher = false;
    bool onlyStuns = false;           ///< it does no damage, but holds an enemy for long
    bool deliversOwnHits = false;     ///< targets ignore its touch; it confirms its hits itself
    bool meetsGroundBySides = false;  ///< like a walker; bricks are plain ground to it
    bool pixelExact = false;          ///< `covers` decides whether it touches the character

    /// The targets that it has passed through.
    WeakDictionary<LevObj> HIT_OBJS_DCT;

    void initiate() override;
    void cleanUp() override;
    Partners partners() const override;
    bool staysWithArea() const override { return false; }
    bool meetsCornersInAir() const override { return true; }

    /// The target has dealt with its hit.
    virtual void confirmedHit(IAttackable& target);

    /// Of the player's: whether anything meets it at all now, and whether the character does.
    virtual bool live() const { return true; }
    virtual bool touchesOwner() const { return false; }

    virtual bool covers(const Rect& /*area*/) { return false; }

protected:
    void hitGround(Ground& /*ground*/, Side /*side*/) override {}
    void checkDosSides() override;

    /// Sends it off the way that the player faces, from that many px ahead of and above the player's feet.
    void launch(double ahead, double above, double speed);

    /// It has struck: it stays where it is, harmless, for just long enough to be seen.
    void burst();

    /// Whether the target of a confirmed hit is an enemy that felt it and lives.
    static bool onlyWounded(IAttackable& target);
};

}
