#pragma once

#include "ground/Ground.h"

namespace drov {

/// One tile of the bridge under the boss. Taking it down is the axe's business.
class GravokBridge final : public Ground {
public:
    explicit GravokBridge(Cell cell) : Ground("GravokBridge", cell.name()) {}
};

}
