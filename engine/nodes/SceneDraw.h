#pragma once
// What a subtree shows, as a draw list: the frame, a render target and the tests draw
// through this walk.
#include "engine/base/Types.h"
#include "engine/render/DrawList.h"

namespace fw {

class Node;
// Walks a subtree in draw order (a node, then its children by z), skipping hidden subtrees,
// and collects what each node shows.
void collectDrawList(const Node* root, DrawList& list);
void collectDrawList(const Node* root, const Affine& parentToWorld, DrawList& list);

}  // namespace fw
