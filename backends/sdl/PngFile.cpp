#include "backends/sdl/PngFile.h"

#include <libdeflate.h>
#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "backends/sdl/PngRows.h"
#include "engine/base/WorkerPool.h"

namespace fw {

namespace {

using Outcome = PngRead::Outcome;

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t bigEndian32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

struct Chunk {
    uint8_t* type = nullptr;  // its data follows, then its CRC
    uint8_t* data = nullptr;
    uint32_t length = 0;

    bool is(const char* name) const { return std::memcmp(type, name, 4) == 0; }
    // Chunk types are four ASCII letters.
    bool typeValid() const {
        for (int i = 0; i < 4; ++i)
            if (!((type[i] >= 'A' && type[i] <= 'Z') || (type[i] >= 'a' && type[i] <= 'z'))) return false;
        return true;
    }
    // A chunk a reader may not skip: the case bit of its first letter says so.
    bool critical() const { return (type[0] & 0x20) == 0; }
    bool crcMatches() const { return libdeflate_crc32(0, type, 4 + size_t{length}) == bigEndian32(data + length); }
};

// The chunks after the signature, one after the other; each one's length is checked against
// what is left of the file before anything in it is read.
class ChunkWalker {
public:
    ChunkWalker(uint8_t* bytes, size_t size) : at_(bytes + sizeof kSignature), end_(bytes + size) {}

    // False at the end of the file or at a chunk that runs past it.
    bool next(Chunk& chunk) {
        size_t left = static_cast<size_t>(end_ - at_);
        if (left < 12) return false;
        uint32_t length = bigEndian32(at_);
        if (length > left - 12) return false;
        chunk.type = at_ + 4;
        chunk.data = at_ + 8;
        chunk.length = length;
        at_ += 12 + size_t{length};
        return true;
    }

private:
    uint8_t* at_;
    uint8_t* const end_;
};

struct Header {
    int width = 0;
    int height = 0;
    int channels = 0;
};

Outcome readHeader(const Chunk& chunk, int maxSide, Header& header) {
    if (!chunk.is("IHDR") || chunk.length != 13 || !chunk.crcMatches()) return Outcome::Broken;
    uint32_t width = bigEndian32(chunk.data), height = bigEndian32(chunk.data + 4);
    if (width == 0 || height == 0 || width > static_cast<uint32_t>(maxSide) || height > static_cast<uint32_t>(maxSide))
        return Outcome::Broken;
    const uint8_t depth = chunk.data[8], colour = chunk.data[9], compression = chunk.data[10],
                  filtering = chunk.data[11], interlace = chunk.data[12];
    if (depth != 8 || (colour != 2 && colour != 6) || compression != 0 || filtering != 0 || interlace != 0)
        return Outcome::OtherKind;
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    header.channels = colour == 6 ? 4 : 3;
    return Outcome::Decoded;
}

// The longest chunk libpng accepts: any but pixel data up to its default allocation limit;
// pixel data up to what the picture could take if deflate stored it all. A file one
// reader shows must not be one the other refuses.
constexpr uint32_t kLongestOtherChunk = 8000000;

uint64_t longestDataChunk(const Header& header) {
    const uint64_t rowBytes = 1 + static_cast<uint64_t>(header.width) * header.channels;
    const uint64_t all = rowBytes * header.height;
    return std::min<uint64_t>(all + 6 + 5 * (all / std::min<uint64_t>(rowBytes, 32566) + 1), 0x7FFFFFFF);
}

// Walks the file up to IEND: the header, and the pixel data's chunks, which must follow each
// other. Damaged critical chunks break the picture; damaged ancillary ones are skipped, as
// libpng does. A palette, a transparent colour or a critical chunk of another kind is for
// the general reader.
Outcome readChunks(uint8_t* bytes, size_t size, int maxSide, Header& header, std::vector<Chunk>& data) {
    ChunkWalker walker(bytes, size);
    Chunk chunk;
    if (!walker.next(chunk)) return Outcome::Broken;
    Outcome outcome = readHeader(chunk, maxSide, header);
    if (outcome != Outcome::Decoded) return outcome;
    const uint64_t longestData = longestDataChunk(header);
    bool dataEnded = false;
    while (walker.next(chunk)) {
        if (!chunk.typeValid() || chunk.length > (chunk.is("IDAT") ? longestData : kLongestOtherChunk))
            return Outcome::Broken;
        if (chunk.is("IEND")) return chunk.crcMatches() && !data.empty() ? Outcome::Decoded : Outcome::Broken;
        if (chunk.is("IDAT")) {
            if (dataEnded || !chunk.crcMatches()) return Outcome::Broken;
            data.push_back(chunk);
            continue;
        }
        dataEnded = !data.empty();
        if (chunk.critical() || chunk.is("tRNS")) return Outcome::OtherKind;
    }
    return Outcome::Broken;  // cut short before IEND
}

struct DecompressorFree {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// One decompressor a thread, kept: it is a few kilobytes, and pictures come in dozens.
libdeflate_decompressor* threadDecompressor() {
    thread_local std::unique_ptr<libdeflate_decompressor, DecompressorFree> decompressor(
        libdeflate_alloc_decompressor());
    return decompressor.get();
}

// The pixel data's chunks joined where they lie, each one's data moved down over the
// headers and CRCs between them (all checked by now).
size_t joinInPlace(std::vector<Chunk>& data) {
    uint8_t* to = data[0].data + data[0].length;
    for (size_t i = 1; i < data.size(); ++i) {
        std::memmove(to, data[i].data, data[i].length);
        to += data[i].length;
    }
    return static_cast<size_t>(to - data[0].data);
}

// Pictures at least this large are inflated while their image is allocated, and unfiltered
// in bands on several threads; smaller ones take one thread each, as a scene's pictures are
// decoded side by side anyway.
constexpr size_t kPixelsForThreads = 512 * 1024;

// Pictures decoded ahead of need run at a lowered priority (the pool's background jobs), so
// as not to take a core from the frame being made; helpers at the usual priority would.
bool inBackground() {
#if defined(__linux__)
    // Linux keeps a nice value per thread: 0 is this thread, the process's id its main one.
    return ::getpriority(PRIO_PROCESS, 0) > ::getpriority(PRIO_PROCESS, static_cast<id_t>(::getpid()));
#else
    return false;
#endif
}

// Deflate packs at most 258 bytes in two bits.
constexpr uint64_t kMostInflatedPerByte = 1032;

class RowDecoder {
public:
    RowDecoder(const Header& header, const uint8_t* deflated, size_t deflatedSize)
        : header_(header),
          deflated_(deflated),
          deflatedSize_(deflatedSize),
          rowBytes_(1 + static_cast<size_t>(header.width) * header.channels),
          threads_(static_cast<size_t>(header.width) * header.height >= kPixelsForThreads && !inBackground()
                       ? WorkerPool::defaultThreads()
                       : 1) {}

