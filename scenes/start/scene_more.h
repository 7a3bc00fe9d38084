// SceneMore, the more-apps page: the maker's list of other apps in an
// embedded web view over a white ground, below a bar with a close button,
// with a turning loader while the page loads. A link followed on the shown
// list is handed to the host to open outside the game (the host decides
// which schemes it opens) and the list is shown afresh in a new screen; an
// address holding the exit marker, the close button or the back key returns
// to the title screen behind a 0.25 s fade. The layer owns its web view, which goes with
// the layer or with the first close. Main thread only: the set-up, the key
// handler and the web view's callbacks (delivered by the host's pump).
#pragma once

#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace lk::nodes {
class MenuItemImage;
class Sprite;
}  // namespace lk::nodes
namespace lk::ui {
class WebView;
}

class SceneMore : public lk::scene::Layer {
public:
    static constexpr const char* kExitMarker = "appshell:exit";
    // The bar above the page that holds the close button, in design units.
    static constexpr float kCloseBarHeight = 120;

    // A new scene holding one SceneMore layer, without a tag.
    static lk::RefPtr<lk::scene::Scene> scene();
    // The page address for a language code: the English variant for any code but 0.
    static std::string pageAddressFor(int language);

    ~SceneMore() override;
    bool init() override;

    void onKeyPressed(int keyCode);
    bool onWebViewShouldStartLoading(lk::ui::WebView* view, const std::string& url);
    void onWebViewDidFinishLoading(lk::ui::WebView* view, const std::string& url);
    void onWebViewDidFailLoading(lk::ui::WebView* view, const std::string& url);
    void callClose();
    void callReload();

private:
    friend class SceneMoreProbe;  // the screen's tests read the members

    void removeWebView();

    bool freeze = false;
    int loaded_ = 0;
    std::string url_;
    lk::nodes::Sprite* loader_ = nullptr;
    lk::nodes::MenuItemImage* closeButton_ = nullptr;
    std::shared_ptr<lk::ui::WebView> webView_;
};
