#include "engine/ui/gtk/helper_web_view_factory.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace lk::ui {
namespace {

bool isExecutable(const std::string& path) { return !path.empty() && access(path.c_str(), X_OK) == 0; }

std::string besideThisProgram(const char* name) {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return std::string();
    std::string path(self, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1) + name;
}

}  // namespace

std::string findWebViewHelper() {
    const char* fromEnv = std::getenv("LUKIRA_WEBVIEW_HELPER");
    if (fromEnv && *fromEnv) return isExecutable(fromEnv) ? fromEnv : std::string();
    std::string beside = besideThisProgram("lukira-webview");
    if (isExecutable(beside)) return beside;
#ifdef LUKIRA_WEBVIEW_HELPER_BUILT
    if (isExecutable(LUKIRA_WEBVIEW_HELPER_BUILT)) return LUKIRA_WEBVIEW_HELPER_BUILT;
#endif
    return std::string();
}

bool canShowWebPages() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return false;
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) return false;
    return !findWebViewHelper().empty();
}

std::unique_ptr<WebViewFactory> openHelperWebViewFactory() {
    if (!canShowWebPages()) return nullptr;
    return std::make_unique<HelperWebViewFactory>(findWebViewHelper());
}

}  // namespace lk::ui
