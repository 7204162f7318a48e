// The pictures each screen shows in its first second, from the lists the screens themselves
// gave (game/ScreenPictureLists.h, written by `make screen-pictures`).
#include <cstring>

#include "engine/core/Director.h"
#include "game/ScreenPictureLists.h"
#include "game/shell/ScreenTable.h"

namespace game {

std::span<const char* const> picturesShownFirst(const char* className) {
    for (const ScreenPictureList& list : kScreenPictureLists)
        if (std::strcmp(list.className, className) == 0) return list.pictures;
    return {};
}

// Requests each picture of the screen's list from the texture cache and hands the results to the
// caller. The vector is what keeps these handles, so it has to outlive the moment the screen takes
// the pictures into use; ignoring the return value drops them at once.
std::vector<fw::TexturePtr> warmPicturesOf(const char* className) {
    std::vector<fw::TexturePtr> held;
    fw::TextureCache& cache = fw::Director::getInstance()->textureCache();
    // Without decoding ahead, no name is requested. The result is then as empty as for a screen
    // without a list, and a caller cannot tell the two apart.
    if (!cache.decodesAhead()) return held;
    // What get returns is stored as it comes, so entry i of the result belongs to name i of the
    // list.
    for (const char* name : picturesShownFirst(className)) held.push_back(cache.get(name));
    return held;
}

}  // namespace game
