/*
 * Exercises file lookup, reading, replacing and clean-up against real temporary folders. Relative
 * names are read through an ordered list of search paths, while writes go to a separate writable
 * folder. The file service is a single shared instance, so the fixture points it at fresh folders
 * before each test and clears the search paths afterwards. Failures are checked from both sides:
 * what the caller gets back, and what is logged or left on disk.
 */
#include "engine/storage/file_utils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "engine/base/log.h"
#include "tests/engine/storage/temp_dir.h"

using lk::storage::FileUtils;
using lk::testing::TempDir;
using ::testing::ElementsAre;

namespace {

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        files.setSearchPaths({first.path(), second.path()});
        // Neither "nested" nor "data" exists yet, and the tests write there with no further
        // preparation, so this call has to create both levels.
        ASSERT_TRUE(files.setWritablePath(data.file("nested/data")));
        writable = data.file("nested/data");
    }
    void TearDown() override { files.setSearchPaths({}); }
    // Lists the direct entries only, in whatever order the file system gives them; sort the result
    // before comparing more than one name.
    std::vector<std::string> writableNames() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(writable))
            names.push_back(e.path().filename().string());
        return names;
    }

    FileUtils& files = FileUtils::instance();
    // Three separate folders, so that a written file can't be mistaken for one found through a
    // search path.
    TempDir first, second, data;
    std::string writable;
};

}  // namespace

