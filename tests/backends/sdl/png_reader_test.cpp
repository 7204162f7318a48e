// The fast PNG reader against libpng: crafted files of every kind, filter and awkward size,
// the game's own pictures, damaged files, and several pictures read at once. Whatever the
// file, the reader must give libpng's bytes or nothing at all.
#include <gtest/gtest.h>
#include <libdeflate.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "backends/sdl/PngFile.h"
#include "backends/sdl/PngRows.h"
#include "backends/sdl/SdlImageCodec.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"

namespace fwtest {
namespace {

using namespace fw;
using Outcome = PngRead::Outcome;

// ---- Crafting PNG files chunk by chunk ----

struct Chunk {
    // Written as given with no length check, so a case can put an invalid name here; four
    // characters are expected, as a PNG chunk type has.
    std::string type;
    std::string data;
    // Flips one bit of the CRC in fileOf, which leaves the chunk's length, type and data intact,
    // so that only a CRC check can notice the damage.
    bool badCrc = false;
};

// PNG stores its integers with the highest byte first, whatever the machine's own order. Each cast
// keeps the low eight bits of the shifted value: 1021 is 0x3FD and comes out as 00 00 03 FD.
std::string bigEndian(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// Writes the chunks in the order given and checks nothing about them, so a damaged or misordered
// list becomes a file just as easily as a good one. The length and CRC are worked out here, after
// the caller's changes, and so agree with the changed data unless badCrc is set.
std::string fileOf(const std::vector<Chunk>& chunks) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    for (const Chunk& c : chunks) {
        // A chunk's CRC covers its type and data but not its length field, hence the joining of
        // just these two.
        std::string typed = c.type + c.data;
        uint32_t crc = libdeflate_crc32(0, typed.data(), typed.size());
        out += bigEndian(static_cast<uint32_t>(c.data.size())) + typed + bigEndian(c.badCrc ? crc ^ 1 : crc);
    }
    return out;
}

// The fields are filled by position in the tests: {2, 8, true} is interlaced 8-bit RGB, and {2}
// alone takes the remaining defaults.
struct Kind {
    int colour = 6;  // PNG colour type: 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    // Bits per channel, not per pixel: RGBA at depth 16 takes 64 bits a pixel.
    int depth = 8;
    bool interlaced = false;
    bool transparentColour = false;  // a tRNS chunk
};

// Samples stored per pixel. Grey and palette pictures both fall to the default of one, a palette
// pixel being a single index.
int channelsOf(int colour) {
    switch (colour) {
        case 2: return 3;
        case 4: return 2;
        case 6: return 4;
        default: return 1;
    }
}

// Stored bytes with many repeats among them, so that Paeth's ties come up often.
std::string storedBytes(size_t n, std::mt19937& rng) {
    static const uint8_t common[] = {0, 1, 127, 128, 255};
    std::string s(n, '\0');
    // Half of the bytes, on average, come from the short list and the rest from the full range. A
    // byte takes exactly two draws whichever way it goes, so the same generator state gives the
    // same bytes.
    for (char& c : s) c = static_cast<char>(rng() % 2 ? common[rng() % 5] : rng() % 256);
    return s;
}

// The scanlines of every pass (one when not interlaced), row after row: each a filter byte
// from `filterOf(row number)` and random stored bytes. Any such bytes make a valid picture.
std::string scanlines(const Kind& k, int w, int h, const std::function<uint8_t(int)>& filterOf, std::mt19937& rng,
                      int extraRows = 0) {
    // The first column and row of a pass, and the steps between the pixels it takes.
    struct Pass {
        int x0, y0, dx, dy;
    };
    // The seven Adam7 passes in the order the file must hold them; a picture that is not
    // interlaced is one pass over all its pixels.
    const std::vector<Pass> passes = k.interlaced
                                         ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                                         : std::vector<Pass>{{0, 0, 1, 1}};
    std::string out;
    int row = 0;
    for (const Pass& p : passes) {
        // The pixels of a pass are counted rounding up: at width 13, the pass from column 4 in
        // steps of 8 has (13 - 4 + 7) / 8 = 2, columns 4 and 12. A pass that begins beyond the
        // edge has none.
        int pw = w > p.x0 ? (w - p.x0 + p.dx - 1) / p.dx : 0, ph = h > p.y0 ? (h - p.y0 + p.dy - 1) / p.dy : 0;
        // An empty pass has no bytes in the stream at all, not even filter bytes; writing some
        // would shift the passes after it.
        if (pw == 0 || ph == 0) continue;
        // Rows begin on whole bytes, so the bits are rounded up: 13 grey pixels of 1 bit need (13
        // + 7) / 8 = 2 bytes.
        size_t rowBytes = (static_cast<size_t>(pw) * channelsOf(k.colour) * k.depth + 7) / 8;
        // The row number runs on from one pass to the next instead of starting again, so mixed
        // filters keep varying through the short early passes.
        for (int y = 0; y < ph + extraRows; ++y) out += static_cast<char>(filterOf(row++)) + storedBytes(rowBytes, rng);
    }
    return out;
}

// The buffer starts at the compressor's worst-case bound, so the compression can't fail for want
// of room, and is then cut to the size really written.
std::string zlibOf(const std::string& raw) {
    libdeflate_compressor* c = libdeflate_alloc_compressor(6);
    std::string out(libdeflate_zlib_compress_bound(c, raw.size()), '\0');
    out.resize(libdeflate_zlib_compress(c, raw.data(), raw.size(), out.data(), out.size()));
    libdeflate_free_compressor(c);
    return out;
}

// The 13 bytes of IHDR: width, height, depth, colour type, two zero bytes for the only compression
// and filter methods PNG defines, and the interlace flag.
std::string header(int w, int h, const Kind& k) {
    return bigEndian(static_cast<uint32_t>(w)) + bigEndian(static_cast<uint32_t>(h)) + static_cast<char>(k.depth) +
           static_cast<char>(k.colour) + std::string(2, '\0') + static_cast<char>(k.interlaced ? 1 : 0);
}

// A whole picture: IHDR, a palette and a transparent colour where the kind has them, the
// compressed scanlines in IDATs of `idatSize` bytes, IEND.
std::vector<Chunk> craftPng(const Kind& k, int w, int h, const std::function<uint8_t(int)>& filterOf, uint32_t seed,
                            size_t idatSize = 1 << 20) {
    // One generator serves the palette, the transparency and the scanlines in turn, so a seed
    // repeats a picture exactly, but adding a draw before the scanlines changes all the pixels
    // after it.
    std::mt19937 rng(seed);
    std::vector<Chunk> chunks{{"IHDR", header(w, h, k)}};
    // PNG wants the palette before tRNS and bKGD, and all three before the pixel data. With 256
    // entries, an 8-bit index can't fall outside the palette, whatever byte it is.
    if (k.colour == 3) chunks.push_back({"PLTE", storedBytes(256 * 3, rng)});
    // For a palette these are alphas for the first 40 entries, the others staying opaque.
    // Otherwise they are the three 16-bit samples of one RGB colour, here black, a length that
    // suits colour type 2.
    if (k.transparentColour) chunks.push_back({"tRNS", k.colour == 3 ? storedBytes(40, rng) : std::string(6, '\0')});
    // The background's length depends on the colour type: one index, one 16-bit grey, or three
    // 16-bit samples. It also gives the damage tests an ancillary chunk to spoil.
    chunks.push_back({"bKGD", std::string(k.colour == 3 ? 1 : k.colour == 0 || k.colour == 4 ? 2 : 6, '\0')});
    std::string z = zlibOf(scanlines(k, w, h, filterOf, rng));
    // The cuts fall anywhere in the zlib stream, and the last chunk takes what is left: 100 bytes
    // at 37 a chunk become 37, 37 and 26.
    for (size_t at = 0; at < z.size(); at += idatSize) chunks.push_back({"IDAT", z.substr(at, idatSize)});
    chunks.push_back({"IEND", ""});
    return chunks;
}

PngRead readBytes(const std::string& file) {
    std::vector<uint8_t> bytes(file.begin(), file.end());
    return readPng(bytes.data(), bytes.size(), TextureCache::kMaxPictureSide);
}

// libpng's picture of the same bytes, through a file as the codec reads it.
std::shared_ptr<Image> libpngOf(const std::string& file) {
    TempDir dir;
    writeTextFile(dir.file("p.png"), file);
    return decodePngWithLibpng(dir.file("p.png"));
}

// A failed ASSERT leaves this helper only, so the calling test goes on to its next case. The null
// checks must come before the sizes are read.
void expectSamePicture(const std::shared_ptr<Image>& ours, const std::shared_ptr<Image>& libpng) {
    ASSERT_TRUE(ours);
    ASSERT_TRUE(libpng);
    ASSERT_EQ(ours->width, libpng->width);
    ASSERT_EQ(ours->height, libpng->height);
    // The first differing byte says where, instead of megabytes of dump.
    auto diff = std::mismatch(ours->rgba.begin(), ours->rgba.end(), libpng->rgba.begin());
    // The comparison walks our buffer's length, so it relies on libpng's being no shorter for the
    // same width and height. The offset gives the place: in a picture 17 wide, byte 70 is 68 + 2,
    // the blue of the first pixel in row 1.
    EXPECT_TRUE(diff.first == ours->rgba.end()) << "first difference at byte " << (diff.first - ours->rgba.begin());
}

// Filters from a row number: each of the five alone, or all mixed.
const std::vector<std::pair<const char*, std::function<uint8_t(int)>>> kFilterings = {
    {"none", [](int) { return uint8_t{0}; }},  {"sub", [](int) { return uint8_t{1}; }},
    {"up", [](int) { return uint8_t{2}; }},    {"avg", [](int) { return uint8_t{3}; }},
    {"paeth", [](int) { return uint8_t{4}; }}, {"mixed", [](int y) { return static_cast<uint8_t>((y * 7 + 3) % 5); }},
};

// Widths of one leave no left neighbour, heights of one no row above, and the odd widths leave a
// remainder for code that takes several pixels at a time.
TEST(PngReader, DecodesEveryFilterAtAwkwardSizesAsLibpngDoes) {
    for (int colour : {2, 6})
        for (const auto& [filtering, filterOf] : kFilterings)
            for (auto [w, h] : std::vector<std::pair<int, int>>{
                     {1, 1}, {1, 9}, {3, 1}, {3, 5}, {4, 4}, {5, 3}, {17, 17}, {33, 2}, {130, 7}}) {
                SCOPED_TRACE(::testing::Message() << "colour " << colour << ", " << filtering << ", " << w << "x" << h);
                // IDATs of 37 bytes split the larger pictures' streams at arbitrary points, so the
                // reader has to join the pieces before or while inflating.
                std::string file = fileOf(craftPng({colour}, w, h, filterOf, w * 131 + h + colour, 37));
                PngRead read = readBytes(file);
                // The outcome is checked first: a picture handed over as OtherKind would otherwise
                // look like a decoding mistake.
                ASSERT_EQ(read.outcome, Outcome::Decoded);
                expectSamePicture(read.image, libpngOf(file));
            }
}

// Pictures this big are inflated and unfiltered on the worker pool, in bands that start at
// rows needing nothing from the row above.
TEST(PngReader, LargePicturesDecodedInBandsAreLibpngsBytes) {
    // Filters 0 and 1 don't look at the row above; 2, 3 and 4 do. The first pattern gives filter 1
    // at rows 5, 16, 27 and so on, with 2 to 4 between; the second never goes below 2; the third
    // alternates 0 and 1.
    const std::vector<std::pair<const char*, std::function<uint8_t(int)>>> bandings = {
        {"a band start every few rows", [](int y) { return static_cast<uint8_t>(y % 11 == 5 ? 1 : 2 + y % 3); }},
        {"none to start any band", [](int y) { return static_cast<uint8_t>(2 + y % 3); }},
        {"every row a start", [](int y) { return static_cast<uint8_t>(y % 2); }},
    };
    for (int colour : {2, 6})
        for (const auto& [banding, filterOf] : bandings) {
            SCOPED_TRACE(::testing::Message() << "colour " << colour << ", " << banding);
            // An RGB row is 1021 × 3 + 1 = 3064 bytes, so 700 rows inflate to about 2.1 MB, and
            // RGBA to about 2.9 MB.
            std::string file = fileOf(craftPng({colour}, 1021, 700, filterOf, 7 + colour, 8192));
            PngRead read = readBytes(file);
            ASSERT_EQ(read.outcome, Outcome::Decoded);
            expectSamePicture(read.image, libpngOf(file));
        }
}

// Decoded ahead of need (on a thread of lowered priority, as the pool's background jobs run),
// a picture is inflated into its own buffer and undone in place: with and without alpha, at
// every filter, the bytes must still be libpng's, and the picture exactly its pixels long.
TEST(PngReader, PicturesDecodedInTheBackgroundInTheirOwnBufferAreLibpngsBytes) {
    for (int colour : {2, 6})
        for (const auto& [filtering, filterOf] : kFilterings) {
            SCOPED_TRACE(::testing::Message() << "colour " << colour << ", " << filtering);
            const std::string file = fileOf(craftPng({colour}, 513, 301, filterOf, 11 + colour, 8192));
            PngRead read;
            // The priority is lowered on a thread of its own because on Linux the call affects
            // just the calling thread; the test's own thread keeps its priority for the later
            // cases.
            std::thread background([&] {
#if defined(__linux__)
                ::setpriority(PRIO_PROCESS, 0, ::getpriority(PRIO_PROCESS, 0) + 1);
#endif
                read = readBytes(file);
            });
            // The join must come before `read` is looked at, as the thread fills it through a
            // reference.
            background.join();
            ASSERT_EQ(read.outcome, Outcome::Decoded);
            // For RGBA the inflated rows are larger than the picture by one filter byte each: 301
            // × 2053 = 617953 bytes against 617652 of pixels. This fails if that surplus is left
            // in the buffer.
            EXPECT_EQ(read.image->rgba.size(), 513u * 301 * 4);
            expectSamePicture(read.image, libpngOf(file));
        }
}

TEST(PngReader, LeavesOtherKindsToLibpngAndTheCodecStillShowsThem) {
    // Each entry differs from plain 8-bit RGB or RGBA in colour type, depth, interlacing or a tRNS
    // chunk.
    const std::vector<std::pair<const char*, Kind>> kinds = {
        {"grey 1", {0, 1}},
        {"grey 4", {0, 4}},
        {"grey 8", {0, 8}},
        {"grey 16", {0, 16}},
        {"palette 2", {3, 2}},
        {"palette 8", {3, 8}},
        {"grey alpha", {4, 8}},
        {"rgb 16", {2, 16}},
        {"rgba 16", {6, 16}},
        {"rgb interlaced", {2, 8, true}},
        {"rgba interlaced", {6, 8, true}},
        {"rgb with tRNS", {2, 8, false, true}},
        {"palette with tRNS", {3, 8, false, true}},
    };
    SdlImageCodec codec;
    TempDir dir;
    for (const auto& [name, kind] : kinds)
        for (const auto& [filtering, filterOf] : kFilterings) {
            SCOPED_TRACE(::testing::Message() << name << ", " << filtering);
            // At 13 × 11 none of the seven interlace passes is empty, and 1-bit rows end with
            // three unused bits.
            std::string file = fileOf(craftPng(kind, 13, 11, filterOf, 99));
            // OtherKind is demanded exactly: a valid file of these kinds must not be reported as
            // damaged.
            EXPECT_EQ(readBytes(file).outcome, Outcome::OtherKind);
            writeTextFile(dir.file("k.png"), file);
            expectSamePicture(codec.decode(dir.file("k.png")), decodePngWithLibpng(dir.file("k.png")));
        }
}

TEST(PngReader, TheGamesPicturesAreLibpngsBytes) {
    SdlImageCodec codec;
    // The largest backgrounds (RGB, thousands of rows of every filter) and sprites with alpha.
    for (const char* name : {"LevelScreen_Bg", "MainScreen_Bg", "ShopView_Bg", "MS_Char", "GiftView_Shiner",
                             "LS_Lvl1_1", "Loading_loading"}) {
        SCOPED_TRACE(name);
        // The path is built from the source folder set at compile time, so the test doesn't depend
        // on the working directory.
        std::string path = std::string(FROSTWICK_SOURCE_DIR) + "/assets/pictures/" + name + ".png";
        PngRead read = readBytes(readTextFile(path));
        ASSERT_EQ(read.outcome, Outcome::Decoded);
        auto libpng = decodePngWithLibpng(path);
        expectSamePicture(read.image, libpng);
        expectSamePicture(codec.decode(path), libpng);
    }
}

TEST(PngReader, DamagedOrLyingFilesGiveNoPicture) {
    const Kind rgba{6};
    auto mixed = kFilterings.back().second;
    // The 810 bytes of scanlines compress to well over 64, so there are several IDATs; the
    // splitting case below needs at least two.
    const std::vector<Chunk> good = craftPng(rgba, 20, 10, mixed, 5, 64);
    // Without this check a fault in the crafting would make all the cases below pass for the wrong
    // reason.
    ASSERT_EQ(readBytes(fileOf(good)).outcome, Outcome::Decoded);
    // Each change is made to a fresh copy, so a case carries its own damage and no other's.
    auto with = [&](const std::function<void(std::vector<Chunk>&)>& change) {
        std::vector<Chunk> chunks = good;
        change(chunks);
        return fileOf(chunks);
    };
    // The chunk must exist: the result of the search is dereferenced without a check.
    auto first = [](std::vector<Chunk>& cs, const char* type) -> Chunk& {
        return *std::find_if(cs.begin(), cs.end(), [&](const Chunk& c) { return c.type == type; });
    };
    // A 20 × 10 picture whose pixel data inflates to `raw`.
    auto withRaw = [&](const std::string& raw) {
        // The header, CRCs and zlib checksum all hold here, so only the amount or content of the
        // inflated rows can give the file away.
        return fileOf({{"IHDR", header(20, 10, rgba)}, {"IDAT", zlibOf(raw)}, {"IEND", ""}});
    };
    // The generator is seeded anew at each call, so 9, 10 and 11 rows begin with the same bytes
    // and differ in count alone.
    auto rows = [&](int count, const std::function<uint8_t(int)>& filterOf) {
        std::mt19937 rng(3);
        return scanlines(rgba, 20, count, filterOf, rng);
    };
    const std::string whole = fileOf(good);
    // The length field sits four bytes before the type, so this is the start of the first IDAT
    // chunk.
    const size_t firstIdat = whole.find("IDAT") - 4;
    std::string lyingLength = whole, shortLength = whole, spoiledStream = whole;
    // The highest length byte turns 64 into 0x7F000040, about two thousand million bytes. A reader
    // that adds it to a position must not overflow.
    lyingLength[firstIdat] = '\x7f';
    // 64 becomes 63, so the CRC would be read one byte early and the next chunk looked for in the
    // wrong place.
    shortLength[firstIdat + 3] = static_cast<char>(shortLength[firstIdat + 3] - 1);
    // Eight bytes skip the length and type; ten more land beyond the two-byte zlib header, in the
    // compressed data. The stored CRC is left as it was.
    spoiledStream[firstIdat + 8 + 10] ^= 0x55;

    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"signature only", whole.substr(0, 8)},
        {"cut in the header", whole.substr(0, 20)},
        {"cut in the pixel data", whole.substr(0, firstIdat + 30)},
        {"cut before IEND", whole.substr(0, whole.size() - 12)},
        {"cut in IEND's CRC", whole.substr(0, whole.size() - 1)},
        {"a length past the end", lyingLength},
        {"a length one short", shortLength},
        {"pixel data spoiled", spoiledStream},
        {"bad header CRC", with([&](auto& cs) { first(cs, "IHDR").badCrc = true; })},
        {"bad pixel data CRC", with([&](auto& cs) { first(cs, "IDAT").badCrc = true; })},
        {"bad IEND CRC", with([&](auto& cs) { first(cs, "IEND").badCrc = true; })},
        {"header not first", with([&](auto& cs) { std::swap(cs[0], cs[1]); })},
        {"header too short", with([&](auto& cs) { cs[0].data.pop_back(); })},
        {"zero width", with([&](auto& cs) { cs[0].data.replace(0, 4, bigEndian(0)); })},
        {"zero height", with([&](auto& cs) { cs[0].data.replace(4, 4, bigEndian(0)); })},
        {"wider than the limit",
         with([&](auto& cs) { cs[0].data.replace(0, 4, bigEndian(TextureCache::kMaxPictureSide + 1)); })},
        {"taller than any", with([&](auto& cs) { cs[0].data.replace(4, 4, bigEndian(0xFFFFFFFFu)); })},
        {"no pixel data", with([&](auto& cs) { std::erase_if(cs, [](const Chunk& c) { return c.type == "IDAT"; }); })},
        {"no IEND", with([&](auto& cs) { cs.pop_back(); })},
        {"pixel data split by another chunk", with([&](auto& cs) {
             // Two before the end is the last IDAT, so the text lands between two IDATs, where PNG
             // allows no other chunk. The explicit size of 9 keeps the zero byte and what follows
             // it.
             cs.insert(cs.end() - 2, Chunk{"tEXt", std::string("Comment\0x", 9)});
         })},
        {"a chunk type that is not letters", with([&](auto& cs) { first(cs, "bKGD").type = "bK~D"; })},
        {"pixel data longer than the picture could need",
         fileOf({{"IHDR", header(20, 10, rgba)},
                 {"IDAT", zlibOf(rows(10, mixed)) + std::string(1000, 'x')},
                 {"IEND", ""}})},
        {"a row short", withRaw(rows(9, mixed))},
        {"a row too many", withRaw(rows(11, mixed))},
        {"a byte too many", withRaw(rows(10, mixed) + "x")},
        {"a byte short", withRaw(rows(10, mixed).substr(1))},
        {"an unknown filter type", withRaw(rows(10, [](int y) { return static_cast<uint8_t>(y == 6 ? 5 : 4); }))},
    };
    SdlImageCodec codec;
    TempDir dir;
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        // Either refusal will do here, since some damage may hide what kind of file it is; what
        // counts is that no picture comes back, from the reader or from the codec.
        EXPECT_NE(readBytes(file).outcome, Outcome::Decoded);
        EXPECT_EQ(readBytes(file).image, nullptr);
        writeTextFile(dir.file("d.png"), file);
        EXPECT_EQ(codec.decode(dir.file("d.png")), nullptr);
    }
}

