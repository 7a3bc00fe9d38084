// The desktop web view while no browser engine is built in: it shows no page.
// Every load asks shouldStartLoading as a real view would and then fails
// through didFailLoading on the next pump, with a log line. Main thread only.
#pragma once

#include <deque>
#include <string>

#include "engine/ui/web_view.h"

namespace lk::ui {

class UnavailableWebView : public WebView {
public:
    void loadURL(const std::string& url) override;
    void reload() override;
    void pump() override;

private:
    std::deque<std::string> pending_;
    std::string lastURL_;
};

}  // namespace lk::ui
