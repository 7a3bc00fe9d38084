/*
 * Keeps requested addresses in a queue that pump() drains, so the owner's callbacks run there and
 * not inside loadURL().
 */
#include "engine/ui/unavailable_web_view.h"

#include "engine/base/log.h"

namespace lk::ui {

void UnavailableWebView::loadURL(const std::string& url) {
    lastURL_ = url;
    pending_.push_back(url);
}

void UnavailableWebView::reload() {
    if (!lastURL_.empty()) loadURL(lastURL_);
}

void UnavailableWebView::pump() {
    while (!pending_.empty()) {
        // Taken off the queue before the callbacks run, since they may queue another load.
        std::string url = std::move(pending_.front());
        pending_.pop_front();
        if (!askShouldStart(url)) continue;
        LK_LOGW("WebView", "no web view on this desktop; the page cannot be shown");
        tellFailed(url);
    }
}

}  // namespace lk::ui
