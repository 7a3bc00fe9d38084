/*
 * Tests the gate that opens only when three colours are tapped in the order its words ask for. The
 * question is random, so tests that need a known one use showGate(), which seeds the shared
 * generator to make the gate draw it, waits for the entry and clears the sounds. A right tap
 * advances the progress; a wrong one sets freeze for about 1.75 s, during which the words turn
 * red, fade and come back as a new question. The timed tests step to just before and just after
 * those moments, so a change to the gate's timing has to be followed here.
 */
#include "scenes/parents/scene_persetujuan.h"

#include <array>
#include <set>

#include "engine/base/random.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/sprite.h"
#include "scenes/custom_var.h"
#include "scenes/parents/scene_khusus_ortu.h"
#include "scenes/parents/scene_settings.h"
#include "services/global_var.h"
#include "tests/scenes/parents/scene_persetujuan_probe.h"
#include "tests/scenes/parents_fixture.h"

using Kind = lk::sound::SoundEvent::Kind;
using Question = std::array<int, ScenePersetujuan::kQuestionLength>;

namespace {

constexpr const char* kTouch = "sfx/touch.ogg";
// Every colour button has grown in by then.
constexpr float kOpened = 1.8f;
// The three must differ: the draw never repeats a colour, so seedFor() would find no seed for a
// question with a repeat.
const Question kBlueRedGreen = {ScenePersetujuan::kBiru, ScenePersetujuan::kMerah, ScenePersetujuan::kHijau};

// A seed of the shared generator under which the gate's first question is
// `wanted` (found by drawing as the gate draws).
unsigned seedFor(const Question& wanted) {
    for (unsigned seed = 1; seed < 100000; ++seed) {
        // Seeding anew for each candidate starts its sequence from the beginning, as it will be
        // when the gate draws.
        lk::setRandomSeed(seed);
        Question q;
        q[0] = GlobalVar::getRandom(0, 4);
        // Repeats are thrown away but still use up a number: the draws 4, 4, 0, 0, 2 give the
        // question 4, 0, 2. The loops must therefore match the gate's draw for draw, or the seed
        // found here gives another question there.
        do q[1] = GlobalVar::getRandom(0, 4);
        while (q[1] == q[0]);
        do q[2] = GlobalVar::getRandom(0, 4);
        while (q[2] == q[0] || q[2] == q[1]);
        if (q == wanted) return seed;
    }
    // This records the failure without ending the test, so a usable seed still has to be returned.
    ADD_FAILURE() << "no seed gives the question";
    return 1;
}

}  // namespace

class ScenePersetujuanTest : public ParentsFixture {
protected:
    ScenePersetujuanProbe showGate(const Question& question) {
        // 2 is the value the menu's settings button sets, and it makes the gate lead to the about
        // page.
        CustomVar::persetujuanPath = 2;
        // The search leaves the generator part way through a sequence, so the seed is set again
        // right before the screen is built. Any other draw in between would shift the question,
        // which the check below would show.
        lk::setRandomSeed(seedFor(question));
        ScenePersetujuanProbe gate(show<ScenePersetujuan>());
        EXPECT_EQ(gate.question(), question);
        step(kOpened);
        sound->clearEvents();
        return gate;
    }
    void tapColour(ScenePersetujuanProbe gate, int colour) { tapNode(gate.colourButton(colour)); }
};

TEST_F(ScenePersetujuanTest, QuestionsNeverRepeatAColour) {
    ScenePersetujuanProbe gate(show<ScenePersetujuan>());
    for (int round = 0; round < 300; ++round) {
        const Question& q = gate.question();
        std::set<int> colours(q.begin(), q.end());
        // A set keeps one of each value, so a question such as 4, 0, 4 would give a size of 2.
        ASSERT_EQ(colours.size(), 3u) << "round " << round;
        for (int c : q) ASSERT_TRUE(c >= 0 && c < ScenePersetujuan::kColourCount);
        gate.newQuestion();
    }
}

TEST_F(ScenePersetujuanTest, ButtonsGrowInOneAfterAnother) {
    ScenePersetujuanProbe gate(show<ScenePersetujuan>());
    EXPECT_EQ(gate.colourButton(0)->getPosition(), lk::Vec2(223, 260));
    EXPECT_EQ(gate.colourButton(4)->getPosition(), lk::Vec2(801, 260));
    for (int k = 0; k < ScenePersetujuan::kColourCount; ++k) EXPECT_EQ(gate.colourButton(k)->getScale(), 0);
    step(0.9f);  // red has grown in, yellow and green are growing, purple and blue wait
    EXPECT_NEAR(gate.colourButton(0)->getScale(), 1.0f, 1e-4);
    EXPECT_GT(gate.colourButton(1)->getScale(), gate.colourButton(2)->getScale());
    EXPECT_GT(gate.colourButton(2)->getScale(), 0.0f);
    EXPECT_EQ(gate.colourButton(3)->getScale(), 0.0f);
    EXPECT_EQ(gate.colourButton(4)->getScale(), 0.0f);
    step(0.9f);
    // The words come to rest at 0.85, not at full size like the buttons.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(gate.wordSprite(i)->getScale(), 0.85f, 1e-4);
    EXPECT_NEAR(gate.colourButton(4)->getScale(), 1.0f, 1e-4);
}

