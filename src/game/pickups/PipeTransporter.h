#pragma once

#include "level/Cell.h"
#include "pickups/Pickup.h"

namespace drov {

/// The invisible marker at a pipe's mouth: an entry that says where the pipe leads, or an arrival point.
class PipeTransporter final : public Device {
public:
    /// The exit number at which a fall out of a sky area arrives.
    static constexpr int PIT_EXIT = -1;

    explicit PipeTransporter(Cell cell);

    bool isEntry() const { return type == Type::Entry; }
    bool isArrival() const { return type == Type::Arrival; }

    bool horizontal = false;
    std::string globDest;  ///< an area's letter or a level

    /// An arrival's own exit number; of an entry, the one that it leads to.
    int pipeInt = 0;

private:
    enum class Type { Idle, Entry, Arrival };

    Type type = Type::Idle;
};

}