// libpng skips an ancillary chunk whose CRC is wrong, and so must the reader; and what comes
// after IEND is not read at all.
TEST(PngReader, ADamagedAncillaryChunkOrTrailingBytesLoseNothing) {
    std::vector<Chunk> chunks = craftPng({2}, 9, 9, kFilterings.back().second, 8);
    for (Chunk& c : chunks)
        if (c.type == "bKGD") c.badCrc = true;
    for (const std::string& file :
         {fileOf(chunks), fileOf(craftPng({2}, 9, 9, kFilterings.back().second, 8)) + "junk"}) {
        PngRead read = readBytes(file);
        ASSERT_EQ(read.outcome, Outcome::Decoded);
        expectSamePicture(read.image, libpngOf(file));
    }
}

// Several pictures at once, large ones on the pool from several threads: each must come out
// as it does alone (the thread sanitizer build checks for races).
TEST(PngReader, PicturesReadOnSeveralThreadsAtOnceAreEachWhole) {
    SdlImageCodec codec;
    TempDir dir;
    writeTextFile(dir.file("big.png"), fileOf(craftPng({2}, 1024, 600, kFilterings.back().second, 1, 4096)));
    writeTextFile(dir.file("alpha.png"), fileOf(craftPng({6}, 300, 200, kFilterings.back().second, 2)));
    const std::vector<std::string> files = {dir.file("big.png"), dir.file("alpha.png")};
    std::vector<std::shared_ptr<Image>> alone;
    for (const std::string& f : files) alone.push_back(decodePngWithLibpng(f));
    // The outer vector gets its full size before a thread starts and never grows. Each thread
    // appends to its own element, so no lock is needed.
    std::vector<std::vector<std::shared_ptr<Image>>> got(6);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < got.size(); ++t)
        threads.emplace_back([&, t] {
            // Starting at a different file by thread number mixes the two: even threads read big,
            // alpha, big and odd ones alpha, big, alpha.
            for (int round = 0; round < 3; ++round) got[t].push_back(codec.decode(files[(t + round) % files.size()]));
        });
    for (std::thread& t : threads) t.join();
    for (size_t t = 0; t < got.size(); ++t)
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(::testing::Message() << "thread " << t << " round " << round);
            expectSamePicture(got[t][round], alone[(t + round) % files.size()]);
        }
}

