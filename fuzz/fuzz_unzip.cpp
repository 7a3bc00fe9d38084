// Feeds arbitrary bytes to the extractor as "dat.zip" and checks that
// nothing was written outside the archive's folder, whatever the entry names
// say. Also runs the marker removal over the same bytes. Any crash,
// sanitizer report or abort is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "services/tavi_res.h"

namespace {

namespace fs = std::filesystem;

const fs::path& folder() {
    static const fs::path path = [] {
        lk::setLogSink([](lk::LogLevel, const std::string&, const std::string&) {});
        return fs::temp_directory_path() / ("lukira-fuzz-unzip-" + std::to_string(::getpid()));
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> disguised(data, data + size);
    TaviRes::_removeArchiveMarker(disguised, "Lk7Rq2");
    if (disguised.size() != size - std::min<size_t>(size, 6)) std::abort();

    const fs::path target = folder() / "target";
    fs::remove_all(folder());
    fs::create_directories(target);
    const fs::path zip = target / "dat.zip";
    std::ofstream(zip, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    TaviRes::unzipFile(zip.string(), true, size % 2 ? "pw" : "");
    // Everything must stay under target/.
    for (const auto& item : fs::directory_iterator(folder()))
        if (item.path().filename() != "target") std::abort();
    return 0;
}
