/*
 * Builds the title screen and reacts to its three buttons. The character, the Play button, the
 * title and the corner buttons get their entrance motions while the scene is built; a callback
 * after 2.5 s then adds the endless sways, which start from where the entrances end. A tap bounces
 * the button and schedules its effect a little later, so that the bounce can be seen. Play also
 * stores the map's code in whichLevel, which the loading scene reads to pick its own next screen.
 */
#include "game/screens/MainScreen.h"
#include "game/kit/Button.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "game/kit/Place.h"
#include "game/kit/Snowfall.h"
#include "game/screens/LoadingScreen.h"
#include "game/shell/GameState.h"
#include "game/shell/HostActivity.h"
#include "game/shell/ScreenScale.h"

namespace {

constexpr float kFade = 0.5f;
constexpr double kPressSeconds = 0.3;  // each way: the title's buttons bounce slowly

// One closed eyelid, laid over the character's open eye for each blink.
struct Eye {
    fw::Vec2 pos;
    double wait;  // closed for 0.2 s after this long, over and over
};
// The waits differ so that the eyes don't blink in step: with the 0.2 s closed, the rounds last
// 1.2, 1.3, 1.5 and 1.25 s.
const Eye kEyes[4] = {{{195, 253}, 1.0}, {{82, 335}, 1.1}, {{647, 460}, 1.3}, {{670, 595}, 1.05}};

// Where each half of the Play button comes to rest after rolling in from the right.
const fw::Vec2 kPlayButtonRest[2] = {{908, 200}, {917, 194}};
// Shared by the character's drop and its later bobbing. Both must use the same point, or the
// figure would jump when the bobbing starts.
const fw::Vec2 kCharRest{568, 353};

fw::Director* director() { return fw::Director::getInstance(); }

}  // namespace

fw::Scene* MainScreen::createScene() { return fw::Scene::createWithLayer<MainScreen>(); }

MainScreen* MainScreen::create() { return fw::createNode<MainScreen>(); }

bool MainScreen::init() {
    listenForInput();
    logTouchEnds();
    game::restartMusic();

    mainBackground = kit::addBackground(this, "MainScreen_Bg.png");

    kit::addSnowfall(this);

    addCharacters();
    addPlayButtons();
    addTitle();
    addCornerButtons();

    // The longest entrance is the Play button's, 0.5 s of waiting and 2 s of rolling. Starting
    // sooner would let the roll and the sway turn the same sprite at once.
    scheduleOnce([this] { startPlayButtonSway(); }, 2.5f, "startPlayButtonSway");
    scheduleUpdate();
    // Comes last, when the buttons that onTouchBegan looks at all exist.
    enableInput();
    return true;
}

void MainScreen::addCharacters() {
    using namespace fw::act;
    charSprite = fw::Sprite::create("MS_Char.png");
    charSprite->setScale(scaleX, scaleY);
    charSprite->setPosition(1222 * scaleX, 1024 * scaleY);
    // Waits 1 s, drops in from the top right in 0.3 s and settles in 0.5 s with a slight
    // overshoot. It is over at 1.8 s, before the bobbing starts at 2.5 s.
    charSprite->runAction(sequence(delay(1.0), moveTo(0.3, {1022 * scaleX, 759 * scaleY}),
                                   easeBackOut(moveTo(0.5, {kCharRest.x * scaleX, kCharRest.y * scaleY}))));
    addChild(charSprite);

    // Face and eyes sit in the group's own picture coordinates.
    charFace = fw::Sprite::create("MS_CharFace.png");
    charFace->setPosition(573, 560);
    charSprite->addChild(charFace);

    // As children of the character, the eyelids take over its scale and follow its moves with no
    // motion of their own.
    for (size_t k = 0; k < eyeSprites.size(); ++k) {
        fw::Sprite* eye = fw::Sprite::create("MS_EyeClose" + std::to_string(k + 1) + ".png");
        eye->setVisible(false);
        eye->setPosition(kEyes[k].pos);
        // The round ends hidden, the same state it starts from, so it repeats without a flicker.
        eye->runAction(repeatForever(sequence(delay(kEyes[k].wait), show(), delay(0.2), hide())));
        charSprite->addChild(eye);
        eyeSprites[k] = eye;
    }
}

void MainScreen::addPlayButtons() {
    using namespace fw::act;
    for (size_t i = 0; i < playButtons.size(); ++i) {
        fw::Vec2 rest = kPlayButtonRest[i];
        fw::Sprite* button = fw::Sprite::create("MS_PlayBtn" + std::to_string(i + 1) + ".png");
        button->setScale(scaleX, scaleY);
        // The 200 is added after scaling: the button starts just off the right edge.
        button->setPosition(rest.x * scaleX + 200, rest.y * scaleY);
        // Rolling and moving run together for 2 s. Minus 720 degrees is two whole turns, so the
        // button arrives upright.
        button->runAction(sequence(delay(0.5), spawn(moveTo(2.0, {rest.x * scaleX, rest.y * scaleY}),
                                                     rotateBy(2.0, -720.f))));
        addChild(button);
        playButtons[i] = button;
    }
}

void MainScreen::addTitle() {
    using namespace fw::act;
    titleSprite = fw::Sprite::create("MS_Title.png");
    titleSprite->setScale(2 * scaleX, 2 * scaleY);
    titleSprite->setPosition(516 * scaleX, 412 * scaleY);
    // Four steps of 0.5 s, done at 2 s: wait, fly to the corner while shrinking from 2 to 0.9,
    // turn once, then spring to full size. The scale targets include scaleX and scaleY because
    // scaleTo replaces the sprite's scale.
    titleSprite->runAction(sequence(delay(0.5),
                                    spawn(moveTo(0.5, {251 * scaleX, 621 * scaleY}), scaleTo(0.5, 0.9f * scaleX, 0.9f * scaleY)),
                                    rotateBy(0.5, 360.f), easeBackOut(scaleTo(0.5, scaleX, scaleY))));
    addChild(titleSprite);
}

