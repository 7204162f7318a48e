#pragma once
// Level 9: designing socks. Two socks hang beside a ball; each tap gives the one tapped the
// next pattern of its own cycle, with a small burst. Once all three have been tapped, the
// scene celebrates. Nothing is locked and there is no picker.
#include <string>

#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/shell/ActivityView.h"

class SocksView : public ActivityView {
public:
    static fw::Scene* createScene() { return ActivityView::createSceneOf<SocksView>(); }
    static SocksView* create() { return fw::createNode<SocksView>(); }
    std::string className() const override { return "SocksView"; }

    bool ballTapped = false, sock1Tapped = false, sock2Tapped = false;
    bool celebrated = false;
    int ballIndex = 0, sock1Index = 0, sock2Index = 0;

    fw::Sprite* ballSprite = nullptr;
    fw::Sprite* sock1Base = nullptr;
    fw::Sprite* sock1Pattern = nullptr;
    fw::Sprite* sock2Base = nullptr;
    fw::Sprite* sock2Pattern = nullptr;

protected:
    bool buildContent() override;
    std::string entrySoundFile() const override { return "Tap on the socks to change patterns.mp3"; }
    void onTouchBegan(fw::Vec2 p) override;

private:
    void tapBall();
    void tapFirstSock();
    void tapSecondSock();
    void burstAt(const fw::Sprite* sprite);
    void celebrateOnceAllTapped();
};
