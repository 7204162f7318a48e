#pragma once
// The root of what the director runs; each screen's scene holds its one layer.
#include "engine/core/Node.h"

namespace fw {

class Scene : public Node {
public:
    static Scene* create();
    Scene();
    const char* typeName() const override { return "Scene"; }
    // The class name of the screen layer it holds (its first child with one), else "Scene".
    std::string className() const override;
};

}  // namespace fw
