#include "hosts/desktop/DesktopHost.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/LanguageTexts.h"
#include "engine/text/Font.h"
#include "engine/text/LabelFit.h"

namespace fw {

namespace fs = std::filesystem;

namespace {

constexpr const char* kActivityClass = "com/tinselworks/Frostwick/AppActivity";
constexpr const char* kRewardFlag = "AllowApplovin";
constexpr const char* kPhotoFile = "SantaPhoto.png";
constexpr const char* kPicturesSubfolder = "Frostwick";
// Compares overlay time against its length without float drift from summed frame steps.
constexpr double kTimeTolerance = 1e-6;

std::tm localNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

DrawQuad solidQuad(float x0, float y0, float x1, float y1, Color4B color) {
    DrawQuad q;
    q.corners[0] = {x0, y0};
    q.corners[1] = {x1, y0};
    q.corners[2] = {x0, y1};
    q.corners[3] = {x1, y1};
    q.texture = nullptr;
    q.color = color;
    return q;
}

// A picture at its own size, centred on (cx, cy).
DrawQuad pictureQuad(const Texture& picture, float cx, float cy) {
    float w = static_cast<float>(picture.width), h = static_cast<float>(picture.height);
    DrawQuad q = solidQuad(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, {255, 255, 255, 255});
    q.texture = &picture;
    return q;
}

// The break's layout in design units: the card in the middle; on the plate at its foot the
// countdown badge on the left and the bar beside it.
constexpr const char* kVideoCard = "AdBreak_Video.png";
constexpr const char* kInterstitialCard = "AdBreak_Pause.png";
constexpr const char* kCountBadge = "AdBreak_Count%d.png";
constexpr int kLongestCount = 3;
constexpr float kCardCentreY = 400;
constexpr float kBadgeCentreX = 338, kBadgeCentreY = 252;
constexpr float kBarLeft = 400, kBarRight = 712, kBarBottom = 244, kBarTop = 260;
// The card about a saved photo: at the foot of the window, clear of every screen's buttons,
// its words right of the camera it shows.
constexpr const char* kSavedCard = "Desktop_SavedCard.png";
constexpr const char* kSavedFont = "crackregular.ttf";
constexpr float kSavedFontSize = 30;
constexpr float kSavedCardCentreY = 64;
constexpr float kSavedWordsShiftX = 34;
// The words' width on the card, right of its picture; a longer translation is drawn smaller.
constexpr float kSavedWordsRoom = 400;
// "%s": the pictures folder as the file manager names it.
constexpr const char* kSavedCardWords = "Saved to %s";

}  // namespace

DesktopHost::DesktopHost() : DesktopHost(localNow) {
    // What a copy cut off by a kill left in our folder of the pictures.
    if (std::string pictures = picturesFolder(); !pictures.empty())
        FileUtils::removeStaleTemporaries((fs::path(pictures) / kPicturesSubfolder).string());
}

DesktopHost::DesktopHost(Clock clock) : clock_(std::move(clock)) {}

bool DesktopHost::callStaticVoid(const std::string& className, const std::string& method,
                                 const std::string& signature, std::optional<bool> arg) {
    if (className != kActivityClass) return false;
    if (method == "ApplovinInterstitial" && signature == "()V") {
        // A video already playing goes on; nothing interrupts it.
        if (!videoActive()) startOverlay(Overlay::Video, kVideoSeconds);
        return true;
    }
    if (method == "showInterstitial" && signature == "()V") {
        if (!overlayActive()) startOverlay(Overlay::Interstitial, kInterstitialSeconds);
        return true;
    }
    if (method == "cache_Interstitial" && signature == "()V") {
        prepareArt();
        return true;
    }
    if (method == "SaveImageAndroidJNI" && signature == "(Z)V") {
        if (arg.value_or(false)) savePhoto();
        return true;
    }
    return false;
}

void DesktopHost::startOverlay(Overlay kind, double seconds) {
    overlay_ = kind;
    elapsed_ = 0;
    duration_ = seconds;
}

void DesktopHost::tick(double dt) {
    gate_.tick(dt);
    if (savedLeft_ > 0) {
        savedLeft_ -= dt;
        if (savedLeft_ <= kTimeTolerance) {
            savedLeft_ = 0;
            savedText_.clear();
            savedWords_.reset();
        }
    }
    if (!overlayActive()) return;
    elapsed_ += dt;
    if (elapsed_ < duration_ - kTimeTolerance) return;
    if (overlay_ == Overlay::Video)
        finishVideo();
    else
        overlay_ = Overlay::None;
}

void DesktopHost::reportRewardWatched() { finishVideo(); }

void DesktopHost::finishVideo() {
    overlay_ = Overlay::None;
    Settings& settings = Director::getInstance()->settings();
    settings.setBoolForKey(kRewardFlag, true);
    settings.flush();
}

int DesktopHost::secondsLeft() const {
    if (!overlayActive()) return 0;
    double left = std::max(duration_ - elapsed_, 0.0);
    return std::clamp(static_cast<int>(std::ceil(left - kTimeTolerance)), 1, kLongestCount);
}

const Texture* DesktopHost::art(const std::string& name) const {
    TexturePtr& held = art_[name];
    if (!held) held = Director::getInstance()->textureCache().get(name);
    return held->missing ? nullptr : held.get();
}

void DesktopHost::prepareArt() const {
    // The phone app loads its next ad here. The stand-in's breaks are pictures: asked for
    // now, a window decodes them in the background, and the frame a break starts in does
    // not wait for them.
    art(kVideoCard);
    art(kInterstitialCard);
    for (int n = 1; n <= kLongestCount; ++n) {
        char badge[32];
        std::snprintf(badge, sizeof badge, kCountBadge, n);
        art(badge);
    }
}

void DesktopHost::appendOverlay(DrawList& list) const {
    appendSavedCard(list);
    Size win = Director::getInstance()->getWinSize();
    appendBreak(list, win);
    gate_.appendTo(list, win);
}

void DesktopHost::appendBreak(DrawList& list, Size win) const {
    if (!overlayActive()) return;
    list.add(solidQuad(0, 0, win.width, win.height, {10, 14, 30, 215}));
    if (const Texture* card = art(overlay_ == Overlay::Video ? kVideoCard : kInterstitialCard))
        list.add(pictureQuad(*card, win.width / 2, kCardCentreY));
    char badge[32];
    std::snprintf(badge, sizeof badge, kCountBadge, secondsLeft());
    if (const Texture* count = art(badge)) list.add(pictureQuad(*count, kBadgeCentreX, kBadgeCentreY));
    // The track, then the part already played.
    float done = duration_ > 0 ? static_cast<float>(std::min(elapsed_ / duration_, 1.0)) : 1.f;
    list.add(solidQuad(kBarLeft, kBarBottom, kBarRight, kBarTop, {70, 80, 110, 255}));
    Color4B fill = overlay_ == Overlay::Video ? Color4B{240, 200, 60, 255} : Color4B{200, 220, 255, 255};
    list.add(solidQuad(kBarLeft, kBarBottom, kBarLeft + (kBarRight - kBarLeft) * done, kBarTop, fill));
}

namespace {

// XDG_PICTURES_DIR from the desktop's user-dirs.dirs: a line XDG_PICTURES_DIR="$HOME/Bilder"
// or ="/absolute/path"; empty when the file or the line is missing or the value unusable.
std::string picturesFromUserDirs(const std::string& home) {
    std::string config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        config = xdg;
    else if (!home.empty())
        config = home + "/.config";
    else
        return {};
    std::ifstream in(config + "/user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, key.size(), key) != 0) continue;
        size_t end = line.find('"', key.size());
        if (end == std::string::npos) return {};
        std::string value = line.substr(key.size(), end - key.size());
        if (value.compare(0, 6, "$HOME/") == 0 && !home.empty()) value = home + value.substr(5);
        // "$HOME/" alone means the folder is switched off: the home itself is no pictures folder.
        if (value.empty() || value[0] != '/' || value == home || value == home + "/") return {};
        return value;
    }
    return {};
}

}  // namespace

std::string DesktopHost::picturesFolder() {
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg == '/') return xdg;
    const char* homeEnv = std::getenv("HOME");
    const std::string home = homeEnv && *homeEnv == '/' ? homeEnv : "";
    if (std::string fromUserDirs = picturesFromUserDirs(home); !fromUserDirs.empty()) return fromUserDirs;
    if (!home.empty()) return home + "/Pictures";
    return {};
}

