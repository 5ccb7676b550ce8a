#pragma once

#include "assets/PackReader.h"
#include "harness/PackFile.h"

#include <benchmark/benchmark.h>
#include <ctime>

namespace drov::bench {

inline const AssetLibrary& gameAssets()
{
    static const AssetLibrary assets = loadPack(packBesideTool());
    return assets;
}

/// How long the work takes, in ms of this thread's processor time, so that a busy machine counts for little.
template <typename Work>
double timed(const Work& work)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

}