TEST_F(ScenePersetujuanTest, RightColoursInOrderOpenTheAboutPage) {
    ScenePersetujuanProbe gate = showGate(kBlueRedGreen);
    tapColour(gate, ScenePersetujuan::kBiru);
    tapColour(gate, ScenePersetujuan::kMerah);
    // Progress counts the right taps so far, and a right tap does not freeze the gate.
    EXPECT_EQ(gate.progress(), 2);
    EXPECT_FALSE(gate.freeze());
    tapColour(gate, ScenePersetujuan::kHijau);
    EXPECT_EQ(countOf(kTouch), 3u);
    EXPECT_EQ(sound->events().back().kind, Kind::PlayEffect) << "the third tap is heard over the fade";
    step(0.02f);
    EXPECT_NE(screen<SceneSettings>(), nullptr);
}

TEST_F(ScenePersetujuanTest, WrongTapTurnsTheWordsRedAndAsksAgainAfterADeadTime) {
    ScenePersetujuanProbe gate = showGate(kBlueRedGreen);
    tapColour(gate, ScenePersetujuan::kMerah);
    EXPECT_EQ(countOf(kTouch), 1u) << "the wrong tap is heard";
    EXPECT_TRUE(gate.freeze());
    step(0.21f);
    EXPECT_EQ(gate.wordSprite(0)->getColor(), lk::Color3B(255, 0, 0));
    step(0.5f);
    EXPECT_EQ(gate.wordSprite(0)->getOpacity(), 0);
    // At 0.71 s the words are invisible but the question is still the old one; it changes only
    // after the fade, before 0.77 s.
    EXPECT_EQ(gate.question(), kBlueRedGreen);
    step(0.06f);  // 0.77 s: the new words
    EXPECT_EQ(gate.wordSprite(0)->getColor(), lk::Color3B(255, 255, 255));
    EXPECT_EQ(gate.wordSprite(0)->getOpacity(), 255);
    EXPECT_LT(gate.wordSprite(0)->getScale(), 0.1f);
    step(0.96f);  // 1.73 s
    EXPECT_TRUE(gate.freeze());
    step(0.04f);
    EXPECT_FALSE(gate.freeze());
}

TEST_F(ScenePersetujuanTest, TapsDuringTheDeadTimeDoNothing) {
    ScenePersetujuanProbe gate = showGate(kBlueRedGreen);
    tapColour(gate, ScenePersetujuan::kMerah);
    sound->clearEvents();
    // The waits add up, so the taps fall in the red phase, while the new words grow, and shortly
    // before the dead time ends.
    for (float wait : {0.1f, 0.7f, 0.9f}) {  // at 0.1, 0.8 and 1.7 s
        step(wait);
        // Every colour is tried, so the right one for the current question is among them.
        for (int c = 0; c < ScenePersetujuan::kColourCount; ++c) tapColour(gate, c);
        tap(60, 708);
        backKey();
    }
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(gate.progress(), 0);
    // A change of screen asked for by one of those taps would take place in this step.
    step(0.02f);
    EXPECT_EQ(screen<ScenePersetujuan>(), gate.screen());
}

TEST_F(ScenePersetujuanTest, WrongTapAfterTwoRightOnesStartsTheNewQuestionFromItsFirstWord) {
    ScenePersetujuanProbe gate = showGate(kBlueRedGreen);
    tapColour(gate, ScenePersetujuan::kBiru);
    tapColour(gate, ScenePersetujuan::kMerah);
    tapColour(gate, ScenePersetujuan::kUngu);
    step(1.76f);
    EXPECT_EQ(gate.progress(), 0);
    // A copy, because the next wrong tap replaces the gate's own question.
    const Question next = gate.question();
    // Had the progress stayed at 1, this tap would be right; that it freezes the gate shows that
    // counting began again at the first word.
    tapColour(gate, next[1]);  // the second word first is wrong again
    EXPECT_TRUE(gate.freeze());
    step(1.76f);
    for (int c : gate.question()) tapColour(gate, c);
    step(0.02f);
    EXPECT_NE(screen<SceneSettings>(), nullptr);
}

TEST_F(ScenePersetujuanTest, CloseButtonAndBackKeyReturnToTheParentsMenuEvenDuringTheEntry) {
    for (bool useKey : {false, true}) {
        SCOPED_TRACE(useKey ? "back key" : "close button");
        CustomVar::persetujuanPath = 2;
        show<ScenePersetujuan>();
        // Far short of kOpened, so the buttons are still growing when the screen is left.
        step(0.1f);
        sound->clearEvents();
        if (useKey)
            backKey();
        else
            tap(60, 708);
        EXPECT_EQ(effects(), std::vector<std::string>{kTouch});
        step(0.02f);
        EXPECT_NE(screen<SceneKhususOrtu>(), nullptr);
    }
}
