// The host wrappers in a real VM without the Java host classes: every
// wrapper gives its default and logs each missing method once.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "services/settings.h"
#include "tests/jni/host_table.h"
#include "tests/jni/java_vm.h"
#include "tests/support/game_fixture.h"

namespace lukira_jni {
namespace {

class JavaWithoutHost : public GameFixture {
protected:
    // The base fixture is set up first; the VM must be running before a wrapper is called, and the
    // listing prefix is set for the wrappers that use it.
    void SetUp() override {
        GameFixture::SetUp();
        javaVm();
        Settings::instance().set("storeListingPrefix", kListingPrefix);
    }
};

TEST_F(JavaWithoutHost, EveryWrapperGivesItsDefaultAndLogsEachMissingMethodOnce) {
    for (const HostRow& row : hostTable()) {
        SCOPED_TRACE(row.wrapper);
        // A new capture for each row, so the count below holds only the misses of this wrapper.
        lk::LogCapture log;
        EXPECT_EQ(row.call(), row.fallback);
        size_t misses = 0;
        for (const auto& line : log.lines())
            if (line.message.find("Failed to find static method id") != std::string::npos) ++misses;
        std::vector<std::string> expected = missLines(row.hostCalls);
        // The equal count rules out extra or repeated misses; the loop below then checks that the
        // expected ones are there.
        EXPECT_EQ(misses, expected.size());
        for (const std::string& miss : expected) EXPECT_TRUE(log.contains(miss)) << miss;
    }
}

TEST_F(JavaWithoutHost, TheGameKeepsAskingAfterMisses) {
    // A failed JNI lookup leaves an exception pending that blocks most further calls until it is
    // cleared, so later rounds show that a miss leaves the VM usable.
    for (int round = 0; round < 3; ++round) {
        EXPECT_FALSE(GlobalVar::jniHasInternet());
        EXPECT_EQ(GlobalVar::jniGetDeviceCapabilityCode(), 0);
        EXPECT_EQ(GlobalVar::jniGetPackageName(), "");
    }
}

}  // namespace
}  // namespace lukira_jni
