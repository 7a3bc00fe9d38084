/*
 * Decides whether web pages can be shown and finds the helper program to show them with. The
 * factory is opened only when both the display check and the search succeed.
 */
#include "engine/ui/gtk/helper_web_view_factory.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "engine/base/program_path.h"

namespace lk::ui {
namespace {

bool isExecutable(const std::string& path) { return !path.empty() && access(path.c_str(), X_OK) == 0; }

}  // namespace

std::string findWebViewHelper() {
    const char* fromEnv = std::getenv("LUKIRA_WEBVIEW_HELPER");
    // A set variable is final: if its path is not executable the result is empty, and the other
    // places are not tried.
    if (fromEnv && *fromEnv) return isExecutable(fromEnv) ? fromEnv : std::string();
    // Beside the program in the build tree, under libexec where installed.
    const std::string folder = programFolder();
    if (!folder.empty()) {
        for (const char* place : {"lukira-webview", "../libexec/lukira/lukira-webview"}) {
            // The parts are joined without a separator, so the folder must end in a slash.
            if (isExecutable(folder + place)) return folder + place;
        }
    }
#ifdef LUKIRA_WEBVIEW_HELPER_BUILT
    if (isExecutable(LUKIRA_WEBVIEW_HELPER_BUILT)) return LUKIRA_WEBVIEW_HELPER_BUILT;
#endif
    return std::string();
}

bool canShowWebPages() {
    // The helper is started with the X11 backend, so it needs an X display even where the game
    // itself runs without one.
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return false;
    // Before SDL video is initialised there is no driver to judge, and the driver check is passed
    // over.
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) return false;
    return !findWebViewHelper().empty();
}

std::unique_ptr<WebViewFactory> openHelperWebViewFactory() {
    if (!canShowWebPages()) return nullptr;
    return std::make_unique<HelperWebViewFactory>(findWebViewHelper());
}

}  // namespace lk::ui
