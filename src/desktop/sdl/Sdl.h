#pragma once

#include <SDL.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace drov {

/// A failure of SDL; the message says what was tried, and then SDL's reason.
struct SdlError : std::runtime_error {
    explicit SdlError(const std::string& attempt) : std::runtime_error(attempt + ": " + SDL_GetError()) {}
};

/// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 subsystem, const std::string& failure) : flag(subsystem)
    {
        if (SDL_InitSubSystem(flag) != 0)
            throw SdlError(failure);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(flag); }

private:
    Uint32 flag;
};

template <typename Resource>
using SdlPointer = std::unique_ptr<Resource, void (*)(Resource*)>;

/// Owns what SDL has just made, or throws if that failed.
template <typename Resource>
SdlPointer<Resource> own(Resource* resource, void (*destroy)(Resource*), const std::string& failure)
{
    if (!resource)
        throw SdlError(failure);
    return {resource, destroy};
}

}
