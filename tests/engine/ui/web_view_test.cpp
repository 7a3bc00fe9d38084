/*
 * Checks that web views report starts, finishes and failures through their callbacks in order, and
 * only while they are pumped. Probe hooks the callbacks of one view, logs each as a line of text
 * and decides whether a navigation may go on. A test loads an address, pumps, then compares the
 * log; the scripted view can be told beforehand which steps an address leads to. The last test
 * goes through the installed factory and the shared pumpWebViews instead of pumping a view by
 * hand.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/ui/scripted_web_view_factory.h"
#include "engine/ui/unavailable_web_view.h"

using namespace lk::ui;
using Kind = WebStep::Kind;

namespace {

// Records the callbacks in order and answers navigations with a rule.
struct Probe {
    std::vector<std::string> calls;
    // Looked up at each navigation, so a test can swap the rule after attach.
    std::function<bool(const std::string&)> allow = [](const std::string&) { return true; };
    // The callbacks keep a pointer to this Probe, so it must stay in place for as long as the view
    // is pumped.
    void attach(WebView& view) {
        view.setOnShouldStartLoading([this](const std::string& url) {
            // Logged before the rule is asked, so a refused navigation still leaves its "start"
            // line.
            calls.push_back("start " + url);
            return allow(url);
        });
        view.setOnDidFinishLoading([this](const std::string& url) { calls.push_back("finish " + url); });
        view.setOnDidFailLoading([this](const std::string& url) { calls.push_back("fail " + url); });
    }
};

const std::string kList = "https://apps.test/brand/ombira";

}  // namespace

TEST(ScriptedWebView, PlaysRedirectsFinishesAndFailuresOneStepPerPump) {
    ScriptedWebView view;
    Probe probe;
    probe.attach(view);
    // The load itself gives the first start; these two steps add a second start and its finish,
    // three callbacks in all.
    view.setScript(kList, {{Kind::Navigate, kList + "?lang=en"}, {Kind::Finish, kList + "?lang=en"}});
    view.setScript("https://down.test/", {{Kind::Fail, "https://down.test/"}});
    view.loadURL(kList);
    view.pump();
    EXPECT_EQ(probe.calls, std::vector<std::string>{"start " + kList});  // the test can look in between
    view.playAll();
    view.loadURL("https://down.test/");
    view.playAll();
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"start " + kList, "start " + kList + "?lang=en",
                                                     "finish " + kList + "?lang=en",
                                                     "start https://down.test/", "fail https://down.test/"}));
    // Only addresses given to loadURL count here; the "?lang=en" redirect is missing on purpose.
    EXPECT_EQ(view.loadedURLs(), (std::vector<std::string>{kList, "https://down.test/"}));
    EXPECT_EQ(view.failedURLs(), std::vector<std::string>{"https://down.test/"});
}

TEST(ScriptedWebView, ARefusedNavigationGoesNoFurtherButLaterLoadsDo) {
    struct Case {
        const char* refused;
        std::vector<std::string> calls;
    } cases[] = {
        {"https://a.test/", {"start https://a.test/", "start https://c.test/", "finish https://c.test/"}},
        {"https://b.test/",
         {"start https://a.test/", "start https://b.test/", "start https://c.test/",
          "finish https://c.test/"}},
        {"(nothing refused)",
         {"start https://a.test/", "start https://b.test/", "finish https://b.test/", "start https://c.test/",
          "finish https://c.test/"}},
    };
    for (const auto& c : cases) {
        ScriptedWebView view;
        Probe probe;
        probe.allow = [&c](const std::string& url) { return url != c.refused; };
        probe.attach(view);
        view.setScript("https://a.test/",
                       {{Kind::Navigate, "https://b.test/"}, {Kind::Finish, "https://b.test/"}});
        view.loadURL("https://a.test/");
        // Queued before anything has played, yet its start comes after the steps of a.test, even
        // when those are cut short by a refusal.
        view.followLink("https://c.test/");
        view.playAll();
        EXPECT_EQ(probe.calls, c.calls) << c.refused;
        for (const auto& navigation : view.navigations())
            EXPECT_EQ(navigation.allowed, navigation.url != c.refused) << navigation.url;
    }
}

TEST(UnavailableWebView, EveryLoadFailsHonestlyThroughTheFailureCallback) {
    UnavailableWebView view;
    Probe probe;
    probe.attach(view);
    lk::LogCapture log;
    view.loadURL(kList);
    EXPECT_TRUE(probe.calls.empty());  // callbacks come from pump only
    view.pump();
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"start " + kList, "fail " + kList}));
    EXPECT_TRUE(log.contains("no web view"));

    // The log ended with a "fail" line, so a "start" at its end proves that the reload was asked
    // about and then dropped.
    probe.allow = [](const std::string&) { return false; };
    view.reload();
    view.pump();
    EXPECT_EQ(probe.calls.back(), "start " + kList);  // refused: no failure either
}

TEST(WebViews, TheHostPumpsLiveViewsAndAViewMayDropItselfInACallback) {
    auto factory = std::make_unique<ScriptedWebViewFactory>();
    // Taken before the move, because ownership passes to setWebViewFactory; not used after the
    // factory is reset below.
    ScriptedWebViewFactory* scripted = factory.get();
    setWebViewFactory(std::move(factory));

    std::shared_ptr<WebView> owned = createWebView();
    owned->setPosition({512, 384});
    owned->setSize({1024, 768});
    // The position is the centre: 512 - 1024 / 2 = 0 and 384 - 768 / 2 = 0.
    EXPECT_EQ(owned->frame(), lk::Rect(0, 0, 1024, 768));
    int finished = 0;
    owned->setOnDidFinishLoading([&](const std::string&) {
        ++finished;
        // Drops the test's only reference while the view is still inside its own callback, so the
        // pump has to survive that.
        owned.reset();  // the screen closes from inside the callback
    });
    owned->loadURL(kList);
    pumpWebViews();
    // The first pump plays the start, the second the finish.
    pumpWebViews();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(scripted->last(), nullptr);
    pumpWebViews();  // the dropped view is forgotten
    EXPECT_EQ(scripted->madeCount(), 1u);
    setWebViewFactory(nullptr);
}
