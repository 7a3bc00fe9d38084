/*
 * Drives the more-apps screen with a scripted web view, a recording message box and a link handler
 * that collects addresses, so neither a browser nor a network is needed. A test gives the factory
 * a script where it needs one, opens the screen and runs frames in which the web view reports
 * before the game steps. The results are read through the probe, the collected links and the count
 * of tap sounds, which shows how often the screen closed. A test that leaves the screen also waits
 * for the fade to the title to end.
 */
#include "scenes/start/scene_more.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/director/director.h"
#include "engine/hostcall/url_opener.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/sprite.h"
#include "engine/storage/file_utils.h"
#include "engine/ui/recording_message_box.h"
#include "engine/ui/scripted_web_view_factory.h"
#include "services/global_var.h"
#include "services/settings.h"
#include "tests/scenes/start/scene_more_probe.h"
#include "tests/support/game_fixture.h"

namespace {

using Kind = lk::sound::SoundEvent::Kind;
using lk::ui::ScriptedWebView;
using lk::ui::WebStep;
using Step = WebStep::Kind;

// The address that the settings hold during these tests; the test that changes it puts this value
// back.
const std::string kList = "https://apps.lukira.example/more";
// Expected as the box's title; the short "Connection Failed" is its message.
const char* kFailTitle = "Could not connect to server.\nCheck your internet connection";

class SceneMoreTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto res = dir / "res";
        std::filesystem::create_directories(res / "sfx");
        // An effect given by its plain name is looked for on disk before it plays, so this file
        // has to exist for touches() to count anything.
        lk::storage::FileUtils::instance().writeText((res / "sfx/touch.ogg").string(), "ogg");
        lk::storage::FileUtils::instance().addSearchPath(res.string(), true);

        auto views = std::make_unique<lk::ui::ScriptedWebViewFactory>();
        // The plain pointer is taken before the move, which leaves the unique pointer empty. The
        // box below is handled in the same way.
        factory = views.get();
        lk::ui::setWebViewFactory(std::move(views));
        auto box = std::make_unique<lk::ui::RecordingMessageBox>();
        messages = box.get();
        lk::ui::setMessageBox(std::move(box));
        // The handler records the address and answers true, as a host that opened the link would.
        lk::hostcall::setUrlHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The handler holds this fixture's address, so it must be gone before the fixture is.
        lk::hostcall::setUrlHandler(nullptr);
        GameFixture::TearDown();
        // Clearing the factory and the box ends the objects that the fixture's two pointers refer
        // to, so neither pointer may be used after this.
        lk::ui::setWebViewFactory(nullptr);
        lk::ui::setMessageBox(nullptr);
    }

    // Runs the screen directly, with no fade, so the probe can read it at once. A call in a loop
    // puts a new screen in place of the last.
    SceneMoreProbe open() {
        lk::director::Director::instance().runWithScene(SceneMore::scene().get());
        return SceneMoreProbe(screen());
    }
    // Null as soon as another kind of layer runs, which is how the tests see that the page was
    // left.
    SceneMore* screen() const { return dynamic_cast<SceneMore*>(runningLayer()); }
    // The newest view. Closing the page destroys it, so this may be called just while a page is
    // open.
    ScriptedWebView& view() const { return *factory->last(); }
    // One frame of the host: web views first, then the game.
    void frame() {
        // The view's report comes first so that the game step of the same frame already acts on
        // it.
        lk::ui::pumpWebViews();
        step(1.0f / 60.0f);
    }
    // Ten frames are about 0.17 s, enough for the scripts used here to reach their end.
    void settle(int frames = 10) {
        for (int i = 0; i < frames; ++i) frame();
    }
    bool loaderShown(SceneMoreProbe more) const { return more.loader()->isVisible(); }
    // A closed page has no view and counts as not shown.
    bool pageShown(SceneMoreProbe more) const { return more.webView() && more.webView()->isVisible(); }
    // Tap sounds played; the title screen reached afterwards plays its own.
    size_t touches() const {
        auto effects = played(Kind::PlayEffect);
        return static_cast<size_t>(std::count(effects.begin(), effects.end(), "sfx/touch.ogg"));
    }
    // Left for the title screen, behind the fade.
    void expectLeftForTheMenu() {
        auto& director = lk::director::Director::instance();
        // The first short step starts the queued fade, and 0.25 s more outlasts it. Both checks
        // are needed: without the first, a change of scene with no fade would pass.
        step(0.01f);
        EXPECT_TRUE(director.isInTransition());
        step(0.25f);
        EXPECT_FALSE(director.isInTransition());
        EXPECT_EQ(screen(), nullptr);
    }

    // Set in SetUp and not owned here: the engine holds both objects until TearDown clears them.
    lk::ui::ScriptedWebViewFactory* factory = nullptr;
    lk::ui::RecordingMessageBox* messages = nullptr;
    std::vector<std::string> opened;
};

