// The splash: the launch reports (to the recording client; the real client
// against a loopback server is in backends/), their addresses, "f_st", the
// timing with no network and the absence of input.
#include "scenes/start/scene_splash.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/hostcall/static_method_registry.h"
#include "engine/net/http_client.h"
#include "engine/net/recording_http_client.h"
#include "engine/storage/key_value_store.h"
#include "host/host_bridge.h"
#include "scenes/start/scene_menu.h"
#include "services/settings.h"
#include "tests/scenes/splash_fixture.h"
#include "tests/support/game_fixture.h"

namespace {

using SceneSplashTest = SplashFixture;

// A missing "f_st" means a first launch, which reports the install and then the opening; a stored
// false leaves the opening alone. Without a package name the report still goes out, with the
// parameter left empty.
TEST_F(SceneSplashTest, ReportAddressesFollowTheStoredFlagAndThePackageName) {
    struct Case {
        const char* name;
        bool storedFirstRun;  // false: "f_st" already stored false
        const char* package;  // nullptr: the host has no getPackageName
        std::vector<std::string> urls;
    };
    const std::string base = "https://content.lukira.example";
    const std::string tail = "&platform=android&package=";
    const Case cases[] = {
        {"first launch",
         true,
         "org.lukira.game",
         {base + "/api/app_install?key=" + kKey + tail + "org.lukira.game",
          base + "/api/app_open?key=" + kKey + tail + "org.lukira.game"}},
        {"later launch",
         false,
         "org.lukira.game",
         {base + "/api/app_open?key=" + kKey + tail + "org.lukira.game"}},
        {"no package name", false, nullptr, {base + "/api/app_open?key=" + kKey + tail}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The host's methods outlive a row, so they are cleared; otherwise the last row would
        // still find the package name of the one before.
        lk::hostcall::StaticMethodRegistry::instance().clear();
        if (c.package) hostPackageName(c.package);
        if (c.storedFirstRun)
            lk::storage::keyValueStore().remove("f_st");
        else
            lk::storage::keyValueStore().setBool("f_st", false);
        http->clear();
        runSplash();
        EXPECT_EQ(http->urls(), c.urls);
        // The reports carry no reply handler, so an answer or a failure cannot touch the splash.
        for (const auto& request : http->requests()) EXPECT_FALSE(request.onResponse);
        // Ends the row's splash, so the next one starts from an empty director.
        lk::director::Director::instance().reset();
    }
}

// With no address to send to, the flag must stay unwritten: a missing flag still means a first
// launch, so the install can be reported by a later start that has an address.
TEST_F(SceneSplashTest, AnEmptyContentAddressSendsNoReportAndKeepsTheFirstRunFlag) {
    const std::string kept = Settings::instance().contentBase();
    Settings::instance().set("contentBase", "");
    lk::storage::keyValueStore().remove("f_st");
    runSplash();
    EXPECT_TRUE(http->urls().empty());
    EXPECT_FALSE(lk::storage::keyValueStore().contains("f_st"));
    // The settings are shared with the other tests, so the address is put back.
    Settings::instance().set("contentBase", kept);
}

// The times count from the opening. The sound comes between 0.45 s and 0.55 s, and the title
// follows between 4.45 s and 4.55 s. Checking both sides of each moment catches a splash that is
// early as well as one that is late.
TEST_F(SceneSplashTest, WithoutNetworkTheSplashRunsExactlyAsTimedAndTakesNoInput) {
    runSplash();
    step(0.45f);
    EXPECT_TRUE(played(lk::sound::SoundEvent::Kind::PlayEffect).empty());
    step(0.1f);
    ASSERT_EQ(played(lk::sound::SoundEvent::Kind::PlayEffect).size(), 1u);
    EXPECT_NE(played(lk::sound::SoundEvent::Kind::PlayEffect)[0].find("sfx/tavimedia"), std::string::npos);

    // A key and a tap in mid-splash must not shorten it or add a sound, which the checks at 4.45 s
    // confirm.
    backKey();
    tap(512, 384);
    http->pump();  // the failed replies come back and change nothing
    step(3.9f);    // 4.45 s
    ASSERT_NE(running<SceneSplash>(), nullptr);
    EXPECT_FALSE(lk::director::Director::instance().hasPendingReplacement());
    EXPECT_EQ(played(lk::sound::SoundEvent::Kind::PlayEffect).size(), 1u);

    step(0.1f);  // 4.55 s: the fade to the title has begun
    EXPECT_TRUE(lk::director::Director::instance().isInTransition());
    // During the fade the title already counts as the running screen, so this holds before the
    // fade has ended.
    EXPECT_NE(running<SceneMenu>(), nullptr);
    step(0.5f);
    EXPECT_FALSE(lk::director::Director::instance().isInTransition());
    EXPECT_NE(running<SceneMenu>(), nullptr);
}

}  // namespace
