#pragma once
// The root of what the director runs; each screen's scene holds its one layer.
#include "engine/nodes/Node.h"

namespace fw {

class Scene : public Node {
public:
    static Scene* create();
    Scene();
    const char* typeName() const override { return "Scene"; }
    // A new scene holding one new layer of class T (built by its init(); a layer that fails
    // to build leaves the scene empty).
    template <typename T>
    static Scene* createWithLayer() {
        Scene* scene = create();
        if (T* layer = createNode<T>()) scene->addChild(layer);
        return scene;
    }
    // The class name of the screen layer it holds (its first child with one), else "Scene".
    std::string className() const override;
};

}  // namespace fw
