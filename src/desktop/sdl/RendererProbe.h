#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace drov {

/// Asks OpenGL, in a short-lived process of its own, which renderer it would draw with. Loading a driver
/// costs a software one tens of MB and tens of ms, which the game itself need not pay to find that out.
/// That process is the game's own: nothing that it or a driver says reaches the player's terminal, and it
/// leaves no core file if it dies. Must be made while the game has one thread, before SDL starts.
class RendererProbe {
public:
    RendererProbe();
    RendererProbe(const RendererProbe&) = delete;
    RendererProbe& operator=(const RendererProbe&) = delete;
    ~RendererProbe();

    /// The renderer's name once the answer is in, empty if OpenGL gave none; nothing while it is awaited.
    std::optional<std::string> answer();

    /// Once the answer is in, how the asking process failed, if it did, and so gave no name: "could not be
    /// started: …", "was killed by …" or "ended with code …". Empty where it ended as it should.
    const std::string& failure() const { return trouble; }

private:
    void finish();

    pid_t asker = -1;
    int reading = -1;
    std::string name;
    std::string trouble;
};

/// Whether OpenGL draws with the processor, which is no quicker than the game drawing for itself.
bool isSoftwareRenderer(const std::string& name);

}
