// Feeds arbitrary bytes to the scrambled store as a stored value, and loads
// it as each type; the first byte picks whether the value is also taken as
// a plain entry. Any crash, sanitizer report or abort is a finding.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/memory_key_value_store.h"
#include "services/tavi_user_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        lk::setLogSink([](lk::LogLevel, const std::string&, const std::string&) {});
        TaviUserData::_raw = std::string(122, 'k');
        return true;
    }();
    (void)ready;
    lk::storage::setKeyValueStore(std::make_unique<lk::storage::MemoryKeyValueStore>());
    auto& store = lk::storage::keyValueStore();
    const std::string value(reinterpret_cast<const char*>(data), size);
    for (const char* name : {"text", "number", "flag", "real"}) {
        store.setString(TaviUserData::_EncryptString(name, true), value);
        if (size > 0 && data[0] % 2) store.setString(name, value);
    }
    (void)TaviUserData::LoadStringData("text", "");
    (void)TaviUserData::LoadIntData("number", 0);
    (void)TaviUserData::LoadBoolData("flag", false);
    (void)TaviUserData::LoadFloatData("real", 0.0f);
    (void)TaviUserData::_DecryptString(value);
    lk::storage::setKeyValueStore(nullptr);
    return 0;
}
