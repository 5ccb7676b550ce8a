/*
 * Short-lived neutral projectiles that are only there to be looked at. The constructors set the
 * place, the launch speed and the flags that switch off what the base Projectile would otherwise
 * do, and the overrides decide which frame shows or when the object ends. A bubble ends at a
 * height, a firework after a time, and a coin when it has fallen back to a set line. Firework and
 * FlyingCoin also reach outside themselves, for points, the next firework and the score pop.
 */
#include "projectiles/Effects.h"

#include "characters/Character.h"
#include "data/ScoreValue.h"
#include "graphics/ScorePop.h"
#include "level/Level.h"
#include "managers/EventManager.h"

namespace drov {
namespace {

constexpr double BUBBLE_RISE = 100;      // px/s
constexpr double BUBBLE_POPS_AT = 76.8;  // px, just under the surface
constexpr double MOUTH_HEIGHT = 0.75;    // of the character's

constexpr double FIREWORK_LIFE = 400;  // ms

constexpr double COIN_LAUNCH = 620;    // px/s
constexpr double COIN_GRAVITY = 1550;  // px/s²
constexpr double END_Y_OFFSET = 70;    // px above its start, where the falling coin ends
constexpr double SP_OFFSET = 8;        // px

constexpr double PIECE_SPREAD = 100;         // px/s
constexpr double PIECE_LAUNCH_TOP = 600;     // px/s
constexpr double PIECE_LAUNCH_BOTTOM = 300;  // px/s
constexpr double PIECE_GRAVITY = 1600;       // px/s²
constexpr double PIECE_FALL_MAX = 700;       // px/s

constexpr double HALF_TILE = TILE_SIZE / 2.0;

}

Bubble::Bubble() : Projectile("Bubble", Origin::Neutral)
{
    stopAnim = defyGrav = true;
    vy = -BUBBLE_RISE;
    moveTo(player->nx, player->ny - player->height() * MOUTH_HEIGHT);
}

void Bubble::updateStats()
{
    if (y <= BUBBLE_POPS_AT)
        destroy();
}

Firework::Firework(Point position) : Projectile("Firework", Origin::Neutral)
{
    defyGrav = stopHit = stopUpdate = true;
    mainAnimTmr = ANIM_VERY_SLOW_TMR;
    moveTo(position.x, position.y);
    gotoAndStop("start");
    playSound(SoundNames::SFX_GAME_CANON);
    after(FIREWORK_LIFE, [this] { destroy(); });
    eventMngr().addPoints(ScoreValue::FIREWORK);
}

void Firework::checkFrame()
{
    if (currentFrameLabel() != "end")
        return;
    // If the burst is over before FIREWORK_LIFE is, the object stays on unseen, because the timer
    // and not the picture decides when it is destroyed.
    stopAnim = true;
    visible = false;
}

void Firework::cleanUp()
{
    Projectile::cleanUp();
    // The chain of fireworks hangs on this call: cleaning up one is what asks the ending for the
    // next.
    level->ending.launchNextFirework();
}

FlyingCoin::FlyingCoin(Point start, double coverTop)
    : Projectile("FlyingCoin", Origin::Neutral), coverTop(coverTop), endY(start.y - END_Y_OFFSET)
{
    gravity = COIN_GRAVITY;
    // With these numbers the coin climbs 620² / (2 * 1550) = 124 px, so END_Y_OFFSET must stay
    // below that for it to fall through its end line.
    vy = -COIN_LAUNCH;
    behindGround = stopHit = true;
    mainAnimTmr = ANIM_FAST_TMR;
    moveTo(start.x, start.y);
}

std::shared_ptr<FlyingCoin> FlyingCoin::outOfBlock(const LevObj& block)
{
    return create<FlyingCoin>(Point{block.x + HALF_TILE, block.y + HALF_TILE}, block.y);
}

std::shared_ptr<FlyingCoin> FlyingCoin::inPlaceOf(const LevObj& coin)
{
    return create<FlyingCoin>(Point{coin.x, coin.y}, coin.y - HALF_TILE);
}

void FlyingCoin::updateStats()
{
    // The coin comes to the front only once its lower edge is above the cover. The flag is not set
    // back, so it falls in front of the block it came from.
    if (y + height() / 2 < coverTop)
        behindGround = false;
    // The coin starts below endY, so without the test of vy it would end in its first step. From y
    // = 200 it rises past 130 to about 76, and ends when it falls to 130 again.
    if (y >= endY && vy > 0) {
        level->spawn<ScorePop>(ScoreValue::COIN, Point{x, y + SP_OFFSET}, ScorePop::Pace::Slow);
        destroy();
    }
}

void FlyingCoin::checkFrame()
{
    if (currentFrame() == totalFrames())
        gotoAndStop("coinStart");
}

BrickPiece::BrickPiece(std::string_view color, Point brickCorner, int column, int row)
    : Projectile("BrickPiece", Origin::Neutral)
{
    gotoAndStop(color);
    stopAnim = stopHit = true;
    gravity = PIECE_GRAVITY;
    vyMaxPsv = PIECE_FALL_MAX;
    // Column and row are 0 or 1, and the half puts the piece's centre in its quarter: with a width
    // of 16 and a corner at 320, column 1 gives 344.
    moveTo(brickCorner.x + (column + 0.5) * width(), brickCorner.y + (row + 0.5) * height());
    vx = column == 0 ? -PIECE_SPREAD : PIECE_SPREAD;
    vy = -(row == 0 ? PIECE_LAUNCH_TOP : PIECE_LAUNCH_BOTTOM);
}

void BrickPiece::animate(AnimClock)
{
    // Mirroring the still picture at each tick makes the piece seem to tumble.
    scaleX = -scaleX;
}

}
