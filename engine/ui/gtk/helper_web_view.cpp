/*
 * Runs the helper as a child process on one end of a socket pair and turns view calls into
 * protocol lines on the other. Events come back through pump(), which first delivers queued
 * failures, then places the page again if the game window moved, then reads and handles lines. A
 * non-negative fd_ means the connection is open. When it breaks, lose() closes it and queues the
 * failure of the current load, so that the game hears of it from pump() and not in the middle of a
 * send.
 */
#include "engine/ui/gtk/helper_web_view.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"

extern char** environ;

namespace lk::ui {
namespace {

constexpr const char* kTag = "WebView";

}  // namespace

std::optional<HostWindow> locateSdlWindow() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return std::nullopt;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) return std::nullopt;
    HostWindow host;
    SDL_GetWindowPosition(window, &host.x, &host.y);
    SDL_GetWindowSize(window, &host.width, &host.height);
    return host;
}

HelperWebView::HelperWebView(const std::string& helperPath, HostWindowLocator locator)
    : locator_(std::move(locator)) {
    if (!start(helperPath)) lose("the web view helper could not start");
}

HelperWebView::~HelperWebView() { stop(); }

bool HelperWebView::start(const std::string& helperPath) {
    int ends[2];
    // Close-on-exec keeps both ends out of other programs the game starts; the copies that dup2
    // makes below do not carry the flag, so the helper keeps its standard input and output.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // GTK speaks to the X server: the page window is placed by coordinates.
    std::vector<std::string> env;
    // Any inherited GDK_BACKEND is dropped, so the one added below is the only entry.
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "GDK_BACKEND=", 12) != 0) env.emplace_back(*e);
    }
    env.emplace_back("GDK_BACKEND=x11");
    // Pointers are taken only once env is complete, since a growing vector would move its strings.
    std::vector<char*> envp;
    for (auto& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = helperPath;
    char* argv[] = {program.data(), nullptr};
    int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The game must not keep the helper's end open, or recv() would never report the end of the
    // stream when the helper exits.
    close(ends[1]);
    if (failed != 0) {
        close(ends[0]);
        // A pid of -1 keeps stop() and lose() from signalling or waiting for a process that was
        // never started.
        pid_ = -1;
        return false;
    }
    fd_ = ends[0];
    // Non-blocking, so pump() returns when nothing has arrived instead of holding up the frame.
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
    send("hide");
    return true;
}

