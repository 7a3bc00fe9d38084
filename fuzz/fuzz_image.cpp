// Feeds arbitrary bytes to the PNG/JPEG decoder under a small budget, as a
// work file would be read. Any crash, sanitizer report or abort is a
// finding; a decoded image must be within the budget.
#include <cstdint>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/image/image_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        lk::setLogSink([](lk::LogLevel, const std::string&, const std::string&) {});
        return true;
    }();
    (void)quiet;
    const lk::image::Budget budget{512, 512};
    std::string error;
    lk::image::Image image = lk::image::decodeImage(data, size, budget, &error);
    if (!image.empty() && (image.width() > budget.maxWidth || image.height() > budget.maxHeight))
        std::abort();
    if (!image.empty() && image.bytes().size() != static_cast<size_t>(image.width()) * image.height() * 4)
        std::abort();
    if (image.empty() && error.empty()) std::abort();
    return 0;
}
