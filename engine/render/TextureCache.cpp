#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/base/WorkerPool.h"
#include "engine/render/Image.h"
#include "engine/storage/FileUtils.h"

namespace fw {

std::shared_ptr<const Image> Image::placeholder(int w, int h) {
    auto img = std::make_shared<Image>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool on = ((x / 8) + (y / 8)) % 2 == 0;
            uint8_t* p = img->pixel(x, y);
            p[0] = on ? 255 : 40;
            p[1] = 0;
            p[2] = on ? 255 : 40;
            p[3] = 255;
        }
    return img;
}

namespace {

// The one place a picture file becomes pixels; null when it cannot be decoded.
std::shared_ptr<const Image> decodePicture(ImageCodec* codec, const std::string& path) {
    if (!codec || path.empty()) return nullptr;
    std::shared_ptr<const Image> decoded = codec->decode(path);
    if (!decoded || decoded->width <= 0 || decoded->height <= 0) return nullptr;
    return decoded;
}

bool allOpaque(const Image& img) {
    const uint8_t* p = img.rgba.data();
    uint8_t all = 255;
    for (size_t i = 3; i < img.rgba.size(); i += 4) all &= p[i];
    return all == 255;
}

}  // namespace

const PictureShape& Texture::shape() const {
    const Image& img = pixels();
    std::call_once(shapeOnce_, [this, &img] { shape_ = shapeOf(img, opaque); });
    return shape_;
}

void Texture::decodeWith(ImageCodec* codec) const {
    if (decodeTried.load(std::memory_order_acquire)) return;
    std::call_once(decodeOnce_, [this, codec] {
        if (!image && make) {
            image = make();
        } else if (!image) {
            image = decodePicture(codec, path);
            // A missing picture was reported when it was asked for; a broken one is
            // reported by the cache, on the main thread.
            decodeFailed_ = !image && codec && !path.empty();
            if (image) opaque = allOpaque(*image);
        }
        // Small whatever the header claims: the checker is stretched over the content size.
        if (!image) image = Image::placeholder(TextureCache::kPlaceholderSize, TextureCache::kPlaceholderSize);
        decodeTried.store(true, std::memory_order_release);
    });
    // On the decoding thread too, so a scene's first frame does not work them out.
    shape();
}

const Image& Texture::pixels() const {
    if (!decodeTried.load(std::memory_order_acquire)) {
        const TextureCache* cache = runTextureCache();
        decodeWith(cache ? cache->codec() : nullptr);
    }
    return *image;
}

TextureCache::~TextureCache() { waitForBackgroundJobs(); }

void TextureCache::waitForBackgroundJobs() {
    std::unique_lock<std::mutex> lock(backgroundMutex_);
    backgroundDone_.wait(lock, [this] { return backgroundJobs_.load() == 0; });
}

void TextureCache::decode(const std::vector<const Texture*>& textures) {
    std::vector<const Texture*> todo;
    for (const Texture* t : textures) {
        if (!t || t->decodeTried.load(std::memory_order_acquire)) continue;
        // Made here, on the drawing thread (see Texture::make).
        if (t->make) t->decodeWith(codec_);
        else todo.push_back(t);
    }
    if (!todo.empty()) {
        ImageCodec* codec = codec_;
        WorkerPool::shared().parallelFor(static_cast<int>(todo.size()), WorkerPool::defaultThreads(),
                                         [&](int i) { todo[i]->decodeWith(codec); });
    }
    reportFailedDecodes(textures);
}

std::function<void()> TextureCache::counted(std::function<void()> job) {
    backgroundJobs_.fetch_add(1);
    // Only background jobs and the cache's end take the lock: the main thread never waits
    // for a low-priority job holding it.
    return [this, job = std::move(job)] {
        job();
        std::lock_guard<std::mutex> lock(backgroundMutex_);
        if (backgroundJobs_.fetch_sub(1) == 1) backgroundDone_.notify_all();
    };
}

void TextureCache::decodeInBackground(const std::vector<const Texture*>& textures) {
    ImageCodec* codec = codec_;
    std::vector<std::function<void()>> jobs;
    for (const Texture* t : textures) {
        if (!t || t->decodeTried.load(std::memory_order_acquire)) continue;
        auto it = textures_.find(t->name);
        if (it == textures_.end() || it->second.get() != t) continue;
        // The job holds the texture only while it decodes it: dropping it then frees nothing
        // under the decoder, and a scene dropped before its pictures' turn takes them along
        // (a job holding them would keep them in the cache after their scene has gone).
        jobs.push_back(counted([tex = std::weak_ptr(it->second), codec] {
            if (auto held = tex.lock()) held->decodeWith(codec);
        }));
    }
    if (jobs.empty()) return;
    // Handed over at once: one wake, instead of a system call and a contended lock each.
    WorkerPool::shared().postBackground(std::move(jobs));
}

void TextureCache::startDecodingAhead() {
    if (pendingDecodes_.empty()) return;
    std::vector<const Texture*> textures;
    for (const TexturePtr& t : pendingDecodes_) textures.push_back(t.get());
    decodeInBackground(textures);
    pendingDecodes_.clear();
}

void TextureCache::startIndexSizeCheck() {
    sizeCheckStarted_ = true;
    // Without helpers the check would run here and now, reading every picture's header at
    // once: each picture's own is read when it is asked for instead.
    if (WorkerPool::shared().helpers() == 0) return;
    std::vector<FileUtils::IndexedPicture> pictures = runFiles().indexedPictures();
    if (pictures.empty()) return;
    sizeCheckPosted_ = true;
    WorkerPool::shared().postBackground(counted([this, pictures = std::move(pictures)] {
        for (const FileUtils::IndexedPicture& p : pictures) {
            int w = 0, h = 0;
            if (readPngSize(p.path, w, h) && w == p.width && h == p.height) checkedSizes_[p.path] = {w, h};
        }
        sizesChecked_.store(true, std::memory_order_release);
    }));
}

