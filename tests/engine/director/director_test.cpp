/*
 * Checks how the Director picks a visible area and viewport from a frame size, swaps scenes with
 * or without a fade, maps and holds back input, and stops or ends the loop; a last test covers the
 * Application instance. The Director is one shared object, so the resolution tests reset it before
 * they set a size and again at the end, or a leftover area would leak into the next test. The
 * scene tests use scenes whose probe child writes to a shared log; stepping frames adds life
 * events, drawing adds the bare name, and the order of entries is what gets compared.
 */
#include "engine/director/director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/director/application.h"
#include "engine/render/render_queue.h"
#include "tests/engine/scene/stage.h"

namespace lk::director {
namespace {

using testing::ProbeNode;
using SceneReplacement = testing::Stage;

// A scene whose one child logs its life and drawing under `name`.
RefPtr<scene::Scene> loggedScene(const std::string& name, std::vector<std::string>& log) {
    // The child keeps a pointer to `log`, so the log must outlive the scene. The returned
    // reference is the caller's; passing it straight to the director leaves the test holding none,
    // which lets "destroyed" show up as soon as the director lets go.
    RefPtr<scene::Scene> s = scene::Scene::create();
    s->addChild(makeRef<ProbeNode>(name, &log));
    return s;
}

// Empties the log before drawing, so the result holds just what this draw wrote. Life events
// logged earlier are lost, so compare those before calling it. The result is a copy and survives
// later clears.
std::vector<std::string> drawn(std::vector<std::string>& log) {
    log.clear();
    render::RenderQueue queue;
    Director::instance().drawScene(queue);
    return log;
}

TEST(Resolution, FixedHeightThenShowAllForWideScreens) {
    struct Case {
        const char* name;
        float frameW, frameH;
        Size visible;
        Rect viewport;
        float scale;
    } cases[] = {
        {"4:3", 2048, 1536, {1024, 768}, {0, 0, 2048, 1536}, 2.0f},
        {"5:4 keeps fixed height", 1280, 1024, {960, 768}, {0, 0, 1280, 1024}, 1024.0f / 768.0f},
        {"16:9 shows all with bars", 1920, 1080, {1024, 768}, {240, 0, 1440, 1080}, 1.40625f},
    };
    // Worked for 1920x1080: fixed height gives scale 1080 / 768 = 1.40625 and a width of 1920 /
    // 1.40625 = 1365.3, over 1024, so show-all takes over. The area is then 1024 x 1.40625 = 1440
    // pixels wide, leaving (1920 - 1440) / 2 = 240 for each side bar.
    Director& d = Director::instance();
    for (const Case& c : cases) {
        d.reset();
        d.setFrameSize(c.frameW, c.frameH);
        // What the game does at launch: fixed height, and show-all when wider than the design.
        d.setDesignResolution(1024, 768, ResolutionPolicy::FixedHeight);
        // At 1280x1024 the fixed-height width is 960, not above 1024, so the first policy stands
        // and the frame has no bars.
        if (d.getVisibleSize().width > 1024) d.setDesignResolution(1024, 768, ResolutionPolicy::ShowAll);
        EXPECT_NEAR(d.getVisibleSize().width, c.visible.width, 1e-3f) << c.name;
        EXPECT_NEAR(d.getVisibleSize().height, c.visible.height, 1e-3f) << c.name;
        EXPECT_EQ(d.getWinSize(), d.getVisibleSize());
        EXPECT_EQ(d.getViewportRect(), c.viewport) << c.name;
        EXPECT_FLOAT_EQ(d.getScale(), c.scale) << c.name;
        // The design area's lower-left corner relative to the visible area.
        float relativeX = (d.getVisibleSize().width - 1024) * 0.5f;
        // For 5:4 this is (960 - 1024) / 2 = -32: the design area reaches 32 units past each side
        // of the visible one.
        EXPECT_NEAR(relativeX, (c.visible.width - 1024) * 0.5f, 1e-3f);
        // The top-left pixel is the visible area's top-left corner; the view maps it back.
        Vec2 topLeft = d.convertFramePointToDesign(
            {c.viewport.origin.x, c.frameH - c.viewport.origin.y - c.viewport.size.height});
        // Frame points count y down from the top, while the viewport's y counts up from the
        // bottom, hence the flip in the argument above.
        EXPECT_NEAR(topLeft.x, 0.0f, 1e-3f) << c.name;
        EXPECT_NEAR(topLeft.y, 768.0f, 1e-3f) << c.name;
        // The view transform goes the other way, from design units to pixels, with y up on both
        // sides, so no flip is needed here.
        Vec2 pixel = d.getViewTransform().apply({d.getVisibleSize().width, 768});
        EXPECT_NEAR(pixel.x, c.viewport.maxX(), 1e-2f) << c.name;
        EXPECT_NEAR(pixel.y, c.viewport.maxY(), 1e-2f) << c.name;
    }
    d.reset();
}

// The visible area chosen at launch holds whatever the framebuffer does
// later: each new size fits it, centred, with bars where the shapes differ.
TEST(Resolution, LaterFrameSizesFitTheLaunchAreaWithBars) {
    struct Case {
        const char* name;
        float frameW, frameH;
        Rect viewport;
    } cases[] = {
        {"16:9", 1366, 768, {171, 0, 1024, 768}},
        {"5:4", 960, 768, {0, 24, 960, 720}},
        {"portrait", 600, 1000, {0, 275, 600, 450}},
        {"back", 1024, 768, {0, 0, 1024, 768}},
        {"twice the pixels", 2048, 1536, {0, 0, 2048, 1536}},
    };
    // The policy is set once and there is no reset inside the loop: the cases run in order on one
    // launch area, and "back" shows that earlier sizes leave no trace. Each scale is the smaller
    // of frameW / 1024 and frameH / 768; for 960x768 that is 0.9375, so the picture is 720 high
    // with bars of (768 - 720) / 2 = 24.
    Director& d = Director::instance();
    d.reset();
    d.setFrameSize(1024, 768);
    d.setDesignResolution(1024, 768, ResolutionPolicy::FixedHeight);
    for (const Case& c : cases) {
        d.setFrameSize(c.frameW, c.frameH);
        EXPECT_EQ(d.getVisibleSize(), Size(1024, 768)) << c.name;
        EXPECT_EQ(d.getViewportRect(), c.viewport) << c.name;
        // The visible area's corners map to the viewport's, and back.
        Vec2 lowerLeft = d.getViewTransform().apply({0, 0});
        EXPECT_NEAR(lowerLeft.x, c.viewport.minX(), 0.5f) << c.name;
        EXPECT_NEAR(lowerLeft.y, c.viewport.minY(), 0.5f) << c.name;
        Vec2 middle = d.convertFramePointToDesign({c.frameW / 2, c.frameH / 2});
        EXPECT_NEAR(middle.x, 512, 1) << c.name;
        EXPECT_NEAR(middle.y, 384, 1) << c.name;
        // A pixel just outside the viewport is in a bar; its edge pixels are not.
        EXPECT_TRUE(d.isFramePointVisible({c.viewport.minX(), c.frameH - c.viewport.maxY()})) << c.name;
        // Half a pixel inside the far corner, since the right and top edges of the viewport are
        // where the bars begin.
        EXPECT_TRUE(d.isFramePointVisible({c.viewport.maxX() - 0.5f, c.frameH - c.viewport.minY() - 0.5f}))
            << c.name;
        // Without a side bar there is no pixel to the left of the viewport to ask about; the same
        // goes for the bottom bar below.
        if (c.viewport.minX() > 0) {
            EXPECT_FALSE(d.isFramePointVisible({c.viewport.minX() - 1, c.frameH / 2})) << c.name;
        }
        if (c.viewport.minY() > 0) {
            // With y down, the lower bar starts at frameH - minY: for 960x768 the point is 768 -
            // 24 + 0.5 = 744.5, just below the picture.
            EXPECT_FALSE(d.isFramePointVisible({c.frameW / 2, c.frameH - c.viewport.minY() + 0.5f}))
                << c.name;
        }
    }
    d.reset();
}

// A window narrower than the narrowest shape shows an area of that shape,
// with bars above and below; wider ones are chosen as before.
TEST(Resolution, NarrowestAspectLetterboxesTallFrames) {
    struct Case {
        float frameW, frameH;
        Size visible;
        Rect viewport;
    } cases[] = {
        {600, 1000, {960, 768}, {0, 260, 600, 480}},
        {1000, 1000, {960, 768}, {0, 100, 1000, 800}},
        {1280, 1024, {960, 768}, {0, 0, 1280, 1024}},
        {1024, 768, {1024, 768}, {0, 0, 1024, 768}},
    };
    // The limit 1.25 makes the area at least 768 x 1.25 = 960 wide. A 600x1000 frame then has
    // scale 600 / 960 = 0.625, a picture 480 high and bars of (1000 - 480) / 2 = 260.
    Director& d = Director::instance();
    for (const Case& c : cases) {
        d.reset();
        // Reset drops the limit, so it has to be set again for each case, before the resolution is
        // chosen.
        d.setNarrowestAspect(1.25f);
        d.setFrameSize(c.frameW, c.frameH);
        d.setDesignResolution(1024, 768, ResolutionPolicy::FixedHeight);
        EXPECT_NEAR(d.getVisibleSize().width, c.visible.width, 1e-3f) << c.frameW << "x" << c.frameH;
        EXPECT_EQ(d.getVisibleSize().height, c.visible.height);
        EXPECT_EQ(d.getViewportRect(), c.viewport) << c.frameW << "x" << c.frameH;
    }
    d.reset();
    EXPECT_EQ(d.getVisibleSize(), Size(1024, 768)) << "reset drops the limit";
}

// The request is made from an action of the very node that is to go. Were the swap done at once,
// that node would be destroyed while its own handler was still running, so the old scene stays for
// the rest of the step and for its drawing.
TEST_F(SceneReplacement, DirectReplacementTakesEffectAtTheNextStep) {
    director().runWithScene(loggedScene("old", log));
    int afterRequest = 0;
    // A plain pointer that holds no reference; it dangles after the second step, when the old
    // scene is destroyed.
    scene::Node* oldChild = director().getRunningScene()->getChildren()[0].get();
    oldChild->runAction(actions::CallFunc::create([&] {
        director().replaceScene(loggedScene("new", log));
        ++afterRequest;  // the rest of the handler still runs
        log.push_back(director().getRunningScene()->getChildren()[0]->isRunning() ? "still old" : "?");
    }));
    log.clear();
    stepFrames(1);
    EXPECT_EQ(afterRequest, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"still old"}));
    EXPECT_EQ(drawn(log), (std::vector<std::string>{"old"}));
    log.clear();
    stepFrames(1);
    // Without a fade the old scene is gone before the new one enters. With a fade the order is
    // reversed, as both live side by side.
    EXPECT_EQ(log, (std::vector<std::string>{"old exit", "old destroyed", "new enter"}));
    EXPECT_EQ(drawn(log), (std::vector<std::string>{"new"}));
    EXPECT_FALSE(director().isInTransition());
}

