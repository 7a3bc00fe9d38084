// A web view for tests that plays a script instead of loading pages. Each
// load (or a link the page follows, `followLink`) starts a navigation to its
// address, followed by the steps scripted for that address: more navigations
// (redirects), a finish or a failure; without a script a load simply
// finishes. Each pump() plays one step, so a test can look between them.
// Every navigation asks shouldStartLoading; a refused one drops the steps
// that belong to it (the rest of its load: redirects, finish, failure). The view records what was asked to
// load and each navigation with its answer. Main thread only.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/web_view.h"

namespace lk::ui {

struct WebStep {
    enum class Kind { Navigate, Finish, Fail };
    Kind kind;
    std::string url;
};

struct WebNavigation {
    std::string url;
    bool allowed;
};

class ScriptedWebView : public WebView {
public:
    using Script = std::map<std::string, std::vector<WebStep>>;

    // The steps that follow the navigation to `url`.
    void setScript(const std::string& url, std::vector<WebStep> steps) { script_[url] = std::move(steps); }
    void setScripts(Script script) { script_ = std::move(script); }

    void loadURL(const std::string& url) override;
    void reload() override;
    void pump() override;

    // The page itself navigates, as when the player taps a link.
    void followLink(const std::string& url);
    // Plays every queued step (at most `limit`, against scripts that loop).
    void playAll(int limit = 1000);
    bool idle() const { return loads_.empty(); }

    const std::vector<std::string>& loadedURLs() const { return loaded_; }
    const std::vector<WebNavigation>& navigations() const { return navigations_; }
    const std::vector<std::string>& finishedURLs() const { return finished_; }
    const std::vector<std::string>& failedURLs() const { return failed_; }
    // The address of the last allowed navigation.
    const std::string& currentURL() const { return current_; }

private:
    void start(const std::string& url);

    Script script_;
    // The steps of each load still to play, oldest load first.
    std::deque<std::deque<WebStep>> loads_;
    std::vector<std::string> loaded_, finished_, failed_;
    std::vector<WebNavigation> navigations_;
    std::string current_, lastLoaded_;
};

}  // namespace lk::ui
