/*
 * Tests the pool of preloaded skeletons and the two ways of giving a node its skeleton. Names are
 * first normalised to a path such as spine/bye, which is both the pool's key and the path of the
 * files under the resource root. A node whose name is in the pool shares the pooled data;
 * otherwise it reads its own files and owns the result, and the pool stays as it was. Pool and
 * root are static, so the fixture empties the pool on both sides of each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/storage/file_utils.h"
#include "services/tavi_res.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

namespace {

namespace fs = std::filesystem;
using lk::skeleton::SkeletonAnimation;

// Has to match the logged text to the letter, because whole messages are compared with it.
const char* kCreatedWithoutPreload = "Info : TaviRes::createSkeletonByDataName : %s created without preload";

class SkeletonCache : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("lukira-skeleton-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "res/spine");
        fs::create_directories(dir / "elsewhere");
        std::ofstream(dir / "res/spine/bye.json") << lk::skeleton::testing::kSkeleton;
        std::ofstream(dir / "res/spine/bye.atlas") << lk::skeleton::testing::kAtlas;
        // Only the root leads to the files.
        lk::storage::FileUtils::instance().setSearchPaths({(dir / "elsewhere").string()});
        // The root is joined to names by plain concatenation, so it must end in a slash.
        TaviRes::respath = (dir / "res").string() + "/";
        TaviRes::unloadAllSkeletonData();
    }
    void TearDown() override {
        // Entries left here would be found by name in the next test of the same process, and the
        // root would point to a deleted folder.
        TaviRes::unloadAllSkeletonData();
        TaviRes::respath.clear();
        fs::remove_all(dir);
    }
    std::string withoutPreloadLine() const {
        char line[512];
        // The path in the message is the normalised one under the root. A message over 511
        // characters would be cut off here and then match no log line.
        std::snprintf(line, sizeof line, kCreatedWithoutPreload, (TaviRes::respath + "spine/bye").c_str());
        return line;
    }

    fs::path dir;
};

TEST_F(SkeletonCache, NamesGetTheFolderAndLoseOneEnding) {
    // Only the folder with its slash counts as already present: "spines" starts with the same
    // letters and still gets the prefix. An empty name becomes the bare folder.
    const std::pair<const char*, const char*> folder[] = {
        {"bye", "spine/bye"}, {"spine/bye", "spine/bye"}, {"spines", "spine/spines"}, {"", "spine/"}};
    for (const auto& [name, expected] : folder)
        EXPECT_EQ(TaviRes::_setSpineDirIfNotExist(name), expected) << name;
    // One ending is removed, and only when something stands before it: "x.json.atlas" becomes
    // "x.json", while ".json" stays whole.
    const std::pair<const char*, const char*> ending[] = {{".json", ".json"},
                                                          {"a.json", "a"},
                                                          {".atlas", ".atlas"},
                                                          {"a.atlas", "a"},
                                                          {"bye", "bye"},
                                                          {"x.json.atlas", "x.json"},
                                                          {"spine/bye.json", "spine/bye"},
                                                          {"json", "json"}};
    for (const auto& [name, expected] : ending)
        EXPECT_EQ(TaviRes::_removeSpExtensionIfExist(name), expected) << name;
}

TEST_F(SkeletonCache, EverySpellingPreloadsSpineByeUnderTheRoot) {
    using Preload = lk::skeleton::SkeletonData* (*)();
    // Lambdas without captures convert to plain function pointers, which lets the one-name and the
    // two-name overload share a table.
    const std::pair<const char*, Preload> spellings[] = {
        {"bye", [] { return TaviRes::preloadSkeletonData("bye", 1.0f); }},
        {"spine/bye.json", [] { return TaviRes::preloadSkeletonData("spine/bye.json", 1.0f); }},
        {"bye.json + spine/bye.atlas",
         [] { return TaviRes::preloadSkeletonData("bye.json", "spine/bye.atlas", 1.0f); }},
    };
    for (const auto& [what, preload] : spellings) {
        SCOPED_TRACE(what);
        lk::skeleton::SkeletonData* data = preload();
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(TaviRes::preloadPool.size(), 1u);
        EXPECT_EQ(TaviRes::preloadPool[0].name, "spine/bye");
        // The entry holds the very atlas that the skeleton data refers to, so both are kept and
        // dropped together.
        EXPECT_EQ(TaviRes::preloadPool[0].atlas.get(), data->atlas());
        for (const char* name : {"bye", "bye.json", "spine/bye"})
            EXPECT_EQ(TaviRes::getPreloadedSkeletonDataByName(name), data) << name;
        TaviRes::unloadSkeletonDataByName("bye.json");  // the ending is not removed here
        // Lookup strips an ending but unloading by name does not, so "bye.json" matched no entry.
        EXPECT_EQ(TaviRes::preloadPool.size(), 1u);
        TaviRes::unloadSkeletonDataByName("bye");
        EXPECT_TRUE(TaviRes::preloadPool.empty());
        EXPECT_EQ(TaviRes::getPreloadedSkeletonDataByName("bye"), nullptr);
    }
}

// Preloading does not look for an existing entry, so the same name can be in the pool twice, here
// with different scales. Lookup and unloading by name both take the earliest match, which is why
// the second entry becomes visible once the first is gone.
TEST_F(SkeletonCache, TwoPreloadsMakeTwoEntriesAndUnloadingTakesTheFirst) {
    auto* first = TaviRes::preloadSkeletonData("bye", 1.0f);
    auto* second = TaviRes::preloadSkeletonData("bye", 2.0f);
    ASSERT_EQ(TaviRes::preloadPool.size(), 2u);
    EXPECT_EQ(TaviRes::getPreloadedSkeletonDataByName("bye"), first);
    TaviRes::unloadSkeletonDataByName("spine/bye");
    EXPECT_EQ(TaviRes::getPreloadedSkeletonDataByName("bye"), second);
    EXPECT_FLOAT_EQ(second->scale(), 2.0f);
}

TEST_F(SkeletonCache, UnloadingByDataOrAllLeavesTheRestInOrder) {
    auto* first = TaviRes::preloadSkeletonData("bye", 1.0f);
    auto* second = TaviRes::preloadSkeletonData("bye", 2.0f);
    auto* third = TaviRes::preloadSkeletonData("bye", 3.0f);
    TaviRes::unloadSkeletonData(second);
    // Null matches no entry and is harmless: the pool still holds two afterwards.
    TaviRes::unloadSkeletonData(nullptr);
    ASSERT_EQ(TaviRes::preloadPool.size(), 2u);
    EXPECT_EQ(TaviRes::preloadPool[0].data.get(), first);
    EXPECT_EQ(TaviRes::preloadPool[1].data.get(), third);
    TaviRes::unloadAllSkeletonData();
    EXPECT_TRUE(TaviRes::preloadPool.empty());
}

TEST_F(SkeletonCache, AMissingSkeletonAddsNoEntry) {
    lk::LogCapture log;
    EXPECT_EQ(TaviRes::preloadSkeletonData("absent", 1.0f), nullptr);
    // The atlas named here does exist, so it is the absent skeleton alone that makes the call
    // fail.
    EXPECT_EQ(TaviRes::preloadSkeletonData("absent.json", "bye", 1.0f), nullptr);
    EXPECT_TRUE(TaviRes::preloadPool.empty());
    EXPECT_TRUE(log.contains("HILANG"));
}

TEST_F(SkeletonCache, APreloadedSkeletonIsSharedWithoutALogLine) {
    auto* data = TaviRes::preloadSkeletonData("bye", 1.0f);
    lk::LogCapture log;
    // Neither the scale of 5 nor the atlas name has any effect when the pool has the skeleton; no
    // atlas called "nothing" exists, and the call still succeeds.
    auto created = TaviRes::createSkeletonByDataName("spine/bye.json", 5.0f, "nothing");
    // Null data gives an empty node, which the init variant then fills in.
    auto initialised = SkeletonAnimation::createWithData(nullptr);
    TaviRes::initSkeletonByDataName(initialised.get(), "bye", 5.0f, "nothing");
    for (SkeletonAnimation* node : {created.get(), initialised.get()}) {
        EXPECT_EQ(node->getSkeletonData(), data);
        // Ownership stays with the pool, so the node must not free the data.
        EXPECT_FALSE(node->ownsData());
    }
    EXPECT_FALSE(log.contains("created without preload"));
}

TEST_F(SkeletonCache, WithoutAPreloadTheNodeReadsItsOwnFiles) {
    struct Case {
        const char* atlasName;
        bool loads;
    };
    // The first atlas name matches no file and yet loads: it is a special value that makes the
    // atlas take the skeleton's name. "absent" is an ordinary name without a file, so that case
    // ends with no data.
    const Case cases[] = {
        {"samadenganjson", true}, {"bye.atlas", true}, {"spine/bye", true}, {"absent", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atlasName);
        lk::LogCapture log;
        auto created = TaviRes::createSkeletonByDataName("bye", 2.0f, c.atlasName);
        auto initialised = SkeletonAnimation::createWithData(nullptr);
        TaviRes::initSkeletonByDataName(initialised.get(), "bye.json", 2.0f, c.atlasName);
        for (SkeletonAnimation* node : {created.get(), initialised.get()}) {
            ASSERT_EQ(node->getSkeletonData() != nullptr, c.loads);
            if (c.loads) {
                EXPECT_TRUE(node->ownsData());
                EXPECT_FLOAT_EQ(node->getSkeletonData()->scale(), 2.0f);
            }
        }
        auto lines = log.lines();
        // Two nodes are made, but exactly one of the two calls writes the line, and it does so
        // even in the case where loading fails.
        EXPECT_EQ(std::count_if(
                      lines.begin(), lines.end(),
                      [&](const lk::LogCapture::Line& line) { return line.message == withoutPreloadLine(); }),
                  1);
        // Reading files for a single node does not add them to the pool, so the next node of that
        // name reads them again.
        EXPECT_TRUE(TaviRes::preloadPool.empty());
    }
}

}  // namespace
