// Letters the game's fonts lack are drawn by the bundled fallback font, on the game font's
// baseline; what no font draws is refused when typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "backends/sdl/SdlText.h"
#include "engine/core/Scene.h"
#include "engine/nodes/SceneDraw.h"
#include "engine/render/Image.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"

using namespace fw;

namespace {

// The bundled assets, with SDL_ttf drawing.
struct BundledFonts {
    GameRunner runner;
    Scene* scene = nullptr;
    BundledFonts() {
        installSdlText();
        scene = Scene::create();
        runner.director().runWithScene(scene);
        runner.step();
    }
};

// The label's picture; empty when it draws nothing.
Image drawn(const Label* label) {
    DrawList list;
    collectDrawList(label, list);
    if (list.quads().size() != 1 || !list.quads()[0].texture) return {};
    return list.quads()[0].texture->pixels();
}

// Columns [from, to) of the picture: how many pixels have ink, and the lowest row with any.
struct Ink {
    int pixels = 0;
    int bottom = -1;
};
Ink inkIn(const Image& image, int from, int to) {
    Ink ink;
    for (int y = 0; y < image.height; ++y)
        for (int x = std::max(0, from); x < std::min(to, image.width); ++x)
            if (image.pixel(x, y)[3] > 64) {
                ++ink.pixels;
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

const char* const kGameFonts[] = {"DancingScript-Regular.otf", "crackregular.ttf"};

}  // namespace

TEST(FallbackFont, EveryLetterOfLatinGreekAndCyrillicIsDrawn) {
    BundledFonts f;
    const std::vector<std::string> letters = {"Ł", "ą", "ę", "ś", "ż", "ć", "ń", "č", "ř", "ğ", "ş",
                                              "ő", "ű", "Ω", "λ", "έ", "Ж", "я", "ї", "é", "ß", "★"};
    for (const char* fontFile : kGameFonts)
        for (const std::string& letter : letters) {
            SCOPED_TRACE(std::string(fontFile) + " " + letter);
            Label* label = Label::createWithTTF(letter, fontFile, 30);
            f.scene->addChild(label);
            Image image = drawn(label);
            EXPECT_GT(inkIn(image, 0, image.width).pixels, 15) << "nothing drawn";
            EXPECT_GT(label->getContentSize().width, 5);
            EXPECT_EQ(Font::get(fontFile, 50).drawablePart(letter), letter) << "refused when typed";
        }
    EXPECT_EQ(f.runner.eventsOf("missingAsset").size(), 0u);
}

TEST(FallbackFont, ANameWithAFallbackLetterShowsItWhereItStandsOnTheSameBaseline) {
    BundledFonts f;
    for (const char* fontFile : kGameFonts) {
        SCOPED_TRACE(fontFile);
        Font font = Font::get(fontFile, 30);
        Label* with = Label::createWithTTF("Zoé Noël Łucj", fontFile, 30);
        Label* without = Label::createWithTTF("Zoé Noël ucj", fontFile, 30);
        f.scene->addChild(with);
        f.scene->addChild(without);
        Image a = drawn(with), b = drawn(without);
        const int before = static_cast<int>(font.width("Zoé Noël ")), letter = static_cast<int>(font.width("Ł"));
        ASSERT_GT(letter, 5);
        EXPECT_NEAR(a.width, b.width + letter, 2) << "the line is as wide as its parts";
        // Ł has ink of its own between "Noël " and "ucj"; the rest matches the line without it.
        Ink l = inkIn(a, before + 1, before + letter - 1);
        EXPECT_GT(l.pixels, 30);
        EXPECT_EQ(inkIn(a, 0, before - 2).pixels, inkIn(b, 0, before - 2).pixels);
        Ink e = inkIn(a, 0, before);
        EXPECT_NEAR(l.bottom, e.bottom, 3) << "Ł sits on the line of the other letters";
    }
}

// Rows with ink, top to bottom.
int inkHeight(const Image& image) {
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.pixel(x, y)[3] > 64) {
                if (top < 0) top = y;
                bottom = y;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

TEST(FallbackFont, FallbackLettersStandAboutAsTallAsTheScriptFontsOwn) {
    BundledFonts f;
    auto height = [&f](const std::string& text) {
        Label* label = Label::createWithTTF(text, "DancingScript-Regular.otf", 50);
        f.scene->addChild(label);
        return static_cast<double>(inkHeight(drawn(label)));
    };
    // Capitals: Ж (the fallback's) beside the script's own N; small letters: я beside a.
    const double capitals = height("Ж") / height("N"), small = height("я") / height("a");
    EXPECT_GT(capitals, 0.7);
    EXPECT_LT(capitals, 1.1);
    EXPECT_LT(small, 1.3) << "the fallback's small letters tower over the script's";
}

TEST(FallbackFont, CyrillicAndGreekTextIsAsWideAsItsLettersAndInkedThroughout) {
    BundledFonts f;
    Label* label = Label::createWithTTF("Привет Ωμέγα", "DancingScript-Regular.otf", 30);
    f.scene->addChild(label);
    Image image = drawn(label);
    ASSERT_GT(image.width, 100);
    // Each fifth of the line has ink: no letter is missing.
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        int from = image.width * k / 5, to = image.width * (k + 1) / 5;
        if (k == 2) continue;  // the space may fall here
        EXPECT_GT(inkIn(image, from, to).pixels, 20);
    }
}

// Pixels clearly coloured (not a shade of grey), of a premultiplied picture.
int colouredPixels(const Image& image) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.pixel(x, y);
            n += p[3] > 128 && std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 60;
        }
    return n;
}

