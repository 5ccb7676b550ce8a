/*
 * Takes a charge through its stages on a timer and works out the colours it flashes in. start arms
 * the timer, and each time it runs out chargeInt moves one stage on and arms it again, until the
 * full charge. The first stage also calls onVisible, and nextColors then gives one flashing step
 * per call.
 */
#include "characters/ZintarCharge.h"

#include "characters/Character.h"
#include "managers/SoundManager.h"

namespace drov {
namespace {

/// In ms: how long each stage but the last lasts.
constexpr std::array STAGE_DURATIONS{550.0, 250.0, 300.0, 350.0};

/// What the outline blinks in, in the three stages before the full charge.
constexpr std::array<Argb, 3> OUTLINE_COLORS{0xFFA80010, 0xFFE40058, 0xFFFC74B4};
constexpr int OUTLINE_STEPS = 2;

constexpr CyclePalettes FULL_CHARGE_BLUE{{
    {0xFF0070EC, 0xFF00E8D8, 0xFF000000},
    {0xFF00E8D8, 0xFF000000, 0xFF0070EC},
    {0xFF00E8D8, 0xFFBCBCBC, 0xFF0070EC},
}};
constexpr CyclePalettes FULL_CHARGE_RED{{
    {0xFFE82800, 0xFFDDAB30, 0xFF000000},
    {0xFFDDAB30, 0xFF000000, 0xFFE82800},
    {0xFFDDAB30, 0xFFBCBCBC, 0xFFE82800},
}};
constexpr int FULL_CHARGE_STEPS = std::tuple_size_v<CyclePalettes>;

}

ZintarCharge::ZintarCharge(LevObj& owner, std::function<void()> onVisible)
    : onVisible(std::move(onVisible)), chargeTmr(owner, STAGE_DURATIONS.front(), [this] { chargeInt(); })
{
}

void ZintarCharge::start()
{
    // Does not touch chargeState, so reset has to come first; otherwise the count would go on from
    // the old stage.
    chargeTmr.start(STAGE_DURATIONS.front());
}

void ZintarCharge::chargeInt()
{
    const auto stage = static_cast<std::size_t>(chargeState) + 1;
    chargeState = static_cast<Stage>(stage);
    // Indexed by the stage just entered: ChargeStart lasts 250 ms. The full charge comes after 550
    // + 250 + 300 + 350 = 1450 ms and has no end of its own.
    if (chargeState != Stage::FullCharge)
        chargeTmr.start(STAGE_DURATIONS[stage]);

    if (chargeState == Stage::ChargeStart) {
        sndMngr().playSoundNow(SoundNames::SFX_ZINTAR_CHARGE_START);
        // Starting at the last step makes the next call of nextColors wrap to step 1.
        chargeCtr = OUTLINE_STEPS;
        onVisible();
    }
}

void ZintarCharge::reset()
{
    for (const std::string_view hum :
         {SoundNames::SFX_ZINTAR_CHARGE_LOOP, SoundNames::SFX_ZINTAR_CHARGE_START}) {
        sndMngr().removeSnd(hum);
        sndMngr().removeStoredSound(hum);
    }
    chargeState = Stage::Normal;
    chargeTmr.stop();
}

ZintarCharge::Strength ZintarCharge::strength() const
{
    if (chargeState == Stage::FullCharge)
        return Strength::Strong;
    // Relies on the order of the stages. ChargeStart still counts as Plain, so a weak shot takes
    // 800 ms.
    return chargeState >= Stage::ChargeOutline2 ? Strength::Weak : Strength::Plain;
}

ColorTriple ZintarCharge::nextColors(int pState)
{
    const bool full = chargeState == Stage::FullCharge;
    // Counts from 1 and wraps: 1, 2, 3, 1 at full charge, otherwise 1, 2, 1.
    chargeCtr = chargeCtr % (full ? FULL_CHARGE_STEPS : OUTLINE_STEPS) + 1;
    if (full)
        return (pState == Character::MAX_PS ? FULL_CHARGE_RED : FULL_CHARGE_BLUE)[chargeCtr - 1];
    if (chargeCtr == 1 || !visible())
        return {};
    // Normal has returned above, so the index runs from 0 to 2.
    return {OUTLINE_COLORS[static_cast<std::size_t>(chargeState) - 1], 0, 0};
}

}
