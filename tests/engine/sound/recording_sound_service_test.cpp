/*
 * Exercises the sound service that plays nothing and instead keeps a list of events. One test
 * reads that list back after a series of calls, the other checks that ids, limits, pausing, volume
 * and shutdown follow the mixer's rules, so game code can be tested against it without audio.
 */
#include "engine/sound/recording_sound_service.h"

#include <gtest/gtest.h>

using namespace lk::sound;
using Kind = SoundEvent::Kind;

TEST(RecordingSound, RecordsWhatPlayedInOrderWithIds) {
    RecordingSoundService sound;
    sound.playBackgroundMusic("sfx/theme.ogg", true);
    int touch = sound.playEffect("sfx/touch.ogg");
    sound.markMissing("sfx/none.ogg");
    int missing = sound.playEffect("sfx/none.ogg");
    int loop = sound.playEffect("sfx/rub.ogg", true, 1.0f, 0.0f, 0.5f);
    sound.stopEffect(touch);

    EXPECT_EQ(sound.musicPath(), "sfx/theme.ogg");
    EXPECT_TRUE(sound.musicLoops());
    EXPECT_EQ(missing, kNoEffect);
    // The missing file is left out here but still has its PlayEffect event below: two effects
    // played, three requests recorded.
    EXPECT_EQ(sound.playedEffects(), (std::vector<std::string>{"sfx/touch.ogg", "sfx/rub.ogg"}));
    std::vector<Kind> kinds;
    for (const auto& e : sound.events()) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::PlayMusic, Kind::PlayEffect, Kind::PlayEffect, Kind::PlayEffect,
                                        Kind::StopEffect}));
    auto plays = sound.eventsOf(Kind::PlayEffect);
    // Index 2 is the looping effect, because the refused request holds index 1. Its value field
    // carries the last argument of the call, 0.5.
    EXPECT_EQ(plays[2].id, loop);
    EXPECT_TRUE(plays[2].loop);
    EXPECT_FLOAT_EQ(plays[2].value, 0.5f);
    EXPECT_EQ(sound.eventsOf(Kind::StopEffect)[0].id, touch);
    EXPECT_FALSE(sound.isEffectActive(touch));
    EXPECT_TRUE(sound.isEffectActive(loop));
}

TEST(RecordingSound, KeepsTheStateRulesOfTheRealService) {
    RecordingSoundService sound;
    sound.playBackgroundMusic("sfx/gameplay2.ogg", true);
    sound.pauseBackgroundMusic();
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    sound.resumeBackgroundMusic();
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());

    sound.setMaxEffects(2);
    int a = sound.playEffect("a.ogg");
    int b = sound.playEffect("b.ogg");
    EXPECT_EQ(sound.playEffect("c.ogg"), kNoEffect);
    // No time passes in this service, so a natural end has to be announced by hand; it frees the
    // place that c.ogg was refused a moment ago.
    sound.finishEffect(a);
    int c = sound.playEffect("c.ogg");
    EXPECT_GT(c, b);
    sound.unloadEffect("b.ogg");
    EXPECT_FALSE(sound.isEffectActive(b));
    sound.setBackgroundMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(sound.getBackgroundMusicVolume(), 1.0f);
    sound.shutdown();
    EXPECT_EQ(sound.playEffect("a.ogg"), kNoEffect);
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
}
