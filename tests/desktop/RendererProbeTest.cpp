#include "sdl/RendererProbe.h"

#include <gtest/gtest.h>
#include <thread>

namespace drov {
namespace {

TEST(RendererProbe, TellsARendererOnTheProcessorFromACard)
{
    for (const char* software :
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "Mesa X11 swrast", ""})
        EXPECT_TRUE(isSoftwareRenderer(software)) << software;
    for (const char* card : {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)",
                             "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1060/PCIe/SSE2"})
        EXPECT_FALSE(isSoftwareRenderer(card)) << card;
}

/// Whatever this machine has, even no display, the asking process answers and ends, and its answer stays.
TEST(RendererProbe, AnswersOnceItsProcessHasAskedAndEnded)
{
    constexpr auto PATIENCE = std::chrono::seconds(30);
    const auto until = std::chrono::steady_clock::now() + PATIENCE;
    RendererProbe probe;
    std::optional<std::string> name;
    while (!(name = probe.answer()) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(name) << "no answer";
    EXPECT_EQ(probe.answer(), name);
}

}
}
