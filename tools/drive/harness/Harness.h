#pragma once

#include "Settings.h"
#include "harness/ScriptedHost.h"
#include "host/Runtime.h"

namespace drov {

/// The real game on a virtual clock, with 60 displayed frames a second. Keys and clicks go to `runtime()`.
class Harness {
public:
    static constexpr double FRAME = 1000.0 / 60;  ///< ms

    /// An empty stage, with all of these assets arrived.
    explicit Harness(AssetLibrary assets);

    ScriptedHost host;

    /// For the next `boot` or `start`.
    Settings settings = Settings::ofBuild();

    /// The sounds that have started, oldest first.
    std::vector<std::string> sounds;

    /// Starts the program as a host does.
    void boot();

    /// A new game straight in that area, with tutorials off. Only the random source carries over.
    void start(std::string_view levelString, std::string_view characterKey, int pState);

    void wait(double ms);
    void shot(const std::filesystem::path& file);

private:
    void freshRuntime();

    AssetLibrary assets;
    std::optional<Runtime> running;
    Connection soundStarted;
    double untilNextFrame = FRAME;
};

}
