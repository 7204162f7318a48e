#pragma once
// Render to texture: draws a node's subtree, as it is at that moment, into an RGBA target,
// and saves it as a PNG with alpha into the writable directory after the frame.
#include <functional>
#include <memory>
#include <string>

namespace fw {

class Node;
struct Image;

class RenderTexture : public std::enable_shared_from_this<RenderTexture> {
public:
    static std::shared_ptr<RenderTexture> create(int width, int height);
    int width() const;
    int height() const;
    // Clears the target to transparent.
    void clear();
    // Draws `node` and its subtree now, with the node's world transform, over what is there.
    void draw(const Node* node);
    const Image& image() const;
    // Writes `fileName` into the writable directory after this frame (through a temporary
    // file renamed over the old one) and then, on the main thread, calls `done` with the
    // full path — only when the file was written. A failed write logs and calls nothing.
    // The target stays alive until then. Traced as `photo {file, w, h}`.
    void saveToFile(const std::string& fileName, std::function<void(const std::string& fullPath)> done);

    // How saves finish. In the background (the window): the PNG is encoded on a worker
    // thread and the completion runs at the start of the first frame after it is done.
    // Otherwise (headless runs and tests, the default): still encoded on a worker, but the
    // next frame waits for it at its start, so the completion lands on a known frame.
    static void setSaveInBackground(bool on);
    // Waits for every save under way (before the process or a test ends).
    static void waitForSaves();

    explicit RenderTexture(int width, int height);
    ~RenderTexture();

private:
    void startSave(const std::string& fileName, std::function<void(const std::string&)> done);
    // Makes the pixels this target's own again before they change, if a save shares them.
    void ownPixels();

    std::shared_ptr<Image> image_;
    bool savedPixels_ = false;  // image_ is shared with a save's encoder
};

}  // namespace fw