// ---- The row routines: the SSE4.1 ones where the CPU has them, against the plain ones that
// other CPUs use ----

TEST(PngRows, EveryFilterGivesThePlainRoutinesBytes) {
    std::mt19937 rng(11);
    for (int channels : {3, 4})
        for (uint8_t filter = 0; filter <= 4; ++filter)
            for (int width : {1, 2, 3, 4, 5, 7, 8, 9, 31, 64}) {
                SCOPED_TRACE(::testing::Message()
                             << channels << " channels, filter " << int(filter) << ", width " << width);
                // The stored row is followed by kRowReadSlack more bytes, room for a routine that
                // loads beyond the last pixel.
                std::string stored = storedBytes(static_cast<size_t>(width) * channels + png::kRowReadSlack, rng);
                // The row above is already unfiltered and has four bytes a pixel, even when the
                // stored row has three.
                std::string prior = storedBytes(static_cast<size_t>(width) * 4, rng);
                // An RGB picture's finished rows are opaque, so the row above must have alpha 255
                // to be one that could really occur.
                if (channels == 3)
                    for (int x = 0; x < width; ++x) prior[4 * x + 3] = '\xff';
                // Four guard bytes of 0xAB follow each output row; a write past the end of just
                // one of them shows in the comparison.
                std::vector<uint8_t> fast(width * 4 + 4, 0xAB), plain(width * 4 + 4, 0xAB);
                auto s = reinterpret_cast<const uint8_t*>(stored.data());
                auto p = reinterpret_cast<const uint8_t*>(prior.data());
                ASSERT_TRUE(png::unfilterRow(filter, s, channels, p, fast.data(), width));
                ASSERT_TRUE(png::unfilterRowPlain(filter, s, channels, p, plain.data(), width));
                EXPECT_EQ(fast, plain) << "the bytes past the row must be left alone too";
            }
    // PNG defines filters 0 to 4, so both routines must refuse 5 by returning false.
    uint8_t row[4] = {}, out[4] = {};
    EXPECT_FALSE(png::unfilterRow(5, row, 4, row, out, 1));
    EXPECT_FALSE(png::unfilterRowPlain(5, row, 4, row, out, 1));
}

