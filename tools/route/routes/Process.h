#pragma once

#include <functional>
#include <new>
#include <sys/mman.h>
#include <sys/types.h>
#include <type_traits>

// The game is deterministic and lives in one thread, so a copy of the process is a saved position.

namespace drov::route {

/// Starts `work` in a copy of this process, which ends with it.
pid_t startCopy(const std::function<bool()>& work);

/// Waits for one copy, or for any, and gives what its work returned. A crash counts as false.
bool awaitCopy(pid_t copy = -1);

/// Runs `work` in a copy, so that this process is afterwards as it was before.
inline bool inCopy(const std::function<bool()>& work)
{
    return awaitCopy(startCopy(work));
}

/// A `T` that this process and its copies have in common.
template <typename T>
class Shared {
    static_assert(std::is_trivially_destructible_v<T>);

public:
    Shared()
    {
        void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        value = new (memory) T;
    }

    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    ~Shared() { munmap(value, sizeof(T)); }

    T* operator->() const { return value; }

private:
    T* value;
};

}
