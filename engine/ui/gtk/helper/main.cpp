// lukira-webview: the desktop game's web view, a separate program so that
// GTK and the browser engine never run inside the game process. It shows one
// undecorated page window above the game window and speaks the line protocol
// of web_view_protocol.h on its standard input and output. Every navigation
// of the page waits until the game has answered should-start. Ends on "quit"
// or when the game closes its end of the connection.
#include <gtk/gtk.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/ui/gtk/web_view_protocol.h"

namespace proto = lk::ui::protocol;

namespace {

struct Helper {
    GtkWidget* window = nullptr;
    WebKitWebView* view = nullptr;
    proto::LineReader reader;
    // Navigations waiting for the game's answer, by id.
    std::map<long, WebKitPolicyDecision*> waiting;
    long nextId = 1;
    bool loadFailed = false;
};

void emit(const std::string& verb, const std::vector<std::string>& fields) {
    std::string line = proto::formatLine(verb, fields);
    const char* data = line.data();
    size_t left = line.size();
    while (left > 0) {
        ssize_t n = write(STDOUT_FILENO, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the game is gone; its end of the connection closes us
        data += n;
        left -= static_cast<size_t>(n);
    }
}

long parseNumber(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? std::strtol(fields[index].c_str(), nullptr, 10) : 0;
}

void answer(Helper& helper, long id, bool allowed) {
    auto found = helper.waiting.find(id);
    if (found == helper.waiting.end()) return;
    WebKitPolicyDecision* decision = found->second;
    helper.waiting.erase(found);
    // A new window is never opened: the game has already dealt with the address.
    bool newWindow = g_object_get_data(G_OBJECT(decision), "lukira-new-window") != nullptr;
    if (allowed && !newWindow) {
        webkit_policy_decision_use(decision);
    } else {
        webkit_policy_decision_ignore(decision);
    }
    g_object_unref(decision);
}

void run(Helper& helper, const proto::Line& line) {
    const auto& f = line.fields;
    if (line.verb == "place") {
        gtk_window_move(GTK_WINDOW(helper.window), static_cast<int>(parseNumber(f, 0)),
                        static_cast<int>(parseNumber(f, 1)));
    } else if (line.verb == "size") {
        int width = static_cast<int>(parseNumber(f, 0)), height = static_cast<int>(parseNumber(f, 1));
        if (width < 1 || height < 1) return;
        gtk_widget_set_size_request(GTK_WIDGET(helper.view), width, height);
        gtk_window_resize(GTK_WINDOW(helper.window), width, height);
    } else if (line.verb == "show") {
        gtk_widget_show_all(helper.window);
    } else if (line.verb == "hide") {
        gtk_widget_hide(helper.window);
    } else if (line.verb == "load" && !f.empty()) {
        webkit_web_view_load_uri(helper.view, f[0].c_str());
    } else if (line.verb == "reload") {
        webkit_web_view_reload(helper.view);
    } else if (line.verb == "answer") {
        answer(helper, parseNumber(f, 0), parseNumber(f, 1) != 0);
    } else if (line.verb == "quit") {
        gtk_main_quit();
    }
}

gboolean onInput(GIOChannel*, GIOCondition condition, gpointer data) {
    auto& helper = *static_cast<Helper*>(data);
    if (condition & G_IO_IN) {
        char buffer[4096];
        ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) return TRUE;
        if (n > 0) {
            helper.reader.feed(buffer, static_cast<size_t>(n));
            std::string text;
            while (helper.reader.next(&text)) run(helper, proto::parseLine(text));
            return TRUE;
        }
    }
    gtk_main_quit();  // end of input or an error: the game is gone
    return FALSE;
}

gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        gpointer data) {
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
        return FALSE;  // responses: the engine decides
    auto& helper = *static_cast<Helper*>(data);
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
        g_object_set_data(G_OBJECT(decision), "lukira-new-window", GINT_TO_POINTER(1));
    long id = helper.nextId++;
    helper.waiting[id] = WEBKIT_POLICY_DECISION(g_object_ref(decision));
    emit("should-start", {std::to_string(id), uri ? uri : ""});
    return TRUE;  // decided later, when the answer arrives
}

void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    auto& helper = *static_cast<Helper*>(data);
    if (event == WEBKIT_LOAD_STARTED) helper.loadFailed = false;
    if (event != WEBKIT_LOAD_FINISHED || helper.loadFailed) return;
    const char* uri = webkit_web_view_get_uri(view);
    emit("finish", {uri ? uri : ""});
}

gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer data) {
    auto& helper = *static_cast<Helper*>(data);
    helper.loadFailed = true;
    // A load given up for a newer one, or refused by the game, is no failure.
    bool superseded = g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
                      g_error_matches(error, WEBKIT_POLICY_ERROR,
                                      WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
    if (!superseded) emit("fail", {uri ? uri : ""});
    return TRUE;  // no built-in error page: the game shows its own notice
}

void onProcessTerminated(WebKitWebView* view, WebKitWebProcessTerminationReason, gpointer) {
    const char* uri = webkit_web_view_get_uri(view);
    emit("fail", {uri ? uri : ""});
}

}  // namespace

// GTK, fontconfig and WebKit keep their process-wide caches until exit: in
// sanitizer builds that is no leak of ours.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    // Virtual and remote displays have no GPU path; a list of apps needs none.
    g_setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", FALSE);
    g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE);
    if (!gtk_init_check(&argc, &argv)) {
        emit("fail", {""});
        return 1;
    }
    Helper helper;
    helper.window = gtk_window_new(GTK_WINDOW_POPUP);
    helper.view = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_container_add(GTK_CONTAINER(helper.window), GTK_WIDGET(helper.view));
    g_signal_connect(helper.view, "decide-policy", G_CALLBACK(onDecidePolicy), &helper);
    g_signal_connect(helper.view, "load-changed", G_CALLBACK(onLoadChanged), &helper);
    g_signal_connect(helper.view, "load-failed", G_CALLBACK(onLoadFailed), &helper);
    g_signal_connect(helper.view, "web-process-terminated", G_CALLBACK(onProcessTerminated), &helper);

    GIOChannel* input = g_io_channel_unix_new(STDIN_FILENO);
    g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), onInput, &helper);
    emit("ready", {});
    gtk_main();

    for (auto& entry : helper.waiting) {
        webkit_policy_decision_ignore(entry.second);
        g_object_unref(entry.second);
    }
    g_io_channel_unref(input);
    gtk_widget_destroy(helper.window);
    return 0;
}
