// Which GL drivers the window leaves for SDL's software renderer.
#include "engine/window/window_renderer.h"

#include <gtest/gtest.h>

// The cases show a name counts as software when it holds one of Mesa's rasterizer names anywhere
// in it, even inside a virtual driver's name, while a hardware name that mentions LLVM does not,
// and an empty name is hardware.
TEST(WindowRendererTest, OnlyMesasSoftwareRasterizersCountAsSoftware) {
    const struct {
        const char* name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 Software Rasterizer", true},
        {"swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (Mesa llvmpipe host)", true},
        {"", false},  // not a GL renderer
    };
    for (const auto& c : cases) {
        // The driver name follows a failure so the message shows which case broke.
        EXPECT_EQ(IsSoftwareGlDriver(c.name), c.software) << c.name;
    }
}