// Waits up to about one second (100 tries of 10 ms) for the helper to exit, then kills it. Either
// way waitpid() reaps the child, so no zombie stays behind.
void HelperWebView::stop() {
    if (fd_ >= 0) {
        send("quit");
        close(fd_);
        fd_ = -1;
    }
    if (pid_ <= 0) return;
    // The helper ends on "quit" or on the closed connection; give it a moment.
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        usleep(10000);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

// Writes the whole line before it returns, resuming after partial writes and sleeping 1 ms while
// the socket is full. On any other error it calls lose(), so fd_ may be -1 afterwards and callers
// must not assume it is still open.
void HelperWebView::send(const std::string& verb, const std::vector<std::string>& fields) {
    if (fd_ < 0) return;
    std::string line = protocol::formatLine(verb, fields);
    size_t done = 0;
    while (done < line.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE could end the game.
        ssize_t n = ::send(fd_, line.data() + done, line.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            usleep(1000);  // a few short lines; the helper reads them at once
            continue;
        }
        if (n <= 0) {
            lose("the web view helper went away");
            return;
        }
        done += static_cast<size_t>(n);
    }
}

void HelperWebView::loadURL(const std::string& url) {
    lastURL_ = url;
    if (fd_ < 0) {
        doomed_.push_back({url, true});
        return;
    }
    // Set before sending: if the send loses the helper, lose() sees a load under way and queues
    // its failure under lastURL_.
    loading_ = true;
    send("load", {url});
}

void HelperWebView::reload() {
    if (lastURL_.empty()) return;
    if (fd_ < 0) {
        doomed_.push_back({lastURL_, true});
        return;
    }
    loading_ = true;
    send("reload");
}

void HelperWebView::frameChanged() { sendPlacement(false); }

void HelperWebView::visibilityChanged() {
    // The placement goes out before "show", so the page does not first appear at an old position.
    // It is forced, so it is sent even when the numbers have not changed.
    if (isVisible()) sendPlacement(true);
    send(isVisible() ? "show" : "hide");
}

// Converts the frame, measured from the window's bottom edge, to screen pixels measured from the
// top. With the window at y 100 and 720 high, a frame at y 20 with height 600 gets y = 100 + 720 -
// 20 - 600 = 200. Unless forced, an unchanged placement sends nothing.
void HelperWebView::sendPlacement(bool force) {
    Rect frame = this->frame();
    std::optional<HostWindow> host = locator_ ? locator_() : std::nullopt;
    lastHost_ = host;
    // Without a known window, the view's top edge is taken as the window's.
    int originX = host ? host->x : 0, originY = host ? host->y : 0;
    float windowHeight = host ? static_cast<float>(host->height) : frame.origin.y + frame.size.height;
    int x = originX + static_cast<int>(std::lround(frame.origin.x));
    int y = originY + static_cast<int>(std::lround(windowHeight - frame.origin.y - frame.size.height));
    int w = static_cast<int>(std::lround(frame.size.width)),
        h = static_cast<int>(std::lround(frame.size.height));
    if (!force && x == placedX_ && y == placedY_ && w == placedW_ && h == placedH_) return;
    placedX_ = x, placedY_ = y, placedW_ = w, placedH_ = h;
    send("place", {std::to_string(x), std::to_string(y)});
    send("size", {std::to_string(w), std::to_string(h)});
}

void HelperWebView::pump() {
    // Deliver the failures of loads made after the helper was lost.
    while (!doomed_.empty()) {
        // Taken off the queue before the callbacks run, so a load queued by one of them simply
        // joins the end.
        Doomed load = std::move(doomed_.front());
        doomed_.pop_front();
        // A load the game refuses here ends without a failure, as a refused navigation does.
        if (load.ask && !askShouldStart(load.url)) continue;
        LK_LOGW(kTag, "no web view helper; the page cannot be shown");
        tellFailed(load.url);
    }
    if (fd_ < 0) return;
    // The game window may have moved.
    if (locator_) {
        std::optional<HostWindow> host = locator_();
        // The width is not compared because the placement does not depend on it; the height
        // matters because y is counted from the bottom edge.
        bool moved = host.has_value() != lastHost_.has_value() ||
                     (host && (host->x != lastHost_->x || host->y != lastHost_->y ||
                               host->height != lastHost_->height));
        if (moved) sendPlacement(true);
    }
    char buffer[4096];
    // Reads until the socket is empty before handling any line; a line cut off by the buffer stays
    // in reader_ until the rest arrives.
    for (;;) {
        ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
        if (n > 0) {
            reader_.feed(buffer, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        // End of stream: handle what came before it, then give up.
        std::string text;
        while (reader_.next(&text)) handle(protocol::parseLine(text));
        // An answer sent while handling those lines may already have lost the helper.
        if (fd_ >= 0) lose("the web view helper ended");
        return;
    }
    std::string text;
    while (fd_ >= 0 && reader_.next(&text)) handle(protocol::parseLine(text));
}

void HelperWebView::handle(const protocol::Line& line) {
    const auto& f = line.fields;
    if (line.verb == "should-start" && f.size() == 2) {
        bool allowed = askShouldStart(f[1]);
        if (allowed) loading_ = true;
        // The ID goes back as the text it came in, and the helper finds the waiting navigation by
        // it.
        send("answer", {f[0], allowed ? "1" : "0"});
    } else if (line.verb == "finish" && f.size() == 1) {
        loading_ = false;
        tellFinished(f[0]);
    } else if (line.verb == "fail" && f.size() == 1) {
        loading_ = false;
        LK_LOGW(kTag, "a page failed to load");
        // The helper sends an empty address when it has none to name, so the last requested one
        // stands in.
        tellFailed(f[0].empty() ? lastURL_ : f[0]);
    } else if (line.verb != "ready") {
        LK_LOGW(kTag, "unknown line from the web view helper: %s", line.verb.c_str());
    }
}

// Closes the connection and kills and reaps the child at once, with no grace period as in stop().
// With fd_ at -1, later loads go straight to doomed_.
void HelperWebView::lose(const char* reason) {
    LK_LOGW(kTag, "%s", reason);
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // What was loading fails: nothing will ever finish it.
    if (loading_) doomed_.push_back({lastURL_, false});
    // Cleared so that a second call cannot queue the same failure again.
    loading_ = false;
}

}  // namespace lk::ui