void TextureCache::waitForIndexSizeCheck() {
    if (!sizeCheckPosted_) return;
    std::unique_lock<std::mutex> lock(backgroundMutex_);
    backgroundDone_.wait(lock, [this] { return sizesChecked_.load(std::memory_order_acquire); });
}

bool TextureCache::readSize(const std::string& path, int& width, int& height) const {
    if (sizesChecked_.load(std::memory_order_acquire)) {
        auto it = checkedSizes_.find(path);
        if (it != checkedSizes_.end()) {
            width = it->second.first;
            height = it->second.second;
            return true;
        }
    }
    return readPngSize(path, width, height);
}

void TextureCache::reportFailedDecodes(const std::vector<const Texture*>& textures) {
    for (const Texture* t : textures) {
        if (!t || !t->decodeTried.load(std::memory_order_acquire)) continue;
        if (!t->decodeFailed_ || t->failureReported_) continue;
        t->failureReported_ = true;
        // Once a run, by name: a photo empties the cache and the picture comes back.
        reportBroken(t->name, "cannot decode picture");
    }
}

bool TextureCache::readPngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[i] != sig[i]) return false;
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return false;
    auto be32 = [&](int o) {
        return static_cast<int>((unsigned(h[o]) << 24) | (unsigned(h[o + 1]) << 16) | (unsigned(h[o + 2]) << 8) |
                                unsigned(h[o + 3]));
    };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}

void TextureCache::reportBroken(const std::string& name, const std::string& why) {
    if (reported_[name]) return;
    reported_[name] = true;
    warn("%s %s", why.c_str(), name.c_str());
    traceRun("missingAsset", {{"file", name}});
}

TexturePtr TextureCache::get(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    if (decodeAhead_ && !sizeCheckStarted_) startIndexSizeCheck();
    std::string path = runFiles().fullPathForFilename(name);
    if (TexturePtr alive = revive(name, path)) return alive;
    auto tex = std::make_shared<Texture>();
    tex->name = name;
    tex->path = std::move(path);
    const bool found = !tex->path.empty() && readSize(tex->path, tex->width, tex->height);
    const bool tooLarge = found && (tex->width > kMaxPictureSide || tex->height > kMaxPictureSide);
    if (!found || tooLarge) {
        tex->missing = true;
        tex->path.clear();
        tex->width = tex->height = kPlaceholderSize;
        reportBroken(name, tooLarge ? "picture too large" : "missing picture");
    }
    textures_[name] = tex;
    if (decodeAhead_ && !tex->missing) pendingDecodes_.push_back(tex);
    return tex;
}

TexturePtr TextureCache::revive(const std::string& name, const std::string& path) {
    auto it = dropped_.find(name);
    if (it == dropped_.end()) return nullptr;
    TexturePtr alive = it->second.lock();
    dropped_.erase(it);
    // A search path that now finds another file gives that file's picture.
    if (!alive || alive->path != path) return nullptr;
    textures_[name] = alive;
    if (decodeAhead_) pendingDecodes_.push_back(alive);
    return alive;
}

TexturePtr TextureCache::addImage(const std::string& name, std::shared_ptr<const Image> image) {
    auto tex = std::make_shared<Texture>();
    tex->name = name;
    tex->width = image ? image->width : 0;
    tex->height = image ? image->height : 0;
    tex->image = std::move(image);
    if (tex->image) tex->opaque = allOpaque(*tex->image);
    tex->decodeTried = true;
    textures_[name] = tex;
    return tex;
}

std::vector<std::string> TextureCache::pictureNames() const {
    std::vector<std::string> names;
    for (const auto& [name, tex] : textures_)
        if (!tex->missing && !tex->path.empty()) names.push_back(name);
    return names;
}

void TextureCache::dropTexture(TexturePtr& texture, std::vector<std::shared_ptr<const Image>>& pixels) {
    // The last holder: its pixels are freed off this thread (freeing a large picture returns
    // its memory to the system, which stalls every thread of the process for a moment).
    // Decoded first: the decoding thread's write of the pixels is seen only after that. A
    // second hold, not a move: the count alone does not order a write here after the
    // decoding thread's last reads of the texture.
    if (texture.use_count() == 1 && texture->decodeTried.load(std::memory_order_acquire) && texture->image)
        pixels.push_back(texture->image);
    texture.reset();
}

void TextureCache::freeInBackground(std::vector<std::shared_ptr<const Image>> pixels) {
    if (pixels.empty() || !WorkerPool::sharedRunning()) return;
    WorkerPool::shared().postBackground(counted([pixels = std::move(pixels)]() mutable { pixels.clear(); }));
}

void TextureCache::removeAllTextures() {
    std::vector<std::shared_ptr<const Image>> pixels;
    std::erase_if(dropped_, [](const auto& entry) { return entry.second.expired(); });
    for (auto& [name, texture] : textures_) {
        // Missing ones and those made in memory are not files' pictures to find again.
        if (!texture->missing && !texture->path.empty() && !texture->make) dropped_[name] = texture;
        dropTexture(texture, pixels);
    }
    textures_.clear();
    freeInBackground(std::move(pixels));
}

void TextureCache::removeUnusedTextures() {
    std::vector<std::shared_ptr<const Image>> pixels;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.use_count() == 1) {
            dropTexture(it->second, pixels);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    freeInBackground(std::move(pixels));
}

}  // namespace fw
