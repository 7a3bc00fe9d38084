#include "engine/ui/sdl/sdl_message_box.h"

#include <gtest/gtest.h>

using namespace lk::ui;

TEST(SdlMessageBox, TheDesktopBoxWaitsForTheHostBetweenFrames) {
    SdlMessageBox box;
    box.show("Could not connect to server.\nCheck your internet connection", "Connection Failed");
    box.show("second", "box");
    EXPECT_EQ(box.pendingCount(), 2u);  // nothing blocks inside show()
}

TEST(SdlMessageBox, NoBoxIsMadeWithoutARealDisplay) {
    EXPECT_EQ(SdlMessageBox::openWhereShown(), nullptr);  // SDL video is not started here
}
