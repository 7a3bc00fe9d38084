/*
 * Checks that, with no video driver running, the default message box records a title and message
 * and logs both with their percent signs untouched.
 */
#include "engine/ui/message_box.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/ui/recording_message_box.h"

using namespace lk::ui;

TEST(MessageBox, HeadlessBoxesAreRecordedAndLoggedUnchanged) {
    // Drops any box left by another test, so the record below starts empty.
    setMessageBox(nullptr);
    lk::LogCapture log;
    messageBox().show("Screenshot Captured", "Saved to %s 100%");
    auto* recording = dynamic_cast<RecordingMessageBox*>(&messageBox());
    ASSERT_NE(recording, nullptr);  // no video driver runs in this test
    ASSERT_EQ(recording->shown().size(), 1u);
    EXPECT_EQ(recording->shown()[0].title, "Screenshot Captured");
    EXPECT_EQ(recording->shown()[0].message, "Saved to %s 100%");
    EXPECT_TRUE(log.contains("\"Screenshot Captured\": \"Saved to %s 100%\""));
    setMessageBox(nullptr);
}
