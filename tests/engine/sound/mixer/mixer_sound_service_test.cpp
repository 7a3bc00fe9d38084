/*
 * Plays generated sounds through the real mixer and checks the rules callers rely on: effect ids,
 * the effect limit, music state, volumes, unloading and shutdown. The sound files are made once
 * for the suite, while each test opens its own mixer, so limits and ids do not leak between tests.
 * Playback runs in real time, so the ends of sounds are awaited by polling. The last tests cover
 * the choice of service when no device or no backend is available.
 */
#include "engine/sound/mixer/mixer_sound_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/base/log.h"
#include "engine/sound/recording_sound_service.h"
#include "engine/storage/file_utils.h"
#include "tests/engine/storage/temp_dir.h"

using namespace lk::sound;
using namespace std::chrono_literals;
using lk::storage::FileUtils;

namespace {

// Small Ogg Vorbis files made at test time, found through the search paths.
class Mixer : public ::testing::Test {
protected:
    // Runs once for all tests of the suite, since starting an external program for each test would
    // be slow.
    static void SetUpTestSuite() {
        folder_ = new lk::testing::TempDir;
        for (auto [name, seconds] : {std::pair{"sfx/short.ogg", "0.05"}, {"sfx/long.ogg", "3"}}) {
            // Writing an empty file first makes sure the sfx folder is there when sox opens its
            // output, which then replaces the empty file.
            folder_->write(name, "");
            std::string command = "sox -n -r 22050 -c 1 '" + folder_->file(name) + "' synth " + seconds +
                                  " sine 440 2>/dev/null";
            // Once one command fails, the && skips the later ones and the flag stays false, so
            // every test of the suite is skipped rather than failed.
            available_ = available_ && std::system(command.c_str()) == 0;
        }
        folder_->write("sfx/broken.ogg", "this is not an ogg stream at all");
    }
    static void TearDownTestSuite() { delete folder_; }

    void SetUp() override {
        // A skip here also leaves out the test body, but TearDown still runs and clears the search
        // paths.
        if (!available_) GTEST_SKIP() << "sox could not make the test sounds";
        FileUtils::instance().setSearchPaths({folder_->path()});
        mixer = MixerSoundService::open();
        ASSERT_TRUE(mixer) << "SDL_AUDIODRIVER=dummy must open";
    }
    void TearDown() override { FileUtils::instance().setSearchPaths({}); }

    static inline lk::testing::TempDir* folder_ = nullptr;
    static inline bool available_ = true;
    std::unique_ptr<MixerSoundService> mixer;
};

// Polls every 10 ms, up to 300 times, so it gives up after about 3 s but returns as soon as the
// condition holds. The condition is asked once more for the result, so it must be repeatable and
// stay true once met.
template <typename Done>
bool waitFor(Done done) {
    for (int i = 0; i < 300 && !done(); ++i) std::this_thread::sleep_for(10ms);
    return done();
}

}  // namespace

TEST_F(Mixer, MissingOrUndecodableFilesPlayNothing) {
    for (const char* path : {"sfx/missing.ogg", "sfx/broken.ogg", "", "/no/such/file.ogg"}) {
        lk::LogCapture log;
        EXPECT_EQ(mixer->playEffect(path), kNoEffect) << path;
        mixer->preloadEffect(path);
        mixer->playBackgroundMusic(path, true);
        EXPECT_FALSE(mixer->isBackgroundMusicPlaying()) << path;
        // Three calls share this capture, so the check asks for at least one line from them
        // together, not one from each.
        EXPECT_FALSE(log.lines().empty()) << path;
    }
}

TEST_F(Mixer, EffectIdsAreUniqueAndDieWithTheirEffect) {
    int first = mixer->playEffect("sfx/long.ogg", true);
    int second = mixer->playEffect("sfx/long.ogg", false, 1.0f, -1.0f, 0.5f);
    int shortOne = mixer->playEffect("sfx/short.ogg");
    ASSERT_GT(first, 0);
    // Ids must grow, not merely differ; the checks on stale ids below depend on a number never
    // coming back.
    EXPECT_GT(second, first);
    EXPECT_GT(shortOne, second);
    EXPECT_TRUE(mixer->isEffectActive(first));

    mixer->stopEffect(first);
    EXPECT_FALSE(mixer->isEffectActive(first));
    // This effect lasts 0.05 s and does not loop, so its id must die without a stop call.
    EXPECT_TRUE(waitFor([&] { return !mixer->isEffectActive(shortOne); }));
    // A new effect may take a freed channel, never an old id.
    int third = mixer->playEffect("sfx/long.ogg");
    EXPECT_GT(third, shortOne);
    mixer->pauseEffect(first);  // stale ids do nothing
    mixer->resumeEffect(shortOne);
    EXPECT_FALSE(mixer->isEffectActive(first));
    EXPECT_TRUE(mixer->isEffectActive(third));

    mixer->pauseEffect(third);
    EXPECT_TRUE(mixer->isEffectActive(third));  // paused still counts
    mixer->stopAllEffects();
    EXPECT_FALSE(mixer->isEffectActive(second));
    EXPECT_FALSE(mixer->isEffectActive(third));
}

