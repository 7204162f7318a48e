/*
 * Writes a node tree as JSON text by appending to one string while recursing depth first, parent
 * before children. Each level passes its depth down for indentation, and the caller of a child
 * writes the separator after it. Strings go through quoted() for escaping and fractional values
 * through num().
 */
#include "engine/debug/NodeDump.h"

#include <cmath>
#include <cstdio>

#include "engine/base/Trace.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

namespace fw {

namespace {
std::string num(double v) {
    if (!std::isfinite(v)) return "null";  // JSON has no NaN or infinity
    char buf[64];
    // Six significant digits: 0.1234567 becomes 0.123457 and 1234567 becomes 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// Appended piece by piece: GCC 12 warns (-Wrestrict, wrongly) about "\"" + s + "\"".
std::string quoted(const std::string& s) {
    std::string out(1, '"');
    out += jsonEscape(s);
    out += '"';
    return out;
}

void dumpInto(const Node* n, std::string& out, int depth) {
    std::string pad(static_cast<size_t>(depth) * 2, ' ');
    out += pad + "{\"type\":" + quoted(n->typeName());
    // Plain scenes get no class field, since their className() can be that of the layer they hold,
    // which appears as a child.
    if (!n->className().empty() && std::string(n->typeName()) != "Scene") out += ",\"class\":" + quoted(n->className());
    if (auto* s = dynamic_cast<const Sprite*>(n); s && s->getTexture()) out += ",\"texture\":" + quoted(s->getTextureName());
    if (std::string t = n->describeText(); !t.empty()) out += ",\"text\":" + quoted(t);
    Size cs = n->getContentSize();
    // The content rectangle taken through the world transform, whereas x, y, scale and rotation
    // below are the node's own values.
    Rect box = n->nodeToWorldTransform().applyToRect({0, 0, cs.width, cs.height});
    out += ",\"tag\":" + std::to_string(n->getTag()) + ",\"z\":" + std::to_string(n->getLocalZOrder()) +
           ",\"x\":" + num(n->getPositionX()) + ",\"y\":" + num(n->getPositionY()) + ",\"sx\":" + num(n->getScaleX()) +
           ",\"sy\":" + num(n->getScaleY()) + ",\"rotation\":" + num(n->getRotation()) +
           ",\"opacity\":" + std::to_string(n->getOpacity()) + ",\"visible\":" + (n->isVisible() ? "true" : "false") +
           ",\"w\":" + num(cs.width) + ",\"h\":" + num(cs.height) + ",\"box\":[" + num(box.minX()) + "," +
           num(box.minY()) + "," + num(box.size.width) + "," + num(box.size.height) +
           "],\"actions\":" + std::to_string(n->getNumberOfRunningActions()) + ",\"children\":[";
    const auto& kids = n->getChildren();
    if (!kids.empty()) out += "\n";
    for (size_t i = 0; i < kids.size(); ++i) {
        dumpInto(kids[i], out, depth + 1);
        // The last child gets a newline and this node's padding instead of a comma, so the closing
        // bracket lines up with the opening brace.
        out += i + 1 < kids.size() ? ",\n" : "\n" + pad;
    }
    out += "]}";
}
}  // namespace

std::string dumpNodeTree(const Node* root) {
    std::string out;
    // A null root still gives valid JSON.
    if (root) dumpInto(root, out, 0);
    else out = "null";
    out += "\n";
    return out;
}

}  // namespace fw
