// The browser's text renderer (stb_truetype, and the colour emoji's embedded PNGs) against the
// desktop's (SDL2_ttf) on the game's own font files: the same lines, baselines, widths and
// glyph choices, so a label and its fallback letters sit alike on both.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/run/GameRunner.h"
#include "backends/sdl/SdlText.h"
#include "backends/web/ColourBitmaps.h"
#include "backends/web/WebText.h"
#include "engine/render/Image.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Font.h"
#include "engine/text/FontRenderer.h"

using namespace fw;

namespace {

const std::string kFonts = std::string(FROSTWICK_SOURCE_DIR) + "/assets/fonts/";
const std::string kEmoji = kFonts + "NotoColorEmoji-Frostwick.ttf";

struct Renderers {
    FontRenderer* desktop = nullptr;
    std::unique_ptr<FontRenderer> web = makeWebText();
    Renderers() {
        installSdlText();
        desktop = FontRenderer::installed();
    }
};

// Ink of a rendered line: opaque pixels, and those whose colour is not a grey.
struct Ink {
    int opaque = 0, coloured = 0;
};
Ink inkOf(const Image& image) {
    Ink ink;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.pixel(x, y);
            if (p[3] < 128) continue;
            ++ink.opaque;
            if (std::abs(p[0] - p[1]) > 40 || std::abs(p[1] - p[2]) > 40) ++ink.coloured;
        }
    return ink;
}

}  // namespace

TEST(WebText, MeasuresAndPlacesLinesAsTheDesktopDoes) {
    Renderers r;
    struct Case {
        const char* font;
        int size;
        const char* line;
    };
    const Case cases[] = {
        {"DejaVuSans.ttf", 24, "Zoé Łucja Ñandú ß"}, {"DejaVuSans.ttf", 40, "Привет, Ёлка"},
        {"DejaVuSans.ttf", 18, "Καλά Χριστούγεννα"}, {"DancingScript-Regular.otf", 36, "Merry Christmas"},
        {"CherryBomb-Regular.otf", 50, "Frostwick"}, {"NotoColorEmoji-Frostwick.ttf", 32, "❄🎄"},
        {"NotoColorEmoji-Frostwick.ttf", 64, "🎄"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + c.line);
        const FontFace face{kFonts + c.font, c.size};
        ASSERT_TRUE(r.desktop->open(face));
        ASSERT_TRUE(r.web->open(face));
        EXPECT_NEAR(r.web->lineHeight(face), r.desktop->lineHeight(face), 1);
        EXPECT_NEAR(r.web->ascent(face), r.desktop->ascent(face), 1);
        const int width = r.desktop->measureWidth(face, c.line);
        EXPECT_NEAR(r.web->measureWidth(face, c.line), width, 2 + width / 50);
        std::shared_ptr<Image> line = r.web->renderLine(face, c.line);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->width, r.web->measureWidth(face, c.line));
        EXPECT_EQ(line->height, r.web->lineHeight(face));
        const int web = inkOf(*line).opaque, desktop = inkOf(*r.desktop->renderLine(face, c.line)).opaque;
        EXPECT_NEAR(web, desktop, desktop / 6);
    }
}

TEST(WebText, ChoosesFallbackGlyphsAsTheDesktopDoes) {
    Renderers r;
    const char32_t characters[] = {U'H', U'x', U'é', U'Ł', U'Ж',      U'Ω',
                                   U'❄', U'🎄', U'😀', U'♥', U'\u4E2D', U'\U0001F9A9'};
    for (const char* font : {"DejaVuSans.ttf", "DancingScript-Regular.otf", "NotoColorEmoji-Frostwick.ttf"}) {
        const FontFace face{kFonts + font, 30};
        for (char32_t c : characters) {
            SCOPED_TRACE(std::string(font) + " U+" + std::to_string(static_cast<unsigned>(c)));
            EXPECT_EQ(r.web->provides(face, c), r.desktop->provides(face, c));
            EXPECT_NEAR(r.web->glyphTop(face, c), r.desktop->glyphTop(face, c), 1);
        }
    }
}

TEST(WebText, DrawsColourEmojiInTheirOwnColours) {
    Renderers r;
    const FontFace face{kEmoji, 48};
    std::shared_ptr<Image> tree = r.web->renderLine(face, "🎄");
    ASSERT_TRUE(tree);
    const Ink ink = inkOf(*tree);
    // Most of a tree's picture, and in colour rather than a white mask to be tinted.
    EXPECT_GT(ink.opaque, tree->width * tree->height / 4);
    EXPECT_GT(ink.coloured, ink.opaque / 2);
}

TEST(ColourBitmaps, FindsEveryEmojiPictureAndRefusesDamagedFiles) {
    const auto bytes = FileUtils::readFile(kEmoji);
    ASSERT_TRUE(bytes);
    const auto bitmaps = ColourBitmaps::read(*bytes, 0);
    ASSERT_TRUE(bitmaps);
    EXPECT_EQ(bitmaps->ppem(), 109);
    int pictures = 0;
    for (int glyph = 1; glyph < 400; ++glyph)
        if (const auto g = bitmaps->glyph(glyph)) {
            ++pictures;
            EXPECT_EQ(g->png.substr(1, 3), "PNG") << glyph;
        }
    EXPECT_GT(pictures, 200);
    // Cut short, or not a font at all: no pictures and no reads past the end.
    for (size_t keep : {size_t{0}, size_t{11}, size_t{300}, bytes->size() / 2}) {
        const std::string cut = bytes->substr(0, keep);
        if (const auto damaged = ColourBitmaps::read(cut, 0))
            for (int glyph = 0; glyph < 400; ++glyph) {
                const auto g = damaged->glyph(glyph);
                if (!g) continue;
                EXPECT_LE(g->png.data() + g->png.size(), cut.data() + cut.size());
            }
    }
    EXPECT_FALSE(ColourBitmaps::read(*FileUtils::readFile(kFonts + "DejaVuSans.ttf"), 0));
}

// A typed line in the game's fonts with letters and emoji from the fallbacks: the fallbacks
// chosen and sized alike, so the line is as wide (and wraps alike) in both.
TEST(WebText, LaysOutMixedLinesAsTheDesktopDoes) {
    Renderers r;
    GameRunner runner;
    const std::string line = "Zoé Łucj ❄🎄 Привет";
    for (const char* font : {"DancingScript-Regular.otf", "crackregular.ttf"}) {
        SCOPED_TRACE(font);
        for (int size : {24, 30, 40}) {
            FontRenderer::install(makeWebText());
            const Font web = Font::get(font, static_cast<float>(size));
            const float webWidth = web.width(line);
            std::shared_ptr<Image> webLine = web.renderLine(line);
            const std::string webDrawable = web.drawablePart(line);
            installSdlText();
            const Font desktop = Font::get(font, static_cast<float>(size));
            const float width = desktop.width(line);
            // Without the desktop's hinting a line may come out a few pixels apart; at the
            // postcard's size, where a word's wrapping hangs on them, not one.
            if (size == 30) EXPECT_EQ(webWidth, width);
            else EXPECT_NEAR(webWidth, width, 2 + width / 50) << size;
            ASSERT_TRUE(webLine);
            EXPECT_EQ(webLine->width, static_cast<int>(webWidth)) << size;
            EXPECT_EQ(webDrawable, desktop.drawablePart(line)) << size;
        }
    }
}
