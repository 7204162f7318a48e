// Headless runs draw only when a script asks for a shot; the codec is there from the start
// so that photos can be written and broken pictures are found.
#include "app/Headless.h"
#include "app/OptionalBackends.h"
#include "backends/headless/ScriptRunner.h"
#include "backends/sdl/SdlImageCodec.h"
#include "backends/sdl/SdlRenderShot.h"

namespace fw {

void installHeadlessDrawing(Harness&, ScriptRunner& runner) {
    installSdlImageCodec();
    installTextRenderer();
    runner.setShotWriter(writeFrameShot);
}

}  // namespace fw
