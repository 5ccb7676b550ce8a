/*
 * An animated block that gives up one coin or an item, and may stay unseen until its first bounce.
 */
#include "ground/ItemBlock.h"

#include "customClasses/MCAnimator.h"
#include "level/Level.h"

namespace drov {

ItemBlock::ItemBlock(Cell cell) : Brick("ItemBlock", cell), invisible(cell.has("Invisible"))
{
    if (invisible)
        visible = false;
    else
        gotoAndStop(concat(color, "Start"));
}

void ItemBlock::getPickup(Cell object)
{
    Brick::getPickup(object);
    // A blank cell and a coin cell both become a single coin, so one bounce uses the block up.
    if (content != Content::Item)
        content = Content::Coin;
}

void ItemBlock::enlist()
{
    level->GROUND_ANIM_DCT.addItem(*this);
}

void ItemBlock::animate(AnimClock)
{
    if (disabled || invisible)
        return;
    MCAnimator::animate(*this);
    MCAnimator::wrap(*this, concat(color, "Start"), concat(color, "End"));
}

std::string_view ItemBlock::restLabel() const
{
    if (invisible || color == "brown")
        return Brick::restLabel();
    return color == "blue" ? "blueHit" : "grayHit";
}

}