TEST_F(Mixer, TheEffectLimitIsHonoured) {
    mixer->setMaxEffects(2);
    int a = mixer->playEffect("sfx/long.ogg", true);
    int b = mixer->playEffect("sfx/long.ogg", true);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    // Both places are taken by looping effects, which cannot end by themselves and free one during
    // the test.
    EXPECT_EQ(mixer->playEffect("sfx/long.ogg", true), kNoEffect);
    mixer->pauseEffect(a);
    EXPECT_EQ(mixer->playEffect("sfx/long.ogg", true), kNoEffect);  // a paused effect holds its place
    mixer->stopEffect(a);
    EXPECT_GT(mixer->playEffect("sfx/long.ogg", true), b);

    mixer->setMaxEffects(1);  // shrinking stops what no longer fits
    int active = 0;
    // Adds 1 for each id still active from a to b + 1; that range takes in the latest effect when
    // it got the number right after b. Which effect survives is left open.
    for (int id = a; id <= b + 1; ++id) active += mixer->isEffectActive(id);
    EXPECT_LE(active, 1);
}

TEST_F(Mixer, PausedMusicDoesNotCountAsPlaying) {
    mixer->playBackgroundMusic("sfx/long.ogg", true);
    EXPECT_TRUE(mixer->isBackgroundMusicPlaying());
    mixer->pauseBackgroundMusic();
    EXPECT_FALSE(mixer->isBackgroundMusicPlaying());
    mixer->resumeBackgroundMusic();
    EXPECT_TRUE(mixer->isBackgroundMusicPlaying());
    mixer->stopBackgroundMusic();
    EXPECT_FALSE(mixer->isBackgroundMusicPlaying());
    mixer->playBackgroundMusic("sfx/long.ogg", true);  // kept music plays again
    EXPECT_TRUE(mixer->isBackgroundMusicPlaying());

    mixer->playBackgroundMusic("sfx/short.ogg", false);  // replaces, plays once
    // The music before this was looping, so the wait can succeed only if the short file really
    // replaced it.
    EXPECT_TRUE(waitFor([&] { return !mixer->isBackgroundMusicPlaying(); }));
}

TEST_F(Mixer, VolumesReadBackAsSetAndAreClamped) {
    // Values outside 0 to 1 are pulled to the nearer end. Reading 0.1 back as 0.1 also means the
    // getter cannot report a level rounded to coarse integer steps.
    struct Case {
        float set, read;
    } cases[] = {{0.5f, 0.5f}, {0.1f, 0.1f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        mixer->setBackgroundMusicVolume(c.set);
        mixer->setEffectsVolume(c.set);
        EXPECT_FLOAT_EQ(mixer->getBackgroundMusicVolume(), c.read) << c.set;
        EXPECT_FLOAT_EQ(mixer->getEffectsVolume(), c.read) << c.set;
    }
}

TEST_F(Mixer, UnloadStopsTheEffectsOfThatFileAndShutdownSilencesEverything) {
    mixer->preloadEffect("sfx/long.ogg");
    int looping = mixer->playEffect("sfx/long.ogg", true);
    // Looping keeps this 0.05 s sound alive, so the check after the unload cannot fail just
    // because it ran out.
    int other = mixer->playEffect("sfx/short.ogg", true);
    mixer->unloadEffect("sfx/long.ogg");
    EXPECT_FALSE(mixer->isEffectActive(looping));
    EXPECT_TRUE(mixer->isEffectActive(other));
    EXPECT_GT(mixer->playEffect("sfx/long.ogg"), other);  // loads again on demand

    mixer->playBackgroundMusic("sfx/long.ogg", true);
    mixer->shutdown();
    EXPECT_FALSE(mixer->isBackgroundMusicPlaying());
    EXPECT_FALSE(mixer->isEffectActive(other));
    // After shutdown a play request is refused with the usual no-effect id, even for a file that
    // played before.
    EXPECT_EQ(mixer->playEffect("sfx/short.ogg"), kNoEffect);
}

TEST(SoundFallback, WithoutAnAudioDeviceTheRecordingServiceTakesOverWithALogLine) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    std::string saved = previous ? previous : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    lk::LogCapture log;
    setDefaultServiceMaker([] { return MixerSoundService::open(); });
    auto service = createDefaultService();
    setDefaultServiceMaker(nullptr);
    // A variable that was unset before is unset again rather than left empty, since SDL in later
    // tests reads the same environment.
    previous ? ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1) : ::unsetenv("SDL_AUDIODRIVER");
    // The cast gives null for a null service too, so this also proves that some service was
    // returned.
    EXPECT_NE(dynamic_cast<RecordingSoundService*>(service.get()), nullptr);
    EXPECT_TRUE(log.contains("no audio"));
}

TEST(SoundFallback, WithoutABackendTheRecordingServiceTakesOverWithALogLine) {
    setDefaultServiceMaker(nullptr);
    lk::LogCapture log;
    auto service = createDefaultService();
    EXPECT_NE(dynamic_cast<RecordingSoundService*>(service.get()), nullptr);
    EXPECT_TRUE(log.contains("no sound backend"));
}
