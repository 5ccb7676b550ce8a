#pragma once

#include <memory>
#include <utility>

namespace drov {

/// Base of everything that is shared-owned and may let go of itself in the middle of an event.
///
/// When the last owner of an object goes, weak references to it expire at once, but the object itself
/// stays in memory until the event is over. So `this` is valid to the end of every handler.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Deletes what has been let go. The runtime calls it between events.
    static void releaseAbandoned();

protected:
    Object() = default;

    /// The second step of creation: the object is whole, so virtual calls reach the most derived class
    /// and it can hand out references to itself.
    virtual void onCreated() {}

private:
    template <typename T, typename... Args>
    friend std::shared_ptr<T> create(Args&&... args);

    static std::shared_ptr<Object> adopt(Object* object);
};

/// The only way to make an `Object`.
template <typename T, typename... Args>
std::shared_ptr<T> create(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    return {Object::adopt(object), object};
}

/// A further owner of an object that has one already; null when it has none left.
template <typename T>
std::shared_ptr<T> share(T& object)
{
    const auto owner = object.weak_from_this().lock();
    return {owner, owner ? &object : nullptr};
}

/// A reference to an object that may go first. It reads as a pointer, null once the object has gone.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : target(object), life(object ? object->weak_from_this() : std::weak_ptr<Object>()) {}
    Weak(const std::shared_ptr<T>& object) : Weak(object.get()) {}

    T* get() const { return life.expired() ? nullptr : target; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* target = nullptr;
    std::weak_ptr<Object> life;
};

}
