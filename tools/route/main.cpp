/*
 * Checks stored routes against the current pack and searches again for those that fail. The pack
 * is loaded once; then each selected route's refresh is handed to startCopy, with a limit on how
 * many run together. The results are counted as the copies are awaited, and the exit code is 0
 * only if each started route was good.
 */
#include "assets/PackReader.h"
#include "harness/PackFile.h"
#include "routes/Process.h"
#include "routes/Route.h"
#include "utils/Strings.h"

#include <cstdio>
#include <span>
#include <thread>

using namespace drov;
using namespace drov::route;

namespace {

constexpr const char* USAGE = R"(usage: drovanta-route [--jobs N] [--rounds N] [--seed N] [WORD...]
Replays the routes whose names hold one of the words (all of them if none is given), and finds anew
those that are missing or stale.)";

struct Options {
    // hardware_concurrency may return 0 when the number is unknown, hence the lower bound of one
    // job.
    int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    int rounds = 1500;
    int seed = 1;
    std::vector<std::string> words;

    explicit Options(std::span<char*> arguments)
    {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string_view word = arguments[i];
            int* number = word == "--jobs"     ? &jobs
                          : word == "--rounds" ? &rounds
                          : word == "--seed"   ? &seed
                                               : nullptr;
            // An option needs a number above 0 after it. "--jobs" at the end or before "0" falls
            // through to the next branch, which throws the usage text.
            if (number && i + 1 < arguments.size() && std::atoi(arguments[i + 1]) > 0)
                *number = std::atoi(arguments[++i]);
            else if (word.starts_with('-'))
                throw std::invalid_argument(USAGE);
            else
                words.emplace_back(word);
        }
    }

    bool selects(const Route& route) const
    {
        return words.empty()
               || std::ranges::any_of(words, [&](const auto& word) { return contains(route.name(), word); });
    }
};

bool replays(const Route& route, const AssetLibrary& assets)
try {
    // A route that fails its check makes itself known by an exception, which becomes the answer
    // false here.
    route.check(assets);
    return true;
} catch (const std::exception&) {
    return false;
}

bool refresh(const Route& route, const AssetLibrary& assets, const Options& options)
try {
    if (replays(route, assets))
        return true;
    route.find(assets, options.rounds, options.seed);
    // A new route has to pass the same check before it counts as good. An exception from either
    // call is printed and makes the result false.
    route.check(assets);
    std::printf("%s: found anew\n", route.name().c_str());
    return true;
} catch (const std::exception& error) {
    std::printf("%s: %s\n", route.name().c_str(), error.what());
    return false;
}

}

int main(int argc, char** argv)
try {
    const Options options({argv + 1, argv + argc});
    const AssetLibrary assets = loadPack(packBesideTool());

    int started = 0;
    int good = 0;
    int running = 0;
    // Collects results until at most that many copies run. With 4 jobs, awaitUntil(3) frees a
    // place before each start, and awaitUntil(0) collects the rest.
    const auto awaitUntil = [&](int atMost) {
        for (; running > atMost; --running)
            good += awaitCopy() ? 1 : 0;
    };
    for (const Route& route : Route::all()) {
        if (!options.selects(route))
            continue;
        awaitUntil(options.jobs - 1);
        startCopy([&] { return refresh(route, assets, options); });
        ++running;
        ++started;
    }
    awaitUntil(0);

    std::printf("%d of %d routes are good\n", good, started);
    return good == started ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
