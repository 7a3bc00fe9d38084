/*
 * Checks the action that starts a sound effect, and the function of the same purpose, against a
 * recording sound service. The action runs on a node while the scheduler is ticked by hand, so a
 * test can name the exact frame in which the sound starts. The node has to be entered before it
 * can run actions, and it leaves the scene before the fixture is taken down.
 */
#include "services/play_effect.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "engine/sound/recording_sound_service.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/memory_key_value_store.h"
#include "services/tavi_audio.h"
#include "services/tavi_res.h"
#include "services/tavi_user_data.h"
#include "tests/support/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using lk::sound::SoundEvent;

class PlayEffectAction : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        useOwnResources();
        // The one effect file on disk; the other effect used here has none and plays because its
        // path is raw.
        writeResource("sfx/touch.ogg", "");
        node = lk::scene::Node::create();
        node->onEnter();
    }
    void TearDown() override {
        node->onExit();
        GameFixture::TearDown();
    }

    // Steps frames of 1/60 s; returns the frame (1-based) of the first effect, or 0.
    int framesUntilSound(int frames) {
        for (int frame = 1; frame <= frames; ++frame) {
            lk::scene::Scheduler::instance().tick(1.0f / 60.0f);
            if (!sound->eventsOf(SoundEvent::Kind::PlayEffect).empty()) return frame;
        }
        return 0;
    }

    lk::RefPtr<lk::scene::Node> node;
};

// The action takes no time of its own and has no opposite, so its reverse is the same sound again.
// Name, loop and raw path must survive both the copy and the reverse.
TEST_F(PlayEffectAction, AfterAHalfSecondDelayTheOriginalItsCopyAndItsReverseStartTheSameSound) {
    struct Case {
        const char* name;
        bool loop, rawPath;
        const char* path;
    };
    const Case cases[] = {
        {"sfx/touch", true, false, "sfx/touch.ogg"},
        {"sfx/anywhere", false, true, "sfx/anywhere.ogg"},  // raw: no file test
    };
    for (const Case& c : cases) {
        auto original = PlayEffect::create(c.name, c.loop, c.rawPath);
        const lk::RefPtr<lk::actions::Action> forms[] = {original, original->clone(), original->reverse()};
        for (const auto& form : forms) {
            SCOPED_TRACE(c.name);
            sound->clearEvents();
            // The sequence gets a copy, so the form under test is never run itself and can still
            // serve as a source for others.
            auto sequence = lk::actions::Sequence::create(
                lk::actions::DelayTime::create(0.5f),
                lk::actions::downcast<lk::actions::FiniteTimeAction>(form->clone()));
            node->runAction(sequence);
            // Half a second at 60 frames a second is 30 frames, so the sound starts in the very
            // frame in which the delay ends. The limit of 40 leaves room to see a late start.
            EXPECT_EQ(framesUntilSound(40), 30);
            auto played = sound->eventsOf(SoundEvent::Kind::PlayEffect);
            ASSERT_EQ(played.size(), 1u);
            EXPECT_EQ(played[0].path, c.path);
            EXPECT_EQ(played[0].loop, c.loop);
            EXPECT_FLOAT_EQ(played[0].value, 1.0f);
            EXPECT_TRUE(sequence->isDone());
        }
    }
}

// With effects off the action must still finish, or a sequence holding it would never go on.
TEST_F(PlayEffectAction, WithEffectsOffItCompletesSilently) {
    TaviAudio::setEffectEnabled(false);
    auto action = PlayEffect::create("sfx/touch", false, false);
    node->runAction(action);
    EXPECT_EQ(framesUntilSound(2), 0);
    EXPECT_TRUE(action->isDone());
    // The function's answer for "nothing played" is -1 turned into an unsigned number, the largest
    // one, and not 0.
    EXPECT_EQ(playEffect("sfx/touch", false, false), static_cast<unsigned int>(-1));
}

TEST_F(PlayEffectAction, TheFreeFunctionReturnsTheSoundId) {
    unsigned int id = playEffect("sfx/touch", false, false);
    auto played = sound->eventsOf(SoundEvent::Kind::PlayEffect);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(id, static_cast<unsigned int>(played[0].id));
}

}  // namespace
