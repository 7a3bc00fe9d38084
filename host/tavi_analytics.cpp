/*
 * Hands each call straight to the bridge and keeps no state; the caller gets no sign of whether
 * the host had the method.
 */
#include "host/tavi_analytics.h"

#include "host/host_bridge.h"

void TaviAnalytics::logScreen(const std::string& name) { bridge::analyticsLogScreen(name); }

void TaviAnalytics::logAction(const std::string& category, const std::string& action) {
    bridge::analyticsLogEvent(category, action);
}

void TaviAnalytics::logEvent(const std::string& name) { bridge::analyticsLogCustom(name); }

void TaviAnalytics::addEvent(const std::string& key, const std::string& value) {
    bridge::analyticsAddToBundle(key, value);
}

// A bool or float argument also lands here, converted to int: true becomes 1 and 2.9f becomes 2.
void TaviAnalytics::addEvent(const std::string& key, int value) { bridge::analyticsAddToBundle(key, value); }
