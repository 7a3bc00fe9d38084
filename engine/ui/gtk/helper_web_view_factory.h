// Makes desktop web views backed by the helper program lukira-webview.
// `findWebViewHelper()` looks for the helper: the LUKIRA_WEBVIEW_HELPER
// environment variable, then beside the running program or in
// ../libexec/lukira/ from it (an installed tree), then where this build put it; "" when none is found
// (WebKitGTK missing at build time). `canShowWebPages()` also needs an X display and a game that is not
// running on SDL's offscreen or dummy video driver. Main thread only.
#pragma once

#include <string>

#include "engine/ui/gtk/helper_web_view.h"
#include "engine/ui/web_view_factory.h"

namespace lk::ui {

std::string findWebViewHelper();
bool canShowWebPages();
// The helper-backed factory where pages can be shown; nullptr otherwise.
std::unique_ptr<WebViewFactory> openHelperWebViewFactory();

class HelperWebViewFactory : public WebViewFactory {
public:
    explicit HelperWebViewFactory(std::string helperPath, HostWindowLocator locator = locateSdlWindow)
        : helperPath_(std::move(helperPath)), locator_(std::move(locator)) {}
    std::shared_ptr<WebView> create() override {
        return std::make_shared<HelperWebView>(helperPath_, locator_);
    }

private:
    std::string helperPath_;
    HostWindowLocator locator_;
};

}  // namespace lk::ui
