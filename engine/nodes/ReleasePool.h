#pragma once
// Holds the first reference of newly made nodes until the end of the frame, so a node that
// nobody adopted is freed and one that a parent retained lives on.
#include <vector>

namespace fw {

class Node;

class ReleasePool {
public:
    static void add(Node* node);
    // Releases every node added since the last drain.
    static void drain();
    static bool contains(const Node* node);
};

}  // namespace fw
