// The protocol every screen follows, shown on the title screen: the freeze
// flag guards the handlers while the opening runs and once closing has
// begun, the closing order (route, playClosing, then "sfx/touch") and
// afterClosing's one replacement.
#include "scenes/screen_protocol.h"

#include <gtest/gtest.h>

#include "scenes/colouring/scene_pilih_gambar.h"
#include "scenes/leaving/scene_exit.h"
#include "scenes/start/scene_menu.h"
#include "tests/scenes/parents_fixture.h"

namespace {

using Kind = lk::sound::SoundEvent::Kind;

class ScreenProtocol : public ParentsFixture {};

TEST_F(ScreenProtocol, TheBackKeyWhileTheTitleOpensDoesNothing) {
    show<SceneMenu>();
    sound->clearEvents();
    backKey();
    step(0.2f);
    EXPECT_TRUE(sound->playedEffects().empty());
    EXPECT_NE(screen<SceneMenu>(), nullptr);
    step(0.3f);  // the opening's 0.4 s are over
    backKey();
    EXPECT_EQ(sound->playedEffects(), std::vector<std::string>{"sfx/touch.ogg"});
    step(0.5f);
    EXPECT_NE(screen<SceneExit>(), nullptr);
}

TEST_F(ScreenProtocol, TwoTapsOnTheTitlesPlayButtonGiveOneReplacementAndOneSound) {
    show<SceneMenu>();
    step(0.5f);
    sound->clearEvents();
    tap(763, 285);
    step(0.05f);
    tap(763, 285);
    EXPECT_EQ(sound->playedEffects(), std::vector<std::string>{"sfx/touch.ogg"});
    EXPECT_EQ(sound->eventsOf(Kind::StopAllEffects).size(), 1u);
    // afterClosing stops the effects at once, and the touch sound comes
    // after that stop, so it is heard across the fade.
    EXPECT_EQ(sound->events().back().kind, Kind::PlayEffect);
    step(0.5f);
    EXPECT_NE(screen<ScenePilihGambar>(), nullptr);
}

}  // namespace
