#pragma once

#include "routes/Gamepad.h"

namespace drov::route {

/// All that a search has found: the spots that were reached, and a way to each. It holds no pointers, so
/// the processes of a search can share it.
class Logbook {
public:
    /// A sequence of steps, by its last one.
    using Trail = int;
    static constexpr Trail START = 0;

    struct Spot {
        std::uint32_t key;     ///< the same for situations that are much alike
        std::uint32_t region;  ///< the same for spots that lie near each other
        double distance;       ///< to the goal, in px
        char area;
        Point feet;
    };

    Logbook();

    Trail extend(Trail trail, Buttons buttons);
    int lengthOf(Trail trail) const { return steps[trail].length; }

    /// The steps that lead from one trail to another; none if the second does not begin with the first.
    std::optional<std::vector<Buttons>> between(Trail from, Trail to) const;

    /// Whether a way of that length to the spot would be worth keeping.
    bool wants(const Spot& spot, int length) const;
    void note(const Spot& spot, Trail trail);

    /// The most promising way to go on from. Each choice makes its surroundings less so, which backs the
    /// search out of a dead end.
    Trail choose(Random& random);

    /// The spot nearest to the goal.
    const Spot& best() const;

private:
    static constexpr int MAX_STEPS = 1 << 22;
    static constexpr int MAX_SPOTS = 1 << 15;
    static constexpr int REGIONS = 1 << 14;

    struct Step {
        Trail before;
        int length;
        Buttons buttons;
    };

    struct Entry {
        Spot spot;
        Trail trail;
        int tries;
        bool triedThisWay;
    };

    int indexOf(const Spot& spot) const;

    int stepCount = 1;
    int entryCount = 0;
    std::array<int, REGIONS> regionTries{};
    std::array<std::uint32_t, MAX_SPOTS> keys;
    std::array<Entry, MAX_SPOTS> entries;
    std::array<Step, MAX_STEPS> steps;
};

}
