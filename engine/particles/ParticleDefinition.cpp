#include "engine/particles/ParticleDefinition.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"

namespace fw {

namespace {

// A definition's keys with the values that still make an effect; a file beyond them (a
// life of 1e-30 s, a particle larger than the screen) is broken, and such a value is
// clamped into its range with one warning.
struct Limits {
    float low, high;
};
constexpr float kMinLifespan = 0.05f;  // three frames
constexpr Limits kLifespan{kMinLifespan, 600};
constexpr Limits kLifespanSpread{0, 600};
constexpr Limits kSize{ParticleDefinition::kSameAsStart, 2048};
constexpr Limits kSizeSpread{-2048, 2048};
constexpr Limits kDistance{-1e5f, 1e5f};  // speeds, radii and source spreads
constexpr Limits kAcceleration{-1e6f, 1e6f};
constexpr Limits kAny{-1e9f, 1e9f};

class Reader {
public:
    Reader(const Value& dict, const std::string& name) : dict_(dict), name_(name) {}

    // A number from the file, or the fallback when the key is missing, not a number, or
    // not finite (a NaN would poison every particle it touches).
    float number(const std::string& key, float fallback, Limits limits = kAny) const {
        const Value& v = dict_[key];
        if (v.isNull()) return fallback;
        double d = v.asDouble(static_cast<double>(fallback));
        if (!std::isfinite(d)) return fallback;
        double kept = std::clamp(d, static_cast<double>(limits.low), static_cast<double>(limits.high));
        if (kept != d)
            warnOnce("particle definition %s: %s is %g, outside %g to %g; %g is used", name_.c_str(), key.c_str(), d,
                     static_cast<double>(limits.low), static_cast<double>(limits.high), kept);
        return static_cast<float>(kept);
    }

    Varying varying(const std::string& key, const std::string& varianceKey, Varying fallback, Limits limits = kAny,
                    Limits spread = kAny) const {
        return {number(key, fallback.base, limits), number(varianceKey, fallback.variance, spread)};
    }

    ColorF color(const std::string& prefix, const std::string& suffix, ColorF fallback) const {
        return {number(prefix + "Red" + suffix, fallback.r), number(prefix + "Green" + suffix, fallback.g),
                number(prefix + "Blue" + suffix, fallback.b), number(prefix + "Alpha" + suffix, fallback.a)};
    }

    ColorVarying colorVarying(const std::string& prefix, ColorVarying fallback) const {
        return {color(prefix, "", fallback.base), color(prefix, "Variance", fallback.variance)};
    }

    const Value& operator[](const std::string& key) const { return dict_[key]; }
    const std::string& name() const { return name_; }

private:
    const Value& dict_;
    const std::string& name_;
};

// GL_ONE as the destination factor adds the particle onto what is behind it.
constexpr int kGlOne = 1;

void readCommon(const Reader& d, ParticleDefinition& def) {
    def.maxParticles = static_cast<int>(d.number("maxParticles", static_cast<float>(def.maxParticles),
                                                 {0, static_cast<float>(ParticleDefinition::kMaxParticlesLimit)}));
    def.duration = d.number("duration", def.duration);
    def.emitterType = d.number("emitterType", 0) == 1 ? EmitterType::Radial : EmitterType::Gravity;
    // A life of zero or less cannot show anything and would make the emission rate
    // infinite; such a file gets the default life.
    if (d.number("particleLifespan", 1) <= 0) {
        warnOnce("particle definition %s: particleLifespan is not above 0; %g is used", d.name().c_str(),
                 static_cast<double>(def.lifespan.base));
    } else {
        def.lifespan =
            d.varying("particleLifespan", "particleLifespanVariance", def.lifespan, kLifespan, kLifespanSpread);
    }
    def.angle = d.varying("angle", "angleVariance", def.angle);
    def.startSize = d.varying("startParticleSize", "startParticleSizeVariance", def.startSize, kSize, kSizeSpread);
    def.finishSize = d.varying("finishParticleSize", "finishParticleSizeVariance", def.finishSize, kSize, kSizeSpread);
    def.rotationStart = d.varying("rotationStart", "rotationStartVariance", def.rotationStart);
    def.rotationEnd = d.varying("rotationEnd", "rotationEndVariance", def.rotationEnd);
    def.startColor = d.colorVarying("startColor", def.startColor);
    def.finishColor = d.colorVarying("finishColor", def.finishColor);
    def.sourceVarianceX = d.number("sourcePositionVariancex", def.sourceVarianceX, kDistance);
    def.sourceVarianceY = d.number("sourcePositionVariancey", def.sourceVarianceY, kDistance);
    def.additive = static_cast<int>(d.number("blendFuncDestination", 771)) == kGlOne;
    def.textureFileName = d["textureFileName"].asString(def.textureFileName);
}

void readGravity(const Reader& d, ParticleDefinition& def) {
    def.speed = d.varying("speed", "speedVariance", def.speed, kDistance, kDistance);
    def.gravityX = d.number("gravityx", def.gravityX, kAcceleration);
    def.gravityY = d.number("gravityy", def.gravityY, kAcceleration);
    def.radialAccel =
        d.varying("radialAcceleration", "radialAccelVariance", def.radialAccel, kAcceleration, kAcceleration);
    def.tangentialAccel = d.varying("tangentialAcceleration", "tangentialAccelVariance", def.tangentialAccel,
                                    kAcceleration, kAcceleration);
}

void readRadial(const Reader& d, ParticleDefinition& def) {
    def.maxRadius = d.varying("maxRadius", "maxRadiusVariance", def.maxRadius, kDistance, kDistance);
    def.minRadius = d.number("minRadius", def.minRadius, kDistance);
    def.rotatePerSecond = d.varying("rotatePerSecond", "rotatePerSecondVariance", def.rotatePerSecond);
}

}  // namespace

ParticleDefinition ParticleDefinition::fromValue(const Value& dict, const std::string& name) {
    ParticleDefinition def;
    if (!dict.isDict()) return def;
    Reader reader(dict, name);
    readCommon(reader, def);
    readGravity(reader, def);
    readRadial(reader, def);
    return def;
}

ParticleDefinition ParticleDefinition::load(const std::string& file) {
    Value v = plist::readFile(file);
    // A missing file was reported by the reader; a file that is there but is no
    // dictionary is broken and is reported here.
    if (!v.isDict() && !runFiles().fullPathForFilename(file).empty()) {
        warnOnce("broken particle definition %s", file.c_str());
        traceRun("missingAsset", {{"file", file}});
    }
    return fromValue(v, file);
}

}  // namespace fw
