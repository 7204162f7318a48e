#pragma once
// Pictures by file name, shared by every sprite that shows them. A texture knows its size
// at once (from the PNG header); its pixels are decoded on first use by the image codec,
// when one is installed (drawing backends install one; size-only runs do not need it).
#include <map>
#include <memory>
#include <string>

namespace fw {

struct Image;
class ImageCodec;

struct Texture {
    std::string name;  // the game's file name
    std::string path;  // resolved full path; empty when missing
    int width = 0;
    int height = 0;
    bool missing = false;
    // Decoded pixels, filled in by pixels().
    mutable std::shared_ptr<const Image> image;
    mutable bool decodeTried = false;
    // The decoded picture, or a placeholder checker when it cannot be decoded.
    const Image& pixels() const;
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
    size_t size() const { return textures_.size(); }

    void setCodec(ImageCodec* codec) { codec_ = codec; }
    ImageCodec* codec() const { return codec_; }

    // Reads width and height from a PNG file's header; false when it is not a PNG.
    static bool readPngSize(const std::string& path, int& width, int& height);
    // The log line and missingAsset event for a picture that cannot be shown, once a name.
    void reportBroken(const std::string& name, const std::string& why);

private:
    std::map<std::string, TexturePtr> textures_;
    std::map<std::string, bool> reported_;
    ImageCodec* codec_ = nullptr;
};

}  // namespace fw
