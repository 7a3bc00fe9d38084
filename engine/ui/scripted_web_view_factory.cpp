/*
 * Creates scripted views and keeps weak references to them, so views still expire normally.
 */
#include "engine/ui/scripted_web_view_factory.h"

namespace lk::ui {

std::shared_ptr<WebView> ScriptedWebViewFactory::create() {
    auto view = std::make_shared<ScriptedWebView>();
    view->setScripts(script_);
    views_.push_back(view);
    return view;
}

}  // namespace lk::ui
