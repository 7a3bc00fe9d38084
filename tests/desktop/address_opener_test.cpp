/*
 * Checks which addresses the desktop host agrees to open. The fixture writes its addresses into
 * the shared Settings before each test. The table then puts each URL to two predicates, one tied
 * to those settings and one that judges the link alone, and the last test goes through openLink
 * and reads what it logged.
 */
#include "desktop/address_opener.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "services/settings.h"

using lk::desktop::isOpenableLink;
using lk::desktop::isSettingsAddress;
using lk::desktop::openLink;

namespace {

struct Opener : ::testing::Test {
    void SetUp() override {
        Settings& settings = Settings::instance();
        settings.set("websiteUrl", "https://lukira.example/");
        settings.set("mailAddress", "hello@lukira.example");
        settings.set("storeListingPrefix", "https://store.example/details?id=");
        settings.set("moreAppsUrl", "https://apps.lukira.example/brand/ombira");
    }
};

TEST_F(Opener, PagesOpenEverySecureLinkAndTheMakersMethodsOnlyTheSettingsAddresses) {
    struct Case {
        const char* url;
        bool settingsAddress;  // what showMail, showRate, ... may open
        bool link;             // what a page or a screen may open
    } cases[] = {
        {"https://lukira.example/", true, true},
        {"mailto:hello@lukira.example", true, true},
        {"https://store.example/details?id=org.other", true, true},
        {"https://apps.example/another-app", false, true},  // a link on the maker's page
        {"HTTPS://apps.example/shouting", false, true},
        {"http://apps.example/plain", false, false},
        {"market://details?id=org.lukira", false, false},
        {"mailto:someone@else.example", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"https://", false, false},
        {"", false, false},
    };
    // Neither answer follows from the scheme alone. The store row passes because it begins with
    // the configured prefix and adds org.other, and a mailto address passes only when it names the
    // configured mailbox.
    for (const Case& c : cases) {
        EXPECT_EQ(isSettingsAddress(c.url), c.settingsAddress) << c.url;
        EXPECT_EQ(isOpenableLink(c.url), c.link) << c.url;
    }
}

TEST_F(Opener, ARefusedLinkIsLoggedByItsSchemeOnly) {
    // The capture has to exist before openLink runs, since both log checks below read from it.
    lk::LogCapture log;
    EXPECT_FALSE(openLink("market://details?id=secret.token", true));
    EXPECT_TRUE(log.contains("scheme market is not opened"));
    EXPECT_FALSE(log.contains("secret.token"));
    EXPECT_TRUE(openLink("https://apps.example/x", true));  // headless: logged, not started
}

}  // namespace
