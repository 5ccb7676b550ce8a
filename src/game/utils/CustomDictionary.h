#pragma once

#include "core/Object.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace drov {

/// A set of objects in the order in which they joined; it is one of their owners.
///
/// Members may join and leave during a walk: one that leaves is not visited any more, and one that joins
/// waits for the next walk.
template <typename T>
class CustomDictionary {
public:
    class Walk;

    /// Does nothing for a member.
    void addItem(T& item)
    {
        if (contains(item))
            return;
        slots.push_back(share(item));
        ++count;
    }

    /// Does nothing for an object that is no member.
    void removeItem(const T& item)
    {
        if (const auto slot = std::ranges::find(slots, &item, &Slot::get); slot != slots.end()) {
            slot->reset();
            --count;
            closeGaps();
        }
    }

    void clear()
    {
        std::ranges::fill(slots, nullptr);
        count = 0;
        closeGaps();
    }

    bool contains(const T& item) const { return std::ranges::find(slots, &item, &Slot::get) != slots.end(); }
    int length() const { return count; }
    bool empty() const { return count == 0; }

    /// The member that joined first; null when there is none.
    T* first() const
    {
        const auto slot = std::ranges::find_if(slots, [](const Slot& s) { return s != nullptr; });
        return slot == slots.end() ? nullptr : slot->get();
    }

    Walk begin() const { return Walk(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    using Slot = std::shared_ptr<T>;

    /// A member that leaves during a walk leaves a gap, so that the others keep their places.
    void closeGaps() const
    {
        if (walks == 0 && std::ssize(slots) != count)
            std::erase(slots, nullptr);
    }

    mutable std::vector<Slot> slots;
    mutable int walks = 0;
    int count = 0;
};

template <typename T>
class CustomDictionary<T>::Walk {
public:
    explicit Walk(const CustomDictionary& set) : set(set), stop(set.slots.size())
    {
        ++set.walks;
        skipGaps();
    }

    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    ~Walk()
    {
        --set.walks;
        set.closeGaps();
    }

    T& operator*() const { return *set.slots[index]; }
    bool operator==(std::default_sentinel_t) const { return index == stop; }

    void operator++()
    {
        ++index;
        skipGaps();
    }

private:
    void skipGaps()
    {
        while (index < stop && !set.slots[index])
            ++index;
    }

    const CustomDictionary& set;
    std::size_t index = 0;
    std::size_t stop;
};

/// A set that only knows its members: one that has gone is a member no longer.
template <typename T>
class WeakDictionary {
public:
    void addItem(T& item)
    {
        std::erase_if(members, [](const Weak<T>& member) { return !member; });
        if (!contains(item))
            members.emplace_back(&item);
    }

    void removeItem(const T& item)
    {
        std::erase_if(members, [&](const Weak<T>& member) { return member.get() == &item; });
    }

    void clear() { members.clear(); }
    bool contains(const T& item) const { return std::ranges::count(members, &item, &Weak<T>::get) > 0; }
    bool empty() const { return length() == 0; }

    int length() const
    {
        return static_cast<int>(std::ssize(members) - std::ranges::count(members, nullptr, &Weak<T>::get));
    }

private:
    std::vector<Weak<T>> members;
};

}
