/*
 * Checks how TaviUserData scrambles names and values into the key-value store, where its key comes
 * from, and what a load gives when data is missing or malformed. The fixture points the shared
 * file, settings and store services at fresh content and empties the static key, so a test calls
 * init() itself unless the lack of it is the subject. Tests then save and load through the typed
 * calls, and use the `store` pointer to plant or inspect raw entries behind them.
 */
#include "services/tavi_user_data.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/memory_key_value_store.h"
#include "services/settings.h"

namespace {

namespace fs = std::filesystem;
using lk::storage::FileUtils;

// With one repeated letter, an expected XOR result does not depend on a character's position. The
// length, 122, is also the longest text the tests expect to be accepted.
const std::string kFallbackKey(122, 'k');

// Counts writes so tests can tell that a load wrote nothing.
class CountingStore : public lk::storage::MemoryKeyValueStore {
public:
    bool setString(const std::string& key, const std::string& value) override {
        ++writes;
        return MemoryKeyValueStore::setString(key, value);
    }
    int writes = 0;
};

class TaviUserDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("lukira-userdata-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "res/internal/data");
        FileUtils::instance().setSearchPaths({(dir / "res").string()});
        FileUtils::instance().setWritablePath((dir / "data").string());
        std::string error;
        ASSERT_TRUE(Settings::instance().loadFromText(
            R"({"contentBase":"https://c.example","apiKey":"k","packageName":"p","moreAppsUrl":"https://m.example",
                "fallbackKey":")" +
                kFallbackKey + R"("})",
            "test", &error))
            << error;
        auto owned = std::make_unique<CountingStore>();
        // The raw pointer is taken before ownership moves to the global store, and is good only
        // while that store stays installed.
        store = owned.get();
        lk::storage::setKeyValueStore(std::move(owned));
        // The key is static and would carry over from the previous test, so it is cleared to start
        // as if init() had not run.
        TaviUserData::_raw.clear();
        lk::setRandomSeed(7);
    }
    void TearDown() override {
        lk::storage::setKeyValueStore(nullptr);
        fs::remove_all(dir);
    }

    // Writes a two-entry archive split into the two key assets.
    void writeKeyAssets(const std::string& first, const std::string& second) {
        std::string path = (dir / "whole.zip").string();
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(archive, nullptr);
        // The 0 after the size leaves the buffer with the caller, and libzip reads it as late as
        // zip_close, so both strings have to live until then.
        zip_file_add(archive, "a.txt", zip_source_buffer(archive, first.data(), first.size(), 0), 0);
        zip_file_add(archive, "b.txt", zip_source_buffer(archive, second.data(), second.size(), 0), 0);
        ASSERT_EQ(zip_close(archive), 0);
        auto bytes = FileUtils::instance().readBytes(path);
        // The cut ignores entry boundaries, so neither half is a complete archive by itself. With
        // an odd size such as 301 the halves are 150 and 151 bytes.
        size_t half = bytes.size() / 2;
        FileUtils::instance().writeBytes((dir / "res/internal/data/aadt.tavi").string(), bytes.data(), half);
        FileUtils::instance().writeBytes((dir / "res/internal/data/abdt.tavi").string(), bytes.data() + half,
                                         bytes.size() - half);
    }

    fs::path dir;
    CountingStore* store = nullptr;
};

// The expected key is three characters of b.txt and then the first 100 of a.txt, 103 in all.
// "-rest" and the last 20 characters of `first` are dropped, and "head" proves that the 100 count
// from the start.
TEST_F(TaviUserDataTest, KeyComesFromTheTwoAssetHalvesThroughTheJoinedArchive) {
    std::string first(120, 'x');
    first.replace(0, 4, "head");
    writeKeyAssets(first, "xyz-rest");
    TaviUserData::init();
    EXPECT_EQ(TaviUserData::_raw, "xyz" + first.substr(0, 100));
    EXPECT_TRUE(fs::exists(dir / "data/tbbt.zip"));
}

