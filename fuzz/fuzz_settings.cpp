// Feeds arbitrary text to the settings reader. Any crash, sanitizer report
// or abort is a finding; a refusal must say why, and accepted settings
// always hold a usable fallback key.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Settings settings;
    std::string error;
    const bool loaded =
        settings.loadFromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", &error);
    if (!loaded && error.empty()) std::abort();
    if (loaded && settings.fallbackKey().size() != 122) std::abort();
    return 0;
}
