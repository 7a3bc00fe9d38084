/*
 * Keeps one process-wide store and the maker that builds it, both in function-local statics that
 * are constructed on first use, and builds the store when it is first asked for.
 */
#include "engine/storage/key_value_store.h"

#include "engine/base/log.h"
#include "engine/storage/memory_key_value_store.h"

namespace lk::storage {
namespace {

std::unique_ptr<KeyValueStore>& currentStore() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

KeyValueStoreMaker& defaultMaker() {
    static KeyValueStoreMaker maker;
    return maker;
}

}  // namespace

void setDefaultKeyValueStoreMaker(KeyValueStoreMaker maker) { defaultMaker() = std::move(maker); }

std::unique_ptr<KeyValueStore> createDefaultKeyValueStore() {
    if (defaultMaker()) {
        if (auto store = defaultMaker()()) return store;
    }
    LK_LOGW("Store", "no settings file can be opened; settings are kept in memory for this run");
    return std::make_unique<MemoryKeyValueStore>();
}

// A returned reference lasts only until setKeyValueStore replaces the store, so callers should ask
// again rather than keep it.
KeyValueStore& keyValueStore() {
    auto& store = currentStore();
    if (!store) store = createDefaultKeyValueStore();
    return *store;
}

void setKeyValueStore(std::unique_ptr<KeyValueStore> store) { currentStore() = std::move(store); }

}  // namespace lk::storage