// The cover rises to full black at half time and falls again, and the drawn scene changes under it
// at the darkest point. A quarter of the way in, opacity is 255 x 0.5 = 127.5, rounded to 128.
TEST_F(SceneReplacement, FadeShowsOldThenNewUnderABlackCoverAndDestroysOld) {
    director().runWithScene(loggedScene("old", log));
    RefPtr<scene::Scene> next = loggedScene("new", log);
    int newSceneCalls = 0;
    // The 0.2 s delay is shorter than the first 0.25 s step, so the call is due within that step
    // if the new scene's actions already run.
    next->runAction(actions::Sequence::create(actions::DelayTime::create(0.2f),
                                              actions::CallFunc::create([&] { ++newSceneCalls; })));
    director().replaceScene(next, 1.0f);
    // Gives up the test's own reference, so the director has to keep the new scene alive through
    // the fade.
    next.reset();
    log.clear();

    struct Frame {
        float dt;
        const char* shown;
        int cover;
        bool inTransition;
    } frames[] = {
        {0.25f, "old", 128, true},  // a quarter: half dark
        {0.25f, "new", 255, true},  // the middle: the new scene under full black
        {0.25f, "new", 128, true},
        {0.25f, "new", 0, false},  // over: no cover
    };
    for (const Frame& f : frames) {
        stepFrames(1, f.dt);
        // Tells the first frame by its address, which works because `f` is a reference into the
        // array; a copy would not match.
        if (&f == &frames[0]) {
            EXPECT_EQ(log, (std::vector<std::string>{"new enter"}))
                << "the new scene enters as the fade begins";
            EXPECT_EQ(newSceneCalls, 1) << "and its actions run during the fade";
        }
        if (!f.inTransition) {
            // The log was cleared before the previous draw, so this entry can only come from the
            // step that ended the fade.
            EXPECT_EQ(std::count(log.begin(), log.end(), "old destroyed"), 1);
        }
        EXPECT_EQ(director().isInTransition(), f.inTransition);
        render::RenderQueue queue;
        log.clear();
        director().drawScene(queue);
        EXPECT_EQ(log, (std::vector<std::string>{f.shown}));
        EXPECT_EQ(director().getFadeCoverOpacity(), f.cover);
        if (f.inTransition) {
            // The cover is added after the scene, so its vertices are the last in the queue. The
            // probes add none, which is why the queue is empty once the fade is over.
            ASSERT_FALSE(queue.vertices().empty());
            EXPECT_EQ(queue.vertices().back().color, Color4B(0, 0, 0, static_cast<uint8_t>(f.cover)));
            EXPECT_EQ(queue.vertices().back().x, 0.0f);
        } else {
            EXPECT_TRUE(queue.vertices().empty());
        }
    }
}

