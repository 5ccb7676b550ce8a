/*
 * Keeps one static pointer for each T to its living object; instance() dereferences it without a
 * check, so call it only while that object exists.
 */
#pragma once

#include "errors/Errors.h"

namespace drov {

/// Refuses a second `T` while the first lives.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& instance() { return static_cast<T&>(*living); }

protected:
    Singleton()
    {
        if (living)
            throw SingletonError();
        living = this;
    }

    ~Singleton() { living = nullptr; }

private:
    static inline Singleton* living = nullptr;
};

}
