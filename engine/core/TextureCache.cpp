/*
 * Maps picture names to shared textures in two stages: get() reads just the PNG header to learn
 * the size, and Texture::pixels() decodes when something first asks for pixels. A picture that
 * fails at either stage is reported through reportBroken() and drawn as a checker. Pixels are
 * stored in the texture itself, so every holder of the pointer shares one decode.
 */
#include "engine/core/TextureCache.h"

#include <cstdio>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Image.h"

namespace fw {

std::shared_ptr<const Image> Image::placeholder(int w, int h) {
    auto img = std::make_shared<Image>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Squares of 8 pixels: (8, 0) gives 1 + 0, odd and dark, while (8, 8) gives 1 + 1,
            // even and bright.
            bool on = ((x / 8) + (y / 8)) % 2 == 0;
            uint8_t* p = img->pixel(x, y);
            p[0] = on ? 255 : 40;
            p[1] = 0;
            p[2] = on ? 255 : 40;
            p[3] = 255;
        }
    return img;
}

const Image& Texture::pixels() const {
    if (!image && !decodeTried) {
        // Set before the attempt, so there is one attempt per texture. If no codec is installed at
        // that moment, the placeholder stays even when one is installed later.
        decodeTried = true;
        TextureCache& cache = Director::getInstance()->textureCache();
        ImageCodec* codec = cache.codec();
        if (codec && !path.empty()) {
            auto decoded = codec->decode(path);
            if (decoded && decoded->width > 0 && decoded->height > 0)
                image = decoded;
            else
                cache.reportBroken(name, "cannot decode picture");
        }
        // Small whatever the header claims: the checker is stretched over the content size.
        if (!image) image = Image::placeholder(TextureCache::kPlaceholderSize, TextureCache::kPlaceholderSize);
    }
    return *image;
}

bool TextureCache::readPngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[i] != sig[i]) return false;
    // The signature takes bytes 0 to 7 and the chunk length 8 to 11, so the chunk type starts at
    // 12, with width at 16 and height at 20.
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return false;
    auto be32 = [&](int o) {
        return static_cast<int>((unsigned(h[o]) << 24) | (unsigned(h[o + 1]) << 16) | (unsigned(h[o + 2]) << 8) |
                                unsigned(h[o + 3]));
    };
    width = be32(16);
    height = be32(20);
    // Bytes 00 00 04 00 give 1024. A value with its top bit set turns negative as an int and is
    // refused here, as zero is.
    return width > 0 && height > 0;
}

void TextureCache::reportBroken(const std::string& name, const std::string& why) {
    if (reported_[name]) return;
    reported_[name] = true;
    warn("%s %s", why.c_str(), name.c_str());
    Director::getInstance()->trace().emit("missingAsset", {{"file", name}});
}

TexturePtr TextureCache::get(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    auto tex = std::make_shared<Texture>();
    tex->name = name;
    tex->path = Director::getInstance()->files().fullPathForFilename(name);
    const bool found = !tex->path.empty() && readPngSize(tex->path, tex->width, tex->height);
    const bool tooLarge = found && (tex->width > kMaxPictureSide || tex->height > kMaxPictureSide);
    if (!found || tooLarge) {
        tex->missing = true;
        // With an empty path, pixels() skips the decoder and goes straight to the placeholder,
        // without a second report.
        tex->path.clear();
        tex->width = tex->height = kPlaceholderSize;
        reportBroken(name, tooLarge ? "picture too large" : "missing picture");
    }
    // Failures are cached too, so later calls for the name do not touch the disk until the entry
    // is removed.
    textures_[name] = tex;
    return tex;
}

TexturePtr TextureCache::addImage(const std::string& name, std::shared_ptr<const Image> image) {
    auto tex = std::make_shared<Texture>();
    tex->name = name;
    tex->width = image ? image->width : 0;
    tex->height = image ? image->height : 0;
    tex->image = std::move(image);
    tex->decodeTried = true;
    // Replaces an entry of the same name; nodes that hold the old texture keep it.
    textures_[name] = tex;
    return tex;
}

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference.
        if (it->second.use_count() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

}  // namespace fw
