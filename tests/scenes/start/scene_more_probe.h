// What the more-apps page's tests read of it: the loader, the close button,
// the web view, whether the list has loaded and the address it shows.
// Main thread.
#pragma once

#include <string>

#include "scenes/start/scene_more.h"
#include "tests/scenes/screen_probe.h"

class SceneMoreProbe : public ScreenProbe<SceneMore> {
public:
    using ScreenProbe::ScreenProbe;

    lk::nodes::Sprite* loader() const { return s->loader_; }
    lk::nodes::MenuItemImage* closeButton() const { return s->closeButton_; }
    // Null once the page has closed.
    lk::ui::WebView* webView() const { return s->webView_.get(); }
    bool isLoaded() const { return s->loaded_ == 1; }
    const std::string& pageAddress() const { return s->url_; }
};