TEST(PngRows, PremultiplyingIsExactForEveryColourAndAlpha) {
    // Every channel value under every alpha, 256 pixels a row.
    std::vector<uint8_t> row(256 * 4), fast(256 * 4 + 4, 0xAB);
    for (int a = 0; a < 256; ++a) {
        for (int v = 0; v < 256; ++v) {
            // Red counts up, green counts down and blue is a reordering by exclusive or, so each
            // channel passes through all 256 values while the three differ within a pixel.
            row[4 * v] = static_cast<uint8_t>(v);
            row[4 * v + 1] = static_cast<uint8_t>(255 - v);
            row[4 * v + 2] = static_cast<uint8_t>(v ^ 0x5A);
            row[4 * v + 3] = static_cast<uint8_t>(a);
        }
        // 255 and 3 are not multiples of four, so pixels are left over for a routine that works in
        // groups.
        for (int width : {256, 255, 3}) {
            // The wider run before has overwritten the bytes just past a narrower row, so the
            // guard has to be laid again.
            std::fill(fast.begin(), fast.end(), 0xAB);
            png::premultiplyRow(row.data(), fast.data(), width);
            for (int i = 0; i < width * 4; ++i) {
                // Adding 127 before dividing rounds to nearest: 3 under alpha 128 gives (384 +
                // 127) / 255 = 2, the exact value being about 1.51. Halves can't occur, as 255 is
                // odd.
                int expected = i % 4 == 3 ? a : (row[i] * a + 127) / 255;  // rounded to nearest
                ASSERT_EQ(fast[i], expected) << "alpha " << a << ", byte " << i << ", width " << width;
            }
            EXPECT_EQ(fast[width * 4], 0xAB);
        }
    }
}

}  // namespace
}  // namespace fwtest