// An absolute second part replaces the base, an empty base adds no leading slash, and an empty
// second part leaves the base as it is.
TEST(FilesJoin, JoinsWithExactlyOneSlash) {
    struct Case {
        const char *base, *rest, *joined;
    } cases[] = {
        {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "/abs", "/abs"},
        {"", "b", "b"},    {"a/", "", "a/"},   {"/r/s", "t/u.png", "/r/s/t/u.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileUtils::joinPath(c.base, c.rest), c.joined) << c.base << " + " << c.rest;
}

TEST_F(Files, SearchPathsAreTriedInOrderAndTheFirstHitWins) {
    second.write("gfx/a.png", "second");
    EXPECT_EQ(files.fullPathFor("gfx/a.png"), second.file("gfx/a.png"));
    // The same name was just resolved to the second folder, so this also shows that an earlier
    // lookup doesn't hide a file that appears later in a folder of higher priority.
    first.write("gfx/a.png", "first");
    EXPECT_EQ(files.fullPathFor("gfx/a.png"), first.file("gfx/a.png"));
    EXPECT_EQ(files.readText("gfx/a.png"), "first");
    EXPECT_TRUE(files.isDirectory("gfx"));

    EXPECT_EQ(files.fullPathFor("gfx/missing.png"), "");
    EXPECT_FALSE(files.exists("gfx/missing.png"));
    // Absolute paths skip the search: they come back unchanged if the file exists and as an empty
    // string if not.
    EXPECT_EQ(files.fullPathFor(first.file("gfx/a.png")), first.file("gfx/a.png"));
    EXPECT_EQ(files.fullPathFor(first.file("nothing")), "");
}

TEST_F(Files, UnreadableFilesGiveEmptyResultsAndALogLine) {
    first.write("folder/inner.txt", "x");
    // Covers a missing name, a folder and a missing absolute path; an empty result alone can't be
    // told from an empty file, so the log line matters.
    for (const std::string path : {"missing.txt", "folder", "/no/such/file"}) {
        lk::LogCapture log;
        EXPECT_TRUE(files.readBytes(path).empty()) << path;
        EXPECT_EQ(files.readText(path), "") << path;
        EXPECT_TRUE(log.contains("cannot read")) << path;
    }
}

TEST_F(Files, TheReaderReturnsEveryFailureWithItsReasonAndKeepsToItsLimit) {
    first.write("folder/inner.txt", "x");
    first.write("ten.txt", "0123456789");
    struct Case {
        const char* path;
        size_t limit;
        const char* reason;
    } cases[] = {
        {"missing.txt", SIZE_MAX, "missing.txt: not found"},
        {"folder", SIZE_MAX, "folder: is a folder"},
        {"ten.txt", 9, "ten.txt: 10 bytes, more than the 9 allowed"},
        {"/dev/null/x", SIZE_MAX, "not found"},
    };
    for (const Case& c : cases) {
        lk::LogCapture log;
        // Starts with stale bytes to prove that a failed read clears the output instead of leaving
        // old content.
        std::vector<uint8_t> out = {1, 2};
        std::string error;
        EXPECT_FALSE(files.readFile(c.path, out, &error, c.limit)) << c.path;
        EXPECT_TRUE(out.empty()) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // This reader hands the reason to its caller and logs nothing, unlike readBytes and
        // readText.
        EXPECT_TRUE(log.lines().empty()) << c.path;
    }
    std::vector<uint8_t> out;
    // The limit is inclusive: 10 bytes pass with a limit of 10 but failed with 9. The error
    // pointer may be null.
    EXPECT_TRUE(files.readFile("ten.txt", out, nullptr, 10));
    EXPECT_EQ(out.size(), 10u);
}

TEST_F(Files, WritesReplaceTheOldFileAndLeaveOnlyTheTarget) {
    EXPECT_EQ(files.writablePath(), writable + "/");
    ASSERT_TRUE(files.writeText("Art1BGWork.png", "one"));
    ASSERT_TRUE(files.writeText("Art1BGWork.png", "two"));
    EXPECT_EQ(files.readText(writable + "/Art1BGWork.png"), "two");
    const std::vector<uint8_t> bytes = {0, 1, 2, 255};
    ASSERT_TRUE(files.writeBytes(writable + "/photo.png", bytes));
    EXPECT_EQ(files.readBytes(writable + "/photo.png"), bytes);
    std::vector<std::string> names = writableNames();
    // Directory order is unspecified, so the names are sorted before the exact comparison, which
    // would also reveal a leftover temporary file.
    std::sort(names.begin(), names.end());
    EXPECT_THAT(names, ElementsAre("Art1BGWork.png", "photo.png"));
}

TEST_F(Files, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(files.writeText("work.png", "old"));
    // The disk "fills up" in the middle of the write.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write beyond the limit returns an error; by default the signal would
    // end the whole test process.
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit tiny = previous;
    // Only the soft limit is lowered, so the process may raise it again without privileges. The
    // 4096 bytes cannot fit into 16, so the write breaks off partway.
    tiny.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    lk::LogCapture log;
    bool written = files.writeText("work.png", std::string(4096, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    // Limit and handler apply to the whole process, so both are put back before the checks, which
    // may themselves write output.
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(log.contains("cannot write"));
    EXPECT_EQ(files.readText(writable + "/work.png"), "old");
    EXPECT_THAT(writableNames(), ElementsAre("work.png"));
}

TEST_F(Files, StaleTemporariesOfOurNamingAreRemovedAndNothingElse) {
    using namespace std::chrono_literals;
    namespace fs = std::filesystem;
    const fs::path dir = writable;
    struct Case {
        const char* name;
        bool old;
        bool removed;
    };
    // A temporary's name must end in ".tmp-" and six letters or digits. "short" has five, "ab_cd!"
    // has six characters but not all of the right kind, and "a1b2c3.png" continues after them. A
    // matching name must also be old enough.
    const Case cases[] = {
        {"OmbiraLukira-1.png.tmp-a1B2c3", true, true}, {"sub/Art7BGWork.png.tmp-ZZZZZZ", true, true},
        {"settings.sqlite.tmp-q9w8e7", false, false},  // another game may be writing it
        {"OmbiraLukira-1.png", true, false},           {"notes.tmp-short", true, false},
        {"photo.png.tmp-a1b2c3.png", true, false},     {"x.tmp-ab_cd!", true, false},
    };
    for (const Case& c : cases) {
        fs::create_directories((dir / c.name).parent_path());
        std::ofstream(dir / c.name) << "x";
        // Two hours is far beyond the 60 s threshold used below; the other file keeps its current
        // time and so counts as in use.
        if (c.old) fs::last_write_time(dir / c.name, fs::file_time_type::clock::now() - 2h);
    }
    // The flat pass removes just the top-level match; the recursive pass then finds the one in
    // "sub". A missing folder counts as nothing to remove.
    EXPECT_EQ(FileUtils::removeStaleTemporaries(writable, false, 60s), 1);
    EXPECT_EQ(FileUtils::removeStaleTemporaries(writable, true, 60s), 1);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_EQ(FileUtils::removeStaleTemporaries(writable + "/missing", true, 60s), 0);
}

TEST_F(Files, WritingIntoAMissingFolderFailsCleanly) {
    lk::LogCapture log;
    EXPECT_FALSE(files.writeText("no/such/folder/file.txt", "x"));
    // Writing doesn't create parent folders, so the same write succeeds only after this call.
    ASSERT_TRUE(files.createDirectories("no/such/folder"));
    EXPECT_TRUE(files.writeText("no/such/folder/file.txt", "x"));
    EXPECT_TRUE(files.remove("no/such/folder/file.txt"));
    EXPECT_FALSE(files.exists(writable + "/no/such/folder/file.txt"));
}
