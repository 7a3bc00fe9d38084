/*
 * Shows the farewell and ends the application by itself: init builds the picture, then playOpening
 * hands the rest to two delayed calls that run on the layer. Nothing here cancels them, so once
 * the scene runs the sound and the exit follow without further calls.
 */
#include "scenes/leaving/scene_bye.h"

#include "engine/actions/call_func.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/nodes/layer_color.h"
#include "engine/skeleton/skeleton_animation.h"
#include "host/tavi_analytics.h"
#include "scenes/screen_protocol.h"
#include "services/global_var.h"
#include "services/tavi_audio.h"

using lk::actions::CallFunc;
using lk::actions::DelayTime;
using lk::actions::Sequence;

lk::RefPtr<lk::scene::Scene> SceneBye::scene() { return screen::makeScene<SceneBye>(); }

bool SceneBye::init() {
    if (!Layer::init()) return false;
    TaviAnalytics::logScreen("SceneBye");
    freeze = false;

    auto ground = lk::nodes::LayerColor::create(lk::Color4B(255, 255, 255, 255));
    ground->setPosition(0, 0);
    addChild(ground, 0);
    auto figure = lk::skeleton::SkeletonAnimation::createWithFiles("spine/bye.json", "spine/bye.atlas", 1.0f);
    figure->setAnimation(0, "Bye", true);
    figure->setPosition(512, 184);
    addChild(figure, 2);
    figure_ = figure.get();

    playOpening();
    return true;
}

void SceneBye::playOpening() {
    freeze = true;
    TaviAudio::stopBackgroundMusic();
    // Two separate sequences run side by side, so both delays count from the same start: the sound
    // gets 2.0 - 0.3 = 1.7 s before the application is asked to exit.
    runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([this] { playClosing(); })));
    runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([this] { afterOpening(); })));
}

void SceneBye::playClosing() { TaviAudio::playEffect("sfx/bye"); }

void SceneBye::afterOpening() {
    freeze = false;
    GlobalVar::jniExitApp();
}
