/*
 * Owns the single process-wide renderer; installing another destroys the previous one, and
 * pointers from installed() die with it.
 */
#include "engine/text/FontRenderer.h"

namespace fw {

namespace {
std::unique_ptr<FontRenderer>& slot() {
    static std::unique_ptr<FontRenderer> renderer;
    return renderer;
}
}  // namespace

FontRenderer* FontRenderer::installed() { return slot().get(); }

void FontRenderer::install(std::unique_ptr<FontRenderer> renderer) { slot() = std::move(renderer); }

}  // namespace fw
