// The host wrappers against the Java host classes in a real VM.
#include "tests/jni/host_table.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"
#include "engine/ui/recording_message_box.h"
#include "services/settings.h"
#include "tests/jni/java_vm.h"
#include "tests/support/game_fixture.h"

namespace lukira_jni {
namespace {

using lk::hostcall::Arguments;

// Replaces each occurrence and goes on behind the inserted text, so a replacement that contains
// the search text is not replaced again. The search text must not be empty, or the loop would not
// end.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Puts the recording Java host in place and gives it the answers of kHostAnswers, so each test
// starts from the results the table expects.
class JavaHost : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        callJava(kTableHost, "install", "()V");
        for (const auto& [method, answer] : kHostAnswers)
            callJava(kTableHost, "answer", "(Ljava/lang/String;Ljava/lang/String;)V", {method, answer});
        Settings::instance().set("storeListingPrefix", kListingPrefix);
    }

    // Taking also has to empty the record: the table test compares each row with the calls of that
    // row alone.
    std::string takeCalls() { return callJavaText(kTableHost, "takeCalls", "()Ljava/lang/String;"); }
};

TEST_F(JavaHost, EveryWrapperCallsItsHostMethodAndReturnsItsAnswer) {
    // Ends with its own separator, as the rows put the file name straight after "{w}".
    const std::string writable = lk::storage::FileUtils::instance().writablePath();
    for (const HostRow& row : hostTable()) {
        SCOPED_TRACE(row.wrapper);
        Value result = row.call();
        EXPECT_EQ(result, row.answered);
        // For rows with no host calls this checks that nothing was recorded.
        EXPECT_EQ(takeCalls(), replaced(row.hostCalls, "{w}", writable));
    }
}

TEST_F(JavaHost, AHostExceptionGivesTheDefaultWithOneLogLineAndTheNextCallWorks) {
    // Each arming is for one method and one call, which is why the same wrappers answer normally
    // further down.
    callJava(kTableHost, "failNext", "(Ljava/lang/String;)V", {std::string("getPackageName")});
    callJava(kTableHost, "failNext", "(Ljava/lang/String;)V", {std::string("hasInternetAccess")});
    // Starts after the arming, so the count covers the wrapper calls alone.
    lk::LogCapture log;
    EXPECT_EQ(GlobalVar::jniGetPackageName(), "");
    EXPECT_FALSE(GlobalVar::jniHasInternet());
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(
        log.contains("com/tavimedia/wrapper/CreativeWrapper getPackageName ()Ljava/lang/String; threw "
                     "java.lang.IllegalStateException: getPackageName failed on purpose"));
    EXPECT_TRUE(log.contains("com/tavimedia/wrapper/CreativeWrapper hasInternetAccess ()Z threw"));
    // JNI allows hardly any call while an exception is pending, so a correct answer here shows
    // that the earlier one was cleared.
    EXPECT_EQ(GlobalVar::jniGetPackageName(), "com.tavimedia.lukira");
    EXPECT_TRUE(GlobalVar::jniHasInternet());
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(JavaHost, CallsFromASecondNativeThreadAreAnsweredAndTheThreadIsDetachedWhenItEnds) {
    std::string packageName;
    int threadsWhileRunning = 0;
    // The worker writes to locals of the test; they are read only after join, so no lock is
    // needed.
    std::thread worker([&] {
        // The first host call on this thread. A native thread has to be attached to the VM before
        // it can use JNI.
        packageName = GlobalVar::jniGetPackageName();
        TaviAnalytics::logScreen("ScenePilihGambar");
        // Asked from the worker itself, while it is attached, so the expected count is 1.
        Value seen =
            callJava(kProbe, "threadsNamed", "(Ljava/lang/String;)I", {std::string("lukira-native")});
        threadsWhileRunning = std::get<int32_t>(seen);
    });
    worker.join();
    EXPECT_EQ(packageName, "com.tavimedia.lukira");
    EXPECT_EQ(threadsWhileRunning, 1);
    // After join the name must be gone from the VM, which shows that the thread was detached as it
    // ended.
    EXPECT_EQ(std::get<int32_t>(
                  callJava(kProbe, "threadsNamed", "(Ljava/lang/String;)I", {std::string("lukira-native")})),
              0);
    EXPECT_EQ(takeCalls(),
              "com/tavimedia/wrapper/CreativeWrapper getPackageName ()Ljava/lang/String; ()\n"
              "com/tavimedia/library/FirebaseWrapper logScreen (Ljava/lang/String;)V (ScenePilihGambar)");
}

TEST_F(JavaHost, TheGalleryCopyConfirmsThroughTheNativeCallbackWithTheHostsTextExactly) {
    // The process id keeps test programs running at the same time out of each other's folder.
    const std::string gallery =
        (std::filesystem::temp_directory_path() / ("lukira-jni-gallery-" + std::to_string(::getpid())))
            .string();
    // The last four bytes form one UTF-8 character. JNI's modified UTF-8 would write it as two
    // three-byte halves, so the comparison below fails if the text passes through that form
    // unconverted.
    const std::string confirmation = "Foto sudah tersimpan di galeri, keren sekali! \xF0\x9F\x93\xB7";
    callJava(kTableHost, "setGallery", "(Ljava/lang/String;Ljava/lang/String;)V", {gallery, confirmation});
    auto& files = lk::storage::FileUtils::instance();
    // The wrapper gets only a file name and looks in the writable folder, so the picture must be
    // there first.
    ASSERT_TRUE(files.writeText(files.writablePath() + "OmbiraLukira-1.png", "png bytes"));
    auto box = std::make_unique<lk::ui::RecordingMessageBox>();
    // Kept because the box is handed over in the next line; valid until the box is taken out again
    // below.
    lk::ui::RecordingMessageBox* shown = box.get();
    lk::ui::setMessageBox(std::move(box));
    // The copy and the confirmation are both checked right after this call, with no frame run in
    // between.
    GlobalVar::jniCopyScreenshot("OmbiraLukira-1.png");
    EXPECT_EQ(files.readText(gallery + "/OmbiraLukira-1.png"), "png bytes");
    ASSERT_EQ(shown->shown().size(), 1u);
    EXPECT_EQ(shown->shown()[0].message, confirmation);
    lk::ui::setMessageBox(nullptr);
    std::filesystem::remove_all(gallery);
}

}  // namespace
}  // namespace lukira_jni
