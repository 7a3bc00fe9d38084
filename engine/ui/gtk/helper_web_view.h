// The desktop web view: a page window shown by the helper program
// lukira-webview (a separate process, so no GTK runs in the game), placed
// over the game window where the screen asks. The view starts its helper
// when it is made and ends it when it goes. Commands go out as lines on a
// socket; events come back and are delivered by pump() on the main thread:
// should-start is answered there, and the helper holds that navigation until
// the answer arrives. When the helper cannot start or goes away, the current
// load and every later one fail through didFailLoading, with a log line.
// Main thread only.
#pragma once

#include <sys/types.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/ui/gtk/web_view_protocol.h"
#include "engine/ui/web_view.h"

namespace lk::ui {

// Where the game window lies on the screen, in pixels (top-left origin).
struct HostWindow {
    int x = 0, y = 0, width = 0, height = 0;
};
using HostWindowLocator = std::function<std::optional<HostWindow>()>;
// The window of the current GL context through SDL, if any.
std::optional<HostWindow> locateSdlWindow();

class HelperWebView : public WebView {
public:
    HelperWebView(const std::string& helperPath, HostWindowLocator locator);
    ~HelperWebView() override;

    void loadURL(const std::string& url) override;
    void reload() override;
    void pump() override;

    bool isHelperRunning() const { return fd_ >= 0; }

protected:
    void frameChanged() override;
    void visibilityChanged() override;

private:
    bool start(const std::string& helperPath);
    void send(const std::string& verb, const std::vector<std::string>& fields = {});
    void handle(const protocol::Line& line);
    // The helper is gone: fail what was loading and every later load.
    void lose(const char* reason);
    void sendPlacement(bool force);
    void stop();

    HostWindowLocator locator_;
    int fd_ = -1;
    pid_t pid_ = -1;
    protocol::LineReader reader_;
    std::string lastURL_;
    bool loading_ = false;
    // Loads to fail on the next pump once the helper is gone; a new load
    // still asks should-start first, one already under way does not.
    struct Doomed {
        std::string url;
        bool ask;
    };
    std::deque<Doomed> doomed_;
    std::optional<HostWindow> lastHost_;
    int placedX_ = -1, placedY_ = -1, placedW_ = -1, placedH_ = -1;
};

}  // namespace lk::ui
