#pragma once

#include "display/Clip.h"
#include "errors/Errors.h"

namespace drov {

/// A layout that fills the stage. Only one `T` is open at a time, and its timers go with it.
template <typename T>
class Screen : public Clip {
public:
    /// Null while none is open.
    static inline Weak<T> instance;

protected:
    explicit Screen(std::string_view layout, std::string_view label = {}) : Clip(layout, label)
    {
        if (instance)
            throw SingletonError();
    }

    void onCreated() override { instance = static_cast<T*>(this); }
};

}
