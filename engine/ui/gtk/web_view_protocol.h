// The line protocol between the game and its web-view helper program. One
// command or event per line: a verb, then fields separated by single spaces.
// A field escapes "\" as "\\", a space as "\s" and a newline as "\n", so an
// address can never break a line. Game to helper: place X Y, size W H (screen
// pixels, top-left origin), show, hide, load URL, reload, answer ID 0|1, quit.
// Helper to game: ready, should-start ID URL (the navigation waits for the
// answer with the same ID), finish URL, fail URL. Plain C++, no engine types,
// so the helper program links it alone. Any thread; no shared state.
#pragma once

#include <string>
#include <vector>

namespace lk::ui::protocol {

struct Line {
    std::string verb;
    std::vector<std::string> fields;
};

std::string escapeField(const std::string& text);
std::string unescapeField(const std::string& field);
// The line with its newline.
std::string formatLine(const std::string& verb, const std::vector<std::string>& fields = {});
Line parseLine(const std::string& text);

// Collects bytes as they arrive and hands out whole lines (without "\n").
class LineReader {
public:
    void feed(const char* data, size_t size) { buffer_.append(data, size); }
    bool next(std::string* line);

private:
    std::string buffer_;
};

}  // namespace lk::ui::protocol
