#include "sdl/RendererProbe.h"

#include <gtest/gtest.h>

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

}
}
