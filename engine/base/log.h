// The engine log: levelled lines with a tag, printed to stderr by default.
// Tests install a capture sink to read the lines back. Any thread may log;
// the sink is called under a lock.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lk {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

using LogSink = std::function<void(LogLevel, const std::string& tag, const std::string& message)>;

// printf-style; the line is formatted once and handed to the sink.
void logLine(LogLevel level, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Replaces the sink (nullptr restores stderr). Returns the previous sink.
LogSink setLogSink(LogSink sink);
// Lines below this level are dropped (default Debug).
void setLogLevel(LogLevel level);

#define LK_LOGD(tag, ...) ::lk::logLine(::lk::LogLevel::Debug, tag, __VA_ARGS__)
#define LK_LOGI(tag, ...) ::lk::logLine(::lk::LogLevel::Info, tag, __VA_ARGS__)
#define LK_LOGW(tag, ...) ::lk::logLine(::lk::LogLevel::Warning, tag, __VA_ARGS__)
#define LK_LOGE(tag, ...) ::lk::logLine(::lk::LogLevel::Error, tag, __VA_ARGS__)

// Collects log lines while it lives (for tests); restores the old sink after.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string tag;
        std::string message;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const;
    // True when some line's message contains `text`.
    bool contains(const std::string& text) const;
    void clear();

private:
    struct State;
    State* state_;
    LogSink previous_;
};

}  // namespace lk
