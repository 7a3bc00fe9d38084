/*
 * Exercises the game's audio calls and judges them by what reaches the fixture's sound object: the
 * current music path and the recorded play, stop and volume events. Effect names are resolved
 * against small files the tests write themselves, so language folders can be present or absent at
 * will. The switches, the language and the fade counter are static and shared by the calls, so a
 * test sets the ones it depends on before it plays anything. Fades run on stepped time and need a
 * layer in a running scene.
 */
#include "services/tavi_audio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "services/global_var.h"
#include "tests/support/game_fixture.h"

namespace {

using Kind = lk::sound::SoundEvent::Kind;

class TaviAudioTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Sounds live in a resource folder of the test's own.
        useOwnResources();
        // The language lookup is static and one test turns it off, so it is set again before every
        // test.
        TaviAudio::setAutoLanguage(true);
    }
    void addSound(const std::string& path) { writeResource(path, "ogg"); }
};

TEST_F(TaviAudioTest, SwitchesDefaultToOnAndTheMainThemeStartsLooped) {
    EXPECT_TRUE(TaviAudio::isMusicEnabled());
    EXPECT_TRUE(TaviAudio::isEffectEnabled());
    TaviAudio::playMainTheme();
    EXPECT_EQ(sound->musicPath(), "sfx/theme.ogg");
    EXPECT_TRUE(sound->musicLoops());
}

TEST_F(TaviAudioTest, TheMainThemeLeavesAGameThemePlaying) {
    TaviAudio::playGameTheme(2);
    EXPECT_EQ(sound->musicPath(), "sfx/gameplay2.ogg");
    TaviAudio::playMainTheme();
    EXPECT_EQ(sound->musicPath(), "sfx/gameplay2.ogg");
    // One play event for two calls: the title theme request was ignored, rather than restarting
    // the same music.
    EXPECT_EQ(played(Kind::PlayMusic).size(), 1u);
}

TEST_F(TaviAudioTest, GameThemeReplacesTheTitleThemeUnlessMusicIsOff) {
    TaviAudio::playMainTheme();
    TaviAudio::setMusicEnabled(false);
    TaviAudio::playGameTheme(2);
    EXPECT_EQ(sound->musicPath(), "sfx/theme.ogg");
    TaviAudio::setMusicEnabled(true);
    TaviAudio::playGameTheme(2);
    EXPECT_EQ(sound->musicPath(), "sfx/gameplay2.ogg");
    // Counted over the whole test: toggling the switch, the ignored request and the real
    // replacement together cause exactly one stop.
    EXPECT_EQ(played(Kind::StopMusic).size(), 1u);
}

TEST_F(TaviAudioTest, EffectsResolveToTheRootOrTheVoiceFolderOfTheLanguage) {
    addSound("sfx/touch.ogg");
    addSound("sfx/voices_id/bye.ogg");
    addSound("sfx/voices_en/bye.ogg");
    struct Case {
        std::string name;
        int language;
        std::string expected;
    } cases[] = {
        {"sfx/touch", 0, "sfx/touch.ogg"},
        {"sfx/bye", 0, "sfx/voices_id/bye.ogg"},
        {"sfx/bye", 1, "sfx/voices_en/bye.ogg"},
    };
    for (const auto& c : cases) {
        GlobalVar::language = c.language;
        // Earlier cases leave their events behind, and the check below expects exactly one.
        sound->clearEvents();
        unsigned int id = TaviAudio::playEffect(c.name);
        EXPECT_NE(id, static_cast<unsigned int>(-1)) << c.name;
        ASSERT_EQ(played(Kind::PlayEffect).size(), 1u);
        EXPECT_EQ(played(Kind::PlayEffect)[0], c.expected);
    }
    // Language 2 has no folder: the slash stays.
    GlobalVar::language = 2;
    EXPECT_EQ(TaviAudio::getNewPath("sfx/halo.ogg"), "/halo.ogg");
    EXPECT_EQ(TaviAudio::playEffect("sfx/bye"), static_cast<unsigned int>(-1));
}

