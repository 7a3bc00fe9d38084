/*
 * Filters a line by level, formats it, then, under one mutex, passes it to the installed sink, or
 * prints it to stderr when there is none. LogCapture uses the same sink slot: it installs a sink
 * that appends to its own list and puts the previous one back when destroyed. Overlapping captures
 * must therefore end in the reverse order of their creation.
 */
#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>

namespace lk {
namespace {

std::mutex& logMutex() {
    static std::mutex m;
    return m;
}
LogSink& currentSink() {
    static LogSink sink;
    return sink;
}
LogLevel& minimumLevel() {
    static LogLevel level = LogLevel::Debug;
    return level;
}
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "D";
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}

}  // namespace

void logLine(LogLevel level, const char* tag, const char* format, ...) {
    if (level < minimumLevel()) return;
    va_list args;
    va_start(args, format);
    // A va_list is used up by one vsnprintf, so the copy serves the measuring pass and args stays
    // fresh for the writing pass.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string message(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    // The + 1 makes room for the terminating zero, which lands on the string's own terminator: for
    // "abc" the size is 3 and the limit 4.
    if (length > 0) std::vsnprintf(message.data(), message.size() + 1, format, args);
    va_end(args);

    std::lock_guard<std::mutex> lock(logMutex());
    if (currentSink()) {
        // The sink must not log or call setLogSink: the mutex is held here and is not recursive.
        currentSink()(level, tag ? tag : "", message);
    } else {
        std::fprintf(stderr, "%s/%s: %s\n", levelName(level), tag ? tag : "", message.c_str());
    }
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(logMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void setLogLevel(LogLevel level) { minimumLevel() = level; }

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<Line> lines;
};

LogCapture::LogCapture() : state_(new State) {
    State* state = state_;
    previous_ = setLogSink([state](LogLevel level, const std::string& tag, const std::string& message) {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->lines.push_back({level, tag, message});
    });
}

LogCapture::~LogCapture() {
    // Restoring comes first: setLogSink waits for the log mutex, so no line is still being
    // delivered when the state is deleted.
    setLogSink(std::move(previous_));
    delete state_;
}

std::vector<LogCapture::Line> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->lines;
}

bool LogCapture::contains(const std::string& text) const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    for (const auto& line : state_->lines) {
        if (line.message.find(text) != std::string::npos) return true;
    }
    return false;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->lines.clear();
}

}  // namespace lk
