/*
 * Holds the key-value stores to one contract and then checks what is particular to the SQLite one.
 * The shared tests run once per store kind, each time on a new store made by that kind's factory.
 * The SQLite tests open files directly and reopen them to see what really reached the disk. The
 * last test goes through the process-wide default store, which it must clear again before its
 * folder disappears.
 */
#include "engine/storage/key_value_store.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/storage/sqlite/sqlite_key_value_store.h"
#include "tests/engine/storage/temp_dir.h"

using namespace lk::storage;
using lk::testing::TempDir;

namespace {

// Every store kind must keep the same typed behaviour.
struct StoreKind {
    const char* name;
    // Returns a new, empty store that the caller owns; the folder is for kinds that keep a file,
    // and the memory kind ignores it.
    std::function<std::unique_ptr<KeyValueStore>(const std::string& folder)> make;
};

// A new store kind added here is run through all the EveryStore tests.
const StoreKind kStoreKinds[] = {
    {"sqlite",
     [](const std::string& folder) -> std::unique_ptr<KeyValueStore> {
         return SqliteKeyValueStore::open(folder + "/settings.sqlite");
     }},
    {"memory",
     [](const std::string&) -> std::unique_ptr<KeyValueStore> {
         return std::make_unique<MemoryKeyValueStore>();
     }},
};

// GoogleTest finds this by argument-dependent lookup and prints the kind's name; without it a
// failure would show the parameter as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

class EveryStore : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        store = GetParam().make(folder.path());
        ASSERT_TRUE(store);
    }
    // Declared before the store, so it is destroyed after it: the database is closed before its
    // folder is removed.
    TempDir folder;
    std::unique_ptr<KeyValueStore> store;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Store, EveryStore, ::testing::ValuesIn(kStoreKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EveryStore, AbsentKeysGiveTheDefaults) {
    EXPECT_EQ(store->getString("USER_LANG", "id"), "id");
    EXPECT_EQ(store->getInt("OmbiraLukiraphotoCounter", 1), 1);
    EXPECT_TRUE(store->getBool("f_st", true));
    EXPECT_FLOAT_EQ(store->getFloat("volume", 0.5f), 0.5f);
    // Reading with a default must not store that default.
    EXPECT_FALSE(store->contains("f_st"));
}

TEST_P(EveryStore, ValuesReadBackAsStoredAndOtherTypesReadAsDefaults) {
    ASSERT_TRUE(store->setString("text", "halo 'dunia'"));
    ASSERT_TRUE(store->setInt("int", -42));
    ASSERT_TRUE(store->setBool("bool", false));
    ASSERT_TRUE(store->setFloat("float", 0.25f));

    EXPECT_EQ(store->getString("text", ""), "halo 'dunia'");
    EXPECT_EQ(store->getInt("int", 0), -42);
    EXPECT_FALSE(store->getBool("bool", true));
    EXPECT_FLOAT_EQ(store->getFloat("float", 0), 0.25f);

    // Reads each key as the three types it doesn't hold. Nothing is converted: the int -42 read as
    // a string gives "dflt", not "-42".
    for (const char* key : {"text", "int", "bool", "float"}) {
        const std::string k = key;
        if (k != "text") {
            EXPECT_EQ(store->getString(key, "dflt"), "dflt") << key;
        }
        if (k != "int") {
            EXPECT_EQ(store->getInt(key, 7), 7) << key;
        }
        if (k != "bool") {
            EXPECT_TRUE(store->getBool(key, true)) << key;
        }
        if (k != "float") {
            EXPECT_FLOAT_EQ(store->getFloat(key, 9.5f), 9.5f) << key;
        }
    }

    // The new value replaces the old one together with its type, so the string read falls back to
    // its default.
    ASSERT_TRUE(store->setInt("text", 3));  // a key may change its type
    EXPECT_EQ(store->getInt("text", 0), 3);
    EXPECT_EQ(store->getString("text", "gone"), "gone");
    // The result tells whether the key was there, so a second removal gives false.
    EXPECT_TRUE(store->remove("text"));
    EXPECT_FALSE(store->remove("text"));
    EXPECT_EQ(store->getInt("text", 11), 11);
}