    std::shared_ptr<Image> decode() {
        if (threads_ == 1) return decodeInPlace();
        // A fresh picture-sized buffer costs about as much to map in as the pixel data does
        // to inflate: both at once.
        run(2, [this](int i) { i == 0 ? inflate() : allocate(); });
        if (!rows_ || !image_) return nullptr;
        inflated_ = rows_.get();
        if (!filtersKnown()) return nullptr;
        zeros_.assign(static_cast<size_t>(header_.width) * 4, 0);
        std::vector<int> starts = bandStarts();
        run(static_cast<int>(starts.size()) - 1, [&](int band) { unfilterBand(starts[band], starts[band + 1]); });
        return image_;
    }

private:
    // On one thread the rows are inflated into the picture's own buffer and undone in place,
    // top to bottom: a scene's pictures decoding side by side then hold no second copy each.
    // The inflated rows sit at the end of the buffer, so that the pixels written from its
    // start never reach stored bytes not yet read: row y's pixels end at 4·w·(y + 1), its
    // stored bytes (and every later row's) start at or after that.
    std::shared_ptr<Image> decodeInPlace() {
        const size_t pixels = static_cast<size_t>(header_.width) * header_.height * 4;
        const size_t expected = rowBytes_ * header_.height;
        const size_t start = pixels > expected ? pixels - expected : 0;
        libdeflate_decompressor* decompressor = threadDecompressor();
        if (!decompressor) return nullptr;
        try {
            image_ = std::make_shared<Image>();
            image_->rgba.resize(start + expected + png::kRowReadSlack);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        image_->width = header_.width;
        image_->height = header_.height;
        uint8_t* stored = image_->rgba.data() + start;
        if (libdeflate_zlib_decompress(decompressor, deflated_, deflatedSize_, stored, expected, nullptr) !=
            LIBDEFLATE_SUCCESS)
            return nullptr;
        inflated_ = stored;
        if (!filtersKnown()) return nullptr;
        zeros_.assign(static_cast<size_t>(header_.width) * 4, 0);
        unfilterBand(0, header_.height);
        image_->rgba.resize(pixels);
        return image_;
    }

    template <class Task>
    void run(int count, const Task& task) {
        if (threads_ > 1) WorkerPool::shared().parallelFor(count, threads_, task);
        else
            for (int i = 0; i < count; ++i) task(i);
    }

    // Exactly height rows of a filter byte and the row's bytes, followed by the slack the
    // row routines may read; anything else is a broken picture.
    void inflate() {
        libdeflate_decompressor* decompressor = threadDecompressor();
        const size_t expected = rowBytes_ * header_.height;
        std::unique_ptr<uint8_t[]> rows(new (std::nothrow) uint8_t[expected + png::kRowReadSlack]);
        if (!decompressor || !rows) return;
        touchPages(rows.get(), expected);
        std::memset(rows.get() + expected, 0, png::kRowReadSlack);
        if (libdeflate_zlib_decompress(decompressor, deflated_, deflatedSize_, rows.get(), expected, nullptr) ==
            LIBDEFLATE_SUCCESS)
            rows_ = std::move(rows);
    }

    // A fresh buffer's pages are mapped in on first touch, a fault a page; on a virtual
    // machine that takes about as long as inflating into them (the game maps every
    // picture-sized buffer afresh). Touched on several threads first, they cost a fraction.
    void touchPages(uint8_t* bytes, size_t size) {
        constexpr size_t kPage = 4096, kTaskBytes = 64 * kPage;
        const int tasks = static_cast<int>((size + kTaskBytes - 1) / kTaskBytes);
        run(tasks, [&](int task) {
            const size_t end = std::min(size, (task + 1) * kTaskBytes);
            for (size_t at = task * kTaskBytes; at < end; at += kPage) bytes[at] = 0;
        });
    }

    void allocate() {
        try {
            image_ = std::make_shared<Image>(header_.width, header_.height);
        } catch (const std::bad_alloc&) {
            image_ = nullptr;
        }
    }

    const uint8_t* row(int y) const { return inflated_ + rowBytes_ * static_cast<size_t>(y); }

    bool filtersKnown() const {
        for (int y = 0; y < header_.height; ++y)
            if (row(y)[0] > 4) return false;
        return true;
    }

    // Rows filtered with None or Sub need nothing from the row above: each such row may start
    // a band undone on its own. About two bands a thread, so that uneven ones even out.
    std::vector<int> bandStarts() const {
        std::vector<int> starts{0};
        const int height = header_.height, least = (height + 2 * threads_ - 1) / (2 * threads_);
        for (int y = 1; y < height && threads_ > 1; ++y)
            if (row(y)[0] <= 1 && y - starts.back() >= least) starts.push_back(y);
        starts.push_back(height);
        return starts;
    }

    // With alpha, a row is premultiplied once the row below no longer needs its straight
    // values.
    void unfilterBand(int first, int end) {
        const bool alpha = header_.channels == 4;
        for (int y = first; y < end; ++y) {
            const uint8_t* prior = y > first ? image_->pixel(0, y - 1) : zeros_.data();
            png::unfilterRow(row(y)[0], row(y) + 1, header_.channels, prior, image_->pixel(0, y), header_.width);
            if (alpha && y > first)
                png::premultiplyRow(image_->pixel(0, y - 1), image_->pixel(0, y - 1), header_.width);
        }
        if (alpha) png::premultiplyRow(image_->pixel(0, end - 1), image_->pixel(0, end - 1), header_.width);
    }

    const Header header_;
    const uint8_t* const deflated_;
    const size_t deflatedSize_;
    const size_t rowBytes_;
    const int threads_;
    std::unique_ptr<uint8_t[]> rows_;
    const uint8_t* inflated_ = nullptr;  // the stored rows: rows_, or inside the picture's buffer
    std::shared_ptr<Image> image_;
    std::vector<uint8_t> zeros_;  // the row above the first, and above every band's first
};

}  // namespace

PngRead readPng(uint8_t* bytes, size_t size, int maxSide) {
    PngRead result;
    if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) return result;
    Header header;
    std::vector<Chunk> data;
    result.outcome = readChunks(bytes, size, maxSide, header, data);
    if (result.outcome != Outcome::Decoded) return result;
    const size_t deflatedSize = joinInPlace(data);
    // A header claiming more pixels than the data could hold is a lie, refused before the
    // picture's buffers are allocated.
    const uint64_t inflated = (1 + static_cast<uint64_t>(header.width) * header.channels) * header.height;
    if (inflated > kMostInflatedPerByte * (deflatedSize + 64)) {
        result.outcome = Outcome::Broken;
        return result;
    }
    result.image = RowDecoder(header, data[0].data, deflatedSize).decode();
    if (!result.image) result.outcome = Outcome::Broken;
    return result;
}

}  // namespace fw
