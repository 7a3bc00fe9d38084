/*
 * Turns a verb and its fields into one line of text and back. Escaping removes raw spaces and
 * newlines from fields, so parseLine() can split on spaces first and unescape each field
 * afterwards.
 */
#include "engine/ui/gtk/web_view_protocol.h"

namespace lk::ui::protocol {

std::string escapeField(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case ' ':
                out += "\\s";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Reads left to right and consumes each escape as a pair, so an escaped backslash followed by "s"
// gives a backslash and an "s", not a space. A lone backslash at the end is kept, and an unknown
// escape yields its second character.
std::string unescapeField(const std::string& field) {
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            out += field[i];
            continue;
        }
        char next = field[++i];
        out += next == 's' ? ' ' : next == 'n' ? '\n' : next;
    }
    return out;
}

// The verb is written unescaped, so it must contain no space or newline.
std::string formatLine(const std::string& verb, const std::vector<std::string>& fields) {
    std::string line = verb;
    for (const auto& field : fields) line += ' ' + escapeField(field);
    return line + '\n';
}

Line parseLine(const std::string& text) {
    Line line;
    size_t start = 0;
    bool first = true;
    // The bound includes text.size() so that a trailing space yields a last, empty field: "fail "
    // gives the verb "fail" and one empty field.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(start, end - start);
        if (first) {
            line.verb = word;
            first = false;
        } else {
            line.fields.push_back(unescapeField(word));
        }
        start = end + 1;
    }
    return line;
}

// Returns one line per call, so callers loop until false; an unfinished line then stays buffered
// and the output is left untouched.
bool LineReader::next(std::string* line) {
    size_t end = buffer_.find('\n');
    if (end == std::string::npos) return false;
    *line = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    return true;
}

}  // namespace lk::ui::protocol
