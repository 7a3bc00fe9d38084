// Feeds arbitrary bytes to the engine's zip reader as a memory archive and
// reads every entry, with and without a password, as the key set-up does.
// Any crash, sanitizer report or abort is a finding.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/base/log.h"
#include "engine/zip/zip_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        lk::setLogSink([](lk::LogLevel, const std::string&, const std::string&) {});
        return true;
    }();
    (void)quiet;
    for (const char* password : {"", "pw"}) {
        auto reader = lk::zip::ZipReader::openMemory(std::vector<uint8_t>(data, data + size));
        if (!reader) return 0;
        std::vector<lk::zip::ZipEntry> entries;
        reader->readAll(&entries, password);
        reader->close();
    }
    return 0;
}