TEST(FallbackFont, EmojiAreDrawnInTheirOwnColoursOverTheTintedLetters) {
    BundledFonts f;
    for (const char* fontFile : kGameFonts) {
        SCOPED_TRACE(fontFile);
        Label* label = Label::createWithTTF("Ho 🎄🎅", fontFile, 30);
        label->setColor({0, 54, 136});
        f.scene->addChild(label);
        DrawList list;
        collectDrawList(label, list);
        ASSERT_EQ(list.quads().size(), 2u) << "letters, then the emoji over them";
        const DrawQuad& letters = list.quads()[0];
        const DrawQuad& emoji = list.quads()[1];
        EXPECT_EQ(letters.color.b, 136) << "letters take the label's colour";
        EXPECT_EQ(emoji.color.r, 255) << "emoji are not tinted";
        EXPECT_EQ(emoji.color.g, 255);
        EXPECT_EQ(emoji.color.b, 255);
        EXPECT_EQ(letters.corners[0], emoji.corners[0]) << "the two layers lie on each other";
        const Image& e = emoji.texture->pixels();
        EXPECT_GT(colouredPixels(e), 200) << "the tree and Santa in colour";
        EXPECT_EQ(colouredPixels(letters.texture->pixels()), 0);
        // Each emoji is about as tall as the font is big, and right of "Ho ".
        Font font = Font::get(fontFile, 30);
        const int before = static_cast<int>(font.width("Ho "));
        EXPECT_NEAR(font.width("🎄"), 30, 8);
        EXPECT_EQ(inkIn(e, 0, before).pixels, 0);
        EXPECT_GT(inkIn(e, before, e.width).pixels, 400);
        EXPECT_GT(inkIn(letters.texture->pixels(), 0, before).pixels, 50);
        EXPECT_EQ(inkIn(letters.texture->pixels(), before + 2, e.width).pixels, 0);
    }
}

TEST(FallbackFont, EmojiThatNoBundledFontDrawsAreRefusedWhenTyped) {
    BundledFonts f;
    Font font = Font::get("DancingScript-Regular.otf", 50);
    EXPECT_EQ(font.drawablePart("🎄"), "🎄");
    EXPECT_EQ(font.drawablePart("Zoé🦖 Noël"), "Zoé Noël") << "an emoji left out of the bundled ones";
    EXPECT_EQ(font.drawablePart("👍🏽"), "") << "skin tones are not bundled: the hand goes with its tone";
    EXPECT_EQ(font.drawablePart("👨‍👩‍👧"), "") << "a joined emoji goes whole";
    EXPECT_EQ(font.drawablePart("❤️"), "❤️");
}
