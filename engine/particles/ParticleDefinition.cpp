#include "engine/particles/ParticleDefinition.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/storage/Plist.h"

namespace fw {

namespace {

// A number from the file, or the fallback when the key is missing, not a number, or not
// finite (a NaN would poison every particle it touches).
float number(const Value& dict, const std::string& key, float fallback) {
    const Value& v = dict[key];
    if (v.isNull()) return fallback;
    double d = v.asDouble(static_cast<double>(fallback));
    if (!std::isfinite(d)) return fallback;
    return static_cast<float>(std::clamp(d, -1e9, 1e9));
}

Varying varying(const Value& dict, const std::string& key, const std::string& varianceKey, Varying fallback) {
    return {number(dict, key, fallback.base), number(dict, varianceKey, fallback.variance)};
}

ColorF color(const Value& dict, const std::string& prefix, const std::string& suffix, ColorF fallback) {
    return {number(dict, prefix + "Red" + suffix, fallback.r), number(dict, prefix + "Green" + suffix, fallback.g),
            number(dict, prefix + "Blue" + suffix, fallback.b), number(dict, prefix + "Alpha" + suffix, fallback.a)};
}

ColorVarying colorVarying(const Value& dict, const std::string& prefix, ColorVarying fallback) {
    return {color(dict, prefix, "", fallback.base), color(dict, prefix, "Variance", fallback.variance)};
}

// GL_ONE as the destination factor adds the particle onto what is behind it.
constexpr int kGlOne = 1;

void readCommon(const Value& d, ParticleDefinition& def) {
    int count = static_cast<int>(number(d, "maxParticles", static_cast<float>(def.maxParticles)));
    def.maxParticles = std::clamp(count, 0, ParticleDefinition::kMaxParticlesLimit);
    def.duration = number(d, "duration", def.duration);
    def.emitterType = number(d, "emitterType", 0) == 1 ? EmitterType::Radial : EmitterType::Gravity;
    def.lifespan = varying(d, "particleLifespan", "particleLifespanVariance", def.lifespan);
    // A life of zero or less cannot show anything and would make the emission rate
    // infinite; such a file gets the default life.
    if (def.lifespan.base <= 0) def.lifespan = ParticleDefinition{}.lifespan;
    def.angle = varying(d, "angle", "angleVariance", def.angle);
    def.startSize = varying(d, "startParticleSize", "startParticleSizeVariance", def.startSize);
    def.finishSize = varying(d, "finishParticleSize", "finishParticleSizeVariance", def.finishSize);
    def.rotationStart = varying(d, "rotationStart", "rotationStartVariance", def.rotationStart);
    def.rotationEnd = varying(d, "rotationEnd", "rotationEndVariance", def.rotationEnd);
    def.startColor = colorVarying(d, "startColor", def.startColor);
    def.finishColor = colorVarying(d, "finishColor", def.finishColor);
    def.sourceVarianceX = number(d, "sourcePositionVariancex", def.sourceVarianceX);
    def.sourceVarianceY = number(d, "sourcePositionVariancey", def.sourceVarianceY);
    def.additive = static_cast<int>(number(d, "blendFuncDestination", 771)) == kGlOne;
    def.textureFileName = d["textureFileName"].asString(def.textureFileName);
}

void readGravity(const Value& d, ParticleDefinition& def) {
    def.speed = varying(d, "speed", "speedVariance", def.speed);
    def.gravityX = number(d, "gravityx", def.gravityX);
    def.gravityY = number(d, "gravityy", def.gravityY);
    def.radialAccel = varying(d, "radialAcceleration", "radialAccelVariance", def.radialAccel);
    def.tangentialAccel = varying(d, "tangentialAcceleration", "tangentialAccelVariance", def.tangentialAccel);
}

void readRadial(const Value& d, ParticleDefinition& def) {
    def.maxRadius = varying(d, "maxRadius", "maxRadiusVariance", def.maxRadius);
    def.minRadius = number(d, "minRadius", def.minRadius);
    def.rotatePerSecond = varying(d, "rotatePerSecond", "rotatePerSecondVariance", def.rotatePerSecond);
}

}  // namespace

ParticleDefinition ParticleDefinition::fromValue(const Value& dict) {
    ParticleDefinition def;
    if (!dict.isDict()) return def;
    readCommon(dict, def);
    readGravity(dict, def);
    readRadial(dict, def);
    return def;
}

ParticleDefinition ParticleDefinition::load(const std::string& file) {
    Value v = plist::readFile(file);
    Director* d = Director::getInstance();
    // A missing file was reported by the reader; a file that is there but is no
    // dictionary is broken and is reported here.
    if (!v.isDict() && !d->files().fullPathForFilename(file).empty()) {
        warnOnce("broken particle definition %s", file.c_str());
        d->trace().emit("missingAsset", {{"file", file}});
    }
    return fromValue(v);
}

}  // namespace fw
