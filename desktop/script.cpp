#include "desktop/script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace lk::desktop {
namespace {

bool parseNumber(const std::string& word, float& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtof(word.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

// A shot name becomes a file in the shots folder: a bare name only, so a
// script cannot write elsewhere.
bool isBareImageName(const std::string& name) {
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
            if (w.size() != 2 || !parseNumber(w[1], step.seconds) || step.seconds < 0)
                return fail("wait needs one number of seconds, 0 or more");
        } else if (verb == "tap" || verb == "down" || verb == "move" || verb == "up") {
            step.kind = verb == "tap"    ? ScriptStep::Kind::Tap
                        : verb == "down" ? ScriptStep::Kind::Down
                        : verb == "move" ? ScriptStep::Kind::Move
                                         : ScriptStep::Kind::Up;
            if (w.size() != 3 || !parseNumber(w[1], step.point.x) || !parseNumber(w[2], step.point.y))
                return fail(verb + " needs two numbers X Y");
        } else if (verb == "key") {
            if (w.size() != 2 || w[1] != "back") return fail("key knows only 'back'");
            step.kind = ScriptStep::Kind::KeyBack;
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
