#include "engine/core/RenderTexture.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/FrameRenderer.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/SceneDraw.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"
#include "engine/storage/FileUtils.h"

namespace fw {

namespace {

bool g_saveInBackground = false;

// Encoding threads by number; only the main thread touches this. A thread is joined by the
// completion step of its save (or when the process ends).
class SaveWorkers {
public:
    ~SaveWorkers() { joinAll(); }
    int start(std::function<void()> work) {
        int id = ++last_;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        // A browser build without threads: the photo is written here and now.
        work();
#else
        threads_.emplace(id, std::thread(std::move(work)));
#endif
        return id;
    }
    void join(int id) {
        auto it = threads_.find(id);
        if (it == threads_.end()) return;
        if (it->second.joinable()) it->second.join();
        threads_.erase(it);
    }
    void joinAll() {
        for (auto& [id, t] : threads_)
            if (t.joinable()) t.join();
        threads_.clear();
    }

private:
    int last_ = 0;
    std::map<int, std::thread> threads_;
};

SaveWorkers& saveWorkers() {
    static SaveWorkers workers;
    return workers;
}

}  // namespace

void RenderTexture::setSaveInBackground(bool on) { g_saveInBackground = on; }

void RenderTexture::waitForSaves() { saveWorkers().joinAll(); }

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height) {
    return std::make_shared<RenderTexture>(width, height);
}

RenderTexture::RenderTexture(int width, int height)
    : image_(std::make_shared<Image>(std::max(width, 0), std::max(height, 0))) {}

RenderTexture::~RenderTexture() = default;

int RenderTexture::width() const { return image_->width; }
int RenderTexture::height() const { return image_->height; }
const Image& RenderTexture::image() const { return *image_; }

void RenderTexture::ownPixels() {
    // A save under way may still be reading them.
    if (!savedPixels_) return;
    image_ = std::make_shared<Image>(*image_);
    savedPixels_ = false;
}

void RenderTexture::clear() {
    ownPixels();
    std::fill(image_->rgba.begin(), image_->rgba.end(), uint8_t{0});
}

void RenderTexture::draw(const Node* node) {
    ownPixels();
    DrawList list;
    collectDrawList(node, list);
    drawParallel(*image_, list, FrameRenderer::defaultThreads());
}

void RenderTexture::saveToFile(const std::string& fileName, std::function<void(const std::string&)> done) {
    std::shared_ptr<RenderTexture> self = weak_from_this().lock();
    if (self) {
        Director::getInstance()->runAfterFrame(
            [self, fileName, done = std::move(done)]() mutable { self->startSave(fileName, std::move(done)); });
        return;
    }
    // Not held by a shared pointer: nothing keeps it alive until after the frame, so the
    // save starts now (startSave copies the pixels).
    startSave(fileName, std::move(done));
}

void RenderTexture::startSave(const std::string& fileName, std::function<void(const std::string&)> done) {
    Director* d = Director::getInstance();
    const std::string full = d->files().getWritablePath() + fileName;
    ImageCodec* codec = d->textureCache().codec();
    if (!codec) {
        log("cannot write %s: no picture encoder", full.c_str());
        return;
    }
    const std::string tmp = FileUtils::temporaryNameFor(full);
    // Shared with the encoder instead of copied: drawing into the target again copies first.
    std::shared_ptr<const Image> pixels = image_;
    savedPixels_ = true;
    auto written = std::make_shared<std::atomic<bool>>(false);
    auto error = std::make_shared<std::atomic<int>>(0);
    auto workerId = std::make_shared<int>(0);

    std::shared_ptr<RenderTexture> self = weak_from_this().lock();
    std::function<void()> finish = [self, workerId, written, error, fileName, full, w = pixels->width,
                                    h = pixels->height, done = std::move(done)] {
        saveWorkers().join(*workerId);
        if (!written->load()) {
            int e = error->load();
            warnOnce("the photo could not be saved as %s: %s", full.c_str(),
                     e != 0 ? std::strerror(e) : "the picture could not be encoded");
            return;
        }
        Director::getInstance()->trace().emit("photo", {{"file", fileName}, {"w", w}, {"h", h}});
        if (done) done(full);
    };

    bool background = g_saveInBackground;
    std::function<void()> post;
    if (background) post = [d, finish] { d->postToMainThread(finish); };
    *workerId = saveWorkers().start([codec, pixels, tmp, full, written, error, post = std::move(post)] {
        // Synced before the rename: after a power cut the photo is the old one or the new
        // one, never a short file under the photo's name.
        errno = 0;
        bool ok =
            codec->encodePng(*pixels, tmp) && FileUtils::syncFile(tmp) && std::rename(tmp.c_str(), full.c_str()) == 0;
        if (!ok) {
            error->store(errno);
            std::remove(tmp.c_str());
        }
        written->store(ok);
        if (post) post();
    });
    if (!background) d->postToMainThread(std::move(finish));
}

}  // namespace fw