// Language 0 gets the bare address. Other numbers, -1 among them, get "?lang=en", so an unknown
// language shows the English list.
TEST_F(SceneMoreTest, ThePageAddressIsEnglishForEveryLanguageButZero) {
    struct Case {
        int language;
        std::string address;
    } cases[] = {{0, kList}, {1, kList + "?lang=en"}, {2, kList + "?lang=en"}, {-1, kList + "?lang=en"}};
    for (const auto& c : cases) {
        GlobalVar::language = c.language;
        SceneMoreProbe more = open();
        EXPECT_EQ(more.pageAddress(), c.address) << c.language;
        // Comparing the whole list also proves that opening the screen loads the address exactly
        // once.
        EXPECT_EQ(view().loadedURLs(), std::vector<std::string>{c.address}) << c.language;
    }
    Settings::instance().set("moreAppsUrl", "http://127.0.0.1:8080/brand/ombira");
    GlobalVar::language = 0;
    open();
    EXPECT_EQ(view().loadedURLs().front(), "http://127.0.0.1:8080/brand/ombira");
    // The settings are shared by the whole process, so the address is put back for the tests that
    // follow.
    Settings::instance().set("moreAppsUrl", kList);
}

TEST_F(SceneMoreTest, TheSetUpBuildsAWhiteGroundATurningTintedLoaderAndAHiddenViewBelowTheCloseBar) {
    SceneMoreProbe more = open();
    lk::nodes::Sprite* loader = more.loader();
    EXPECT_EQ(loader->getColor(), lk::Color3B(255, 102, 0));
    EXPECT_EQ(loader->getPosition(), lk::Vec2(512, 384));
    EXPECT_FLOAT_EQ(loader->getScale(), 0.75f);
    EXPECT_EQ(loader->getLocalZOrder(), 10);
    EXPECT_EQ(more.screen()->getChildren().front()->getColor(), lk::Color3B(255, 255, 255));
    // Heights count from the bottom, so a view that starts at 0 and is short by the bar's height
    // leaves the bar free at the top.
    EXPECT_EQ(view().frame(), lk::Rect(0, 0, 1024, 768 - SceneMore::kCloseBarHeight));
    ASSERT_NE(more.closeButton(), nullptr);
    // The button's centre lowered by 50 must still lie over the view's top edge.
    EXPECT_GT(more.closeButton()->getPosition().y - 50, 768 - SceneMore::kCloseBarHeight)
        << "the close button stands above the page, not under the web view";
    EXPECT_TRUE(view().scalesPageToFit());
    EXPECT_FALSE(view().isVisible());
    EXPECT_TRUE(loaderShown(more));
    // Steps of 30 degrees every 0.075 s.
    step(0.07f);
    EXPECT_FLOAT_EQ(loader->getRotation(), 0);
    step(0.01f);
    EXPECT_FLOAT_EQ(loader->getRotation(), 30);
    // The turn goes in jumps, not smoothly: 0.08 s holds one full step of 0.075 s, so 30 degrees,
    // and 0.38 s holds five, so 150.
    step(0.3f);
    EXPECT_FLOAT_EQ(loader->getRotation(), 150);
}

