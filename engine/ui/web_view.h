// An embedded web page over the game window, shaped so that a real browser
// engine can sit behind it. Geometry is in window pixels with the origin at
// the window's lower-left corner and y up; the position is the view's centre
// (callers convert from design units with the director's viewport). The
// three callbacks run on the main thread, from pump(), which the host calls
// every frame through `pumpWebViews()`: shouldStartLoading answers before a
// navigation goes on (false cancels it); then didFinishLoading or
// didFailLoading. Views are shared: a callback may drop the last outside
// reference to its own view. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/base/rect.h"

namespace lk::ui {

class WebView {
public:
    using ShouldStart = std::function<bool(const std::string& url)>;
    using Loaded = std::function<void(const std::string& url)>;

    virtual ~WebView() = default;

    void setPosition(Vec2 centre);
    void setSize(Size size);
    Rect frame() const;
    void setScalesPageToFit(bool on) { scalesPageToFit_ = on; }
    bool scalesPageToFit() const { return scalesPageToFit_; }
    void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    virtual void loadURL(const std::string& url) = 0;
    // Loads the last requested address again.
    virtual void reload() = 0;
    // Delivers what happened since the last pump.
    virtual void pump() = 0;

    void setOnShouldStartLoading(ShouldStart callback) { shouldStart_ = std::move(callback); }
    void setOnDidFinishLoading(Loaded callback) { didFinish_ = std::move(callback); }
    void setOnDidFailLoading(Loaded callback) { didFail_ = std::move(callback); }

protected:
    // For implementations: ask and tell the owner (true when nobody asks).
    bool askShouldStart(const std::string& url);
    void tellFinished(const std::string& url);
    void tellFailed(const std::string& url);
    // A real view moves or shows its native window here.
    virtual void frameChanged() {}
    virtual void visibilityChanged() {}

private:
    Vec2 centre_;
    Size size_;
    bool scalesPageToFit_ = false;
    bool visible_ = true;
    ShouldStart shouldStart_;
    Loaded didFinish_, didFail_;
};

}  // namespace lk::ui
