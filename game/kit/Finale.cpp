/*
 * Ends a level on screen: celebrate acts on the activity's own panel and particle layer, while
 * handOverTo builds the next scene and passes it to the Director.
 */
#include "game/kit/Finale.h"

#include "engine/core/Director.h"
#include "game/kit/Place.h"
#include "game/shell/ActivityView.h"

namespace kit {

void celebrate(ActivityView& activity, float delay, fw::Vec2 at) {
    activity.settingsPanel->openPanel();
    activity.settingsPanel->pulseLevelButton();
    if (activity.particleLayer) activity.particleLayer->showParticle(toLayer(at), true, delay);
}

void handOverTo(fw::Scene* (*createScene)(), float fade) {
    fw::Director::getInstance()->replaceSceneWithFade(createScene(), fade);
}

}  // namespace kit
