// OpenGL drawn by the processor is recognised from its renderer string, so that the window
// shows its frames through the plain window surface there; a graphics card's OpenGL is kept.
#include <gtest/gtest.h>

#include "backends/sdl/SdlWindow.h"

namespace {

TEST(SoftwareGlTest, ProcessorRasterizersAreToldFromGraphicsCards) {
    struct Case {
        const char* renderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (Intel(R) Iris(R) Xe Graphics)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(fw::SdlWindow::isSoftwareGl(c.renderer), c.software) << c.renderer;
    EXPECT_FALSE(fw::SdlWindow::isSoftwareGl(nullptr)) << "no context, no string: the renderer stays";
}

}  // namespace