// Two ways to the fallback: no files at all, then a readable archive whose entries hold 9 and 2
// characters, fewer than the 100 and 3 the key takes.
TEST_F(TaviUserDataTest, MissingAssetsOrShortEntriesUseTheFallbackKey) {
    TaviUserData::init();
    EXPECT_EQ(TaviUserData::_raw, kFallbackKey);
    writeKeyAssets("too short", "ab");
    TaviUserData::init();
    EXPECT_EQ(TaviUserData::_raw, kFallbackKey);
}

// The first save is lost with a warning but has to leave a key behind, so that the same save works
// the second time.
TEST_F(TaviUserDataTest, UseBeforeInitFailsOnceWithoutThrowingAndThenWorks) {
    lk::LogCapture log;
    EXPECT_NO_THROW(TaviUserData::SaveStringData("resourcespath", "/x/"));
    EXPECT_EQ(store->writes, 0);
    EXPECT_TRUE(log.contains("WARNING : Key Belum di set di awal"));
    EXPECT_TRUE(log.contains("Belum di init"));
    TaviUserData::SaveStringData("resourcespath", "/x/");
    EXPECT_EQ(TaviUserData::LoadStringData("resourcespath", ""), "/x/");
}

TEST_F(TaviUserDataTest, WithNoUsableKeyEveryCallGivesItsDefaultAndNothingThrows) {
    std::string error;
    Settings::instance().set("fallbackKey", "");
    TaviUserData::init();
    EXPECT_NO_THROW({
        TaviUserData::SaveIntData("photo", 3);
        EXPECT_EQ(TaviUserData::LoadIntData("photo", 9), 9);
        EXPECT_EQ(TaviUserData::LoadStringData("resourcespath", "d"), "d");
        EXPECT_TRUE(TaviUserData::LoadBoolData("assetLoaded", true));
    });
    EXPECT_EQ(store->writes, 0);
    Settings::instance().set("fallbackKey", kFallbackKey);
}

// Numbers are saved as text so that the load has to parse them. 2147483648 is one more than
// INT_MAX and is clamped; leading blanks are skipped and parsing stops at the first non-digit, so
// "  -12abc" gives -12.
TEST_F(TaviUserDataTest, LongDigitRunsInStoredValuesGiveTheNearestValue) {
    TaviUserData::init();
    struct Case {
        const char* stored;
        int asInt;
    } cases[] = {
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
        {"2147483648", INT_MAX},
        {"  -12abc", -12},
        {"abc", 0},
    };
    for (const Case& c : cases) {
        TaviUserData::SaveStringData("n", c.stored);
        EXPECT_EQ(TaviUserData::LoadIntData("n", 0), c.asInt) << c.stored;
    }
    TaviUserData::SaveStringData("f", "1e300");
    EXPECT_EQ(TaviUserData::LoadFloatData("f", 0), FLT_MAX);
    // A character's number far longer than any byte.
    lk::storage::keyValueStore().setString(TaviUserData::_EncryptString("s", true),
                                           std::string(400, '9') + "a" + "107b");
    // The planted entry holds two characters, each a decimal number closed by a letter. The run of
    // 400 nines still has to yield exactly one character, or the second would not land at index 1.
    std::string text = TaviUserData::LoadStringData("s", "");
    ASSERT_EQ(text.size(), 2u);
    // 107 is the code of 'k', so the XOR gives 0: the text ends in a NUL character that still
    // counts in size().
    EXPECT_EQ(text[1], static_cast<char>(107 ^ 'k'));
}

TEST_F(TaviUserDataTest, TypedValuesRoundTrip) {
    TaviUserData::init();
    TaviUserData::SaveStringData("s", "Resources/");
    TaviUserData::SaveIntData("i", -42);
    TaviUserData::SaveFloatData("f", 2.5f);
    TaviUserData::SaveBoolData("b", true);
    TaviUserData::SaveBoolData("no", false);
    EXPECT_EQ(TaviUserData::LoadStringData("s", ""), "Resources/");
    EXPECT_EQ(TaviUserData::LoadIntData("i", 0), -42);
    EXPECT_FLOAT_EQ(TaviUserData::LoadFloatData("f", 0.0f), 2.5f);
    EXPECT_TRUE(TaviUserData::LoadBoolData("b", false));
    EXPECT_FALSE(TaviUserData::LoadBoolData("no", true));
}

