#include "sound/ZintarChargeStartSnd.h"

#include "host/Runtime.h"
#include "managers/SoundManager.h"

namespace drov {
namespace {

constexpr double RUSH_OFFSET = 60;  // ms before the end, so that the loop is not late

}

ZintarChargeStartSnd::ZintarChargeStartSnd(const SoundEntry& entry) : CustomSound(entry)
{
    rushTmr.start(runtime().assets.sound(entry.name).length() - RUSH_OFFSET);
}

void ZintarChargeStartSnd::handOver()
{
    sndMngr().playSound(SoundNames::SFX_ZINTAR_CHARGE_LOOP);
    completed.emit();
}

void ZintarChargeStartSnd::cleanUp()
{
    rushTmr.stop();
    CustomSound::cleanUp();
}

}
