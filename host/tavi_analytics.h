// Screen and event analytics, passed on to the host's analytics service.
// Static functions only; main thread.
#pragma once

#include <string>

class TaviAnalytics {
public:
    static void logScreen(const std::string& name);
    static void logAction(const std::string& category, const std::string& action);
    static void logEvent(const std::string& name);
    static void addEvent(const std::string& key, const std::string& value);
    static void addEvent(const std::string& key, int value);
};
