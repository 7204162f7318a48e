/*
 * Offers a saved photo to the browser page through Emscripten's JavaScript bridge; a call that
 * does not match the photo's class, method and signature exactly goes on to the desktop host.
 */
#include "hosts/web/WebHost.h"

#include <emscripten.h>

#include "engine/core/Director.h"

// The page names the file as the desktop names its copies (Frostwick-YYYYMMDD-HHMMSS.png).
EM_JS(void, fw_offer_photo, (const char* path), {
    const page = Module["page"];
    if (page) page.offerPhoto(UTF8ToString(path));
});

namespace fw {

bool WebHost::callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                             std::optional<bool> arg) {
    if (className == "com/tinselworks/Frostwick/AppActivity" && method == "SaveImageAndroidJNI" &&
        signature == "(Z)V") {
        // Without a true flag no photo is offered, yet the call counts as found.
        if (arg.value_or(false)) {
            const std::string photo = Director::getInstance()->files().getWritablePath() + "SantaPhoto.png";
            fw_offer_photo(photo.c_str());
        }
        return true;
    }
    return DesktopHost::callStaticVoid(className, method, signature, arg);
}

}  // namespace fw
