#include "engine/nodes/ReleasePool.h"

#include <algorithm>

#include "engine/nodes/Node.h"

namespace fw {

namespace {
std::vector<Node*>& pool() {
    static std::vector<Node*> nodes;
    return nodes;
}
}  // namespace

void ReleasePool::add(Node* node) { pool().push_back(node); }

void ReleasePool::drain() {
    // Releasing may free nodes whose destructors make new nodes; take the list first.
    std::vector<Node*> nodes;
    nodes.swap(pool());
    for (Node* n : nodes) n->release();
}

bool ReleasePool::contains(const Node* node) {
    auto& p = pool();
    return std::find(p.begin(), p.end(), node) != p.end();
}

}  // namespace fw
