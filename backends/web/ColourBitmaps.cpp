/*
 * Finds colour glyph pictures, stored as PNGs, through an OpenType font's CBLC (index) and CBDT
 * (data) tables. read() picks the set of pictures with the most pixels per em and keeps where its
 * index lies, along with its line metrics. glyph() then searches that index and hands the place of
 * the glyph's data to image(), which takes out the metrics and the PNG bytes without decoding
 * them. A missing table, an unlisted glyph or a format not handled here ends in nullopt.
 */
#include "backends/web/ColourBitmaps.h"

namespace fw {

namespace {

// Big-endian reads that give 0 past the end, so a damaged file reads as empty entries
// (the callers check every range they hand out).
uint32_t be(std::string_view s, uint64_t at, int bytes) {
    // A value that lies only partly inside the font also reads as 0.
    if (at + bytes > s.size()) return 0;
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}
uint32_t u8(std::string_view s, uint64_t at) { return be(s, at, 1); }
uint32_t u16(std::string_view s, uint64_t at) { return be(s, at, 2); }
uint32_t u32(std::string_view s, uint64_t at) { return be(s, at, 4); }
// The cast restores the sign: the byte 0xF0 reads as -16.
int s8(std::string_view s, uint64_t at) { return static_cast<int8_t>(u8(s, at)); }

// Offset of a table of the font at `fontStart`, 0 when it has none.
uint32_t findTable(std::string_view font, uint32_t fontStart, std::string_view tag) {
    const uint32_t count = u16(font, fontStart + 4);
    for (uint32_t i = 0; i < count; ++i) {
        const uint64_t record = fontStart + 12 + 16ull * i;
        if (record + 16 > font.size()) return 0;
        // Table offsets count from the start of the file, even for a font inside a collection, so
        // fontStart is not added.
        if (font.substr(record, 4) == tag) return u32(font, record + 8);
    }
    return 0;
}

// The index formats that list glyphs one by one rather than as a range.
constexpr uint32_t kSparseOffsets = 4, kSparseSameSize = 5;

}  // namespace

std::optional<ColourBitmaps> ColourBitmaps::read(std::string_view font, uint32_t fontStart) {
    ColourBitmaps bitmaps;
    bitmaps.font_ = font;
    bitmaps.cblc_ = findTable(font, fontStart, "CBLC");
    bitmaps.cbdt_ = findTable(font, fontStart, "CBDT");
    if (!bitmaps.cblc_ || !bitmaps.cbdt_) return std::nullopt;
    // Downscaling the largest pictures looks best at every size a label asks for.
    const uint32_t sizes = u32(font, bitmaps.cblc_ + 4);
    for (uint32_t i = 0; i < sizes; ++i) {
        const uint64_t size = bitmaps.cblc_ + 8 + 48ull * i;
        // A size list that runs past the end refuses the whole font, even if earlier records were
        // readable.
        if (size + 48 > font.size()) return std::nullopt;
        const int ppem = static_cast<int>(u8(font, size + 45));
        // Of two sizes with the same ppem the first one stays.
        if (ppem <= bitmaps.ppem_) continue;
        bitmaps.ppem_ = ppem;
        bitmaps.subtables_ = bitmaps.cblc_ + u32(font, size);
        bitmaps.subtableCount_ = u32(font, size + 8);
        bitmaps.ascender_ = s8(font, size + 16);
        // Fonts are found with the descender either way round.
        const int descender = s8(font, size + 17);
        bitmaps.descender_ = descender < 0 ? -descender : descender;
    }
    if (bitmaps.ppem_ == 0) return std::nullopt;
    if (bitmaps.ascender_ + bitmaps.descender_ == 0) {
        // Without line metrics the ppem is split four to one: 109 gives 109 * 4 / 5 = 87 above the
        // baseline and the remaining 22 below, so the two still add up to the ppem.
        bitmaps.ascender_ = bitmaps.ppem_ * 4 / 5;
        bitmaps.descender_ = bitmaps.ppem_ - bitmaps.ascender_;
    }
    return bitmaps;
}

std::optional<BitmapGlyph> ColourBitmaps::glyph(int glyphIndex) const {
    // A negative index becomes a number far above 65535, which no 16-bit range holds, so it finds
    // nothing.
    const auto g = static_cast<uint32_t>(glyphIndex);
    for (uint32_t i = 0; i < subtableCount_; ++i) {
        const uint64_t entry = subtables_ + 8ull * i;
        const uint32_t first = u16(font_, entry), last = u16(font_, entry + 2);
        // An entry past the end reads as the range 0 to 0, which glyph 0 would match without the
        // size check. The first range that holds the glyph decides, since every case below
        // returns.
        if (g < first || g > last || entry + 8 > font_.size()) continue;
        const uint64_t table = subtables_ + u32(font_, entry + 4);
        const uint32_t indexFormat = u16(font_, table), imageFormat = u16(font_, table + 2);
        const uint32_t data = cbdt_ + u32(font_, table + 4);
        const uint64_t at = table + 8, k = g - first;
        switch (indexFormat) {
            case 1:
            case 3: {
                const int width = indexFormat == 1 ? 4 : 2;
                // A glyph's length is the distance to the next offset, so the list needs one
                // offset more than it has glyphs. Offsets 0, 100, 100 give k = 0 a picture of 100
                // bytes and k = 1 none.
                const uint32_t start = be(font_, at + k * width, width), end = be(font_, at + (k + 1) * width, width);
                if (end > start) return image(data + start, end - start, static_cast<int>(imageFormat), 0);
                return std::nullopt;
            }
            case 2: {
                // One size and one set of metrics serve the whole range: with size 500, k = 3
                // starts 1500 bytes into the data.
                const uint32_t size = u32(font_, at);
                return image(data + size * k, size, static_cast<int>(imageFormat), at + 4);
            }
            case kSparseOffsets:
            case kSparseSameSize: {
                const bool sameSize = indexFormat == kSparseSameSize;
                // The same-size form puts the size (4 bytes), shared metrics (8) and count (4)
                // before its list, the other form only the count.
                const uint64_t list = sameSize ? at + 16 : at + 4;
                const uint32_t count = u32(font_, sameSize ? at + 12 : at);
                for (uint32_t n = 0; n < count && list + 4ull * n < font_.size(); ++n) {
                    if (sameSize) {
                        if (u16(font_, list + 2ull * n) != g) continue;
                        const uint32_t size = u32(font_, at);
                        // The place in the list counts here, not k, because unlisted glyphs take
                        // no room in the data.
                        return image(data + size * n, size, static_cast<int>(imageFormat), at + 4);
                    }
                    if (u16(font_, list + 4ull * n) != g) continue;
                    // The end is the offset held by the following pair, so the last glyph needs
                    // one more pair after it.
                    const uint32_t start = u16(font_, list + 4ull * n + 2), end = u16(font_, list + 4ull * n + 6);
                    if (end > start) return image(data + start, end - start, static_cast<int>(imageFormat), 0);
                }
                return std::nullopt;
            }
            default: return std::nullopt;
        }
    }
    return std::nullopt;
}

// An entry of the data table: its metrics (small, big, or the index's big ones) and its PNG.
std::optional<BitmapGlyph> ColourBitmaps::image(uint32_t offset, uint32_t length, int imageFormat,
                                                uint32_t bigMetrics) const {
    BitmapGlyph glyph;
    uint64_t png = 0;
    const uint64_t end = static_cast<uint64_t>(offset) + length;
    if (imageFormat == 17) {
        glyph = {{},
                 static_cast<int>(u8(font_, offset + 1)),
                 static_cast<int>(u8(font_, offset)),
                 s8(font_, offset + 2),
                 s8(font_, offset + 3),
                 static_cast<int>(u8(font_, offset + 4))};
        png = offset + 5;
    } else if (imageFormat == 18 || (imageFormat == 19 && bigMetrics)) {
        // Format 18 carries eight metric bytes of its own, of which the first five are used;
        // format 19 carries none and borrows the index's.
        const uint64_t m = imageFormat == 18 ? offset : bigMetrics;
        glyph = {{},
                 static_cast<int>(u8(font_, m + 1)),
                 static_cast<int>(u8(font_, m)),
                 s8(font_, m + 2),
                 s8(font_, m + 3),
                 static_cast<int>(u8(font_, m + 4))};
        png = imageFormat == 18 ? offset + 8 : offset;
    } else {
        // Format 19 also ends here when its index format has no shared metrics and passed 0.
        return std::nullopt;
    }
    const uint32_t size = u32(font_, png);
    // The PNG must fit its own entry as well as the font: a format 17 entry of 109 bytes has room
    // for 100, after 5 of metrics and 4 of length.
    if (png + 4 + size > end || end > font_.size() || size == 0) return std::nullopt;
    glyph.png = font_.substr(png + 4, size);
    return glyph;
}

}  // namespace fw
