"""Particle definitions as XML property lists with the usual emitter keys."""
from xml.sax.saxutils import escape

BASE = {
    "maxParticles": 100, "duration": -1.0, "emitterType": 0,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.2,
    "angle": 90.0, "angleVariance": 20.0, "speed": 100.0, "speedVariance": 20.0,
    "gravityx": 0.0, "gravityy": 0.0,
    "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
    "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
    "startColorRed": 1.0, "startColorGreen": 1.0, "startColorBlue": 1.0, "startColorAlpha": 1.0,
    "startColorVarianceRed": 0.0, "startColorVarianceGreen": 0.0, "startColorVarianceBlue": 0.0,
    "startColorVarianceAlpha": 0.0,
    "finishColorRed": 1.0, "finishColorGreen": 1.0, "finishColorBlue": 1.0, "finishColorAlpha": 0.0,
    "finishColorVarianceRed": 0.0, "finishColorVarianceGreen": 0.0, "finishColorVarianceBlue": 0.0,
    "finishColorVarianceAlpha": 0.0,
    "startParticleSize": 16.0, "startParticleSizeVariance": 4.0,
    "finishParticleSize": 8.0, "finishParticleSizeVariance": 2.0,
    "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
    "rotationStart": 0.0, "rotationStartVariance": 0.0, "rotationEnd": 0.0, "rotationEndVariance": 0.0,
    "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0, "minRadiusVariance": 0.0,
    # additive for sparkles, normal alpha blending for snow
    "blendFuncSource": 770, "blendFuncDestination": 771,
}

EFFECTS = {
    # gentle snow over the whole top edge, for ever
    "SnowFalling.plist": dict(
        maxParticles=160, duration=-1.0, particleLifespan=9.0, particleLifespanVariance=2.0,
        angle=270.0, angleVariance=12.0, speed=70.0, speedVariance=25.0, gravityx=6.0, gravityy=-4.0,
        startColorAlpha=0.95, finishColorAlpha=0.6, startParticleSize=14.0, startParticleSizeVariance=8.0,
        finishParticleSize=10.0, finishParticleSizeVariance=6.0, sourcePositionVariancex=540.0,
        sourcePositionVariancey=10.0, rotationEnd=180.0, rotationEndVariance=180.0,
        textureFileName="particle_snowflake.png"),
    # a big golden burst that fills the screen
    "successSparkle_fullScreen.plist": dict(
        maxParticles=400, duration=0.5, particleLifespan=1.6, particleLifespanVariance=0.5,
        angle=90.0, angleVariance=180.0, speed=420.0, speedVariance=160.0, gravityy=-180.0,
        startColorRed=1.0, startColorGreen=0.85, startColorBlue=0.3, startColorVarianceGreen=0.15,
        startColorVarianceBlue=0.2, finishColorRed=1.0, finishColorGreen=0.95, finishColorBlue=0.7,
        startParticleSize=34.0, startParticleSizeVariance=14.0, finishParticleSize=12.0,
        sourcePositionVariancex=300.0, sourcePositionVariancey=200.0, rotationEnd=360.0,
        rotationEndVariance=180.0, blendFuncSource=770, blendFuncDestination=1,
        textureFileName="particle_star.png"),
    # a small colourful pop
    "fruit.plist": dict(
        maxParticles=60, duration=0.5, particleLifespan=0.7, particleLifespanVariance=0.2,
        angle=90.0, angleVariance=180.0, speed=180.0, speedVariance=60.0, gravityy=-250.0,
        startColorRed=0.9, startColorGreen=0.4, startColorBlue=0.4, startColorVarianceRed=0.1,
        startColorVarianceGreen=0.5, startColorVarianceBlue=0.5, finishColorRed=1.0, finishColorGreen=0.9,
        finishColorBlue=0.4, startParticleSize=20.0, startParticleSizeVariance=8.0, finishParticleSize=6.0,
        sourcePositionVariancex=10.0, sourcePositionVariancey=10.0, textureFileName="particle_glow.png",
        blendFuncSource=770, blendFuncDestination=1),
    # a ring of stars flying out from the tapped point
    "Level_1_Select.plist": dict(
        maxParticles=80, duration=0.6, emitterType=1, particleLifespan=0.9, particleLifespanVariance=0.2,
        angle=90.0, angleVariance=180.0, startColorRed=1.0, startColorGreen=0.88, startColorBlue=0.35,
        finishColorRed=1.0, finishColorGreen=1.0, finishColorBlue=1.0, startParticleSize=28.0,
        startParticleSizeVariance=8.0, finishParticleSize=8.0, maxRadius=160.0, maxRadiusVariance=30.0,
        minRadius=0.0, rotatePerSecond=120.0, rotatePerSecondVariance=40.0, rotationEnd=270.0,
        textureFileName="particle_star.png", blendFuncSource=770, blendFuncDestination=1),
}


def plist_xml(values):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for key in sorted(values):
        v = values[key]
        lines.append("\t<key>%s</key>" % escape(key))
        if isinstance(v, str):
            lines.append("\t<string>%s</string>" % escape(v))
        elif isinstance(v, int) and not isinstance(v, bool):
            lines.append("\t<integer>%d</integer>" % v)
        else:
            lines.append("\t<real>%s</real>" % repr(float(v)))
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def definition(name):
    values = dict(BASE)
    values.update(EFFECTS[name])
    return values


def write_all(out_dir):
    import os
    for name in EFFECTS:
        with open(os.path.join(out_dir, name), "w") as f:
            f.write(plist_xml(definition(name)))
    return list(EFFECTS)


def textures():
    return sorted({e["textureFileName"] for e in EFFECTS.values()})