// Until the list has loaded, a new address is treated as part of the loading: the view may follow
// it, and it is not handed to the host as a tapped link would be.
TEST_F(SceneMoreTest, ARedirectWhileTheListLoadsKeepsTheLoaderUntilThePageFinishes) {
    const std::string landing = kList + "/landing";
    factory->setScript(kList, {{Step::Navigate, landing}, {Step::Finish, landing}});
    SceneMoreProbe more = open();
    // One frame brings one report. These two carry the navigation to the list and the redirect to
    // the landing page; the finish comes in the third frame, and only then do the loader and the
    // page change places.
    for (int navigation = 0; navigation < 2; ++navigation) {
        frame();
        EXPECT_TRUE(loaderShown(more));
        EXPECT_FALSE(pageShown(more));
        EXPECT_FALSE(more.isLoaded());
    }
    frame();
    EXPECT_FALSE(loaderShown(more));
    EXPECT_TRUE(pageShown(more));
    EXPECT_TRUE(more.isLoaded());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(view().navigations().back().allowed, true);
    EXPECT_EQ(screen(), more.screen());
}

// Once the list is shown, a navigation means a tapped link. The address goes to the host, and a
// new screen with its own view loads the list from the start, with no fade and no tap sound.
TEST_F(SceneMoreTest, AFollowedLinkGoesToTheHostAndTheListReloadsInANewScreen) {
    // Which schemes leave the game is the host's to decide (a desktop opens
    // only secure web pages, a device may open store links).
    struct Case {
        std::string link;
        bool opensOutside;
    } cases[] = {
        {"https://store.lukira.example/app?id=1", true},
        {"http://store.lukira.example/app", true},
        {"market://details?id=org.lukira", true},
    };
    for (const auto& c : cases) {
        opened.clear();
        SceneMoreProbe more = open();
        settle();
        // The link has to come after the load, or it would be taken for a redirect.
        ASSERT_TRUE(more.isLoaded());
        view().followLink(c.link);
        frame();
        EXPECT_EQ(opened, c.opensOutside ? std::vector<std::string>{c.link} : std::vector<std::string>{})
            << c.link;
        SceneMoreProbe fresh(screen());
        ASSERT_NE(fresh.screen(), nullptr);
        EXPECT_NE(fresh.screen(), more.screen()) << c.link;
        EXPECT_FALSE(lk::director::Director::instance().isInTransition());
        // The newest view has loaded the list and nothing else, so the link did not carry over
        // into the new screen.
        EXPECT_EQ(view().loadedURLs(), std::vector<std::string>{kList});
        EXPECT_TRUE(loaderShown(fresh));
        settle();
        EXPECT_TRUE(fresh.isLoaded());
        EXPECT_EQ(touches(), 0u);
    }
}

// The marker counts wherever it stands in the address: alone, in a query or after "#". It is
// looked for both while loading and on the shown list, and such an address never reaches the host.
TEST_F(SceneMoreTest, AnAddressWithTheExitMarkerClosesTheScreenBeforeItsNavigation) {
    struct Case {
        const char* name;
        std::string address;
        bool afterShown;
    } cases[] = {
        {"the marker alone, on the shown list", "appshell:exit", true},
        {"in a query, on the shown list", "https://apps.lukira.example/close?do=appshell:exit", true},
        {"as a redirect while loading", "https://apps.lukira.example/more#appshell:exit", false},
    };
    for (const auto& c : cases) {
        // Each row expects exactly one tap sound, so the sounds of the row before are dropped
        // first.
        sound->clearEvents();
        opened.clear();
        if (!c.afterShown)
            factory->setScript(kList, {{Step::Navigate, c.address}, {Step::Finish, c.address}});
        open();
        if (c.afterShown) {
            settle();
            view().followLink(c.address);
        }
        // A weak pointer does not keep the view alive, so its expiry proves that the close
        // destroyed the view.
        std::weak_ptr<lk::ui::WebView> closed = factory->last();
        // Three frames are 0.05 s: long enough for the close to happen, short enough that the fade
        // is still running when expectLeftForTheMenu() looks for it.
        settle(3);
        EXPECT_TRUE(opened.empty()) << c.name;
        ASSERT_EQ(touches(), 1u) << c.name;
        EXPECT_TRUE(closed.expired()) << c.name;  // the view went with the close
        expectLeftForTheMenu();
        // Gives the list a plain script again, so that no redirect set by this row is met by the
        // next opening.
        factory->setScript(kList, {{Step::Finish, kList}});
    }
}