TEST_F(SceneReplacement, OldSceneIsDestroyedWhenTheFadeEnds) {
    director().runWithScene(loggedScene("old", log));
    director().replaceScene(loggedScene("new", log), 0.35f);
    stepFrames(20);  // 0.333 s
    EXPECT_EQ(std::count(log.begin(), log.end(), "old destroyed"), 0);
    stepFrames(1);  // 0.35 s
    EXPECT_EQ(std::count(log.begin(), log.end(), "old destroyed"), 1);
    EXPECT_FALSE(director().isInTransition());
}

TEST_F(SceneReplacement, TheReleasedCallbackFollowsEachOldSceneDestroyed) {
    for (float fade : {0.0f, 0.35f}) {
        // Reset goes before the clear, so that anything logged as the previous round's scene is
        // let go stays out of this round's counts.
        director().reset();
        log.clear();
        director().setSceneReleasedCallback([&] { log.push_back("released"); });
        director().runWithScene(loggedScene("first", log));
        EXPECT_EQ(std::count(log.begin(), log.end(), "released"), 0) << "nothing went at the start";
        director().replaceScene(loggedScene("second", log), fade);
        // 30 frames are 0.5 s, enough for both the immediate swap and the 0.35 s fade.
        stepFrames(30);
        const auto destroyed = std::find(log.begin(), log.end(), "first destroyed");
        // Must stop the test here: `destroyed + 1` below is undefined for the end iterator.
        ASSERT_NE(destroyed, log.end()) << fade;
        EXPECT_EQ(std::count(log.begin(), log.end(), "released"), 1) << fade;
        EXPECT_EQ(std::find(log.begin(), log.end(), "released"), destroyed + 1)
            << "right after it, fade " << fade;
    }
    director().reset();
}

