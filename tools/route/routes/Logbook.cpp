/*
 * Keeps the ways played so far and picks the spot from which to try next. Steps form a tree in
 * which each points to the one before, so trails share their beginnings and a trail is just the
 * index of its last step. Each known spot holds one trail, and the choice weighs distance against
 * effort already spent.
 */
#include "routes/Logbook.h"

#include <span>

namespace drov::route {
namespace {

// What makes a spot less promising, in px of distance.
constexpr double PER_TRY = 60;
constexpr double PER_TRY_NEARBY = 30;
constexpr double PER_STEP = 1;
constexpr double LUCK = 80;

}

Logbook::Logbook()
{
    steps[START] = {};
}

Logbook::Trail Logbook::extend(Trail trail, Buttons buttons)
{
    steps.at(stepCount) = {trail, lengthOf(trail) + 1, buttons};
    return stepCount++;
}

std::optional<std::vector<Buttons>> Logbook::between(Trail from, Trail to) const
{
    std::vector<Buttons> way;
    // Climbs from `to` until both trails are equally long. If that does not end at `from`, the one
    // does not continue the other.
    for (; lengthOf(to) > lengthOf(from); to = steps[to].before)
        way.push_back(steps[to].buttons);
    if (to != from)
        return std::nullopt;
    std::ranges::reverse(way);
    return way;
}

int Logbook::indexOf(const Spot& spot) const
{
    // Gives entryCount for an unknown spot, which wants and note take as new.
    return static_cast<int>(std::find(keys.begin(), keys.begin() + entryCount, spot.key) - keys.begin());
}

bool Logbook::wants(const Spot& spot, int length) const
{
    const int index = indexOf(spot);
    if (index == entryCount)
        return entryCount < MAX_SPOTS;
    // A way that has been tried may have come at a bad moment, or have used up the only platform.
    const Entry& known = entries[index];
    return length < lengthOf(known.trail) || known.triedThisWay;
}

void Logbook::note(const Spot& spot, Trail trail)
{
    // Does not check for space itself; wants refuses new spots once MAX_SPOTS are known.
    const int index = indexOf(spot);
    const int tries = index == entryCount ? 0 : entries[index].tries;
    entryCount = std::max(entryCount, index + 1);
    keys[index] = spot.key;
    // A new trail keeps the spot's count of tries but has not been tried itself.
    entries[index] = {spot, trail, tries, false};
}

Logbook::Trail Logbook::choose(Random& random)
{
    Entry* chosen = nullptr;
    double lowest = 0;
    for (Entry& entry : std::span(entries.data(), entryCount)) {
        // Distance 500, 2 tries, 40 steps and 3 tries in the region make 500 + 120 + 40 + 90 =
        // 750, plus luck. At least one spot has to be noted before this is called.
        const double cost = entry.spot.distance + entry.tries * PER_TRY + lengthOf(entry.trail) * PER_STEP
                            + regionTries[entry.spot.region % REGIONS] * PER_TRY_NEARBY
                            + random.next() * LUCK;
        if (!chosen || cost < lowest) {
            chosen = &entry;
            lowest = cost;
        }
    }
    ++chosen->tries;
    ++regionTries[chosen->spot.region % REGIONS];
    chosen->triedThisWay = true;
    return chosen->trail;
}

const Logbook::Spot& Logbook::best() const
{
    const auto distanceOf = [](const Entry& entry) { return entry.spot.distance; };
    return std::ranges::min_element(entries.begin(), entries.begin() + entryCount, {}, distanceOf)->spot;
}

}