// No navigation to the marker is reported here, just the finish, so the finished address has to be
// tested for the marker as well.
TEST_F(SceneMoreTest, APageThatFinishesOnAnExitAddressCloses) {
    const std::string exit = "https://apps.lukira.example/bye?appshell:exit";
    factory->setScript(kList, {{Step::Finish, exit}});
    open();
    settle(3);
    EXPECT_EQ(touches(), 1u);
    expectLeftForTheMenu();
}

// The second press comes before any step, while the close is still waiting for its scene change,
// and must not add a sound or a second close.
TEST_F(SceneMoreTest, TheBackKeyPressedTwiceClosesOnceWithOneTap) {
    open();
    settle();
    backKey();
    backKey();
    EXPECT_EQ(touches(), 1u);
    expectLeftForTheMenu();
    // The title screen is at most 0.26 s old here, inside the 0.4 s in which it ignores the back
    // key, so this press adds no tap sound.
    backKey();
    EXPECT_EQ(touches(), 1u);
}

TEST_F(SceneMoreTest, TheCloseButtonLeavesForTheTitleWhileLoadingOrShown) {
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "page shown" : "still loading");
        SceneMoreProbe more = open();
        if (loaded) settle();
        ASSERT_EQ(more.isLoaded(), loaded);
        // Sounds are not cleared between the two rounds, so the tap is measured as a difference.
        size_t before = touches();
        lk::Vec2 at = more.closeButton()->getPosition();
        tap(at.x, at.y);
        EXPECT_EQ(touches(), before + 1);
        expectLeftForTheMenu();
        EXPECT_TRUE(opened.empty());
    }
}

// A failure leaves the screen as it was while loading: the loader stays and turns, the page stays
// hidden, and the box appears once. Leaving is up to the player.
TEST_F(SceneMoreTest, AFailureShowsTheBoxAndTheBackKeyStillLeaves) {
    factory->setScript(kList, {{Step::Fail, kList}});
    SceneMoreProbe more = open();
    settle();
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].title, kFailTitle);
    EXPECT_EQ(messages->shown()[0].message, "Connection Failed");
    EXPECT_TRUE(loaderShown(more));
    EXPECT_FALSE(pageShown(more));
    // The angle is measured from wherever the loader stands: 0.15 s holds two steps of 0.075 s, so
    // it gains 60 degrees.
    float turned = more.loader()->getRotation();
    step(0.15f);
    EXPECT_FLOAT_EQ(more.loader()->getRotation(), turned + 60);
    EXPECT_EQ(screen(), more.screen());  // no retry, no leaving on its own
    EXPECT_EQ(view().loadedURLs().size(), 1u);
    backKey();
    EXPECT_EQ(touches(), 1u);
    expectLeftForTheMenu();
}

// Unlike a followed link, a reload keeps the screen and its view: the same view ends with two
// loads of the list. The loaded mark drops at once, before the first frame, so the second load is
// again treated as loading and not as a tapped link.
TEST_F(SceneMoreTest, AReloadLoadsTheListAgainWithATap) {
    SceneMoreProbe more = open();
    settle();
    ASSERT_TRUE(more.isLoaded());
    more.screen()->callReload();
    EXPECT_FALSE(more.isLoaded());
    EXPECT_EQ(touches(), 1u);
    settle();
    EXPECT_EQ(view().loadedURLs(), (std::vector<std::string>{kList, kList}));
    EXPECT_TRUE(more.isLoaded());
    EXPECT_TRUE(opened.empty());
}

}  // namespace
