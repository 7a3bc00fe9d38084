// The host's callbacks from a thread of the host's own while the frame loop
// runs on another, as on Android (UI thread and GL thread). Built and run
// under ThreadSanitizer by `make test-thread`: a callback that touched the
// director, sound or message box outside the frame lock is reported there.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "app/creative_wrapper_listener.h"
#include "engine/actions/repeat_forever.h"
#include "engine/actions/rotate_by.h"
#include "engine/director/director.h"
#include "engine/platform/frame.h"
#include "engine/scene/scene.h"
#include "engine/sound/sound_service.h"
#include "engine/ui/message_box.h"
#include "engine/ui/recording_message_box.h"
#include "services/tavi_audio.h"
#include "tests/support/game_fixture.h"

namespace {

using lk::director::Director;

class HostCallbacksFromAnotherThread : public GameFixture {};

TEST_F(HostCallbacksFromAnotherThread, ActBetweenFramesAndWhileTheLoopIsStopped) {
    auto box = std::make_unique<lk::ui::RecordingMessageBox>();
    lk::ui::RecordingMessageBox* shown = box.get();
    lk::ui::setMessageBox(std::move(box));
    // A scene that animates, plays effects and music every frame, as a
    // screen does.
    auto scene = lk::scene::Scene::create();
    scene->runAction(lk::actions::RepeatForever::create(lk::actions::RotateBy::create(1.0f, 90.0f)));
    scene->schedule([](float) { lk::sound::service().playEffect("sfx/touch.ogg"); }, 0.0f, "effects");
    Director::instance().runWithScene(scene.get());
    lk::sound::service().playBackgroundMusic("sfx/gameplay.ogg", true);

    constexpr int kRounds = 200;
    std::atomic<bool> hostDone{false};
    std::thread frames([&] {
        lk::platform::Frame frame;
        while (!hostDone.load()) frame.runWhileAnimating(1.0f / 60.0f);
        frame.run(1.0f / 60.0f);
    });
    std::thread host([&] {
        for (int k = 0; k < kRounds; ++k) {
            CreativeWrapperListener::onAppPaused();
            CreativeWrapperListener::onCopyFileToSDSuccess("Foto tersimpan \xE2\x80\x94 " +
                                                           std::to_string(k));
            CreativeWrapperListener::onAppResumed();
        }
        hostDone.store(true);
    });
    host.join();
    frames.join();

    EXPECT_TRUE(Director::instance().isAnimating());
    EXPECT_TRUE(TaviAudio::isBackgroundMusicPlaying());
    ASSERT_EQ(shown->shown().size(), static_cast<size_t>(kRounds));
    EXPECT_EQ(shown->shown().back().message, "Foto tersimpan \xE2\x80\x94 199");
    lk::ui::setMessageBox(nullptr);
}

}  // namespace
