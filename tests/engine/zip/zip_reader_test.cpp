/*
 * Builds small archives with libzip in a temporary folder and checks what ZipReader makes of them,
 * from a file and from memory. makeArchive writes the entries, walk reads them back one by one,
 * and expectSame compares names and contents in archive order. Reading follows a fixed order: move
 * to an entry, ask for its info, open it, read until zero, close it, move on. The other tests feed
 * in wrong passwords, cut archives, an overlong name and unsafe paths.
 */
#include "engine/zip/zip_reader.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <iterator>

#include "tests/engine/storage/temp_dir.h"

using namespace lk::zip;
using lk::testing::TempDir;

namespace {

struct Input {
    std::string name;
    std::string content;  // a name ending in "/" is a folder
};

// Writes an archive with libzip; every file entry is encrypted when a
// password is given.
std::string makeArchive(const TempDir& dir, const std::vector<Input>& inputs,
                        const char* password = nullptr) {
    // The name is fixed, so a second archive in the same folder replaces the first.
    const std::string path = dir.file("test.zip");
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_TRUE(archive);
    for (const auto& input : inputs) {
        // Needs a non-empty name. Folders skip both the content and the encryption below.
        if (input.name.back() == '/') {
            zip_dir_add(archive, input.name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The final 0 leaves the buffer with the caller: libzip neither copies nor frees it, so
        // the inputs must live until zip_close.
        zip_source_t* source = zip_source_buffer(archive, input.content.data(), input.content.size(), 0);
        // Once added, the source belongs to the archive and must not be freed here.
        zip_int64_t index = zip_file_add(archive, input.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        EXPECT_GE(index, 0);
        if (password) {
            EXPECT_EQ(zip_file_set_encryption(archive, index, ZIP_EM_TRAD_PKWARE, password), 0);
        }
    }
    // The contents are read, packed and written only now; before this call there is no finished
    // file to open.
    EXPECT_EQ(zip_close(archive), 0);
    return path;
}

std::vector<uint8_t> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::vector<Input> kInputs = {
    {"Resources/", ""},
    {"Resources/gfx/a.txt", "alpha"},
    {"Resources/b.bin", std::string(20000, 'b') + "end"},  // longer than one chunk
    {"empty.txt", ""},
};

// Walks the archive with the entry-by-entry operations and returns what it read.
std::vector<Input> walk(ZipReader& reader, const char* password) {
    std::vector<Input> found;
    ZipGlobalInfo global;
    EXPECT_EQ(reader.getGlobalInfo(&global), kOk);
    // rc carries the result of the last move into the next round, where it is checked. After the
    // last entry it must be kEndOfList, which shows that entryCount and the walk agree.
    int rc = reader.goToFirstFile();
    for (uint64_t i = 0; i < global.entryCount; ++i) {
        EXPECT_EQ(rc, kOk);
        char name[kNameBufferSize];
        ZipEntryInfo info;
        EXPECT_EQ(reader.getCurrentFileInfo(&info, name, sizeof name), kOk);
        Input entry{name, {}};
        if (!info.isFolder) {
            EXPECT_EQ(reader.openCurrentFile(password), kOk) << name;
            char chunk[8192];
            int read;
            // The 20003-byte entry needs at least three rounds: 8192 + 8192 + 3619. Zero means the
            // end and a negative value an error; both leave the loop, so the check below tells
            // them apart.
            while ((read = reader.readCurrentFile(chunk, sizeof chunk)) > 0)
                entry.content.append(chunk, read);
            EXPECT_EQ(read, 0);
            EXPECT_EQ(info.uncompressedSize, entry.content.size());
        }
        // Also called for folders, which were never opened, and expected to succeed there too.
        EXPECT_EQ(reader.closeCurrentFile(), kOk);
        found.push_back(entry);
        rc = reader.goToNextFile();
    }
    EXPECT_EQ(rc, kEndOfList);
    return found;
}

void expectSame(const std::vector<Input>& found, const std::vector<Input>& expected) {
    // The loop indexes both lists, so the sizes must agree first. A mismatch leaves this helper
    // only; the calling test goes on.
    ASSERT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].name, expected[i].name);
        EXPECT_EQ(found[i].content, expected[i].content) << expected[i].name;
    }
}

}  // namespace

