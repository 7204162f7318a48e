#pragma once
// The node tree as JSON, for scripted runs and bug reports.
#include <string>

namespace fw {

class Node;
// {type, class?, texture?, text?, tag, z, x, y, sx, sy, rotation, opacity, visible, w, h,
//  box: [x, y, w, h] in world coordinates, actions, children: [...]}
std::string dumpNodeTree(const Node* root);

}  // namespace fw
