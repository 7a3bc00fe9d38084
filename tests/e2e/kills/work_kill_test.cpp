// Kills the real program with SIGKILL at random moments while it leaves a
// painted canvas and saves its work. After each kill, as the next visit
// finds them (the pair settled first, as the canvas does), the two work
// files are both absent, the pair before that visit, or its new pair, each
// decoding whole; and the settings store passes SQLite's integrity check.
// Every visit paints a new stroke, so each save's pair differs from the
// last. LUKIRA_KILLS gives the number of kills (default 24), LUKIRA_KILL_SEED
// the seed of the kill moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <sstream>
#include <thread>

#include "engine/storage/paired_files.h"
#include "tests/e2e/lukira_run.h"

namespace lukira_e2e {
namespace {

using Clock = std::chrono::steady_clock;

std::string fileText(const fs::path& file) { return fs::exists(file) ? readText(file) : std::string(); }

bool storeIsWhole(const fs::path& file, std::string& answer) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        answer = "cannot open";
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    answer = "no answer";
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return answer == "ok";
}

// One visit: the canvas opens (restoring the last pair), crayon `crayon`
// rubs part 1 (around (540, 224)) at row `y`, so the figure changes with
// the background, and the back button is tapped. `leaving.png` is shot
// just before the tap, so its appearance marks the start of the save.
std::string visit(int crayon, int y) {
    std::ostringstream script;
    script << "wait 0.3\ntap 1010 " << 61 + 48 * crayon << "\nwait 0.3\n"
           << "down 510 " << y << "\nmove 540 " << y << "\nmove 570 " << y << "\nup 570 " << y << "\n"
           << "wait 0.1\nshot leaving.png\ntap 60 708\nwait 1.5\n";
    return script.str();
}

}  // namespace

TEST(WorkUnderKills, EveryKillWhileSavingLeavesNoPairOrAWholePairOfOneSave) {
    if (!resourcesBuilt()) GTEST_SKIP() << "resources not built";
    const char* asked = std::getenv("LUKIRA_KILLS");
    const int kills = asked && std::atoi(asked) > 0 ? std::atoi(asked) : 24;
    LukiraRun run("kills");
    const fs::path background = run.data() / "Art16BGWork.png", figure = run.data() / "Art16OBJWork.png";
    const std::vector<std::string> pair{background.string(), figure.string()};
    const std::vector<std::string> options{"--start", "canvas:16", "--no-save-wait"};

    // A first visit, not killed, measures how long the save takes from the
    // shot on; the kills fall within one and a half times that.
    Clock::time_point began = Clock::now();
    pid_t game = run.start(visit(0, 224), options);
    ASSERT_GT(game, 0);
    while (!fs::exists(run.shots() / "leaving.png") && Clock::now() - began < std::chrono::seconds(60))
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    Clock::time_point leavingStarts = Clock::now();
    while (!(fs::exists(figure) && !fs::exists(run.data() / "Art16Work.pair")) &&
           Clock::now() - leavingStarts < std::chrono::seconds(60))
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    const double window = 1.5 * std::chrono::duration<double>(Clock::now() - leavingStarts).count();
    ASSERT_EQ(run.finish(game), 0) << run.output;
    ASSERT_TRUE(fs::exists(background) && fs::exists(figure)) << run.output;

    const char* seed = std::getenv("LUKIRA_KILL_SEED");
    std::mt19937 random(seed ? static_cast<unsigned>(std::atoi(seed)) : 1234u);
    std::uniform_real_distribution<double> moment(0.0, window);
    int oldPairs = 0, newPairs = 0, absent = 0;
    for (int k = 1; k <= kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        lk::storage::settleFiles((run.data() / "Art16Work.pair").string(), pair);
        const std::string oldBackground = fileText(background), oldFigure = fileText(figure);
        fs::remove(run.shots() / "leaving.png");
        game = run.start(visit(k % 12, 214 + (k % 3) * 10), options);
        ASSERT_GT(game, 0);
        began = Clock::now();
        while (!fs::exists(run.shots() / "leaving.png") && Clock::now() - began < std::chrono::seconds(60))
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
        ::kill(game, SIGKILL);
        run.finish(game);

        // What the next visit finds.
        lk::storage::settleFiles((run.data() / "Art16Work.pair").string(), pair);
        const std::string nowBackground = fileText(background), nowFigure = fileText(figure);
        if (nowBackground.empty() && nowFigure.empty()) {
            ++absent;
        } else {
            ASSERT_EQ(lk::image::decodeImageFile(background.string()).width(), 1024);
            ASSERT_FALSE(lk::image::decodeImageFile(figure.string()).empty());
            const bool oldBack = nowBackground == oldBackground, oldFig = nowFigure == oldFigure;
            ASSERT_EQ(oldBack, oldFig) << "a pair of two saves";
            (oldBack ? oldPairs : newPairs) += 1;
        }
        std::string answer;
        ASSERT_TRUE(storeIsWhole(run.data() / "settings.sqlite", answer)) << answer;
    }
    std::printf("%d kills within %.0f ms of the tap on back: %d old pairs, %d new pairs, %d without a pair\n",
                kills, window * 1000, oldPairs, newPairs, absent);
    EXPECT_EQ(absent, 0);  // a pair existed before the first kill, and one always remains
}

}  // namespace lukira_e2e