TEST(ZipReader, ReadsPlainAndPasswordArchivesEntryByEntryFromFileAndMemory) {
    // Null stands for the plain archive. The cast gives both list elements the same type, which
    // the braced list needs.
    for (const char* password : {static_cast<const char*>(nullptr), "0123456789abcdefsecond-piece"}) {
        TempDir dir;
        const std::string path = makeArchive(dir, kInputs, password);
        auto fromFile = ZipReader::openFile(path);
        ASSERT_TRUE(fromFile);
        expectSame(walk(*fromFile, password), kInputs);
        auto fromMemory = ZipReader::openMemory(bytesOf(path));
        ASSERT_TRUE(fromMemory);
        expectSame(walk(*fromMemory, password), kInputs);

        std::vector<ZipEntry> entries;
        // The reader is a temporary and gone after this statement, so the entries must hold their
        // own bytes.
        ASSERT_TRUE(ZipReader::openMemory(bytesOf(path))->readAll(&entries, password ? password : ""));
        ASSERT_EQ(entries.size(), kInputs.size());
        EXPECT_EQ(std::string(entries[2].data.begin(), entries[2].data.end()), kInputs[2].content);
    }
}

TEST(ZipReader, AWrongOrMissingPasswordNeverYieldsTheEntry) {
    TempDir dir;
    const std::string path = makeArchive(dir, {{"secret.txt", std::string(3000, 's')}}, "right-password");
    // The last attempt begins with the right password, so comparing only a prefix would let it
    // through.
    for (const char* attempt : {"wrong-password", "", "right-passwordX"}) {
        auto reader = ZipReader::openFile(path);
        ASSERT_TRUE(reader);
        ZipEntryInfo info;
        // A freshly opened reader already stands on the first entry. A null buffer of size 0 asks
        // for the info without the name.
        ASSERT_EQ(reader->getCurrentFileInfo(&info, nullptr, 0), kOk);
        EXPECT_TRUE(info.encrypted);
        // The password check byte catches all but one in 256 wrong passwords at
        // open; the checksum catches the rest while reading.
        int rc = reader->openCurrentFile(attempt);
        if (rc == kOk) {
            char chunk[8192];
            int read;
            while ((read = reader->readCurrentFile(chunk, sizeof chunk)) > 0) {
            }
            // Takes over the final read result, so one check covers a refusal at open and a
            // failure while reading.
            rc = read;
        }
        EXPECT_LT(rc, 0) << attempt;
        std::vector<ZipEntry> entries;
        EXPECT_FALSE(ZipReader::openFile(path)->readAll(&entries, attempt)) << attempt;
    }
}

TEST(ZipReader, TruncatedOrForeignBytesFailCleanly) {
    TempDir dir;
    const std::vector<uint8_t> whole = bytesOf(makeArchive(dir, kInputs));
    // Losing a single byte must already fail, as a ZIP file is found through the end record at its
    // tail.
    for (size_t keep : {size_t(0), size_t(10), whole.size() / 2, whole.size() - 1}) {
        std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(keep));
        EXPECT_FALSE(ZipReader::openMemory(cut)) << keep;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // openFile reads it.
        std::ofstream(dir.file("cut.zip"), std::ios::binary)
            .write(reinterpret_cast<const char*>(cut.data()), static_cast<long>(cut.size()));
        EXPECT_FALSE(ZipReader::openFile(dir.file("cut.zip"))) << keep;
    }
    EXPECT_FALSE(ZipReader::openFile(dir.file("missing.zip")));
}

TEST(ZipReader, ALongNameIsCutToTheBufferAndTerminated) {
    TempDir dir;
    const std::string longName(600, 'n');
    auto reader = ZipReader::openFile(makeArchive(dir, {{longName, "x"}}));
    char name[kNameBufferSize];
    ASSERT_EQ(reader->getCurrentFileInfo(nullptr, name, sizeof name), kOk);
    // The last byte of the buffer goes to the terminator, which leaves kNameBufferSize - 1
    // letters.
    EXPECT_EQ(std::string(name), longName.substr(0, kNameBufferSize - 1));
}

TEST(ZipReader, UnsafeNamesAreFlagged) {
    // ".." counts only as a whole path part between slashes of either kind: "a..b/c" and "..data"
    // pass, "a/.." does not. A leading slash or a drive letter is flagged as well, even without a
    // slash after the colon.
    struct Case {
        const char* name;
        bool unsafe;
    } cases[] = {
        {"Resources/gfx/a.png", false},
        {"a..b/c", false},
        {"..data", false},
        {"./a", false},
        {"/etc/passwd", true},
        {"\\windows\\x", true},
        {"C:evil", true},
        {"c:\\evil", true},
        {"..", true},
        {"../up", true},
        {"a/../../b", true},
        {"a\\..\\b", true},
        {"a/..", true},
    };
    for (const auto& c : cases) EXPECT_EQ(ZipReader::isUnsafeName(c.name), c.unsafe) << c.name;
}
