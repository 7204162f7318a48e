#pragma once
// Pictures by file name, shared by every sprite that shows them. A texture knows its size
// at once (from the PNG header); its pixels are decoded on first use by the image codec,
// when one is installed (drawing backends install one; size-only runs do not need it).
#include <atomic>
#include <cstdint>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/RunHandle.h"
#include "engine/render/PictureShape.h"

namespace fw {

struct Image;
class ImageCodec;

struct Texture {
    std::string name;  // the game's file name
    std::string path;  // resolved full path; empty when missing
    int width = 0;
    int height = 0;
    bool missing = false;
    // Every decoded pixel fully opaque (false until decoded, and when unknown).
    mutable bool opaque = false;
    // Decoded pixels, filled in by pixels(). Textures made in memory set both at once.
    mutable std::shared_ptr<const Image> image;
    mutable std::atomic<bool> decodeTried{false};
    // The decoded picture, or a placeholder checker when it cannot be decoded. Safe on any
    // thread: a picture is decoded once, and a caller that comes while another thread is
    // decoding it waits for that.
    const Image& pixels() const;
    // Decodes now with `codec` unless done already (pixels() uses the installed codec).
    void decodeWith(ImageCodec* codec) const;
    // Where pixels() is empty and where opaque, worked out once (when decoded, or on first
    // use for pictures made in memory), for drawing to skip what it need not draw.
    const PictureShape& shape() const;

private:
    friend class TextureCache;
    mutable std::once_flag decodeOnce_;
    mutable std::once_flag shapeOnce_;
    mutable PictureShape shape_;
    mutable bool decodeFailed_ = false;     // set by the decoding thread
    mutable bool failureReported_ = false;  // main thread only
};

using TexturePtr = std::shared_ptr<Texture>;

class TextureCache {
public:
    // Size of a missing or broken picture's placeholder.
    static constexpr int kPlaceholderSize = 64;
    // Larger pictures are broken pictures: a lying header must not cost gigabytes.
    static constexpr int kMaxPictureSide = 8192;

    // A missing, oversized or unreadable picture gives a placeholder texture, one log line
    // and one missingAsset event per name and run (purging the cache does not repeat them).
    TexturePtr get(const std::string& name);
    // Adds a texture made in memory (text, render targets) under a name of its own.
    TexturePtr addImage(const std::string& name, std::shared_ptr<const Image> image);
    void removeAllTextures();
    // Drops textures that no node holds.
    void removeUnusedTextures();

    // Decodes the given pictures that are not decoded yet, in parallel on the worker pool,
    // and returns when all are; a picture that cannot be decoded is reported here once.
    // Main thread.
    void decode(const std::vector<const Texture*>& textures);
    // Starts decoding, on the worker pool, the cached pictures among `textures` that are not
    // decoded yet, and returns at once; drawing one of them later waits for its decode.
    void decodeInBackground(const std::vector<const Texture*>& textures);

    // When on, a picture starts decoding in the background as soon as it is first asked for
    // (drawing backends turn it on: a new scene's pictures decode in parallel while it is
    // built, and its first frame does not wait for all of them one after the other).
    void setDecodeAhead(bool on) { decodeAhead_ = on; }
    bool decodesAhead() const { return decodeAhead_; }

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    size_t size() const { return textures_.size(); }
    // The names of the cached pictures read from files (not made in memory, not missing).
    std::vector<std::string> pictureNames() const;

    void setCodec(ImageCodec* codec) { codec_ = codec; }
    ImageCodec* codec() const { return codec_; }

    // Reads width and height from a PNG file's header; false when it is not a PNG.
    static bool readPngSize(const std::string& path, int& width, int& height);
    // The log line and missingAsset event for a picture that cannot be shown, once a name.
    void reportBroken(const std::string& name, const std::string& why);

private:
    void reportFailedDecodes(const std::vector<const Texture*>& textures);

    std::map<std::string, TexturePtr> textures_;
    std::map<std::string, bool> reported_;
    ImageCodec* codec_ = nullptr;
    bool decodeAhead_ = false;
    // Background decodes under way; the cache waits for them before it goes.
    std::mutex backgroundMutex_;
    std::condition_variable backgroundDone_;
    std::atomic<int> backgroundJobs_{0};
};

// The running game's picture store (see RunHandle).
inline TextureCache* runTextureCache() { return RunHandle<TextureCache>::get(); }
inline void setRunTextureCache(TextureCache* cache) { RunHandle<TextureCache>::set(cache); }

}  // namespace fw
