// Launch on screens of three shapes, and the background and foreground
// hooks with the host's own pause and resume callbacks.
#include "app/game_application.h"

#include <gtest/gtest.h>

#include "app/creative_wrapper_listener.h"
#include "engine/director/director.h"
#include "engine/net/http_client.h"
#include "engine/net/recording_http_client.h"
#include "scenes/start/scene_splash.h"
#include "services/global_var.h"
#include "services/tavi_audio.h"
#include "tests/support/game_fixture.h"

using lk::director::Director;
using lk::director::ResolutionPolicy;
using Kind = lk::sound::SoundEvent::Kind;

namespace {

// Each test runs with a recording HTTP client in place and with at most one application behind the
// global create and destroy calls. Sound requests are read back from the event list the base
// fixture holds in `sound`.
class GameApplicationTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        lk::net::setHttpClient(std::make_unique<lk::net::RecordingHttpClient>());
    }
    void TearDown() override {
        // Teardown runs in the reverse order of SetUp: the application goes first, while the HTTP
        // client and the base fixture's services are still in place.
        lukira_destroy_application();
        lk::net::setHttpClient(nullptr);
        GameFixture::TearDown();
    }
    // The frame size has to be set before applicationDidFinishLaunching, because the launch picks
    // the resolution policy and design area from it. The caller does not own the returned pointer;
    // TearDown ends the application.
    GameApplication* launch(float frameWidth, float frameHeight) {
        Director::instance().setFrameSize(frameWidth, frameHeight);
        GameApplication* app = lukira_create_application(nullptr);
        EXPECT_TRUE(app->applicationDidFinishLaunching());
        return app;
    }
    size_t count(Kind kind) const { return sound->eventsOf(kind).size(); }
};

