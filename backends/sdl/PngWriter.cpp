#include "backends/sdl/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <new>
#include <vector>

#include "backends/sdl/PngRows.h"
#include "engine/base/WorkerPool.h"

namespace fw {

namespace {

// Fast settings: photos are written while the game runs.
constexpr int kLevel = 2;
constexpr uint8_t kZlibHeader[2] = {0x78, 0x5E};  // deflate, 32 KiB window, a fast level
// Each strip's compressor starts with an empty window, which costs a little compression at
// its top: strips are never thinner than this.
constexpr int kLeastStripRows = 32;

constexpr uint8_t kSub = 1, kUp = 2;

// A row filtered with Sub and with Up; the one whose bytes, read as signed, add up to less
// goes out (libpng's choice between the two).
class RowFilter {
public:
    explicit RowFilter(int width) : bytes_(4 * static_cast<size_t>(width)), sub_(1 + bytes_), up_(1 + bytes_) {
        sub_[0] = kSub;
        up_[0] = kUp;
    }

    const std::vector<uint8_t>& filter(const uint8_t* row, const uint8_t* prior) {
        unsigned subSum = 0, upSum = 0;
        uint8_t* sub = sub_.data() + 1;
        uint8_t* up = up_.data() + 1;
        for (size_t i = 0; i < bytes_; ++i) {
            sub[i] = static_cast<uint8_t>(row[i] - (i < 4 ? 0 : row[i - 4]));
            up[i] = static_cast<uint8_t>(row[i] - prior[i]);
            subSum += magnitude(sub[i]);
            upSum += magnitude(up[i]);
        }
        return upSum <= subSum ? up_ : sub_;
    }

private:
    static unsigned magnitude(uint8_t v) { return v < 128 ? v : 256u - v; }