std::string DesktopHost::copyPhoto(const std::string& photo, const std::string& pictures, const std::tm& when) {
    if (pictures.empty()) {
        warn("the photo could not be copied: no pictures folder was found");
        return {};
    }
    std::error_code ec;
    fs::path folder = fs::path(pictures) / kPicturesSubfolder;
    fs::create_directories(folder, ec);
    if (ec) {
        warn("the photo could not be copied into %s: %s", folder.string().c_str(), ec.message().c_str());
        return {};
    }
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "Frostwick-%04d%02d%02d-%02d%02d%02d", when.tm_year + 1900, when.tm_mon + 1,
                  when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
    std::optional<std::string> bytes = FileUtils::readFile(photo);
    if (!bytes) {
        warn("the photo could not be copied: %s cannot be read", photo.c_str());
        return {};
    }
    for (int n = 1; n < 10000; ++n) {
        std::string name = stamp;
        if (n > 1) name += '-' + std::to_string(n);
        name += ".png";
        fs::path target = folder / name;
        if (fs::exists(target, ec)) continue;
        // Written beside it and then put in place, never over an existing photo, so a kill
        // or a full disk leaves no cut-off copy under a photo's name.
        if (FileUtils::writeNewFileAtomically(target.string(), *bytes)) return target.string();
        if (errno == EEXIST) continue;  // taken in the meantime
        // A full disk: the next name would fail the same way, so stop here.
        warn("the photo could not be copied into %s: %s", folder.string().c_str(), std::strerror(errno));
        return {};
    }
    warn("the photo could not be copied into %s: every name is taken", folder.string().c_str());
    return {};
}

