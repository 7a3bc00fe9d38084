// Makes scripted web views for tests: each new view gets the factory's
// scripts, and the factory remembers the views it made (without keeping them
// alive) so that a test can reach the view a screen created. Main thread only.
#pragma once

#include <vector>

#include "engine/ui/scripted_web_view.h"
#include "engine/ui/web_view_factory.h"

namespace lk::ui {

class ScriptedWebViewFactory : public WebViewFactory {
public:
    void setScript(const std::string& url, std::vector<WebStep> steps) { script_[url] = std::move(steps); }
    std::shared_ptr<WebView> create() override;

    size_t madeCount() const { return views_.size(); }
    // The view made last while something still holds it, else nullptr.
    std::shared_ptr<ScriptedWebView> last() const { return views_.empty() ? nullptr : views_.back().lock(); }

private:
    ScriptedWebView::Script script_;
    std::vector<std::weak_ptr<ScriptedWebView>> views_;
};

}  // namespace lk::ui
