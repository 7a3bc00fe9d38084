// Makes web views. `webViewFactory()` is the process-wide factory: by default
// the one the host's backend makes (gtk/: the helper-backed desktop view,
// where it can show pages), otherwise views that fail every load. Views made through
// `createWebView()` are pumped by `pumpWebViews()`, which the host calls once
// per frame; a view no longer held elsewhere is forgotten. Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "engine/ui/web_view.h"

namespace lk::ui {

class WebViewFactory {
public:
    virtual ~WebViewFactory() = default;
    virtual std::shared_ptr<WebView> create() = 0;
};

// A factory for views of one kind that need nothing to be made.
template <typename View>
class WebViewFactoryOf : public WebViewFactory {
public:
    std::shared_ptr<WebView> create() override { return std::make_shared<View>(); }
};

WebViewFactory& webViewFactory();
// Replaces the process-wide factory; nullptr: the default one on next use.
void setWebViewFactory(std::unique_ptr<WebViewFactory> factory);
// Makes the backend's factory; nullptr when it cannot show pages here.
using WebViewFactoryMaker = std::function<std::unique_ptr<WebViewFactory>()>;
// The backend the default factory comes from (empty: none). Set by the host
// before the first use; the current factory stays until it is replaced.
void setDefaultWebViewFactoryMaker(WebViewFactoryMaker maker);
// A new view from the process-wide factory, pumped by pumpWebViews().
std::shared_ptr<WebView> createWebView();
void pumpWebViews();

}  // namespace lk::ui
