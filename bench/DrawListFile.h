#pragma once
// Recorded frames: a draw list as text, with the pictures it shows, so the benchmark replays
// what the game really drew. One line a picture, then one line a quad:
//
//   frostwick-drawlist 1
//   picture INDEX asset|file PATH     (PATH under the asset root, or beside the list)
//   quad PICTURE|-1 X Y ×4 U V ×4 R G B A alpha|additive
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace fw::bench {

struct RecordedPicture {
    bool fromAssets = true;
    std::string path;
};

struct RecordedQuad {
    int picture = -1;
    DrawQuad quad;  // texture left null
};

struct RecordedFrame {
    std::vector<RecordedPicture> pictures;
    std::vector<RecordedQuad> quads;
};

inline bool writeRecordedFrame(const RecordedFrame& f, const std::string& path) {
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (!out) return false;
    std::fprintf(out, "frostwick-drawlist 1\n");
    for (size_t i = 0; i < f.pictures.size(); ++i)
        std::fprintf(out, "picture %zu %s %s\n", i, f.pictures[i].fromAssets ? "asset" : "file", f.pictures[i].path.c_str());
    for (const RecordedQuad& r : f.quads) {
        const DrawQuad& q = r.quad;
        std::fprintf(out, "quad %d", r.picture);
        for (const Vec2& c : q.corners) std::fprintf(out, " %.9g %.9g", c.x, c.y);
        for (const Vec2& t : q.uv) std::fprintf(out, " %.9g %.9g", t.x, t.y);
        std::fprintf(out, " %d %d %d %d %s\n", q.color.r, q.color.g, q.color.b, q.color.a,
                     q.blend == BlendMode::Additive ? "additive" : "alpha");
    }
    return std::fclose(out) == 0;
}

inline bool readRecordedFrame(const std::string& path, RecordedFrame& f) {
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line) || line != "frostwick-drawlist 1") return false;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "picture") {
            size_t index;
            std::string source;
            RecordedPicture p;
            words >> index >> source >> p.path;
            p.fromAssets = source == "asset";
            if (!words || index != f.pictures.size()) return false;
            f.pictures.push_back(p);
        } else if (kind == "quad") {
            RecordedQuad r;
            words >> r.picture;
            for (Vec2& c : r.quad.corners) words >> c.x >> c.y;
            for (Vec2& t : r.quad.uv) words >> t.x >> t.y;
            int rgba[4];
            std::string blend;
            words >> rgba[0] >> rgba[1] >> rgba[2] >> rgba[3] >> blend;
            if (!words || r.picture >= static_cast<int>(f.pictures.size())) return false;
            r.quad.color = {uint8_t(rgba[0]), uint8_t(rgba[1]), uint8_t(rgba[2]), uint8_t(rgba[3])};
            r.quad.blend = blend == "additive" ? BlendMode::Additive : BlendMode::Alpha;
            f.quads.push_back(r);
        } else if (!kind.empty()) {
            return false;
        }
    }
    return true;
}

}  // namespace fw::bench
