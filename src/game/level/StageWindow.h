#pragma once

#include "utils/CustomDictionary.h"

namespace drov {

/// Tells things that keep their x when to check whether they are on screen. Only those near the window's
/// edges are ever asked, so a wide level costs no more than a narrow one.
template <typename T>
class StageWindow {
public:
    /// The members have changed.
    void invalidate() { stale = true; }

    /// The window now lies strictly between `left` and `right`.
    void slide(const CustomDictionary<T>& members, double left, double right)
    {
        if (std::exchange(stale, false))
            sort(members);

        const std::size_t newFirst = std::ranges::upper_bound(byX, left, {}, &Entry::x) - byX.begin();
        const std::size_t newEnd = std::ranges::lower_bound(byX, right, {}, &Entry::x) - byX.begin();
        check(std::exchange(first, newFirst), newFirst);
        check(std::exchange(end, newEnd), newEnd);
    }

private:
    struct Entry {
        double x;
        T* member;
    };

    void sort(const CustomDictionary<T>& members)
    {
        byX.clear();
        for (T& member : members) {
            byX.push_back({member.x, &member});
            member.checkStgPos();
        }
        std::ranges::stable_sort(byX, {}, &Entry::x);
        first = end = 0;
    }

    void check(std::size_t from, std::size_t to)
    {
        for (std::size_t i = std::min(from, to); i < std::max(from, to); ++i)
            byX[i].member->checkStgPos();
    }

    std::vector<Entry> byX;
    std::size_t first = 0;
    std::size_t end = 0;
    bool stale = true;
};

}
