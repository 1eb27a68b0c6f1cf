#include "app/Hooks.h"

#include "base/Routes.h"
#include "core/HelpData.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/widgets/SpiritBose.h"

void screenCallback(const eng::Touch& touch) {
    // However its file reads, a tap leaves nothing behind for long: the game's own sparkle is 12 particles that are
    // gone within 0.6 s.
    constexpr float SparkleSeconds = 1;
    constexpr int SparkleParticles = 48;
    const auto sparkle = eng::ParticleSystem::create("particle/dianjitexiao1.plist");
    sparkle->limit(SparkleSeconds, SparkleParticles);
    sparkle->setPosition(touch.location);
    sparkle->setBlend(eng::Blend::Additive);
    sparkle->setRemovesWhenFinished(true);
    eng::director().runningScene()->addChild(sparkle);
}

void buttonCallback(int value) { eng::log("buttonCallback : %d", value); }

void sceneCallback() {
    eng::log("the scene has changed");
    if (!HelpData::getInstance()->figureHidden) routes::showGuideFigure();
}

void clickCallback(int what) {
    if (what == SpiritBose::Tapped) routes::showHelpPicture();
}
