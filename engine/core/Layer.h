#pragma once
// A full-window node whose origin sits at its position; screens are layers.
#include "engine/nodes/Node.h"

namespace fw {

class Layer : public Node {
public:
    static Layer* create();
    Layer();
    const char* typeName() const override { return "Layer"; }
};

}  // namespace fw
