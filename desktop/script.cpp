#include "desktop/script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "desktop/host_options.h"

namespace lk::desktop {
namespace {

// A day of frames still fits an int many times over.
constexpr float kLongestWait = 86400.0f;

// strtof also reads "inf" and "nan" and turns "1e99" into infinity, so the finite check is needed
// as well as the check for trailing text.
bool parseNumber(const std::string& word, float& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtof(word.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

// A shot name becomes a file in the shots folder: a bare name only, so a
// script cannot write elsewhere.
bool isBareImageName(const std::string& name) {
    // The length test comes first because size() - 4 would wrap around on a shorter name. It also
    // demands something before the ending: ".png" fails, "a.png" passes.
    if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".png") != 0) return false;
    if (name[0] == '.') return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

}  // namespace

Script parseScript(const std::string& text) {
    Script script;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    auto fail = [&](const std::string& reason) {
        script.ok = false;
        script.errorLine = number;
        script.error = "line " + std::to_string(number) + ": " + reason;
        return script;
    };
    while (std::getline(lines, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty() || w[0][0] == '#') continue;
        ScriptStep step;
        step.line = number;
        const std::string& verb = w[0];
        if (verb == "wait") {
            step.kind = ScriptStep::Kind::Wait;
            if (w.size() != 2 || !parseNumber(w[1], step.seconds) || step.seconds < 0 ||
                step.seconds > kLongestWait)
                return fail("wait needs one number of seconds, from 0 to " +
                            std::to_string(int(kLongestWait)));
        } else if (verb == "tap" || verb == "down" || verb == "move" || verb == "up") {
            step.kind = verb == "tap"    ? ScriptStep::Kind::Tap
                        : verb == "down" ? ScriptStep::Kind::Down
                        : verb == "move" ? ScriptStep::Kind::Move
                                         : ScriptStep::Kind::Up;
            if (w.size() != 3 || !parseNumber(w[1], step.point.x) || !parseNumber(w[2], step.point.y))
                return fail(verb + " needs two numbers X Y");
        } else if (verb == "key") {
            if (w.size() != 2 || (w[1] != "back" && w[1] != "f11"))
                return fail("key knows only 'back' and 'f11'");
            step.kind = w[1] == "back" ? ScriptStep::Kind::KeyBack : ScriptStep::Kind::FullScreen;
        } else if (verb == "window") {
            step.kind = ScriptStep::Kind::Resize;
            if (w.size() != 2 || !parseWindowSize(w[1], step.width, step.height))
                return fail("window needs WIDTHxHEIGHT, each 16 to 16384");
        } else if (verb == "minimize" || verb == "restore") {
            if (w.size() != 1) return fail(verb + " takes nothing more");
            step.kind = verb == "minimize" ? ScriptStep::Kind::Minimize : ScriptStep::Kind::Restore;
        } else if (verb == "shot") {
            if (w.size() != 2 || !isBareImageName(w[1])) return fail("shot needs a file name ending in .png");
            step.kind = ScriptStep::Kind::Shot;
            step.name = w[1];
        } else {
            return fail("unknown step '" + verb + "'");
        }
        script.steps.push_back(step);
    }
    return script;
}

}  // namespace lk::desktop
