// The more-apps page with the real desktop web view: the helper program on a
// private X server, pages served on 127.0.0.1, real clicks through XTest.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/director/director.h"
#include "engine/hostcall/url_opener.h"
#include "engine/image/image.h"
#include "engine/image/png_codec.h"
#include "engine/nodes/sprite.h"
#include "engine/ui/gtk/helper_web_view_factory.h"
#include "engine/ui/recording_message_box.h"
#include "scenes/start/scene_more.h"
#include "services/settings.h"
#include "tests/e2e/more_apps/local_page_server.h"
#include "tests/scenes/start/scene_more_probe.h"
#include "tests/support/game_fixture.h"

#ifdef LUKIRA_E2E_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#endif

// Drives the real game loop against a page drawn by a separate helper process, and checks the
// result from outside: by pixels read from the X server, and by what the URL handler, message box
// and page server recorded. SetUp starts the display first, because that puts its name into
// DISPLAY, then installs the factory, box and handler that the scene will use. The tests set the
// page address before running the scene, then advance everything through runUntil, since neither
// the web view nor the game moves on without its frames.
extern char** environ;

namespace {

// Defined before the list page, whose initialiser copies it. The .invalid domain is reserved and
// never resolves, so only the handover to the URL handler can be observed.
const std::string kStoreLink = "https://store.lukira.invalid/app?id=7";
// The list: the top half links out of the game, the bottom half closes it.
const std::string kListPage =
    "<html><body style='margin:0'>"
    "<a href='" +
    kStoreLink +
    "' style='display:block;height:50vh;background:#22aa44'>App</a>"
    "<a href='/close?to=appshell:exit' style='display:block;height:50vh;background:#ff8800'>Close</a>"
    "</body></html>";

#ifdef LUKIRA_E2E_X11
// An X server of the test's own, so that no other window covers the page.
class PrivateDisplay {
public:
    // The connection closes before the server is stopped, because Xlib ends the whole process when
    // a live connection breaks. The pid test matters too: kill with -1 would signal every process
    // this user may signal. waitpid then reaps the child.
    ~PrivateDisplay() {
        if (display_) XCloseDisplay(display_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    // The server picks a free display number itself and writes it to the pipe, ended by a newline:
    // "57\n" becomes ":57". Returns true only once a connection to that display is open.
    bool start() {
        int ready[2];
        if (pipe(ready) != 0) return false;
        std::string fd = std::to_string(ready[1]);
        const char* argv[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen", "0",
                              "1024x768x24", "-nolisten",  "tcp",      nullptr};
        // The child inherits the pipe's write end under the same descriptor number, which is why
        // that number can be passed as text. The result is 0 on success, otherwise an error
        // number.
        int failed = posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ);
        // With the parent's copy closed, a server that exits early gives end of file at once
        // instead of holding the loop until its timeout.
        close(ready[1]);
        std::string number;
        pollfd readable{ready[0], POLLIN, 0};
        char c;
        // The ten seconds apply to each byte, not to the whole number.
        while (!failed && poll(&readable, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(ready[0]);
        if (failed || number.empty()) return false;
        name_ = ":" + number;
        setenv("DISPLAY", name_.c_str(), 1);
        display_ = XOpenDisplay(name_.c_str());
        return display_ != nullptr;
    }
    // The screen's pixels, rows from the top.
    lk::image::Image shot() const {
        lk::image::Image picture(1024, 768);
        // On failure the caller still gets a picture of full size, so reading a pixel from it
        // stays within bounds.
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), 0, 0, 1024, 768, AllPlanes, ZPixmap);
        if (!image) return picture;
        auto& bytes = picture.bytes();
        for (int y = 0; y < 768; ++y) {
            for (int x = 0; x < 1024; ++x) {
                unsigned long pixel = XGetPixel(image, x, y);
                uint8_t* out = &bytes[(static_cast<size_t>(y) * 1024 + x) * 4];
                // The 24-bit screen packs a pixel as 0xRRGGBB: 0x22aa44 gives 0x22, 0xaa and 0x44.
                // It carries no alpha, so the picture is made opaque.
                out[0] = (pixel >> 16) & 0xff, out[1] = (pixel >> 8) & 0xff, out[2] = pixel & 0xff,
                out[3] = 255;
            }
        }
        XDestroyImage(image);
        return picture;
    }
    void click(int x, int y) const {
        XTestFakeMotionEvent(display_, -1, x, y, 0);
        XTestFakeButtonEvent(display_, 1, True, 0);
        XTestFakeButtonEvent(display_, 1, False, 0);
        // Sends the queued events without waiting for their effect, so callers must follow a click
        // with runUntil.
        XFlush(display_);
    }

private:
    pid_t pid_ = -1;
    std::string name_;
    Display* display_ = nullptr;
};
#else
// Without X11 start() fails and SetUp skips the test; the other two methods only let the fixture
// compile.
class PrivateDisplay {
public:
    bool start() { return false; }
    lk::image::Image shot() const { return lk::image::Image(1, 1); }
    void click(int, int) const {}
};
#endif

// Each channel may differ by at most 7, so 0x22 (34) accepts 27 to 41. Points beyond the right or
// bottom edge count as no match; x and y must not be negative.
bool near(const lk::image::Image& shot, int x, int y, int r, int g, int b) {
    if (shot.width() <= x || shot.height() <= y) return false;
    const uint8_t* p = &shot.bytes()[(static_cast<size_t>(y) * shot.width() + x) * 4];
    return std::abs(p[0] - r) < 8 && std::abs(p[1] - g) < 8 && std::abs(p[2] - b) < 8;
}

class MoreAppsOnScreen : public GameFixture {
protected:
    // A skip returns from here but TearDown still runs, so TearDown has to cope with a setup that
    // stopped halfway.
    void SetUp() override {
        GameFixture::SetUp();
        std::string helper = lk::ui::findWebViewHelper();
        if (helper.empty()) GTEST_SKIP() << "the web view helper is not built (WebKitGTK missing)";
        const char* oldDisplay = std::getenv("DISPLAY");
        savedDisplay = oldDisplay ? oldDisplay : "";
        if (!display.start()) GTEST_SKIP() << "no private X server (Xvfb with XTest) here";
        // The host window fills the whole screen from its origin, so page coordinates equal the
        // screen coordinates used for clicks and pixels.
        lk::ui::setWebViewFactory(std::make_unique<lk::ui::HelperWebViewFactory>(helper, [] {
            return std::optional<lk::ui::HostWindow>({0, 0, 1024, 768});
        }));
        auto box = std::make_unique<lk::ui::RecordingMessageBox>();
        // Taken before ownership moves away; usable only while this box stays installed.
        messages = box.get();
        lk::ui::setMessageBox(std::move(box));
        lk::hostcall::setUrlHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        GameFixture::TearDown();  // the screen and its helper go first
        lk::hostcall::setUrlHandler(nullptr);
        lk::ui::setWebViewFactory(nullptr);
        lk::ui::setMessageBox(nullptr);
        // The settings are shared by the whole process, so the test's address must not reach the
        // next test.
        Settings::instance().set("moreAppsUrl", "");
        if (!savedDisplay.empty()) setenv("DISPLAY", savedDisplay.c_str(), 1);
    }