TEST_P(EveryStore, KeysAndValuesAreDataNeverSql) {
    const std::string hostile = "x'); DROP TABLE kv; --";
    ASSERT_TRUE(store->setString(hostile, hostile));
    // The lengths are passed explicitly because a string built from a plain C literal would end at
    // the zero byte: "nul", the zero and "key" make 7.
    ASSERT_TRUE(store->setString(std::string("nul\0key", 7), std::string("a\0b", 3)));
    EXPECT_EQ(store->getString(hostile, ""), hostile);
    EXPECT_EQ(store->getString(std::string("nul\0key", 7), ""), std::string("a\0b", 3));
    // If keys were cut at the zero byte, this shorter key would find the value stored above.
    EXPECT_EQ(store->getString("nul", "absent"), "absent");
}

TEST(SqliteStore, ASetSurvivesReopeningTheFile) {
    TempDir folder;
    const std::string path = folder.file("settings.sqlite");
    // The temporary store is destroyed at the end of this statement, so the value must already be
    // in the file when the next one opens it.
    SqliteKeyValueStore::open(path)->setBool("MUSIC", false);
    auto writer = SqliteKeyValueStore::open(path);
    writer->setInt("OmbiraLukiraphotoCounter", 5);
    // Read through a second connection while the first is still open.
    auto reader = SqliteKeyValueStore::open(path);
    // The writer is still open here, so its value has to be committed by the set itself and not on
    // closing.
    EXPECT_FALSE(reader->getBool("MUSIC", true));
    EXPECT_EQ(reader->getInt("OmbiraLukiraphotoCounter", 1), 5);
}

TEST(SqliteStore, AFileThatIsNotADatabaseIsMovedAsideAndAFreshStoreStarts) {
    TempDir folder;
    const std::string garbage(4096, 'z');
    const std::string path = folder.write("settings.sqlite", garbage);
    // Occupies the first name the broken file could be moved to, which forces the "-2" suffix and
    // shows that an earlier broken store isn't overwritten.
    folder.write("settings.sqlite.broken", "an earlier broken store");
    lk::LogCapture log;
    auto store = SqliteKeyValueStore::open(path);
    ASSERT_TRUE(store);
    EXPECT_TRUE(log.contains("moved it to"));
    EXPECT_TRUE(store->setBool("EFFECT", false));
    // A second open must accept the fresh file as a database and not move it aside again.
    EXPECT_FALSE(SqliteKeyValueStore::open(path)->getBool("EFFECT", true));
    EXPECT_EQ(FileUtils::instance().readText(folder.file("settings.sqlite.broken-2")), garbage);
    EXPECT_EQ(FileUtils::instance().readText(folder.file("settings.sqlite.broken")),
              "an earlier broken store");
}

TEST(SqliteStore, TheDefaultStoreLivesInTheWritableDirectory) {
    TempDir folder;
    ASSERT_TRUE(FileUtils::instance().setWritablePath(folder.path()));
    setDefaultKeyValueStoreMaker([] { return SqliteKeyValueStore::openSettings(); });
    // Drops the current store, so the next keyValueStore() call builds one with the maker just
    // set. The writable folder has to be set before that call, since the maker opens its file
    // there.
    setKeyValueStore(nullptr);
    keyValueStore().setString("USER_LANG", "en");
    EXPECT_TRUE(std::filesystem::exists(folder.file("settings.sqlite")));
    EXPECT_EQ(SqliteKeyValueStore::open(folder.file("settings.sqlite"))->getString("USER_LANG", ""), "en");
    // Store and maker are process-wide; clearing them closes the file before the folder goes and
    // keeps later tests from inheriting this setup.
    setKeyValueStore(nullptr);
    setDefaultKeyValueStoreMaker(nullptr);
}
