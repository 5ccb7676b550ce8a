#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace drov {

/// Keeps a listener attached to a signal for as long as it lives.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<void> listener) : listener(std::move(listener)) {}
    Connection(Connection&&) = default;
    Connection& operator=(Connection&&) = default;

    void disconnect() { listener.reset(); }

private:
    std::shared_ptr<void> listener;
};

/// An event. Listeners run in the order in which they joined. A listener may connect and disconnect
/// any listener, itself included, and may destroy the signal; one that joins waits for the next event.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection connect(Listener listener)
    {
        auto shared = std::make_shared<Listener>(std::move(listener));
        // The list is replaced, never changed, so that a dispatch under way keeps the one it began with.
        auto next = listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
        std::erase_if(*next, [](const auto& entry) { return entry.expired(); });
        next->push_back(shared);
        listeners = std::move(next);
        return Connection(std::move(shared));
    }

    /// For the signal's owner: the listener stays as long as the signal does.
    void listen(Listener listener) { own.push_back(connect(std::move(listener))); }

    bool hasListeners() const
    {
        return listeners
               && std::ranges::any_of(*listeners, [](const auto& entry) { return !entry.expired(); });
    }

    void emit(Args... args) const
    {
        const auto current = listeners;
        if (!current)
            return;
        for (const auto& entry : *current) {
            if (const auto listener = entry.lock())
                (*listener)(args...);
        }
    }

private:
    using List = std::vector<std::weak_ptr<Listener>>;

    std::shared_ptr<const List> listeners;
    std::vector<Connection> own;
};

}