TEST_F(GameApplicationTest, LaunchFitsTheDesignAreaToTheScreenShape) {
    struct Case {
        const char* shape;
        float frameWidth, frameHeight;
        ResolutionPolicy policy;
        lk::Size winSize;
        lk::Vec2 relativeSize;
    };
    // With FixedHeight the frame is scaled to 768 units high: 1280x1024 has the factor 768/1024 =
    // 0.75, so it is 1280 * 0.75 = 960 wide, and relativeSize.x is (960 - 1024) / 2 = -32. ShowAll
    // keeps the full 1024x768 whatever the frame, so its offset is zero.
    const Case cases[] = {
        {"4:3", 1024, 768, ResolutionPolicy::FixedHeight, {1024, 768}, {0, 0}},
        {"16:9", 1920, 1080, ResolutionPolicy::ShowAll, {1024, 768}, {0, 0}},
        {"5:4", 1280, 1024, ResolutionPolicy::FixedHeight, {960, 768}, {-32, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        launch(c.frameWidth, c.frameHeight);
        Director& director = Director::instance();
        EXPECT_EQ(director.getResolutionPolicy(), c.policy);
        EXPECT_NEAR(GlobalVar::winSize.width, c.winSize.width, 0.01f);
        EXPECT_NEAR(GlobalVar::winSize.height, c.winSize.height, 0.01f);
        // The x offset comes out of a scaling and gets a tolerance; y is compared exactly, since
        // the height is 768 in all three cases.
        EXPECT_NEAR(GlobalVar::relativeSize.x, c.relativeSize.x, 0.01f);
        EXPECT_EQ(GlobalVar::relativeSize.y, c.relativeSize.y);
        EXPECT_FLOAT_EQ(director.getAnimationInterval(), 1.0f / 60.0f);
        EXPECT_FALSE(director.isStatsDisplay());
        EXPECT_EQ(sound->maxEffects(), 12);
        auto* scene = director.getRunningScene();
        ASSERT_NE(scene, nullptr);
        ASSERT_FALSE(scene->getChildren().empty());
        // The running scene is a plain holder and the splash is its first child, hence the cast on
        // front(); the two fatal checks before it keep that call valid.
        EXPECT_NE(dynamic_cast<SceneSplash*>(scene->getChildren().front().get()), nullptr);
        // Clears the running scene, so the next shape is judged by the scene its own launch
        // starts.
        director.reset();
    }
}

TEST_F(GameApplicationTest, ContextAsksForAnEightBitStencil) {
    GameApplication* app = lukira_create_application(nullptr);
    auto attributes = app->initContextAttributes();
    // Only the sum of the colour bits is fixed, so the split between the channels may change
    // without breaking this test.
    EXPECT_EQ(attributes.redBits + attributes.greenBits + attributes.blueBits + attributes.alphaBits, 32);
    EXPECT_EQ(attributes.depthBits, 24);
    EXPECT_EQ(attributes.stencilBits, 8);
}

TEST_F(GameApplicationTest, SecondCreationReplacesTheFirst) {
    GameApplication* first = lukira_create_application(nullptr);
    // Set on the first object only, to show that the flag does not carry over to its successor.
    first->musicWasPlaying = true;
    GameApplication* second = lukira_create_application(nullptr);
    EXPECT_EQ(GameApplication::instance(), second);
    EXPECT_FALSE(second->musicWasPlaying);
}

TEST_F(GameApplicationTest, MusicPlayingAtBackgroundResumesEveryLaterForeground) {
    GameApplication* app = launch(1024, 768);
    TaviAudio::playMainTheme();
    ASSERT_TRUE(TaviAudio::isBackgroundMusicPlaying());

    app->applicationDidEnterBackground();
    EXPECT_FALSE(Director::instance().isAnimating());
    EXPECT_TRUE(app->musicWasPlaying);
    EXPECT_EQ(count(Kind::PauseMusic), 1u);
    EXPECT_EQ(count(Kind::PauseAllEffects), 1u);
    app->applicationWillEnterForeground();
    EXPECT_TRUE(Director::instance().isAnimating());
    EXPECT_TRUE(TaviAudio::isBackgroundMusicPlaying());
    EXPECT_EQ(count(Kind::ResumeAllEffects), 1u);

    // Music stopped since: the flag stays set, so the resume is still asked for.
    TaviAudio::stopBackgroundMusic();
    // No music plays at this point, so the second trip to the background asks for no pause and the
    // count stays at 1.
    app->applicationDidEnterBackground();
    EXPECT_EQ(count(Kind::PauseMusic), 1u);
    app->applicationWillEnterForeground();
    // One resume for each of the two foregrounds, the second with nothing left to resume.
    EXPECT_EQ(count(Kind::ResumeMusic), 2u);
}

TEST_F(GameApplicationTest, NoResumeWhenMusicNeverPlayed) {
    GameApplication* app = launch(1024, 768);
    app->applicationDidEnterBackground();
    app->applicationWillEnterForeground();
    EXPECT_FALSE(app->musicWasPlaying);
    EXPECT_EQ(count(Kind::PauseMusic), 0u);
    EXPECT_EQ(count(Kind::ResumeMusic), 0u);
    // Effects are resumed without any condition; only the music depends on the flag.
    EXPECT_EQ(count(Kind::ResumeAllEffects), 1u);
}

TEST_F(GameApplicationTest, HostPauseLeavesTheFlagAndHostResumeAlwaysResumesMusic) {
    GameApplication* app = launch(1024, 768);
    TaviAudio::playMainTheme();
    CreativeWrapperListener::onAppPaused();
    EXPECT_FALSE(Director::instance().isAnimating());
    EXPECT_TRUE(sound->isMusicPaused());
    // The host's pause stops the music without recording that it played, so the resume below
    // cannot be relying on musicWasPlaying.
    EXPECT_FALSE(app->musicWasPlaying);
    CreativeWrapperListener::onAppResumed();
    EXPECT_TRUE(Director::instance().isAnimating());
    EXPECT_TRUE(TaviAudio::isBackgroundMusicPlaying());

    // With nothing paused the resume is asked for all the same.
    TaviAudio::stopBackgroundMusic();
    CreativeWrapperListener::onAppResumed();
    EXPECT_EQ(count(Kind::ResumeMusic), 2u);
    EXPECT_EQ(count(Kind::ResumeAllEffects), 2u);
}

}  // namespace
