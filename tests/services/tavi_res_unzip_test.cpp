/*
 * Tests the unpacking of the shipped resource archive on real files in a temporary folder. The
 * packaged archive has a marker inserted into its bytes and is encrypted with a password in two
 * pieces, one from the settings and one from a packaged file. Unpacking removes the marker, writes
 * dat.zip to the writable folder and extracts it on a worker thread, which reports through static
 * counters and a done flag. Tests either call the extraction directly with archives they build, or
 * start the worker and wait for it. Named pipes hold the worker at a known entry where timing
 * matters.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/memory_key_value_store.h"
#include "services/settings.h"
#include "services/tavi_res.h"
#include "services/tavi_user_data.h"

namespace {

namespace fs = std::filesystem;
using lk::storage::FileUtils;

const std::string kPiece = "p1e2c3e4P5I6E7C8";
// Six characters and a closing zero. The copies below end at kMarker + 6 to leave the zero out.
const char kMarker[] = "Lk7Rq2";
const std::string kSecondPiece = "and-the-rest";

struct Entry {
    std::string name;  // a name ending in "/" is a folder
    std::string content;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, so comparing with expected content
    // also proves that the file exists.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Unpacking : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("lukira-unzip-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        // This folder plays the package: res is searched for files, while data is the writable
        // side where the archive is unpacked.
        fs::create_directories(dir / "res/internal/data");
        FileUtils::instance().setSearchPaths({(dir / "res").string()});
        FileUtils::instance().setWritablePath((dir / "data").string());
        // The resource root is saved in the key-value store; a store in memory starts empty for
        // each test and leaves nothing on disk.
        lk::storage::setKeyValueStore(std::make_unique<lk::storage::MemoryKeyValueStore>());
        TaviUserData::_raw = std::string(122, 'k');
        Settings::instance().set("archivePasswordPiece", kPiece);
        Settings::instance().set("archiveMarker", kMarker);
        // Root, flag and counters are static and survive from one test to the next. A root left
        // over from an earlier test would be kept instead of being set anew.
        TaviRes::respath.clear();
        TaviRes::unzDone = false;
        TaviRes::unzTotal = 0;
        TaviRes::unzProcessed = 0;
    }
    void TearDown() override {
        // The worker writes to the folder and saves the root in the store, so it has to end before
        // either is taken away.
        EXPECT_TRUE(waitForWorker());
        lk::storage::setKeyValueStore(nullptr);
        fs::remove_all(dir);
    }

    // Bounded wait for the worker to end, polled; false if it never does.
    static bool waitForWorker() {
        // The steady clock is not moved by changes of the system time, so the limit of 20 seconds
        // holds.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (TaviRes::isUnzipRunning()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // An archive written with libzip; file entries encrypted when a password is given.
    std::vector<uint8_t> makeArchive(const std::vector<Entry>& entries, const std::string& password = "") {
        std::string path = (dir / "made.zip").string();
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        EXPECT_NE(archive, nullptr);
        for (const Entry& entry : entries) {
            // Looks at the last character, so an entry's name must not be empty.
            if (entry.name.back() == '/') {
                zip_dir_add(archive, entry.name.c_str(), 0);
                continue;
            }
            // The 0 tells libzip not to free the buffer, and the data is not read until zip_close,
            // so the entries must stay alive and unchanged until then.
            zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
            zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, 0);
            EXPECT_GE(index, 0) << entry.name;
            // Encryption is set per file, after the file is added, because it needs the index.
            // Folder entries have skipped this step.
            if (!password.empty()) {
                EXPECT_EQ(zip_file_set_encryption(archive, index, ZIP_EM_TRAD_PKWARE, password.c_str()), 0);
            }
        }
        // The archive is written to disk only here, so it cannot be read back any earlier.
        EXPECT_EQ(zip_close(archive), 0);
        std::string text = readFile(path);
        fs::remove(path);
        return {text.begin(), text.end()};
    }
    fs::path writeAt(const fs::path& path, const std::vector<uint8_t>& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // The disguised archive and the second password piece as the package holds them.
    void shipArchive(std::vector<uint8_t> archive, size_t markerAt) {
        // Puts in the six bytes that unpacking must take out again; markerAt may be at most the
        // archive's size. The archive is a copy, so the caller's bytes do not change.
        archive.insert(archive.begin() + static_cast<long>(markerAt), kMarker, kMarker + 6);
        writeAt(dir / "res/internal/data/tavi.app", archive);
        std::ofstream(dir / "res/internal/data/log_xs.bdc") << kSecondPiece;
    }

    fs::path dir;
};

TEST_F(Unpacking, TheMarkerIsRemovedAtItsFirstPositionBelow20000ElseTheFirstSixBytes) {
    struct Case {
        const char* what;
        size_t size;
        // Where markers are written before the call. The order in the list does not matter: for 30
        // and 10, the one at 10 is removed.
        std::vector<size_t> markers;
        size_t erasedAt;  // where six bytes disappear
    };
    const Case cases[] = {
        {"at 10", 100, {10}, 10},
        {"at 19999", 20100, {19999}, 19999},
        {"at 20000 is not looked for", 20100, {20000}, 0},
        {"two: the first", 100, {30, 10}, 10},
        {"none", 100, {}, 0},
        {"none in a short text", 4, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes(c.size);
        // The letters a to g cannot form the marker by chance. They repeat every seven bytes, so a
        // hole of six breaks the pattern and shows exactly where bytes were taken out.
        for (size_t i = 0; i < c.size; ++i) bytes[i] = static_cast<uint8_t>('a' + i % 7);
        for (size_t at : c.markers) std::copy(kMarker, kMarker + 6, bytes.begin() + at);
        std::vector<uint8_t> expected = bytes;
        // With fewer than six bytes everything goes: for a size of 4 the end is min(0 + 6, 4) = 4,
        // and the result is empty.
        expected.erase(expected.begin() + c.erasedAt, expected.begin() + std::min(c.erasedAt + 6, c.size));
        TaviRes::_removeArchiveMarker(bytes, kMarker);
        EXPECT_EQ(bytes, expected);
    }
}

TEST_F(Unpacking, AnArchiveThatCannotBeOpenedFailsAndLeavesDoneFalse) {
    writeAt(dir / "data/junk.zip", {'n', 'o', 't', ' ', 'z', 'i', 'p'});
    // A bare name, a full path with no file, and a file that is not an archive.
    const std::string paths[] = {"dat.zip", (dir / "data/absent.zip").string(),
                                 (dir / "data/junk.zip").string()};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // Set beforehand to show that a new attempt clears the flag even when it fails at once.
        TaviRes::unzDone = true;
        EXPECT_FALSE(TaviRes::unzipFile(path, true, ""));
        EXPECT_FALSE(TaviRes::getUnzIsDone());
    }
    EXPECT_TRUE(fs::exists(dir / "data/junk.zip"));
}

TEST_F(Unpacking, AnArchiveOfNoEntriesIsDeletedAndDoneButNeverShowsDone) {
    // The end record alone: the smallest valid archive.
    std::vector<uint8_t> empty(22, 0);
    // The signature of the end record. The zeros after it say that there are no entries and no
    // comment.
    empty[0] = 'P', empty[1] = 'K', empty[2] = 5, empty[3] = 6;
    fs::path path = writeAt(dir / "data/dat.zip", empty);
    EXPECT_TRUE(TaviRes::unzipFile(path.string(), true, ""));
    EXPECT_TRUE(TaviRes::getUnzIsDone());
    EXPECT_FALSE(fs::exists(path));
    // The text has no done state for a total of 0, so completion has to be read from the flag.
    EXPECT_EQ(TaviRes::getUnzipProgress(), "(0/0)");
}

TEST_F(Unpacking, EntriesThatWouldLeaveTheTargetFolderAreRefused) {
    // The names climb with either kind of slash, start inside Resources and climb out again, or
    // are absolute or carry a drive letter. Backslashes and drive letters are refused on every
    // platform, although they are ordinary characters in a POSIX file name.
    const std::string names[] = {"../evil.txt",
                                 "sub/../../evil.txt",
                                 "..\\evil.txt",
                                 "sub\\..\\..\\evil.txt",
                                 "Resources/../evil.txt",
                                 "Resources/sub/../../../evil.txt",
                                 "Resources/..",
                                 "/tmp/evil.txt",
                                 "\\evil.txt",
                                 "C:evil.txt",
                                 ".."};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        lk::LogCapture log;
        // The good entry comes first, so the refusal happens midway. The archive sits one folder
        // deeper than usual, so that a name climbing one or two levels still lands inside the
        // test's folder, where the search below can find it.
        fs::path zip =
            writeAt(dir / "data/in/dat.zip", makeArchive({{"Resources/fine.txt", "ok"}, {name, "bad"}}));
        EXPECT_FALSE(TaviRes::unzipFile(zip.string(), true, ""));
        EXPECT_FALSE(TaviRes::getUnzIsDone());
        EXPECT_TRUE(log.contains("refused"));
        EXPECT_TRUE(fs::exists(zip));  // kept after a failure, with what came before
        EXPECT_EQ(readFile(dir / "data/in/Resources/fine.txt"), "ok");
        for (const auto& item : fs::recursive_directory_iterator(dir))
            EXPECT_EQ(item.path().filename().string().find("evil"), std::string::npos) << item.path();
        // The absolute name would land outside the folder searched above, so it is checked by
        // itself.
        EXPECT_FALSE(fs::exists("/tmp/evil.txt"));
        fs::remove_all(dir / "data/in");
    }
}

// Only "Resources/" is written: a name beside it, such as one of the files
// the game keeps in the writable folder, is refused and the file stays.
TEST_F(Unpacking, EntriesBesideResourcesAreRefusedAndTheGamesOwnFilesStay) {
    // "Resourcesx/a" only shares the first letters, and "Resources" without a slash would be a
    // file in the folder's place. "dat.zip" names the very archive being read.
    for (const std::string name :
         {"dat.zip", "tbbt.zip", "Art1OBJWork.png", "evil.txt", "Resourcesx/a", "Resources"}) {
        SCOPED_TRACE(name);
        lk::LogCapture log;
        // Each round ends by deleting the folder, so it is made again here.
        fs::create_directories(dir / "data");
        writeAt(dir / "data/Art1OBJWork.png", {'w', 'o', 'r', 'k'});
        writeAt(dir / "data/tbbt.zip", {'k', 'e', 'y'});
        const std::vector<uint8_t> archive = makeArchive({{"Resources/a.txt", "a"}, {name, "overwritten"}});
        fs::path zip = writeAt(dir / "data/dat.zip", archive);
        EXPECT_FALSE(TaviRes::unzipFile(zip.string(), true, ""));
        EXPECT_TRUE(log.contains("refused"));
        EXPECT_EQ(readFile(dir / "data/Art1OBJWork.png"), "work");
        EXPECT_EQ(readFile(dir / "data/tbbt.zip"), "key");
        // Compared byte by byte, because the first case tries to overwrite the archive with one of
        // its own entries.
        EXPECT_EQ(readFile(zip), std::string(archive.begin(), archive.end()));
        EXPECT_FALSE(fs::exists(dir / "data/evil.txt"));
        fs::remove_all(dir / "data");
    }
}

TEST_F(Unpacking, ArchivesOverTheEntryOrByteLimitAreRefused) {
    {
        lk::LogCapture log;
        std::vector<Entry> many;
        // Counting from 0 up to and including the limit gives exactly one entry too many.
        for (int i = 0; i <= TaviRes::kMaxUnpackEntries; ++i)
            many.push_back({"Resources/" + std::to_string(i), ""});
        fs::path zip = writeAt(dir / "data/dat.zip", makeArchive(many));
        EXPECT_FALSE(TaviRes::unzipFile(zip.string(), true, ""));
        EXPECT_TRUE(log.contains("entries, more than"));
        // The number of entries is checked before anything is written, so not even the folder
        // appears.
        EXPECT_FALSE(fs::exists(dir / "data/Resources"));
    }
    {
        // Entries that each unpack far beyond their size, together over the limit.
        lk::LogCapture log;
        const std::string zeros(8u << 20, '\0');
        std::vector<Entry> bombs;
        // Adds entries of 8 MiB until their sum first passes the limit. If the limit were 16 MiB,
        // i would run through 0, 1 and 2 and make 24 MiB.
        for (uint64_t i = 0; i * zeros.size() <= TaviRes::kMaxUnpackBytes; ++i)
            bombs.push_back({"Resources/zeros" + std::to_string(i) + ".bin", zeros});
        fs::path zip = writeAt(dir / "data/dat.zip", makeArchive(bombs));
        // Zeros compress so well that the archive stays below 1 MiB; its own size gives no hint of
        // what it unpacks to.
        EXPECT_LT(fs::file_size(zip), 1u << 20);
        EXPECT_FALSE(TaviRes::unzipFile(zip.string(), true, ""));
        EXPECT_TRUE(log.contains("more than"));
        EXPECT_FALSE(TaviRes::getUnzIsDone());
        uint64_t written = 0;
        for (const auto& item : fs::directory_iterator(dir / "data/Resources"))
            written += fs::file_size(item.path());
        // Entries written before the refusal may remain, but their sum must not pass the limit.
        EXPECT_LE(written, TaviRes::kMaxUnpackBytes);
    }
}

TEST_F(Unpacking, StoppingEndsARunningWorkerAndWaitsForIt) {
    fs::create_directories(dir / "data/Resources");
    // Opening a pipe for writing blocks until someone opens it for reading, which holds the worker
    // at this entry.
    ASSERT_EQ(::mkfifo((dir / "data/Resources/held").c_str(), 0600), 0);
    // The content is larger than the 64 KiB a Linux pipe holds by default, so after the short read
    // below the worker still has data to write.
    shipArchive(makeArchive({{"Resources/held", std::string(100000, 'h')}}, kPiece + kSecondPiece), 5);
    TaviRes::unzipResources();
    // The worker waits at the pipe until it has a reader.
    int fd = ::open((dir / "data/Resources/held").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    char buffer[16];
    // Bytes have arrived, so the worker is now known to be in the middle of this entry.
    EXPECT_GT(::read(fd, buffer, sizeof buffer), 0);
    // Stopping waits for the worker, which may be blocked on a full pipe. Without a reader on
    // another thread the two would wait for each other for ever. The loop ends when the worker
    // closes its end.
    std::thread drain([fd] {
        char rest[4096];
        while (::read(fd, rest, sizeof rest) > 0) {
        }
        ::close(fd);
    });
    TaviRes::stopUnpacking();
    // The worker has already ended when the stop call returns, so no further waiting is needed.
    EXPECT_FALSE(TaviRes::isUnzipRunning());
    drain.join();
}

TEST_F(Unpacking, TheDisguisedArchiveIsRestoredDecryptedAndExtractedIntoResources) {
    lk::LogCapture log;
    const std::string big(20000, 'b');
    // Uses the same two password pieces that the worker joins, the settings piece first, and adds
    // a folder entry beside the files.
    shipArchive(
        makeArchive({{"Resources/", ""}, {"Resources/gfx/a.txt", "alpha"}, {"Resources/sfx/b.ogg", big}},
                    kPiece + kSecondPiece),
        10);
    TaviRes::unzipResources();
    ASSERT_TRUE(waitForWorker());
    EXPECT_TRUE(TaviRes::getUnzIsDone());
    EXPECT_EQ(TaviRes::getUnzipProgress(), "(done)");
    std::string root = (dir / "data").string() + "/Resources/";
    // A successful run sets the root in memory and also saves it, so that a later start can find
    // the unpacked files.
    EXPECT_EQ(TaviRes::respath, root);
    EXPECT_EQ(TaviUserData::LoadStringData("resourcespath", ""), root);
    EXPECT_EQ(readFile(root + "gfx/a.txt"), "alpha");
    EXPECT_EQ(readFile(root + "sfx/b.ogg"), big);
    // The restored archive is only a temporary file and is deleted after success.
    EXPECT_FALSE(fs::exists(dir / "data/dat.zip"));
    // The password piece from the settings must not turn up in any log message.
    for (const auto& line : log.lines())
        EXPECT_EQ(line.message.find(kPiece), std::string::npos) << line.message;
}

TEST_F(Unpacking, AWrongPasswordFailsAndKeepsTheRestoredArchive) {
    lk::LogCapture log;
    // The marker is at the very start and is removed correctly; only the password is wrong, so the
    // restored archive opens but its entry cannot be read.
    shipArchive(makeArchive({{"Resources/a.txt", "alpha"}}, "another password"), 0);
    TaviRes::unzipResources();
    ASSERT_TRUE(waitForWorker());
    EXPECT_FALSE(TaviRes::getUnzIsDone());
    // After a failure the archive is left in the writable folder, in contrast to a successful run.
    EXPECT_TRUE(fs::exists(dir / "data/dat.zip"));
    for (const auto& line : log.lines())
        EXPECT_EQ(line.message.find(kPiece), std::string::npos) << line.message;
}

TEST_F(Unpacking, AStoredRootOfFiveCharactersIsKeptAndTheArchiveStillGoesToTheWritableDirectory) {
    // Five characters are enough for a stored root to be kept, while four count as none and are
    // replaced by the new Resources folder.
    const std::pair<std::string, bool> cases[] = {{"/abcd", true}, {"/abc", false}};
    for (const auto& [stored, kept] : cases) {
        SCOPED_TRACE(stored);
        TaviUserData::SaveStringData("resourcespath", stored);
        // Clearing the root in memory forces the stored one to be looked at, also in the second
        // round.
        TaviRes::respath.clear();
        shipArchive(makeArchive({{"Resources/a.txt", "alpha"}}, kPiece + kSecondPiece), 3);
        TaviRes::unzipResources();
        ASSERT_TRUE(waitForWorker());
        std::string expected = kept ? stored : (dir / "data").string() + "/Resources/";
        EXPECT_EQ(TaviRes::respath, expected);
        EXPECT_EQ(TaviUserData::LoadStringData("resourcespath", ""), expected);
        EXPECT_TRUE(TaviRes::getUnzIsDone());
        // The files go below the writable folder in both rounds, even when the root that is kept
        // points elsewhere.
        EXPECT_EQ(readFile(dir / "data/Resources/a.txt"), "alpha");
    }
}

// Each entry lands on a named pipe, so the worker waits at every entry until
// the test opens it: the progress is seen entry by entry, each time while
// the worker is held at that entry, without assuming any timing.
TEST_F(Unpacking, ProgressCountsEntriesAndDoneComesAfterTheArchiveIsDeleted) {
    const char* names[] = {"one", "two", "three"};
    std::vector<Entry> entries;
    fs::create_directories(dir / "data/Resources");
    for (const char* name : names) {
        entries.push_back({std::string("Resources/") + name, name});
        // The pipes must exist before the worker starts, or it would create ordinary files and run
        // straight through.
        ASSERT_EQ(::mkfifo((dir / "data/Resources" / name).c_str(), 0600), 0);
    }
    shipArchive(makeArchive(entries, kPiece + kSecondPiece), 40);
    TaviRes::unzipResources();
    // An entry is counted before it is written, so the text reads "(done)" while the third entry
    // is still held at its pipe.
    const char* expected[] = {"(1/3)", "(2/3)", "(done)"};
    for (int i = 0; i < 3; ++i) {
        // The worker counts the entry, then waits for a reader of its pipe.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (TaviRes::getUnzipProgress() != expected[i] && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(TaviRes::getUnzipProgress(), expected[i]);
        // The flag is the stricter sign: it is still false while the text already says done for
        // the last entry.
        EXPECT_FALSE(TaviRes::getUnzIsDone());
        int fd = ::open((dir / "data/Resources" / names[i]).c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        // Opening the first pipe lets the worker go on only as far as the second, so it is
        // certainly still running. The second call must then report this and leave the running job
        // alone, as the later counts show.
        if (i == 0) {
            lk::LogCapture log;
            TaviRes::unzipResources();
            EXPECT_TRUE(log.contains("still running"));
        }
        std::string read;
        char buffer[64];
        // Reads until the worker closes the pipe, which read reports as 0.
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            read.append(buffer, static_cast<size_t>(n));
        ::close(fd);
        EXPECT_EQ(read, names[i]);
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!TaviRes::getUnzIsDone() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(TaviRes::getUnzIsDone());
    // The flag is set after the archive is deleted, so once it is seen as true the file must be
    // gone.
    EXPECT_FALSE(fs::exists(dir / "data/dat.zip"));
}

}  // namespace

namespace {

// The archive that the asset tools ship unpacks with the settings they ship.
TEST_F(Unpacking, TheShippedArchiveUnpacksWithTheShippedSettings) {
    const char* resources = std::getenv("LUKIRA_RESOURCES");
    // Without the variable or the packaged archive there is nothing to unpack, and the test is
    // skipped.
    if (!resources || !fs::exists(fs::path(resources) / "internal/data/tavi.app"))
        GTEST_SKIP() << "no resources";
    // Leads the search to the real package instead of the fixture's empty one.
    FileUtils::instance().setSearchPaths({resources});
    std::string error;
    // Loads the shipped password piece and marker in place of the fixture's values, and has to
    // come before unpacking, which needs them.
    ASSERT_TRUE(Settings::instance().load(&error)) << error;
    TaviRes::unzipResources();
    ASSERT_TRUE(waitForWorker());
    EXPECT_TRUE(TaviRes::getUnzIsDone());
    EXPECT_EQ(TaviRes::respath, FileUtils::instance().writablePath() + "Resources/");
    EXPECT_FALSE(fs::is_empty(dir / "data/Resources"));
}

}  // namespace