TEST_F(SceneReplacement, InputIsDroppedWhileTheFadeRuns) {
    int touches = 0, keys = 0;
    RefPtr<scene::Scene> next = scene::Scene::create();
    auto touch = input::EventTouchListener::create();
    // The comma expression counts the touch and returns true, which claims it.
    touch->onTouchBegan = [&](const input::Touch&) { return ++touches, true; };
    auto key = input::EventKeyboardListener::create();
    key->onKeyPressed = [&](int) { ++keys; };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(touch.get(), next.get());
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(key.get(), next.get());
    director().replaceScene(next, 0.5f);
    stepFrames(1);
    director().handleTouchesBegan({1}, {{10, 10}});
    director().handleKey(6, true);
    EXPECT_EQ(touches + keys, 0);
    // 31 frames in all, about 0.517 s, which is past the 0.5 s fade. The same listeners then get
    // their input, so it was the fade that held it back.
    stepFrames(30);
    director().handleTouchesBegan({2}, {{10, 10}});
    director().handleKey(6, true);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(keys, 1);
}

TEST_F(SceneReplacement, TouchPixelsArriveInDesignUnits) {
    director().setFrameSize(1920, 1080);
    director().setDesignResolution(1024, 768, ResolutionPolicy::ShowAll);
    std::vector<Vec2> seen;
    auto l = input::EventTouchListener::create();
    l->onTouchBegan = [&](const input::Touch& t) { return seen.push_back(t.location), true; };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(l.get(), scene.get());
    // The left bar is 240 pixels and the scale 1.40625, so the second point gives (960 - 240) /
    // 1.40625 = 512 and 540 / 1.40625 = 384. Both touches go in one call, and the listener sees
    // them in the order given.
    director().handleTouchesBegan({1, 2}, {{240, 1080}, {960, 540}});  // lower-left corner, middle
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(seen[0].y, 0.0f, 1e-3f);
    EXPECT_NEAR(seen[1].x, 512.0f, 1e-3f);
    EXPECT_NEAR(seen[1].y, 384.0f, 1e-3f);
}