void MainScreen::addCornerButtons() {
    using namespace fw::act;
    // Both slide in from outside the window after 1 s and rock for ever, in opposite senses.
    moreAppsButton = fw::Sprite::create("Setting_4.png");
    moreAppsButton->setScale(scaleX, scaleY);
    moreAppsButton->setPosition(763 * scaleX, -149 * scaleY);
    addChild(moreAppsButton, 10);
    // The slide changes only the position and the rocking below only the rotation, so both can run
    // on one sprite at the same time.
    moreAppsButton->runAction(sequence(delay(1.0), easeBackOut(moveTo(0.5, {763 * scaleX, 149 * scaleY}))));
    moreAppsButton->runAction(repeatForever(sequence(rotateTo(3.0, 10.f), rotateTo(3.0, -10.f))));

    videoButton = fw::Sprite::create("video.png");
    videoButton->setScale(scaleX, scaleY);
    // Starts as far outside the left edge as its resting place lies inside it.
    videoButton->setPosition(-83 * scaleX, 167 * scaleY);
    addChild(videoButton, 10);
    videoButton->runAction(sequence(delay(1.0), easeBackOut(moveTo(0.5, {83 * scaleX, 167 * scaleY}))));
    videoButton->runAction(repeatForever(sequence(rotateTo(3.0, -10.f), rotateTo(3.0, 10.f))));
}

// Expects the entrances to be finished, as it moves, turns and scales the same sprites.
void MainScreen::startPlayButtonSway() {
    using namespace fw::act;
    playButtons[0]->runAction(repeatForever(sequence(rotateTo(1.0, -20.f), rotateTo(1.0, 20.f))));
    playButtons[1]->runAction(
        repeatForever(sequence(scaleTo(0.5, 0.9f * scaleX, 0.9f * scaleY), scaleTo(0.5, scaleX, scaleY))));
    // Bobs 10 to the right and 20 up, then returns exactly to the resting point, so the figure
    // doesn't wander.
    charSprite->runAction(repeatForever(sequence(moveTo(1.5, {kCharRest.x * scaleX + 10, kCharRest.y * scaleY + 20}),
                                                 moveTo(1.5, {kCharRest.x * scaleX, kCharRest.y * scaleY}))));
    // The reverse is made first, because flip is moved into the sequence below.
    auto flip = orbitCamera(1.5, 1, 0, 0, 180, -45, 0);
    auto flipBack = flip->reverse();
    // Two skews of 2 s each and a flip of 3 s there and back give a 7 s round. The skew is back at
    // zero before the flip begins.
    titleSprite->runAction(repeatForever(sequence(skewTo(1.0, 2, 3), skewTo(1.0, 0, 0), skewTo(1.0, 2, 3),
                                                  skewTo(1.0, 0, 0), std::move(flip), std::move(flipBack))));
}

// At most one button reacts to a touch, the first hit in the order tested here.
void MainScreen::onTouchBegan(fw::Vec2 p) {
    fw::Audio& audio = director()->audio();
    if (moreAppsButton->getBoundingBox().containsPoint(p)) {
        kit::playClick();
        kit::pressBounce(moreAppsButton, 0, kPressSeconds);
        // The bounce takes 0.3 s each way, 0.6 s in all, so the store page opens after it has
        // finished.
        scheduleOnce([this] { openMoreApps(); }, 0.8f, "openMoreApps");
    } else if (playButtons[0]->getBoundingBox().containsPoint(p)) {
        // Only the first half of the Play button is tested; the second half is not a touch target
        // of its own.
        kit::pressBounce(playButtons[0], 0, kPressSeconds);
        audio.playEffect("success_particle_1.mp3");
        fw::ParticleSystem* burst = fw::ParticleSystem::create("Level_1_Select.plist");
        burst->setScale(scaleX, scaleY);
        burst->setPosition(playButtons[0]->getPosition());
        addChild(burst);
        // Must be set before the redirect runs, because LoadingScreen reads the code while it is
        // being built.
        whichLevel = game::kMapCode;
        scheduleOnce([this] { redirectToLevels(); }, 0.4f, "redirectToLevels");
    } else if (videoButton->getBoundingBox().containsPoint(p)) {
        kit::playClick();
        // Input stays off until showVideoAd turns it on again, so a second tap can't ask for
        // another video during the 0.8 s wait.
        disableInput();
        kit::pressBounce(videoButton, 0, kPressSeconds);
        scheduleOnce([this] { showVideoAd(); }, 0.8f, "showVideoAd");
    }
}

void MainScreen::onKeyReleased(int keyCode) {
    if (keyCode != fw::kKeyBack) return;
    fw::Director* d = director();
    d->audio().stopAllEffects();
    // Drops a redirect, store page or video that a tap has scheduled but that hasn't run yet, so
    // none of them fires while the game is closing.
    unscheduleAllCallbacks();
    d->end();
    d->audio().stopBackgroundMusic();
}

void MainScreen::redirectToLevels() { director()->replaceSceneWithFade(LoadingScreen::createScene(), kFade); }

void MainScreen::openMoreApps() { game::openStorePage(); }

void MainScreen::showVideoAd() {
    enableInput();
    game::hostShowRewardedVideo();
    scheduleUpdate();
}

void MainScreen::update(float) {}