void DesktopHost::savePhoto() {
    std::string photo = Director::getInstance()->files().getWritablePath() + kPhotoFile;
    std::string copied = copyPhoto(photo, picturesFolder(), clock_());
    if (copied.empty()) return;
    log("Photo saved as %s", copied.c_str());
    showSavedCard(copied);
}

std::string DesktopHost::savedCardWords(const std::string& folder) {
    std::string text = translatedText(kSavedCardWords);
    if (size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, folder);
    return text;
}

float DesktopHost::savedCardFontSize(const std::string& words) {
    const float width = Font::get(kSavedFont, kSavedFontSize).width(words);
    return std::floor(kSavedFontSize * scaleToFitWidth(width, kSavedWordsRoom));
}

void DesktopHost::showSavedCard(const std::string& copiedPath) {
    // Named as the player's file manager shows it: the pictures folder's own name (say
    // "Pictures", or "Bilder") and ours inside it.
    fs::path folder = fs::path(copiedPath).parent_path();
    savedText_ = savedCardWords(folder.parent_path().filename().string() + "/" + folder.filename().string());
    savedLeft_ = kSavedCardSeconds;
    savedWords_.reset();
    if (std::shared_ptr<Image> words = Font::get(kSavedFont, savedCardFontSize(savedText_)).renderLine(savedText_))
        savedWords_ = Director::getInstance()->textureCache().addImage("savedCardText", std::move(words));
}

void DesktopHost::appendSavedCard(DrawList& list) const {
    if (savedLeft_ <= 0) return;
    float centreX = Director::getInstance()->getWinSize().width / 2;
    if (const Texture* card = art(kSavedCard)) list.add(pictureQuad(*card, centreX, kSavedCardCentreY));
    if (savedWords_) list.add(pictureQuad(*savedWords_, centreX + kSavedWordsShiftX, kSavedCardCentreY));
}

}  // namespace fw
