/*
 * Checks the farewell screen twice: shown alone, for its white ground and looping figure, and
 * reached through the exit dialog, for its timing. The second path runs from the dialog's exit
 * button through a fade to the music stop, the goodbye sound and the request to end the program.
 * Times count from the tap, and each deadline is checked just before and just after it.
 */
#include "scenes/leaving/scene_bye.h"

#include "engine/director/director.h"
#include "engine/input/key_code.h"
#include "engine/nodes/layer_color.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/skeleton/skeleton_animation.h"
#include "scenes/leaving/scene_exit.h"
#include "services/tavi_audio.h"
#include "tests/scenes/leaving/scene_bye_probe.h"
#include "tests/scenes/leaving/scene_exit_probe.h"
#include "tests/scenes/parents_fixture.h"

using Kind = lk::sound::SoundEvent::Kind;

class SceneByeTest : public ParentsFixture {};

TEST_F(SceneByeTest, FigureWavesOnWhite) {
    SceneByeProbe bye(show<SceneBye>());
    const auto& children = bye.screen()->getChildren();
    ASSERT_EQ(children.size(), 2u);
    auto* ground = dynamic_cast<lk::nodes::LayerColor*>(children[0].get());
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->getColor(), lk::Color3B(255, 255, 255));
    EXPECT_EQ(ground->getOpacity(), 255);
    auto* figure = bye.figure();
    EXPECT_EQ(figure->getPosition(), lk::Vec2(512, 184));
    EXPECT_EQ(figure->getLocalZOrder(), 2);
    EXPECT_TRUE(figure->isDrawing());
    ASSERT_NE(figure->getState()->current(0), nullptr);
    EXPECT_EQ(figure->getState()->current(0)->name, "Bye");
    step(1.5f);
    EXPECT_NE(figure->getState()->current(0), nullptr) << "looping";
}

// The goodbye sound comes through the voice folder of the language.
TEST_F(SceneByeTest, ExitButtonLeadsToMusicStopSoundAtPointThreeAndEndAtTwo) {
    auto& director = lk::director::Director::instance();
    // Music has to be playing first, or the stop checked below would prove nothing.
    TaviAudio::playBackgroundMusic("sfx/theme", true);
    SceneExitProbe dialog(show<SceneExit>());
    step(0.5f);
    sound->clearEvents();
    tapNode(dialog.exitButton());
    const std::string touch = "sfx/touch.ogg";
    step(1.0f / 60);  // the farewell starts running, behind the fade
    ASSERT_NE(screen<SceneBye>(), nullptr);
    EXPECT_EQ(sound->eventsOf(Kind::StopMusic).size(), 1u);
    EXPECT_FALSE(TaviAudio::isBackgroundMusicPlaying());
    backKey();  // nothing listens
    // 1/60 + 0.27 is about 0.287 s, just short of the sound at 0.3; the next 0.04 s lead past it
    // to 0.327. The lone touch sound also shows that the back key did nothing.
    step(0.27f);
    EXPECT_EQ(effects(), std::vector<std::string>{touch});
    step(0.04f);
    EXPECT_EQ(effects(), (std::vector<std::string>{touch, "sfx/voices_id/bye.ogg"}));
    step(1.66f);  // 1.987 s
    EXPECT_FALSE(director.isEndRequested());
    // Reaches about 2.017 s, just past the end at 2.
    step(0.03f);
    EXPECT_TRUE(director.isEndRequested());
    EXPECT_EQ(sound->eventsOf(Kind::Shutdown).size(), 1u);
}
