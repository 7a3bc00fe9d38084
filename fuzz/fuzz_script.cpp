// Feeds arbitrary text to the headless runner's script reader. Any crash,
// sanitizer report or abort is a finding; every step read must be one the
// runner can carry out (a wait within its range, a bare shot name).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "desktop/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lk::desktop::Script script =
        lk::desktop::parseScript(std::string(reinterpret_cast<const char*>(data), size));
    if (!script.ok) return 0;
    for (const lk::desktop::ScriptStep& step : script.steps) {
        if (step.kind == lk::desktop::ScriptStep::Kind::Wait && !(step.seconds >= 0 && step.seconds <= 86400))
            std::abort();
        if (step.kind == lk::desktop::ScriptStep::Kind::Shot && step.name.find('/') != std::string::npos)
            std::abort();
    }
    return 0;
}