TEST_F(TaviAudioTest, AMissingFileIsLoggedEvenWithEffectsOff) {
    lk::LogCapture log;
    TaviAudio::setEffectEnabled(false);
    EXPECT_EQ(TaviAudio::playEffect("sfx/none"), static_cast<unsigned int>(-1));
    EXPECT_TRUE(log.contains("path/format SALAH!"));
    addSound("sfx/touch.ogg");
    log.clear();
    // The file now exists, so this is the quiet refusal by the switch; the call above failed on
    // the missing file first and logged it.
    EXPECT_EQ(TaviAudio::playEffect("sfx/touch"), static_cast<unsigned int>(-1));
    EXPECT_FALSE(log.contains("SALAH"));
    EXPECT_TRUE(played(Kind::PlayEffect).empty());
}

TEST_F(TaviAudioTest, RawPathsAndAutoLanguageOffSkipTheFileTest) {
    TaviAudio::setEffectEnabled(false);
    // The last argument marks the path as raw: the ending is still added, but the file need not
    // exist and even the effects switch is passed over.
    TaviAudio::playEffect("sfx/anything", 1.0f, false, true);
    EXPECT_EQ(played(Kind::PlayEffect), std::vector<std::string>{"sfx/anything.ogg"});
    TaviAudio::setEffectEnabled(true);
    TaviAudio::setAutoLanguage(false);
    // With the language lookup off, a path counts as existing without a look at the disk, so the
    // effect below is played although no such file was written.
    EXPECT_EQ(TaviAudio::isSFXExist("sfx/missing.ogg"), 1);
    TaviAudio::playEffect("sfx/missing");
    EXPECT_EQ(played(Kind::PlayEffect).back(), "sfx/missing.ogg");
    TaviAudio::setAutoLanguage(true);
}

TEST_F(TaviAudioTest, FadeStepsEvery60MillisecondsForItsCount) {
    struct Case {
        // Steps are the duration divided by 0.06, rounded down and held between 1 and 500: 1.0 /
        // 0.06 = 16.7 gives 16, while 0.05, a negative duration and NaN all give 1.
        float duration;
        int steps;
    } cases[] = {{0.6f, 10}, {1.0f, 16},         {3.0f, 50},  {0.05f, 1},
                 {-2.0f, 1}, {std::nanf(""), 1}, {1e30f, 500}};
    for (const auto& c : cases) {
        auto scene = lk::scene::Scene::create();
        auto layer = lk::scene::Layer::create();
        scene->addChild(layer);
        lk::director::Director::instance().runWithScene(scene.get());
        sound->setBackgroundMusicVolume(1.0f);
        sound->clearEvents();
        TaviAudio::setVolume(layer.get(), c.duration, 0.0f);
        EXPECT_EQ(TaviAudio::totalUpdate, c.steps);
        // Stops 10 ms before the last step is due. For 16 steps that is 0.95 s, by which time 15
        // volume changes have happened.
        step(0.06f * c.steps - 0.01f);
        EXPECT_EQ(sound->eventsOf(Kind::MusicVolume).size(), static_cast<size_t>(c.steps - 1));
        // Far longer than one step needs, so a fade that ran on past its count would show up as
        // extra events.
        step(1.0f);
        auto volumes = sound->eventsOf(Kind::MusicVolume);
        ASSERT_EQ(volumes.size(), static_cast<size_t>(c.steps)) << c.duration;
        // The volume falls in equal parts from 1 to 0: with 10 steps the first event is 0.9 and
        // the last 0.
        EXPECT_NEAR(volumes.front().value, 1.0f - 1.0f / c.steps, 1e-4f);
        EXPECT_NEAR(volumes.back().value, 0.0f, 1e-4f);
    }
}

}  // namespace
