/*
 * Holds the process-wide factory, the backend's maker and a list of weak references to created
 * views. The factory is chosen on first use, and createWebView() records each view so that
 * pumpWebViews() can reach it without keeping it alive.
 */
#include "engine/ui/web_view_factory.h"

#include <algorithm>
#include <vector>

#include "engine/ui/unavailable_web_view.h"

namespace lk::ui {
namespace {

std::unique_ptr<WebViewFactory>& currentFactory() {
    static std::unique_ptr<WebViewFactory> factory;
    return factory;
}

std::vector<std::weak_ptr<WebView>>& liveViews() {
    static std::vector<std::weak_ptr<WebView>> views;
    return views;
}

WebViewFactoryMaker& defaultMaker() {
    static WebViewFactoryMaker maker;
    return maker;
}

}  // namespace

void setDefaultWebViewFactoryMaker(WebViewFactoryMaker maker) { defaultMaker() = std::move(maker); }

WebViewFactory& webViewFactory() {
    auto& factory = currentFactory();
    if (factory) return *factory;
    // An empty maker and one that returns nullptr both leave the factory unset, so the fallback
    // below takes over.
    if (defaultMaker()) factory = defaultMaker()();
    if (!factory) factory = std::make_unique<WebViewFactoryOf<UnavailableWebView>>();
    return *factory;
}

void setWebViewFactory(std::unique_ptr<WebViewFactory> factory) { currentFactory() = std::move(factory); }

std::shared_ptr<WebView> createWebView() {
    std::shared_ptr<WebView> view = webViewFactory().create();
    if (view) liveViews().push_back(view);
    return view;
}

void pumpWebViews() {
    auto& views = liveViews();
    // A callback may create views or drop them, so walk a copy.
    std::vector<std::weak_ptr<WebView>> snapshot = views;
    for (auto& weak : snapshot) {
        // The locked reference keeps the view alive until pump() returns, even if a callback drops
        // the last outside one.
        if (std::shared_ptr<WebView> view = weak.lock()) view->pump();
    }
    views.erase(std::remove_if(views.begin(), views.end(), [](const auto& weak) { return weak.expired(); }),
                views.end());
}

}  // namespace lk::ui
