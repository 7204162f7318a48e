#pragma once
// The transparent layer on top of every activity that shows celebration bursts.
#include "engine/core/Layer.h"

class Particle : public fw::Layer {
public:
    static Particle* create();
    bool init() override;
    std::string className() const override { return "Particle"; }

    // Stores the position at once; after `delay` (once per kind while one is waiting)
    // shows the full-screen sparkle or the small burst at the position stored last.
    void showParticle(fw::Vec2 position, bool fullScreen, float delay);
    void levelCompleteParticle();
    void eventCompleteParticle();

    float scaleX = 1, scaleY = 1, scaleMean = 1;
    fw::Vec2 particlePos;

private:
    void addBurst(const char* definition, const char* sound);
};
