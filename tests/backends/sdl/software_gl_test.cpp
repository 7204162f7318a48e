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

// Told before OpenGL is loaded: only where no graphics card can be reached is the window
// surface taken at once; elsewhere OpenGL is tried and its renderer string decides.
TEST(SoftwareGlTest, OpenGlIsSkippedOnlyWhereNoGraphicsCardCanBeReached) {
    struct Case {
        bool device;
        std::optional<bool> direct;
        bool onlySoftware;
    };
    const Case cases[] = {
        {false, std::nullopt, true},  // no device node at all (a container, a bare server)
        {false, true, true},          // no device node, whatever the server offers
        {true, false, true},          // a virtual X display on a machine with a graphics card
        {true, true, false},          // an X server with DRI: the card may draw
        {true, std::nullopt, false},  // Wayland: OpenGL is tried
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::SdlWindow::openGlOnlyInSoftware(c.device, c.direct), c.onlySoftware)
            << c.device << " " << c.direct.value_or(-1);
}

}  // namespace
