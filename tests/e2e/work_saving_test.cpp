// The real program asked to end (SIGTERM, as a window's close or the
// system's stop also asks) while a canvas holds unsaved paint: it runs the
// leaving save, and the next visit shows the work.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "tests/e2e/lukira_run.h"

namespace lukira_e2e {
namespace {

// Waits up to `seconds` for `file` to appear.
bool appears(const fs::path& file, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!fs::exists(file)) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace

TEST(WorkSaving, AStopSignalWhileTheCanvasHasPaintSavesTheWorkBeforeTheEnd) {
    if (!resourcesBuilt()) GTEST_SKIP() << "resources not built";
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        LukiraRun run("stop-save");
        // Rub part 1 of picture 16, show that it is done, then idle for long.
        pid_t game = run.start(
            "wait 0.5\ndown 520 224\nmove 540 230\nmove 560 220\nup 560 220\nwait 0.2\nshot "
            "painted.png\nwait 600\n",
            {"--start", "canvas:16", "--no-save-wait"});
        ASSERT_GT(game, 0);
        ASSERT_TRUE(appears(run.shots() / "painted.png", 60)) << run.finish(game) << run.output;
        ::kill(game, signal);
        EXPECT_EQ(run.finish(game), 1) << run.output;
        EXPECT_NE(run.output.find("stopped by a quit request"), std::string::npos) << run.output;
        EXPECT_EQ(lk::image::decodeImageFile((run.data() / "Art16BGWork.png").string()).width(), 1024)
            << run.output;
        EXPECT_FALSE(lk::image::decodeImageFile((run.data() / "Art16OBJWork.png").string()).empty())
            << run.output;
        EXPECT_FALSE(fs::exists(run.data() / "Art16Work.pair"));

        // The next visit opens the picture as it was left.
        ASSERT_EQ(run.run("wait 0.5\nshot again.png\n", {"--start", "canvas:16"}), 0) << run.output;
        EXPECT_GT(colouredNear(run.shot("again.png"), 540, 224, 6), 20);
    }
}

}  // namespace lukira_e2e
