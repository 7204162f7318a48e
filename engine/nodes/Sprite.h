#pragma once
// A node that shows a picture; its content size is the picture's size.
#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/TextureCache.h"

namespace fw {

class Sprite : public Node {
public:
    static Sprite* create(const std::string& file);
    static Sprite* create();
    Sprite();

    const char* typeName() const override { return "Sprite"; }
    // Re-textures from a file, through the run's picture store; the content size becomes the
    // new picture's size. Outside a run there is no store and nothing changes.
    void setTexture(const std::string& file);
    void setTexture(TexturePtr texture);
    const TexturePtr& getTexture() const { return texture_; }
    // The file name the sprite shows (empty when none).
    std::string getTextureName() const { return texture_ ? texture_->name : std::string(); }

    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void draw(DrawList& list, const Affine& toWorld) const override;

private:
    TexturePtr texture_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace fw
