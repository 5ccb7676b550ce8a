/*
 * Moves platforms by type and hands their motion to those that stand on them. updateGround() makes
 * the step of the tick and clears charOnPlat; a landing calls setCharOnPlat(), which sets the flag
 * again and moves the types that react to weight. For the waves, motionForRiders() tells where the
 * next step will lead, for lifts and falling platforms the speed. The hit box follows through
 * setColPoints(), which also keeps the previous one in last.
 */
#include "ground/Platform.h"

#include "characters/Character.h"
#include "level/Level.h"

namespace drov {
namespace {

constexpr double LIFT_SPEED = 110;            // px/s
constexpr double CASTLE_CEILING = 64;         // px; a castle's lifts wrap here
constexpr double STEP_FALL_SPEED = 250;       // px/s
constexpr double CONSTANT_RIGHT_SPEED = 120;  // px/s, of the cloud
constexpr double FALL_GRAVITY = 500;          // px/s², once the rope has broken
constexpr double FALL_SPEED_MAX = 400;        // px/s
constexpr int DEFAULT_CLOUD_WIDTH = 6;        // half tiles

struct Wave {
    double speed;  // rad/s
    double range;  // px

    double offset(double angle) const { return range * std::sin(angle); }
};

constexpr Wave VERTICAL_WAVE{1, 150};
constexpr Wave HORIZONTAL_WAVE{1.5, 60};

std::string labelOf(Cell cell)
{
    const int width = cell.digit("&&width=");
    // A width of 0 counts as none here: the cloud then gets 6 half tiles, as "cloud-6".
    if (cell.has("Cloud"))
        return "cloud-" + std::to_string(width != 0 ? width : DEFAULT_CLOUD_WIDTH);
    return "normal-" + std::to_string(width);
}

}

Platform::Platform(Cell cell) : Ground("Platform", labelOf(cell), Type::Platform), platType(typeOf(cell)) {}

Platform::PlatType Platform::typeOf(Cell cell)
{
    using Named = std::pair<std::string_view, PlatType>;
    constexpr Named TYPES[] = {
        {"constantRise", PlatType::ConstantRise},
        {"constantFall", PlatType::ConstantFall},
        {"stepConstantRight", PlatType::Cloud},
        {"waveHorizontal", PlatType::WaveHorizontal},
        {"waveVertical", PlatType::WaveVertical},
        {"stepFall", PlatType::StepFall},
        {"pully", PlatType::Pully},
        {"falling", PlatType::Falling},
    };
    if (cell.has("Cloud"))
        return PlatType::Cloud;
    const auto* found = std::ranges::find(TYPES, cell.value("&&type="), &Named::first);
    // A type that is not in the table leaves the platform still.
    return found == std::end(TYPES) ? PlatType::Still : found->second;
}

void Platform::initiate()
{
    Ground::initiate();
    center = {x, y};
    // setColPoints() has just put the box from before the placement into last. Both must be alike,
    // or the platform would seem to have moved.
    last = hitBounds();
}

void Platform::enlist()
{
    level->platVec.addItem(*this);
}

void Platform::setColPoints()
{
    const Rect drawn = bounds();
    // Must come before the new box replaces the old one.
    last = hitBounds();
    setHitBounds(at(x, y, {-drawn.width / 2, 0, drawn.width, drawn.height}));
}

void Platform::updateGround()
{
    Ground::updateGround();
    switch (platType) {
    case PlatType::ConstantRise: moveLift(-LIFT_SPEED); break;
    case PlatType::ConstantFall: moveLift(LIFT_SPEED); break;
    case PlatType::Cloud: drift(); break;
    case PlatType::WaveHorizontal:
        // Worked out from the centre and the angle, so that rounding does not build up. dx looks
        // one step ahead: from angle 0 with dt 0.02, the angle becomes 0.03 and dx about 1.8 px.
        x = center.x + HORIZONTAL_WAVE.offset(waveAngle);
        waveAngle += HORIZONTAL_WAVE.speed * dt;
        dx = center.x + HORIZONTAL_WAVE.offset(waveAngle) - x;
        break;
    case PlatType::WaveVertical:
        y = center.y + VERTICAL_WAVE.offset(waveAngle);
        waveAngle += VERTICAL_WAVE.speed * dt;
        ny = center.y + VERTICAL_WAVE.offset(waveAngle);
        break;
    case PlatType::Falling:
        vy = std::min(vy + FALL_GRAVITY * dt, FALL_SPEED_MAX);
        y += vy * dt;
        break;
    default: break;
    }
    // Cleared after the switch, since drift() still needs to know whether the character has landed
    // since the last step.
    charOnPlat = moved = false;
}

void Platform::moveLift(double speed)
{
    // Riders are pressed down onto a lift whichever way it goes, so that they land on it in every tick.
    vy = LIFT_SPEED;
    y += speed * dt;

    // Outside a castle, a rising lift leaves the stage completely before it wraps.
    const double top = level->isCastle() ? CASTLE_CEILING : -height();
    if (speed < 0 && y < top)
        y = STAGE_HEIGHT;
    else if (speed > 0 && y > STAGE_HEIGHT)
        y = top;
    else
        return;
    // It has not come from the other end of the stage, as far as anything that it now touches can tell.
    setColPoints();
}

void Platform::drift()
{
    if (!active)
        return;
    dx = CONSTANT_RIGHT_SPEED * dt;
    x += dx;
    if (charOnPlat)
        player->x += dx;
}

Platform::Motion Platform::motionForRiders() const
{
    switch (platType) {
    case PlatType::Pully: return {};
    case PlatType::WaveVertical: return {.ny = ny};
    case PlatType::WaveHorizontal:
    case PlatType::Cloud: return {.dx = dx};
    default:
        return {.vy = vy, .falling = platType == PlatType::Falling || platType == PlatType::ConstantFall};
    }
}

void Platform::setCharOnPlat()
{
    // Every new projectile has the character land once more, but it weighs only once in a tick.
    if (std::exchange(charOnPlat, true))
        return;

    if (platType == PlatType::Pully) {
        sinkUnderRider();
    } else if (platType == PlatType::StepFall) {
        // It sinks only in ticks with a landing, by 5 px at dt 0.02. This happens outside
        // updateGround(), so the box is renewed here.
        vy = STEP_FALL_SPEED;
        y += vy * dt;
        setColPoints();
    } else if (platType == PlatType::Cloud) {
        player->cloudPlatform = true;
        if (!std::exchange(active, true)) {
            x += CONSTANT_RIGHT_SPEED * dt;
            setColPoints();
        }
    }
}

}