    // Null once another kind of layer is running, which is how the tests notice that the page was
    // left.
    SceneMore* screen() const { return dynamic_cast<SceneMore*>(runningLayer()); }
    // Frames of the host, in real time, until `done` or `seconds` have passed.
    template <typename Done>
    bool runUntil(Done done, double seconds = 20) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            lk::ui::pumpWebViews();
            step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // One last check, so a condition met by the final frame still counts.
        return done();
    }
    // Waits until the list is painted on the screen (green top, orange bottom).
    bool listPainted() {
        return runUntil(
            [this] {
                lk::image::Image shot = display.shot();
                return near(shot, 512, 192, 0x22, 0xaa, 0x44) && near(shot, 512, 576, 0xff, 0x88, 0x00);
            },
            10);
    }
    void saveShot(const std::string& name) {
        std::vector<uint8_t> png = lk::image::encodePng(display.shot());
        std::ofstream(std::string(LUKIRA_E2E_SHOTS) + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // Waits for the transition as well, so the test doesn't end halfway through a scene change.
    bool leftForTheMenu() {
        return runUntil([this] { return !screen() && !lk::director::Director::instance().isInTransition(); });
    }

    PrivateDisplay display;
    std::string savedDisplay;
    lk::ui::RecordingMessageBox* messages = nullptr;
    std::vector<std::string> opened;
};

TEST_F(MoreAppsOnScreen, TheListShowsALinkOpensOutsideAndTheExitLinkCloses) {
    LocalPageServer server([](const std::string& path, int) {
        return path == "/brand/ombira" ? kListPage : std::string("<html><body>elsewhere</body></html>");
    });
    ASSERT_TRUE(server.start());
    Settings::instance().set("moreAppsUrl", server.url("/brand/ombira"));
    lk::director::Director::instance().runWithScene(SceneMore::scene().get());
    // Keeps hold of the first screen, so its replacement can be told apart after the click.
    SceneMoreProbe first(screen());
    ASSERT_TRUE(runUntil([&] { return first.isLoaded(); })) << "the list never finished loading";
    EXPECT_TRUE(first.webView()->isVisible());
    EXPECT_FALSE(first.loader()->isVisible());
    ASSERT_TRUE(listPainted()) << "the page is not on the screen";
    saveShot("more_apps_shown.png");

    // The centre of the green half: it covers rows 0 to 383 of 768, so its middle is 192; the
    // orange half's is 576.
    display.click(512, 192);
    ASSERT_TRUE(runUntil(
        [&] { return screen() && screen() != first.screen() && SceneMoreProbe(screen()).isLoaded(); }));
    EXPECT_EQ(opened, std::vector<std::string>{kStoreLink});
    // The second request comes from the fresh screen that replaced the first after the store link.
    EXPECT_EQ(server.requests("/brand/ombira"), 2);
    ASSERT_TRUE(listPainted()) << "the fresh list is not on the screen";

    display.click(512, 576);
    EXPECT_TRUE(leftForTheMenu());
    EXPECT_EQ(server.requests("/close"), 0);  // closed before that navigation
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(messages->shown().empty());
}

TEST_F(MoreAppsOnScreen, WithNoServerListeningTheFailureBoxComesAndTheBackKeyLeaves) {
    Settings::instance().set(
        "moreAppsUrl", "http://127.0.0.1:" + std::to_string(LocalPageServer::unusedPort()) + "/brand/ombira");
    lk::director::Director::instance().runWithScene(SceneMore::scene().get());
    SceneMoreProbe more(screen());
    ASSERT_TRUE(runUntil([&] { return !messages->shown().empty(); })) << "no failure came";
    EXPECT_EQ(messages->shown()[0].title, "Could not connect to server.\nCheck your internet connection");
    EXPECT_EQ(messages->shown()[0].message, "Connection Failed");
    // A failed load doesn't leave by itself: the same screen stays, loader showing and web view
    // hidden, until the back key.
    EXPECT_EQ(screen(), more.screen());
    EXPECT_TRUE(more.loader()->isVisible());
    EXPECT_FALSE(more.webView()->isVisible());
    backKey();
    EXPECT_TRUE(leftForTheMenu());
}

}  // namespace
