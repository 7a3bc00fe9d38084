// Resource folders inside zip archives: the same search rules as folders,
// a missing entry is a missing file, and every reader of the file service
// takes the paths it gives.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "engine/storage/file_utils.h"
#include "tests/engine/storage/temp_dir.h"

using lk::storage::FileUtils;
using lk::testing::TempDir;

namespace {

// Writes an archive of `entries` (a name ending in "/" is a folder entry).
std::string writeArchive(const TempDir& dir, const std::string& name,
                         const std::map<std::string, std::string>& entries) {
    const std::string path = dir.file(name);
    int code = 0;
    // ZIP_TRUNCATE starts from an empty archive even if the name is already taken.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    EXPECT_NE(archive, nullptr);
    for (const auto& [entry, text] : entries) {
        if (entry.back() == '/') {
            zip_dir_add(archive, entry.c_str(), 0);
            continue;
        }
        // libzip reads the buffer only in zip_close, so each entry needs a copy that lives until
        // then. The final argument 1 below passes ownership to libzip, which releases it with
        // free(), hence malloc and not new. The extra byte avoids a zero-sized allocation for
        // empty text.
        char* copy = static_cast<char*>(std::malloc(text.size() + 1));
        std::memcpy(copy, text.data(), text.size());
        zip_source_t* source = zip_source_buffer(archive, copy, text.size(), 1);
        zip_file_add(archive, entry.c_str(), source, ZIP_FL_OVERWRITE);
    }
    // The archive is written to disk here; until this succeeds the returned path may not exist.
    EXPECT_EQ(zip_close(archive), 0);
    return path;
}

class ArchiveSearch : public ::testing::Test {
protected:
    // The file service is shared by the whole process, so its search paths must not go on naming
    // archives in a folder that is about to be removed.
    void TearDown() override { FileUtils::instance().setSearchPaths({}); }
    TempDir dir;
    FileUtils& files = FileUtils::instance();
};

}  // namespace

TEST_F(ArchiveSearch, EntriesAreFoundReadAndOrderedLikeFilesInFolders) {
    // The same entry exists in the archive and the folder with different text, so the text read
    // tells which of them answered.
    const std::string zipped =
        writeArchive(dir, "res.zip", {{"gfx/a.txt", "from the archive"}, {"only.txt", "zip"}});
    dir.write("folder/gfx/a.txt", "from the folder");
    dir.write("folder/late.txt", "folder");
    files.setSearchPaths({zipped, dir.file("folder")});

    EXPECT_EQ(files.fullPathFor("gfx/a.txt"), zipped + "!/gfx/a.txt");  // first hit wins
    EXPECT_EQ(files.readText("gfx/a.txt"), "from the archive");
    // A path containing "!/" is itself accepted by the readers, so callers may keep what
    // fullPathFor returns.
    EXPECT_EQ(files.readText(files.fullPathFor("only.txt")), "zip");
    EXPECT_EQ(files.readText("late.txt"), "folder");
    EXPECT_TRUE(files.isRegularFile("only.txt"));
    EXPECT_TRUE(files.isDirectory("gfx"));  // implied by its entries, with no folder entry
    EXPECT_FALSE(files.isRegularFile("gfx"));

    // With the order reversed the folder wins, so archives get no special priority.
    files.setSearchPaths({dir.file("folder"), zipped});
    EXPECT_EQ(files.readText("gfx/a.txt"), "from the folder");
}

TEST_F(ArchiveSearch, AMissingEntryIsAMissingFile) {
    const std::string zipped = writeArchive(dir, "res.zip", {{"gfx/", ""}, {"gfx/a.txt", "a"}});
    files.setSearchPaths({zipped});
    // Near misses: an absent name, a file name without its folder, a path continuing below a file,
    // and different letter case, which must fail even where the file system ignores case.
    for (const char* name : {"gfx/b.txt", "a.txt", "gfx/a.txt/more", "GFX/a.txt"}) {
        EXPECT_EQ(files.fullPathFor(name), "") << name;
        EXPECT_FALSE(files.exists(name)) << name;
        std::vector<uint8_t> bytes;
        std::string error;
        EXPECT_FALSE(files.readFile(name, bytes, &error)) << name;
        EXPECT_NE(error.find("not found"), std::string::npos) << error;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    // A folder entry is reported as a folder, not as missing, just as on disk.
    EXPECT_FALSE(files.readFile("gfx", bytes, &error));
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
    // The entry holds one byte, so a limit of 0 is already exceeded.
    EXPECT_FALSE(files.readFile("gfx/a.txt", bytes, &error, 0)) << "the size limit holds in archives too";
}

TEST_F(ArchiveSearch, AFolderInsideAnArchiveIsASearchPathAsAPackagesAssetsAre) {
    const std::string apk =
        writeArchive(dir, "game.apk", {{"assets/gfx/a.txt", "asset"}, {"classes.dex", "code"}});
    // What follows "!/" acts as the root of the search, so "gfx/a.txt" resolves to the entry
    // "assets/gfx/a.txt".
    files.setSearchPaths({apk + "!/assets"});
    // The stored search path gains a closing slash, so names can be appended directly.
    EXPECT_EQ(files.searchPaths(), std::vector<std::string>{apk + "!/assets/"});
    EXPECT_EQ(files.readText("gfx/a.txt"), "asset");
    EXPECT_FALSE(files.exists("classes.dex")) << "outside the assets folder";
}

TEST_F(ArchiveSearch, AFileThatIsNotAnArchiveGivesNothing) {
    // The file exists but can't be opened as a zip; setting it is accepted, and lookups then
    // simply miss.
    files.setSearchPaths({dir.write("broken.zip", "not a zip archive")});
    EXPECT_FALSE(files.exists("anything.txt"));
    EXPECT_EQ(files.readText("anything.txt"), "");
}