    size_t bytes_;
    std::vector<uint8_t> sub_, up_;
};

// Rows [first, end) as a run of raw deflate blocks: ending with a sync flush (on a byte
// boundary, so the next strip's blocks follow on), the last strip with the final block.
struct Strip {
    int first = 0;
    int end = 0;
    std::vector<uint8_t> deflated;
    uLong adler = 1;   // of the filtered rows, for the stream's checksum
    uLong length = 0;  // their bytes
    uLong crc = 0;     // of the strip's IDAT chunk up to here
    bool ok = false;
};

// Feeds what is in `z` to the compressor, growing `out` as it fills.
bool deflateInto(z_stream& z, std::vector<uint8_t>& out, int flush) {
    for (;;) {
        if (out.size() - z.total_out < 1024) out.resize(out.size() + out.size() / 2 + 4096);
        z.next_out = out.data() + z.total_out;
        z.avail_out = static_cast<uInt>(out.size() - z.total_out);
        int result = deflate(&z, flush);
        if (result == Z_STREAM_ERROR) return false;
        if (flush == Z_FINISH ? result == Z_STREAM_END : z.avail_in == 0 && z.avail_out > 0) return true;
    }
}

void compressStrip(const Image& image, Strip& strip, bool first, bool last) {
    const int width = image.width;
    std::vector<uint8_t> row(4 * static_cast<size_t>(width)), prior(row.size(), 0);
    RowFilter filter(width);
    z_stream z{};
    if (deflateInit2(&z, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    strip.deflated.resize(deflateBound(&z, (1 + row.size()) * (strip.end - strip.first)) + 64);
    if (strip.first > 0) png::unpremultiplyRow(image.pixel(0, strip.first - 1), prior.data(), width);
    bool ok = true;
    for (int y = strip.first; y < strip.end && ok; ++y) {
        png::unpremultiplyRow(image.pixel(0, y), row.data(), width);
        const std::vector<uint8_t>& filtered = filter.filter(row.data(), prior.data());
        strip.adler = adler32(strip.adler, filtered.data(), static_cast<uInt>(filtered.size()));
        strip.length += filtered.size();
        z.next_in = const_cast<Bytef*>(filtered.data());
        z.avail_in = static_cast<uInt>(filtered.size());
        ok = deflateInto(z, strip.deflated, y + 1 < strip.end ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH);
        std::swap(row, prior);
    }
    strip.deflated.resize(z.total_out);
    deflateEnd(&z);
    strip.crc = crc32(0, reinterpret_cast<const Bytef*>("IDAT"), 4);
    if (first) strip.crc = crc32(strip.crc, kZlibHeader, sizeof kZlibHeader);
    strip.crc = crc32(strip.crc, strip.deflated.data(), static_cast<uInt>(strip.deflated.size()));
    strip.ok = ok;
}

std::vector<Strip> compressInStrips(const Image& image) {
    const int threads = WorkerPool::defaultThreads();
    const int count = std::clamp(image.height / kLeastStripRows, 1, 2 * threads);
    std::vector<Strip> strips(count);
    for (int i = 0; i < count; ++i) {
        strips[i].first = static_cast<int>(static_cast<long long>(image.height) * i / count);
        strips[i].end = static_cast<int>(static_cast<long long>(image.height) * (i + 1) / count);
    }
    WorkerPool::shared().parallelFor(count, threads, [&](int i) {
        try {
            compressStrip(image, strips[i], i == 0, i == count - 1);
        } catch (const std::bad_alloc&) {
            strips[i].ok = false;
        }
    });
    return strips;
}

void putBigEndian(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

struct Piece {
    const void* data;
    size_t size;
};

// A file written chunk by chunk; the first failed write fails the whole.
class PngOut {
public:
    explicit PngOut(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {}
    ~PngOut() {
        if (file_) std::fclose(file_);
    }
    PngOut(const PngOut&) = delete;
    PngOut& operator=(const PngOut&) = delete;

    void put(const void* data, size_t size) { ok_ = ok_ && file_ && std::fwrite(data, 1, size, file_) == size; }

    // A chunk whose data is `pieces` one after the other, its CRC given or computed here.
    void chunk(const char* type, std::initializer_list<Piece> pieces, const uLong* crc = nullptr) {
        uLong size = 0, computed = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
        for (const Piece& p : pieces) {
            size += p.size;
            if (!crc) computed = crc32(computed, static_cast<const Bytef*>(p.data), static_cast<uInt>(p.size));
        }
        uint8_t word[4];
        putBigEndian(word, static_cast<uint32_t>(size));
        put(word, 4);
        put(type, 4);
        for (const Piece& p : pieces) put(p.data, p.size);
        putBigEndian(word, static_cast<uint32_t>(crc ? *crc : computed));
        put(word, 4);
    }

    bool close() {
        if (!file_) return false;
        ok_ = ok_ && std::fflush(file_) == 0;
        ok_ = std::fclose(file_) == 0 && ok_;
        file_ = nullptr;
        return ok_;
    }

private:
    std::FILE* file_;
    bool ok_ = true;
};

}  // namespace

bool writePng(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0) return false;
    std::vector<Strip> strips = compressInStrips(image);
    uLong adler = strips[0].adler;
    for (size_t i = 0; i < strips.size(); ++i) {
        if (!strips[i].ok) return false;
        if (i > 0) adler = adler32_combine(adler, strips[i].adler, static_cast<z_off_t>(strips[i].length));
    }
    uint8_t adlerBytes[4];
    putBigEndian(adlerBytes, static_cast<uint32_t>(adler));
    Strip& last = strips.back();
    last.crc = crc32(last.crc, adlerBytes, 4);

    PngOut out(path);
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.put(kSignature, sizeof kSignature);
    uint8_t header[13] = {0, 0, 0, 0, 0, 0, 0, 0, 8, 6, 0, 0, 0};  // 8-bit RGBA, not interlaced
    putBigEndian(header, static_cast<uint32_t>(image.width));
    putBigEndian(header + 4, static_cast<uint32_t>(image.height));
    out.chunk("IHDR", {{header, sizeof header}});
    for (size_t i = 0; i < strips.size(); ++i) {
        const Strip& s = strips[i];
        Piece zlibHeader{kZlibHeader, i == 0 ? sizeof kZlibHeader : 0};
        Piece checksum{adlerBytes, i + 1 == strips.size() ? sizeof adlerBytes : 0};
        out.chunk("IDAT", {zlibHeader, {s.deflated.data(), s.deflated.size()}, checksum}, &s.crc);
    }
    out.chunk("IEND", {});
    return out.close();
}

}  // namespace fw
