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

std::optional<std::string> awaitAnswer(RendererProbe& probe)
{
    constexpr auto PATIENCE = std::chrono::seconds(30);
    const auto until = std::chrono::steady_clock::now() + PATIENCE;
    std::optional<std::string> name;
    while (!(name = probe.answer()) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return name;
}

/// Whatever this machine has, even no display, the asking process answers and ends, and its answer stays.
TEST(RendererProbe, AnswersOnceItsProcessHasAskedAndEnded)
{
    RendererProbe probe;
    const auto name = awaitAnswer(probe);
    ASSERT_TRUE(name) << "no answer";
    EXPECT_EQ(probe.answer(), name);
    EXPECT_EQ(probe.failure(), "");
}

/// The drivers that it loads are told to say all they do, on a display or without one, and none of it may
/// reach the game's own outputs.
TEST(RendererProbe, KeepsWhatItsDriversSayOffTheGamesOutputs)
{
    const std::pair<const char*, const char*> talkative[] = {{"LIBGL_DEBUG", "verbose"},
                                                             {"EGL_LOG_LEVEL", "debug"}};
    for (const auto& [variable, value] : talkative)
        setenv(variable, value, 1);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        RendererProbe probe;
        EXPECT_TRUE(awaitAnswer(probe)) << "no answer";
    }
    const std::string printed = testing::internal::GetCapturedStdout();
    const std::string complained = testing::internal::GetCapturedStderr();
    for (const auto& [variable, value] : talkative)
        unsetenv(variable);
    EXPECT_EQ(printed, "");
    EXPECT_EQ(complained, "");
}

}
}
