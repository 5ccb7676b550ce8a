/*
 * Handles a block's hits, bounces, contents and breaking. A contact first goes to the level's
 * collisions; once confirmed, it comes back through confirmedHitProj() or
 * hitCharacterBounceOrBreak(), which enter the block for a bounce or a break. bounceNow() and
 * breakNow() then do the work, and updateGround() moves the bounce along until doneBouncing()
 * releases an item. The riders are gathered anew in each tick, and are knocked when the block
 * bounces or breaks.
 */
#include "ground/Brick.h"

#include "characters/Character.h"
#include "data/ScoreValue.h"
#include "level/Level.h"
#include "managers/EventManager.h"
#include "pickups/PowerUps.h"
#include "pickups/Vine.h"
#include "projectiles/Effects.h"

namespace drov {
namespace {

constexpr double BOUNCE_SPEED = 150;     // px/s
constexpr double GRAVITY = 1000;         // px/s²
constexpr double COINS_FLOW_FOR = 6000;  // ms from the first bump
constexpr int MAX_COINS = 14;

std::string_view colorOf(Cell cell)
{
    if (cell.has("Brown"))
        return "brown";
    if (cell.has("Blue"))
        return "blue";
    if (cell.has("Gray"))
        return "gray";
    throw CellError("a block is Brown, Blue or Gray");
}

std::shared_ptr<Pickup> makeItem(Cell item, const Character& player)
{
    // The power state counts when the item comes out, not when getPickup() stored its cell: above
    // DEF_PS the red mushroom turns into a flower.
    if (item.text() == "mushroomRed" && player.pState > Character::DEF_PS)
        return create<FireFlower>();
    if (item.text() == "mushroomRed")
        return create<Mushroom>("red");
    if (item.text() == "mushroomGreenDay")
        return create<Mushroom>("greenDay");
    if (item.text() == "mushroomGreenNight")
        return create<Mushroom>("greenNight");
    if (item.text() == "star")
        return create<Star>();
    if (item.has("vineTransferStart"))
        return create<Vine>(item);
    return nullptr;
}

}

Brick::Brick(std::string_view clipName, Cell cell)
    : Ground(clipName, cell.name(), Type::Brick), color(colorOf(cell))
{
}

void Brick::getPickup(Cell object)
{
    item = object.text();
    content = object.blank() ? Content::Nothing : object.has("coin") ? Content::Coins : Content::Item;
}

void Brick::initiate()
{
    yPos = y;
    Ground::initiate();
}

void Brick::standingOnGround(AnimatedObject& object)
{
    BOUNCE_HIT_DCT.addItem(object);
}

void Brick::hitProj(Projectile& projectile)
{
    if (disabled || destroyed || projectile.meetsGroundBySides || projectile.deliversOwnHits)
        return;
    // A projectile that passes through would otherwise draw another coin for the same contact.
    if (content == Content::Coins && projectile.passThrough && projectile.HIT_OBJS_DCT.contains(*this))
        return;
    level->collisions.addToProjHitArr(projectile, *this);
}

void Brick::confirmedHitProj(Projectile& projectile)
{
    if (disabled || destroyed || disableThisRoundOnly)
        return;
    hitByAttack(projectile.damageAmt);
    projectile.confirmedHit(*this);
}

void Brick::hitCharacter(Character& character, Side side)
{
    // The distance between the middles allows a choice when the head touches several bricks.
    if (side == Side::Bottom && !character.onGround && !character.lastOnGround && character.canBumpBricks())
        level->collisions.addHeadBump(*this, std::abs(character.hMidX - hMidX));
}

void Brick::hitCharacterBounceOrBreak()
{
    if (content == Content::Nothing && player->breaksBricksWithHead())
        breakBrick();
    else
        bounce();
}

void Brick::hitByAttack(int damage)
{
    if (content != Content::Nothing) {
        bounce();
        return;
    }
    healthLeft -= damage;
    if (healthLeft <= 0)
        breakBrick();
}

void Brick::bounce()
{
    if (disabled)
        return;
    level->BRICKS_TO_BOUNCE_DCT.addItem(*this);
    visible = !destroyed;
    // With no health left, an empty block that has been bumped breaks at the next attack, however
    // weak.
    healthLeft = 0;
    // Bars further projectiles from a filled block until bounceNow() has dealt with this hit.
    disableThisRoundOnly = content != Content::Nothing;
}

void Brick::breakBrick()
{
    if (destroyed)
        return;
    level->BRICKS_TO_BREAK_DCT.addItem(*this);
    destroy();
}

void Brick::bounceNow()
{
    knockRiders();
    // A bump in mid-bounce starts over from the resting place, so that bounces do not add up. At
    // 150 px/s against 1000 px/s² the block rises about 11 px and is back in about 0.3 s.
    y = yPos;
    vy = -BOUNCE_SPEED;
    bouncing = true;
    disableThisRoundOnly = false;
    playSound(SoundNames::SFX_GAME_HIT_CEILING);

    // The coin comes before the test below, since it may set lastHit: the 14th coin uses the block
    // up in the same bounce. Once the time has run out, one more bump still pays.
    if (content == Content::Coins || content == Content::Coin)
        giveCoin();
    if (content == Content::Nothing || (content == Content::Coins && !lastHit))
        return;
    disabled = true;
    gotoAndStop(color == "brown" ? "brownHit" : "blueHit");
}

void Brick::giveCoin()
{
    level->addToLevelNow(FlyingCoin::outOfBlock(*this));
    eventMngr().getCoin();
    if (++coinBrickCtr == MAX_COINS)
        lastHit = true;
    else if (coinBrickCtr == 1 && content == Content::Coins)
        after(COINS_FLOW_FOR, [this] { lastHit = true; });
}

void Brick::breakNow()
{
    knockRiders();
    for (const int row : {0, 1}) {
        for (const int column : {0, 1})
            level->addToLevelNow(create<BrickPiece>(color, Point{x, y}, column, row));
    }
    // It is gone for whoever looks for the next hold.
    stopHit = true;
    player->brickBroke(*this);
    playSound(SoundNames::SFX_GAME_BRICK_BREAK);
    eventMngr().addPoints(ScoreValue::BREAK_BRICK);
}

void Brick::knockRiders()
{
    for (AnimatedObject& rider : BOUNCE_HIT_DCT) {
        if (!rider.destroyed)
            rider.gBounceHit();
    }
    // Emptied so that a second bounce or break in the same tick does not knock them again.
    BOUNCE_HIT_DCT.clear();
}

void Brick::updateGround()
{
    Ground::updateGround();
    BOUNCE_HIT_DCT.clear();
    if (!bouncing)
        return;

    y += vy * dt;
    vy += GRAVITY * dt;
    if (y >= yPos)
        doneBouncing();
}

void Brick::doneBouncing()
{
    y = yPos;
    bouncing = false;
    // The same swing may hit it again.
    player->ATK_DCT.removeItem(*this);
    // Blocks that are not used up end here. An item has waited for this point, so that it comes
    // out of a block at rest.
    if (!disabled)
        return;
    if (content == Content::Item)
        releaseItem();
    gotoAndStop(restLabel());
}

void Brick::releaseItem()
{
    const auto released = makeItem(Cell(item), *player);
    if (!released)
        return;
    released->exitBrick(*this);
    level->addToLevel(released);
    playSound(released->is<Vine>() ? SoundNames::SFX_GAME_VINE : SoundNames::SFX_GAME_ITEM_APPEAR);
}

std::string_view Brick::restLabel() const
{
    return color == "brown" ? "brownHit" : color == "blue" ? "boxBlue" : "boxGray";
}

}
