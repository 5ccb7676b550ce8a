#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace drov {

/// Asks OpenGL, in a short-lived process of its own, which renderer it would draw with. Loading a driver
/// costs a software one tens of MB and tens of ms, which the game itself need not pay to find that out.
/// Must be made while the game has one thread, before SDL starts.
class RendererProbe {
public:
    RendererProbe();
    RendererProbe(const RendererProbe&) = delete;
    RendererProbe& operator=(const RendererProbe&) = delete;
    ~RendererProbe();

    /// The renderer's name once the answer is in, empty if OpenGL gave none; nothing while it is awaited.
    std::optional<std::string> answer();

private:
    void finish();

    pid_t asker = -1;
    int reading = -1;
    std::string name;
};

/// Whether OpenGL draws with the processor, which is no quicker than the game drawing for itself.
bool isSoftwareRenderer(const std::string& name);

}
