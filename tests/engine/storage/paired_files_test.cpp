// Files written as one set: a write replaces all of them; a write refused
// or cut off at any step leaves, once settled, the old set or the new one.
#include "engine/storage/paired_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/storage/file_utils.h"
#include "tests/engine/storage/temp_dir.h"

using lk::storage::FileBytes;
using lk::testing::TempDir;

namespace {

std::vector<uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Starts each test with a complete old set on disk and no marker, so a test can tell from the
// contents alone which set it ended with.
class PairedFiles : public ::testing::Test {
protected:
    void SetUp() override {
        lk::storage::FileUtils::instance().setSearchPaths({});
        a = dir.file("A.png");
        b = dir.file("B.png");
        marker = dir.file("AB.pair");
        dir.write("A.png", "old a");
        dir.write("B.png", "old b");
    }
    // Reads straight from disk and not through the file service; "(none)" keeps a missing file
    // apart from an empty one.
    std::string read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        if (!in) return "(none)";
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found = dir.names();
        // Directory iteration has no fixed order, while ElementsAre compares in order.
        std::sort(found.begin(), found.end());
        return found;
    }

    TempDir dir;
    std::string a, b, marker;
};

}  // namespace

TEST_F(PairedFiles, AWriteReplacesEveryFileAndLeavesNothingElse) {
    ASSERT_TRUE(lk::storage::writeFilesTogether(marker, {{a, bytes("new a")}, {b, bytes("new b")}}));
    EXPECT_EQ(read(a), "new a");
    EXPECT_EQ(read(b), "new b");
    EXPECT_THAT(names(), ::testing::ElementsAre("A.png", "B.png"));
    // False means there was nothing to settle: the finished write took its marker and staged files
    // away itself.
    EXPECT_FALSE(lk::storage::settleFiles(marker, {a, b}));
}

TEST_F(PairedFiles, AnEmptyFileIsRefusedBeforeAnythingIsWritten) {
    // The valid file comes first, so its old content and the absence of "A.png.new" show that the
    // contents are checked before the first one is staged.
    EXPECT_FALSE(lk::storage::writeFilesTogether(marker, {{a, bytes("new a")}, {b, {}}}));
    EXPECT_EQ(read(a), "old a");
    EXPECT_EQ(read(b), "old b");
    EXPECT_THAT(names(), ::testing::ElementsAre("A.png", "B.png"));
}

// The marker decides the outcome. Before it exists the staged files are thrown away and the old
// set stays; once it exists the remaining renames are carried out and the new set wins.
TEST_F(PairedFiles, AWriteCutOffAtAnyStepSettlesToOneWholeSet) {
    // What a kill leaves on disk at each step of a write, and the set a reader finds after settling.
    struct Case {
        const char* step;
        bool stagedA, stagedB, markerWritten, renamedA;
        const char* a;
        const char* b;
    } cases[] = {
        {"first file staged", true, false, false, false, "old a", "old b"},
        {"both staged", true, true, false, false, "old a", "old b"},
        {"marker written", true, true, true, false, "new a", "new b"},
        {"first renamed", false, true, true, true, "new a", "new b"},
        {"both renamed", false, false, true, true, "new a", "new b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        dir.write("A.png", c.renamedA ? "new a" : "old a");
        // B is renamed last, so it is new only when the marker exists and its staged copy is gone.
        // In "first file staged" that copy is missing too, but with no marker B is still old.
        dir.write("B.png", c.markerWritten && !c.stagedB ? "new b" : "old b");
        if (c.stagedA) dir.write("A.png.new", "new a");
        if (c.stagedB) dir.write("B.png.new", "new b");
        // The marker holds the full target paths, one on each line.
        if (c.markerWritten) dir.write("AB.pair", a + "\n" + b + "\n");
        EXPECT_TRUE(lk::storage::settleFiles(marker, {a, b}));
        EXPECT_EQ(read(a), c.a);
        EXPECT_EQ(read(b), c.b);
        // Staged files and marker must be gone in both outcomes, which also gives the next case a
        // clean folder.
        EXPECT_THAT(names(), ::testing::ElementsAre("A.png", "B.png"));
    }
}