// Entries are looked up by their scrambled name, so it has to come out the same every time. Each
// of the 11 letters of "assetLoaded" becomes digits closed by one 'O'.
TEST_F(TaviUserDataTest, NamesScrambleToDigitsAndOAlwaysTheSame) {
    TaviUserData::init();
    std::string name = TaviUserData::_EncryptString("assetLoaded", true);
    EXPECT_EQ(name, TaviUserData::_EncryptString("assetLoaded", true));
    EXPECT_EQ(name.find_first_not_of("0123456789O"), std::string::npos);
    EXPECT_EQ(std::count(name.begin(), name.end(), 'O'), 11);
    // Values take random separators: the same text usually scrambles differently.
    EXPECT_NE(TaviUserData::_EncryptString("same", false), TaviUserData::_EncryptString("same", false));
}

// The 11 characters are "true", three that the test leaves open, and "true" again.
TEST_F(TaviUserDataTest, ABoolIsStoredAsElevenScrambledCharacters) {
    TaviUserData::init();
    TaviUserData::SaveBoolData("assetLoaded", true);
    std::string stored = store->getString(TaviUserData::_EncryptString("assetLoaded", true), "");
    std::string plain = TaviUserData::_DecryptString(stored);
    ASSERT_EQ(plain.size(), 11u);
    EXPECT_EQ(plain.substr(0, 4), "true");
    EXPECT_EQ(plain.substr(7), "true");
    // Anything that does not begin with "true" reads as false.
    store->setString(TaviUserData::_EncryptString("assetLoaded", true),
                     TaviUserData::_EncryptString("tru", false));
    EXPECT_FALSE(TaviUserData::LoadBoolData("assetLoaded", true));
}

TEST_F(TaviUserDataTest, PlainEntriesAreMigratedUnlessTheyEqualTheDefault) {
    TaviUserData::init();
    store->setInt("count", 5);
    store->setInt("same", 3);
    int writesBefore = store->writes;
    EXPECT_EQ(TaviUserData::LoadIntData("never", 9), 9);
    EXPECT_EQ(TaviUserData::LoadIntData("same", 3), 3);
    EXPECT_EQ(store->writes, writesBefore);  // nothing written for absent or default-equal values

    // 5 differs from the default 0, so this load also stores a copy under the scrambled name.
    EXPECT_EQ(TaviUserData::LoadIntData("count", 0), 5);
    EXPECT_TRUE(store->contains(TaviUserData::_EncryptString("count", true)));
    EXPECT_TRUE(store->contains("count"));  // the plain entry stays
    store->setInt("count", 8);              // the scrambled entry wins from now on
    EXPECT_EQ(TaviUserData::LoadIntData("count", 0), 5);
}

// A saved empty text counts as no value, so the load goes on to the entry under the readable name.
TEST_F(TaviUserDataTest, AnEmptyTextFallsThroughToThePlainEntry) {
    TaviUserData::init();
    TaviUserData::SaveStringData("root", "");
    store->setString("root", "/plain/");
    EXPECT_EQ(TaviUserData::LoadStringData("root", ""), "/plain/");
}

TEST_F(TaviUserDataTest, TextsBeyondTheKeyOrOutsideAsciiAreRefused) {
    TaviUserData::init();
    lk::LogCapture log;
    int writesBefore = store->writes;
    TaviUserData::SaveStringData("long", std::string(kFallbackKey.size() + 1, 'a'));
    TaviUserData::SaveStringData("caf\xc3\xa9", "x");
    // The explicit length matters: a bare literal would end at the NUL and save just "a".
    TaviUserData::SaveStringData("nul", std::string("a\0b", 3));
    EXPECT_EQ(store->writes, writesBefore);
    EXPECT_TRUE(log.contains("longer than the key"));
    EXPECT_TRUE(log.contains("outside 7-bit ASCII"));
    EXPECT_EQ(TaviUserData::LoadStringData(std::string(200, 'n'), "d"), "d");
    // A value exactly as long as the key still fits.
    TaviUserData::SaveStringData("full", std::string(kFallbackKey.size(), 'a'));
    EXPECT_EQ(TaviUserData::LoadStringData("full", ""), std::string(kFallbackKey.size(), 'a'));
}

}  // namespace
