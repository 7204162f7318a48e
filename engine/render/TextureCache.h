#pragma once
// Pictures by file name, shared by every sprite that shows them. A texture knows its size
// at once (from the PNG header); its pixels are decoded on first use by the image codec,
// when one is installed (drawing backends install one; size-only runs do not need it).
//
// While pictures are decoded ahead, the sizes the asset index claims are checked against
// the files' headers once, in the background, from the first picture asked for on; from
// then on a picture whose index size matched its file takes it without opening the file,
// so that building a scene reads no files for its pictures' sizes. A picture the index does
// not list, or lists with another size than its file's, is read as before: the file's
// header always decides.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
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
    // A picture made in memory when first drawn (a label's letters) instead of decoded from
    // a file; its size is known beforehand. Drawing makes it on the drawing thread, before
    // the bands, since what makes it (a font) is not shared between threads.
    std::function<std::shared_ptr<const Image>()> make;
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
    // A picture read from a file that some node still shows stays known by name: asked for
    // again, it is the same texture, not a second decoded copy beside the first.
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

    // When on, a picture starts decoding in the background soon after it is first asked for
    // (drawing backends turn it on: a new scene's pictures decode in parallel while it is
    // built, and its first frame does not wait for all of them one after the other). The
    // pictures asked for since the last call are handed to the pool together by
    // startDecodingAhead(), which the director calls as it builds and before it draws.
    void setDecodeAhead(bool on) { decodeAhead_ = on; }
    bool decodesAhead() const { return decodeAhead_; }
    void startDecodingAhead();
    // Whether the index's sizes have been checked against the files (see above).
    bool indexSizesChecked() const { return sizesChecked_.load(std::memory_order_acquire); }
    // Waits until they have been, when a check is under way (tests).
    void waitForIndexSizeCheck();
    // Waits until every background job the cache handed out has finished (tests).
    void waitForBackgroundJobs();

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
    // The picture's size: the index's once checked against the file, else the file header's.
    bool readSize(const std::string& path, int& width, int& height) const;
    void startIndexSizeCheck();
    // The dropped texture of that name, when it is still alive and still read from `path`.
    TexturePtr revive(const std::string& name, const std::string& path);
    // Lets go of the cache's hold on a texture, keeping its pixels in `pixels` when it was
    // the last holder; freeInBackground then frees them on the pool.
    static void dropTexture(TexturePtr& texture, std::vector<std::shared_ptr<const Image>>& pixels);
    void freeInBackground(std::vector<std::shared_ptr<const Image>> pixels);
    // Runs `job` on the pool in the background, counted so that the cache waits for it.
    std::function<void()> counted(std::function<void()> job);

    std::map<std::string, TexturePtr> textures_;
    // Pictures read from files that removeAllTextures() let go of; get() takes one back while
    // it lives. Expired ones are swept at each purge.
    std::map<std::string, std::weak_ptr<Texture>> dropped_;
    std::map<std::string, bool> reported_;
    ImageCodec* codec_ = nullptr;
    bool decodeAhead_ = false;
    // Background decodes under way; the cache waits for them before it goes.
    std::mutex backgroundMutex_;
    std::condition_variable backgroundDone_;
    std::atomic<int> backgroundJobs_{0};
    // Asked for since the last startDecodingAhead().
    std::vector<TexturePtr> pendingDecodes_;
    // Full path → size, of the index's pictures whose files have that size. Written once by
    // the checking job before sizesChecked_ turns true, only read after.
    std::map<std::string, std::pair<int, int>> checkedSizes_;
    std::atomic<bool> sizesChecked_{false};
    bool sizeCheckStarted_ = false;
    bool sizeCheckPosted_ = false;  // handed to the pool's helpers
};

// The running game's picture store (see RunHandle).
inline TextureCache* runTextureCache() { return RunHandle<TextureCache>::get(); }
inline void setRunTextureCache(TextureCache* cache) { RunHandle<TextureCache>::set(cache); }

}  // namespace fw
