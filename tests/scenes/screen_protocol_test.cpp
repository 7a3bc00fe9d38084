// The protocol every screen follows, shown on a small probe screen: a
// freeze flag that guards the handlers, a route, the closing order (route,
// playClosing, then "sfx/touch") and afterClosing's replacement.
#include "scenes/screen_protocol.h"

#include <gtest/gtest.h>

#include "engine/actions/call_func.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/input/key_code.h"
#include "engine/scene/layer.h"
#include "services/tavi_audio.h"
#include "tests/support/game_fixture.h"

namespace {

int scenesBuilt = 0;

class ProbeScreen : public lk::scene::Layer {
public:
    static lk::RefPtr<lk::scene::Scene> scene() { return screen::makeScene<ProbeScreen>(); }

    bool init() override {
        if (!Layer::init()) return false;
        ++scenesBuilt;
        screen::listenToTouches(this);
        screen::listenToKeys(this);
        freeze = false;
        route = 0;
        playOpening();
        return true;
    }
    void playOpening() {
        freeze = true;
        runAction(lk::actions::Sequence::create(lk::actions::DelayTime::create(0.4f),
                                                lk::actions::CallFunc::create([this] { unfreeze(); }))
                      .get());
    }
    void unfreeze() { freeze = false; }
    void playClosing() {
        freeze = true;
        runAction(lk::actions::Sequence::create(lk::actions::DelayTime::create(0.2f),
                                                lk::actions::CallFunc::create([this] { afterClosing(); }))
                      .get());
    }
    void afterClosing() {
        stopAllActions();
        TaviAudio::stopAllEffects();
        screen::replaceWith(ProbeScreen::scene(), 0.35f);
    }
    bool onTouchBegan(const lk::input::Touch&) {
        if (freeze) return true;
        route = 1;
        playClosing();
        TaviAudio::playEffect("sfx/touch");
        return true;
    }
    void onTouchMoved(const lk::input::Touch&) {}
    void onTouchEnded(const lk::input::Touch&) {}
    void onKeyPressed(int keyCode) {
        if (keyCode != lk::input::kKeyBack || freeze) return;
        route = 0;
        playClosing();
        TaviAudio::playEffect("sfx/touch");
    }

    bool freeze = false;
    int route = 0;
};

class ScreenProtocol : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        if (resourceFolder().empty()) GTEST_SKIP() << "resources not built";
        scenesBuilt = 0;
        lk::director::Director::instance().runWithScene(ProbeScreen::scene().get());
    }
};

TEST_F(ScreenProtocol, TheBackKeyWhileFrozenDoesNothing) {
    backKey();
    step(0.2f);
    EXPECT_TRUE(sound->playedEffects().empty());
    step(0.3f);  // the opening's 0.4 s are over
    backKey();
    EXPECT_EQ(sound->playedEffects(), std::vector<std::string>{"sfx/touch.ogg"});
}

TEST_F(ScreenProtocol, TwoTapsDuringAClosingGiveOneReplacementAndOneSound) {
    step(0.5f);
    tap(100, 100);
    step(0.05f);
    tap(100, 100);
    step(0.3f);
    EXPECT_EQ(sound->playedEffects().size(), 1u);
    EXPECT_EQ(scenesBuilt, 2);
    EXPECT_EQ(sound->eventsOf(lk::sound::SoundEvent::Kind::StopAllEffects).size(), 1u);
    // The touch sound comes after afterClosing's stop, so it is heard across the fade.
    EXPECT_EQ(sound->events().back().kind, lk::sound::SoundEvent::Kind::StopAllEffects);
}

}  // namespace
