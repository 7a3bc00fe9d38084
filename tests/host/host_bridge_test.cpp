/*
 * Checks the bridge between the game and its host at the level of the method registry, without a
 * Java VM. With the registry empty, each operation must return its default and log one miss. With
 * methods registered through answer, the calls must arrive under the right class, method and
 * signature, and their arguments are kept for comparison. The registry is shared by the whole
 * process, so the fixture empties it around each test.
 */
#include "host/host_bridge.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/hostcall/static_method_registry.h"
#include "host/tavi_analytics.h"

namespace {

using lk::hostcall::Arguments;
using lk::hostcall::StaticMethodRegistry;
using lk::hostcall::Value;

class HostBridge : public ::testing::Test {
protected:
    void SetUp() override { StaticMethodRegistry::instance().clear(); }
    // The registered methods hold a pointer to this fixture, so they must be gone before it is
    // destroyed.
    void TearDown() override { StaticMethodRegistry::instance().clear(); }

    // Registers a method that records its call and answers `result`.
    void answer(const std::string& classPath, const std::string& method, const std::string& signature,
                Value result) {
        // The key is class, method and signature together; defining the same key again replaces
        // the earlier answer. Method and result are captured by value because they outlive this
        // call.
        StaticMethodRegistry::instance().define(classPath, method, signature,
                                                [this, method, result](const Arguments& arguments) {
                                                    calls.push_back({method, arguments});
                                                    return result;
                                                });
    }

    struct Call {
        std::string method;
        Arguments arguments;
    };
    // In call order, which the tests rely on when they index it.
    std::vector<Call> calls;
};

TEST_F(HostBridge, WithoutHostEveryOperationGivesItsDefaultAndLogsTheMiss) {
    // Must exist before the first call, as the line count at the end covers all of them.
    lk::LogCapture log;
    EXPECT_FALSE(bridge::isTablet());
    EXPECT_FALSE(bridge::isInternetAvailable());
    EXPECT_EQ(bridge::getDeviceCapabilityCode(), 0);
    EXPECT_EQ(bridge::getVersionSDK(), 0);
    EXPECT_EQ(bridge::getUUID(), "");
    EXPECT_EQ(bridge::getCountry(), "");
    EXPECT_EQ(bridge::getStringFromURL("https://x.example"), "");
    EXPECT_EQ(bridge::getPackageName(), "");
    EXPECT_EQ(bridge::getSoundDuration("sfx/theme.ogg"), 0.0f);
    bridge::showMail();
    bridge::showRate();
    bridge::showMore();
    bridge::copyScreenshot("/data/a.png", "a.png");
    bridge::openOtherApps("id");
    bridge::displayToast("hi", 1);
    bridge::showLoadingDialog("t", "m");
    bridge::hideLoadingDialog();
    bridge::shareApp("t");
    bridge::shareUrl("t");
    TaviAnalytics::logScreen("SceneMenu");
    TaviAnalytics::logAction("c", "a");
    TaviAnalytics::logEvent("e");
    TaviAnalytics::addEvent("k", "v");
    TaviAnalytics::addEvent("k", 3);
    EXPECT_TRUE(log.contains("com/tavimedia/wrapper/CreativeWrapper getPackageName ()Ljava/lang/String;"));
    EXPECT_TRUE(
        log.contains("com/tavimedia/wrapper/CreativeWrapper copyFileToSD "
                     "(Ljava/lang/String;Ljava/lang/String;)V"));
    // shareText exists in two host classes with the same signature, so only the class path tells
    // these two misses apart.
    EXPECT_TRUE(log.contains("com/tavimedia/wrapper/CreativeWrapper shareText (Ljava/lang/String;)V"));
    EXPECT_TRUE(log.contains("com/tavimedia/library/CreativeWrapper shareText (Ljava/lang/String;)V"));
    // The "I" comes from the addEvent overload that takes a number; the text overload asks for two
    // strings.
    EXPECT_TRUE(log.contains("com/tavimedia/library/FirebaseWrapper addToBundle (Ljava/lang/String;I)V"));
    // One line per call: 9 that return a value, 10 without a result and 5 for analytics.
    EXPECT_EQ(log.lines().size(), 24u);
}

TEST_F(HostBridge, CallsReachTheHostUnderTheirSignatures) {
    const std::string wrapper = bridge::kWrapperClass;
    // An empty value is the answer of a method that returns nothing.
    answer(wrapper, "copyFileToSD", "(Ljava/lang/String;Ljava/lang/String;)V", {});
    answer(wrapper, "getPackageName", "()Ljava/lang/String;", std::string("org.lukira.game"));
    answer(wrapper, "getDeviceCapabilityCode", "()I", int32_t{1});
    // 2.5 is exact in binary, so the plain comparison below holds.
    answer(wrapper, "getSoundDuration", "(Ljava/lang/String;)F", 2.5f);
    answer(wrapper, "showToast", "(Ljava/lang/String;I)V", {});
    answer(bridge::kAnalyticsClass, "logScreen", "(Ljava/lang/String;)V", {});

    bridge::copyScreenshot("/data/OmbiraLukira-1.png", "OmbiraLukira-1.png");
    EXPECT_EQ(bridge::getPackageName(), "org.lukira.game");
    EXPECT_EQ(bridge::getDeviceCapabilityCode(), 1);
    EXPECT_EQ(bridge::getSoundDuration("sfx/theme.ogg"), 2.5f);
    bridge::displayToast("hello", 2);
    TaviAnalytics::logScreen("ScenePilihGambar");

    // Calls that return a value are recorded too, so the toast is number 4 and the screen number
    // 5.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].arguments,
              (Arguments{std::string("/data/OmbiraLukira-1.png"), std::string("OmbiraLukira-1.png")}));
    // The number must arrive as int32_t, the type that "I" in the signature stands for.
    EXPECT_EQ(calls[4].arguments, (Arguments{std::string("hello"), int32_t{2}}));
    EXPECT_EQ(calls[5].arguments, (Arguments{std::string("ScenePilihGambar")}));
}

TEST_F(HostBridge, BooleanIsTrueOnlyWhenTheHostAnswersExactlyTrue) {
    const std::string wrapper = bridge::kWrapperClass;
    // A number is not converted: 1 from a method declared to return a boolean still counts as
    // false.
    answer(wrapper, "isTablet", "()Z", int32_t{1});
    EXPECT_FALSE(bridge::isTablet());
    answer(wrapper, "isTablet", "()Z", true);
    EXPECT_TRUE(bridge::isTablet());
    // A method under another signature is a different method.
    answer(wrapper, "hasInternetAccess", "()I", int32_t{1});
    EXPECT_FALSE(bridge::isInternetAvailable());
}

}  // namespace