TEST_F(SceneReplacement, StoppedLoopAdvancesNothingAndEndIsReported) {
    scene::Node* node = addNode();
    node->runAction(actions::MoveBy::create(1.0f, {60, 0}));
    director().setAnimationInterval(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(director().getAnimationInterval(), 0.016666668f);
    director().stopAnimation();
    stepFrames(10);
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(node->getPosition().x, 0.0f);
    director().startAnimation();
    stepFrames(1);
    // One frame at 60 units a second is 1 unit: the ten steps made while stopped are not caught
    // up.
    EXPECT_NEAR(node->getPosition().x, 1.0f, 1e-4f);

    bool called = false;
    director().setEndCallback([&] { called = true; });
    director().end();
    EXPECT_TRUE(director().isEndRequested());
    // The callback runs inside end() itself, with no further step. The request then stays set
    // until reset, which also lets go of the running scene.
    EXPECT_TRUE(called);
    director().reset();
    EXPECT_FALSE(director().isEndRequested());
    EXPECT_EQ(director().getRunningScene(), nullptr);
}

// Stubs the launch and background hooks and leaves initContextAttributes alone, so the test reads
// the inherited defaults.
class TestApplication : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST(Application, InstanceIsTheLiveApplicationWithDefaultAttributes) {
    // Holds only while no other Application is alive in the test program. The inner block ends the
    // life of `app`, so the last check sees the instance cleared by its destruction.
    EXPECT_EQ(Application::instance(), nullptr);
    {
        TestApplication app;
        EXPECT_EQ(Application::instance(), &app);
        ContextAttributes attributes = app.initContextAttributes();
        EXPECT_EQ(attributes.depthBits, 24);
        EXPECT_EQ(attributes.stencilBits, 8);
    }
    EXPECT_EQ(Application::instance(), nullptr);
}

}  // namespace
}  // namespace lk::director
