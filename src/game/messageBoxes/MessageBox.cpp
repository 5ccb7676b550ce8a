/*
 * Runs the life of a box: `initiate` builds and shows it, `update` scales it on each timer tick,
 * and `makeWayForNext` hands over to its successor. `cancel` and `hide` start the same shrinking,
 * and the `hidden` flag decides whether it ends in `destroy` or in `disappear`. `activeInstance`
 * follows the box that is up, and `armed` tells whether it may take keys yet.
 */
#include "messageBoxes/MessageBox.h"

#include "Drovanta.h"
#include "display/Clip.h"
#include "host/Runtime.h"
#include "main/GlobVars.h"
#include "main/GlobalFunctions.h"
#include "managers/ButtonManager.h"

namespace drov {
namespace {

constexpr double CANCEL_TMR_DUR = 1000;  // ms
constexpr double START_SCALE = 0.01;
constexpr double FRAME_THICKNESS = 2;      // px
constexpr double CORNER_SQUARE_INSET = 6;  // px from the box's top and left edges

void addStretched(Container& box, std::string_view clipName, const Rect& rect)
{
    const auto piece = box.add<Clip>(clipName);
    piece->moveTo(rect.x, rect.y);
    piece->setWidth(rect.width);
    piece->setHeight(rect.height);
}

}

MessageBox::MessageBox()
    : centre{STAGE_WIDTH / 2.0, STAGE_HEIGHT / 2.0},
      cancelTmr(CANCEL_TMR_DUR, CustomTimer::ONCE, [this] { armed = true; }),
      UPD_TMR(LOOP_TMR_INT, CustomTimer::ENDLESS, [this] { update(); })
{
    TXT_CONT->moveTo(TXT_X_OFFSET, TXT_Y_OFFSET);
}

// The order matters: the frame is measured from the content, so `setUpText` comes before
// `createGraphics`, and `setScale` needs the bounds of both.
void MessageBox::initiate()
{
    game().addChild(share(*this));
    cancelTmr.start();
    startGrowing();
    setUpText();
    createGraphics();
    setScale(START_SCALE);
}

TextField& MessageBox::addText(std::string_view wording)
{
    TextField& field = *TXT_CONT->add<TextField>(std::string(wording), TF_MAIN);
    field.dropShadow = true;
    return field;
}

void MessageBox::createGraphics()
{
    constexpr double EDGE = FRAME_THICKNESS;
    // Uses the container's actual x, so a subclass that shifts it, as `MenuBox` does, gets a wider
    // box. For x = 13 and a content width of 374 this gives 13 - 2 + 374 + 13 = 398.
    const double wide = TXT_CONT->x - EDGE + TXT_CONT->width() + TXT_X_OFFSET;
    const double high = TXT_CONT->height() + 2 * TXT_Y_OFFSET;
    addStretched(*this, "MessageBoxBackground", {EDGE, EDGE, wide, high});
    addStretched(*this, "MessageBoxFramePink", {EDGE, 0, wide, EDGE});
    addStretched(*this, "MessageBoxFrameBlack", {EDGE + wide, EDGE, EDGE, high});
    addStretched(*this, "MessageBoxFrameBlack", {EDGE, EDGE + high, wide, EDGE});
    addStretched(*this, "MessageBoxFramePink", {0, EDGE, EDGE, high});

    for (const bool right : {false, true}) {
        for (const bool bottom : {false, true}) {
            const auto square = add<Clip>("MessageBoxCornerSquare");
            square->moveTo(right ? wide - square->width() : CORNER_SQUARE_INSET,
                           bottom ? high - square->height() : CORNER_SQUARE_INSET);
        }
    }
    addChild(TXT_CONT);
}

void MessageBox::cancel()
{
    cancelTmr.stop();
    armed = false;
    startShrinking();
}

void MessageBox::hide()
{
    hidden = true;
    startShrinking();
}

// Serves both a new box and one that reappears, so it clears the flags that an earlier `hide` has
// left.
void MessageBox::startGrowing()
{
    activeInstance = this;
    visible = true;
    hidden = shrinking = false;
    UPD_TMR.start();
}

void MessageBox::startShrinking()
{
    shrinking = true;
    UPD_TMR.start();
}

void MessageBox::update()
{
    const double change = SCALE_INC * std::min(timeStep.getTD(), DT_MAX);
    // Growth is clamped to exactly 1, which makes the equality test below reliable. With a change
    // of 0.14 a tick, 0.01 reaches 1 on the eighth tick. Shrinking is not clamped and ends at or
    // below 0.
    setScale(shrinking ? scaleX - change : std::min(scaleX + change, 1.0));
    if (!shrinking && scaleX == 1)
        reachedMaxSize();
    else if (shrinking && scaleX <= 0)
        hidden ? disappear() : destroy();
}

void MessageBox::setScale(double scale)
{
    const Rect full = localBounds();
    const double grown = scale - START_SCALE;
    scaleX = scaleY = scale;
    // Moves the top left corner as the size changes, so the box seems to grow from its centre. For
    // a centre of 300 and a full width of 400, x goes from 300 at the start scale to 300 - 0.99 *
    // 200 = 102 at full size.
    moveTo(std::round(centre.x - grown * full.width / 2), std::round(centre.y - grown * full.height / 2));
}

void MessageBox::reachedMaxSize()
{
    UPD_TMR.stop();
    armed = true;
    // A subclass that wants the focus must take it after calling this.
    runtime().stage().focus = nullptr;
    btnMngr().relBtns();
}

void MessageBox::destroy()
{
    removeFromParent();
    makeWayForNext();
    // Listeners run when the successor, if there is one, has already been started.
    destroyed.emit();
}

void MessageBox::disappear()
{
    visible = false;
    makeWayForNext();
}

void MessageBox::makeWayForNext()
{
    cancelTmr.stop();
    UPD_TMR.stop();
    // Cleared first, because the successor enters itself here when it starts to grow.
    activeInstance = nullptr;
    runtime().stage().focus = nullptr;
    // The link is emptied as it is used, so a box that hides and reappears does not open the same
    // successor twice.
    if (const auto next = std::exchange(nextMsgBxToCreate, nullptr))
        next->initiate();
    else if (nextMsgBxToReappear)
        nextMsgBxToReappear->startGrowing();
}

}
