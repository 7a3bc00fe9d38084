/*
 * Stores a view's geometry, visibility and callbacks, and passes changes on to the implementation
 * through frameChanged() and visibilityChanged().
 */
#include "engine/ui/web_view.h"

namespace lk::ui {

void WebView::setPosition(Vec2 centre) {
    centre_ = centre;
    frameChanged();
}

void WebView::setSize(Size size) {
    size_ = size;
    frameChanged();
}

// Goes from the centre to the lower-left corner: centre (100, 50) with size 40 x 20 gives {80, 40,
// 40, 20}.
Rect WebView::frame() const {
    return {centre_.x - size_.width * 0.5f, centre_.y - size_.height * 0.5f, size_.width, size_.height};
}

void WebView::setVisible(bool visible) {
    visible_ = visible;
    visibilityChanged();
}

bool WebView::askShouldStart(const std::string& url) { return shouldStart_ ? shouldStart_(url) : true; }

void WebView::tellFinished(const std::string& url) {
    if (didFinish_) didFinish_(url);
}

void WebView::tellFailed(const std::string& url) {
    if (didFail_) didFail_(url);
}

}  // namespace lk::ui
