/*
 * Checks that a photo copied into the gallery gets a readable name and leaves the photos already
 * there as they were. A base name is built from a picture name and a time. The copy adds .png,
 * with a number before it when that name is taken, and returns the file name it used, or an empty
 * string on failure.
 */
#include "desktop/gallery_copy.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using lk::desktop::copyIntoGallery;
using lk::desktop::galleryBaseName;

namespace {

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

struct GalleryFolder : ::testing::Test {
    // The process id keeps test processes that run at once out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("lukira-gallery-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

TEST(GalleryName, ReadsAsPictureAndLocalTime) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const std::time_t christmasEve = 1798139825;  // 2026-12-24 19:17:05 UTC
    EXPECT_EQ(galleryBaseName("astronaut", christmasEve), "Lukira astronaut 2026-12-24 19.17.05");
    EXPECT_EQ(galleryBaseName("", christmasEve), "Lukira 2026-12-24 19.17.05");
    // A slash would turn the name into a path through another folder, so it has to come out as a
    // space.
    EXPECT_EQ(galleryBaseName("a/b", christmasEve), "Lukira a b 2026-12-24 19.17.05");
}

// Both ways of writing: an unnamed file linked under its name, and the
// exclusive file written in place where unnamed files are not offered.
class GalleryWays : public GalleryFolder, public ::testing::WithParamInterface<bool> {};

TEST_P(GalleryWays, ATakenNameIsKeptAndTheNextFreeOneIsUsed) {
    fs::create_directories(dir);
    std::ofstream(dir / "Lukira cook 2026.png") << "older photo";
    std::ofstream(dir / "Lukira cook 2026 (2).png") << "another";
    // The plain name and (2) are both taken, so the numbering, which starts at 2, moves on to (3).
    EXPECT_EQ(copyIntoGallery(dir.string(), "Lukira cook 2026", bytesOf("new"), GetParam()),
              "Lukira cook 2026 (3).png");
    EXPECT_EQ(readText(dir / "Lukira cook 2026.png"), "older photo");
    EXPECT_EQ(readText(dir / "Lukira cook 2026 (2).png"), "another");
    EXPECT_EQ(readText(dir / "Lukira cook 2026 (3).png"), "new");
    // Nothing else is left in the folder: no temporary of any kind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);
}

TEST_F(GalleryFolder, AMissingFolderIsMadeAndAnUnusableOneFailsWithoutAName) {
    EXPECT_EQ(copyIntoGallery((dir / "deep" / "er").string(), "Lukira x", bytesOf("p")), "Lukira x.png");
    std::ofstream(dir / "file") << "in the way";
    EXPECT_EQ(copyIntoGallery((dir / "file").string(), "Lukira x", bytesOf("p")), "");
}

// SetUp has removed the folder, so the 16 copies also compete to create it.
TEST_P(GalleryWays, CopiesAtTheSameMomentAllKeepTheirPhotos) {
    constexpr int kCopies = 16;
    std::vector<std::string> names(kCopies);
    std::vector<std::thread> games;
    for (int k = 0; k < kCopies; ++k) {
        // The counter is captured by value because the loop goes on changing it while threads run.
        // The vector already has its full size, so each thread writes its own element and nothing
        // moves.
        games.emplace_back([&, k] {
            names[k] = copyIntoGallery(dir.string(), "Lukira pilot 2026-12-24 19.17.05",
                                       bytesOf(std::to_string(k)), GetParam());
        });
    }
    for (auto& game : games) game.join();
    std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), size_t{kCopies});
    for (int k = 0; k < kCopies; ++k) {
        // A single failed copy would still count as one distinct name, so emptiness is checked
        // separately.
        ASSERT_FALSE(names[k].empty()) << k;
        EXPECT_EQ(readText(dir / names[k]), std::to_string(k)) << names[k];
    }
}

INSTANTIATE_TEST_SUITE_P(UnnamedOrInPlace, GalleryWays, ::testing::Bool());

}  // namespace
