#pragma once

#include "pickups/Pickup.h"

namespace drov {

class Gravok;
class Scenery;

/// The axe beyond the boss. Reaching it wins the castle; under a living boss the bridge goes first.
class GravokAxe final : public Device {
public:
    GravokAxe();

    /// Takes charge of the bridge and its chain, which may be null, and confines the boss to it.
    void setUpBridge(Gravok& guard, std::vector<Ground*> pieces, Scenery* bridgeChain);

    void cleanUp() override;

protected:
    void hitCharacter(Character& character, Side side) override;
    void checkFrame() override;

private:
    void breakNextPiece();
    void handOver();

    Weak<Gravok> boss;
    std::vector<Weak<Ground>> bridge;  ///< what is left of it, from left to right
    Weak<Scenery> chain;
    ObjectTimer killBridgeTmr;
};

}
