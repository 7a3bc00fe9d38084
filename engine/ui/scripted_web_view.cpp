/*
 * Plays page loads from queued steps, one per pump(). Both loadURL() and followLink() go through
 * start(), which queues a navigation and the steps scripted for its address; pump() then asks or
 * tells the game and records the outcome.
 */
#include "engine/ui/scripted_web_view.h"

namespace lk::ui {

using Kind = WebStep::Kind;

void ScriptedWebView::loadURL(const std::string& url) {
    loaded_.push_back(url);
    lastLoaded_ = url;
    start(url);
}

void ScriptedWebView::reload() {
    if (!lastLoaded_.empty()) loadURL(lastLoaded_);
}

void ScriptedWebView::followLink(const std::string& url) { start(url); }

// Each queued load begins with a Navigate step, so it is never empty. A script for A of Navigate
// B, Finish B queues Navigate A, Navigate B, Finish B, which takes three pumps.
void ScriptedWebView::start(const std::string& url) {
    std::deque<WebStep> steps{{Kind::Navigate, url}};
    auto found = script_.find(url);
    if (found == script_.end()) {
        steps.push_back({Kind::Finish, url});
    } else {
        steps.insert(steps.end(), found->second.begin(), found->second.end());
    }
    loads_.push_back(std::move(steps));
}

void ScriptedWebView::pump() {
    if (loads_.empty()) return;
    WebStep step = std::move(loads_.front().front());
    loads_.front().pop_front();
    const bool loadHasMore = !loads_.front().empty();
    // A used-up load is removed before any callback, which keeps the front load non-empty for the
    // next pump().
    if (!loadHasMore) loads_.pop_front();
    switch (step.kind) {
        case Kind::Navigate: {
            bool allowed = askShouldStart(step.url);
            navigations_.push_back({step.url, allowed});
            if (allowed) {
                // A refused redirect leaves this at the last allowed address.
                current_ = step.url;
            } else if (loadHasMore) {
                loads_.pop_front();  // a cancelled navigation goes no further
            }
            break;
        }
        case Kind::Finish:
            finished_.push_back(step.url);
            tellFinished(step.url);
            break;
        case Kind::Fail:
            failed_.push_back(step.url);
            tellFailed(step.url);
            break;
    }
}

void ScriptedWebView::playAll(int limit) {
    for (int i = 0; i < limit && !loads_.empty(); ++i) pump();
}

}  // namespace lk::ui
