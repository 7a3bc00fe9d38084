#include "desktop/host.h"

#include <SDL2/SDL.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "desktop/script.h"
#include "desktop/window_geometry.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/frame_lock.h"
#include "engine/gl/renderer.h"
#include "engine/image/image_decoder.h"
#include "engine/image/png_codec.h"
#include "engine/input/key_code.h"
#include "engine/platform/frame.h"
#include "engine/platform/services.h"
#include "engine/render/render_device.h"
#include "engine/render/render_queue.h"
#include "engine/storage/file_utils.h"

namespace lk::desktop {
namespace {

const char* kTag = "host";
// Taken while statics are initialised, before main: the process start as
// near as the program can see it.
const auto kProcessStart = std::chrono::steady_clock::now();
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMouseTouchId = 0;
// The longest the game may take to save its work once the process is asked to end.
constexpr int kExitWaitMs = 2000;

// Resident memory of this process in kilobytes, 0 when /proc cannot tell.
long residentKilobytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    long size = 0, resident = 0;
    const bool read = std::fscanf(statm, "%ld %ld", &size, &resident) == 2;
    std::fclose(statm);
    return read ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// The heap's bytes in use (glibc's arenas and its own mappings), in kilobytes.
long heapKilobytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

// The --frame-log file: one line "LINE MS RSS_KB HEAP_KB GL_KB" per frame a
// script steps: the script line that stepped it, the wall time since the
// frame before ended (so input handled in between, a tap's handler, counts
// towards the frame that follows it), and after it the resident memory,
// the heap in use and the pixel storage of the textures and offscreen
// targets the renderer holds with the driver; a shot's drawing and encoding
// and time without frames are left out. The last line is "peak KB", the
// process's peak resident memory.
class FrameLog {
public:
    using Clock = std::chrono::steady_clock;

    bool open(const std::string& path) {
        file_ = std::fopen(path.c_str(), "w");
        if (file_) std::fputs("# line ms rss_kb heap_kb gl_kb\n", file_);
        return file_ != nullptr;
    }
    ~FrameLog() {
        if (file_) std::fclose(file_);
    }
    explicit operator bool() const { return file_ != nullptr; }

    void setLine(int line) { line_ = line; }
    // Time from now on counts towards the next frame.
    void restart() { since_ = Clock::now(); }
    void frameEnded(const gl::DeviceMemory& device) {
        if (!file_) return;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - since_).count();
        std::fprintf(file_, "%d %.3f %ld %ld %zu\n", line_, ms, residentKilobytes(), heapKilobytes(),
                     (device.textureBytes + device.targetBytes) / 1024);
        restart();
    }
    void peak() {
        rusage usage{};
        if (file_ && getrusage(RUSAGE_SELF, &usage) == 0) std::fprintf(file_, "peak %ld\n", usage.ru_maxrss);
    }

private:
    std::FILE* file_ = nullptr;
    int line_ = 0;
    Clock::time_point since_;
};

struct Host {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<gl::Renderer> renderer;
    Uint32 windowFlags = 0;
    std::string title;
    // The framebuffer in pixels and the window in its own units; they
    // differ on a display that scales windows.
    int width = 0;
    int height = 0;
    WindowSize windowSize;
    bool headless = false;
    // Headless full screen: the display's size, and the window's before it.
    bool headlessFullScreen = false;
    WindowSize windowedSize;
    bool backgrounded = false;
    // Scripted runs finish each frame they step (a window presents in its loop).
    bool finishEachStep = false;
    bool firstFrameDrawn = false;
    FrameLog frameLog;
    // Touches (the mouse is touch 0) that began inside the visible area;
    // only they go on to move and end.
    std::set<int> touches;

    ~Host() {
        renderer.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // Asked every frame: not every window system reports every change.
    void updateSize() {
        SDL_GetWindowSize(window, &windowSize.width, &windowSize.height);
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        if (w == width && h == height) return;
        width = w;
        height = h;
        director::Director::instance().setFrameSize(static_cast<float>(width), static_cast<float>(height));
    }

    // The offscreen driver keeps a window's surface at the size it was
    // made with, so a headless resize makes a new window of the new size
    // for the same context.
    bool replaceHeadlessWindow(int w, int h) {
        SDL_Window* next = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                            h, windowFlags);
        if (!next || SDL_GL_MakeCurrent(next, context) != 0) {
            LK_LOGE(kTag, "cannot resize the window to %dx%d: %s", w, h, SDL_GetError());
            if (next) SDL_DestroyWindow(next);
            SDL_GL_MakeCurrent(window, context);
            return false;
        }
        SDL_DestroyWindow(window);
        window = next;
        updateSize();
        return true;
    }

    bool resize(int w, int h) {
        if (headless) {
            headlessFullScreen = false;
            return replaceHeadlessWindow(w, h);
        }
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, w, h);
        updateSize();
        return true;
    }

    void toggleFullScreen() {
        if (!headless) {
            bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            updateSize();
            return;
        }
        if (headlessFullScreen) {
            if (replaceHeadlessWindow(windowedSize.width, windowedSize.height)) headlessFullScreen = false;
            return;
        }
        SDL_DisplayMode mode{};
        if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return;
        WindowSize before = windowSize;
        if (replaceHeadlessWindow(mode.w, mode.h)) {
            headlessFullScreen = true;
            windowedSize = before;
        }
    }

    // Touches that begin in a bar are dropped, with their moves and end.
    void touchBegan(int id, Vec2 pixel) {
        director::Director& director = director::Director::instance();
        if (!director.isFramePointVisible(pixel)) return;
        touches.insert(id);
        director.handleTouchesBegan({id}, {pixel});
    }
    void touchMoved(int id, Vec2 pixel) {
        if (touches.count(id)) director::Director::instance().handleTouchesMoved({id}, {pixel});
    }
    void touchEnded(int id, Vec2 pixel) {
        if (touches.erase(id)) director::Director::instance().handleTouchesEnded({id}, {pixel});
    }

    // A mouse position in window units (y down) in framebuffer pixels.
    Vec2 mousePixels(int x, int y) const {
        return windowToFramePixels(Vec2(static_cast<float>(x), static_cast<float>(y)), windowSize,
                                   {width, height});
    }

    // The window's surface: its drawable size changes with the window, and
    // the scene shows only inside the director's visible area.
    platform::Frame frame{{[this](render::RenderQueue& queue, const AffineTransform& view) {
        return renderer
            ->drawFrame(queue, view, width, height, director::Director::instance().getViewportRect())
            .vertices;
    }}};

    void noteFirstFrame() {
        if (!firstFrameDrawn) {
            firstFrameDrawn = true;
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart)
                    .count();
            LK_LOGI(kTag, "first frame drawn %.1f ms after start", ms);
        }
    }

    void drawFrame() {
        frame.draw();
        noteFirstFrame();
    }

    // With `onlyWhileRunning`, a stopped frame loop (a host stopped it in
    // the background) makes no frame and the call says so. A minimised
    // window makes none either.
    bool step(bool onlyWhileRunning = false) {
        director::FrameScope scope;
        if (backgrounded) return false;
        updateSize();
        platform::FrameStats stats = onlyWhileRunning ? frame.runWhileAnimating(kFrame) : frame.run(kFrame);
        if (stats.ran) noteFirstFrame();
        // A scripted frame ends with a finish, so the driver carries out its
        // drawing now instead of queueing every frame until a shot.
        if (stats.ran && finishEachStep) renderer->finish();
        if (!stats.ran)
            frameLog.restart();
        else if (frameLog)
            frameLog.frameEnded(renderer->deviceMemory());
        return stats.ran;
    }

    // Design units (y up) to framebuffer pixels (y down), as windows report.
    Vec2 designToPixels(Vec2 design) const {
        Vec2 p = director::Director::instance().getViewTransform().apply(design);
        return Vec2(p.x, static_cast<float>(height) - p.y);
    }

    void background(bool toBackground, director::Application& app) {
        if (toBackground == backgrounded) return;
        backgrounded = toBackground;
        if (toBackground)
            app.applicationDidEnterBackground();
        else
            app.applicationWillEnterForeground();
    }
};

// The program's icon from the resource folder, for the window list and the
// task bar; without it the window keeps the system's default.
void setWindowIcon(SDL_Window* window) {
    std::string path = storage::FileUtils::instance().fullPathFor("internal/LukiraIcon.png");
    image::Image icon = path.empty() ? image::Image() : image::decodeImageFile(path);
    if (icon.empty()) {
        LK_LOGW(kTag, "no window icon in the resource folder");
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.bytes().data(), icon.width(), icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

bool createWindow(Host& host, const HostOptions& options, const director::ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!options.headless) flags |= SDL_WINDOW_RESIZABLE;
    if (!options.headless && options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    host.windowFlags = flags;
    host.title = options.windowTitle;
    host.headless = options.headless;
    WindowSize size{options.windowWidth, options.windowHeight};
    if (size.width <= 0 || size.height <= 0) {
        SDL_Rect usable{};
        if (options.headless || SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
        size = defaultWindowSize(usable.w, usable.h);
    }
    host.window = SDL_CreateWindow(options.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!host.window) {
        LK_LOGE(kTag, "cannot open a window: %s", SDL_GetError());
        return false;
    }
    host.context = SDL_GL_CreateContext(host.window);
    if (!host.context) {
        LK_LOGE(kTag, "cannot create a GL ES 2 context: %s", SDL_GetError());
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    if (!options.headless) setWindowIcon(host.window);
    host.renderer = std::make_unique<gl::Renderer>();
    if (!host.renderer->valid()) return false;
    host.updateSize();
    return true;
}

bool saveShot(Host& host, const HostOptions& options, const std::string& name) {
    image::Image pixels = host.renderer->readFramebuffer(0, 0, host.width, host.height);
    for (size_t i = 3; i < pixels.bytes().size(); i += 4) pixels.bytes()[i] = 255;
    std::string dir = options.shotsDir.empty() ? "." : options.shotsDir;
    std::string path = dir + "/" + name;
    if (!image::writeFileAtomically(path, image::encodePng(pixels))) return false;
    LK_LOGI(kTag, "shot %s", path.c_str());
    return true;
}

// A window closed or a stop signal (SDL turns SIGINT and SIGTERM into a quit event).
bool quitRequested() {
    SDL_PumpEvents();
    return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

// Lets the game finish what must reach the disk before the process ends
// (an open canvas's work): frames go on until it is done or kExitWait has
// passed, so a stuck save cannot hold the process.
void finishBeforeExit(Host& host, director::Application& app) {
    app.applicationWillTerminate();
    const Uint64 start = SDL_GetTicks64();
    while (app.isFinishingBeforeExit()) {
        if (SDL_GetTicks64() - start > kExitWaitMs) {
            LK_LOGE(kTag, "the game's files were not finished within %d ms; ending anyway", kExitWaitMs);
            return;
        }
        if (!host.step()) SDL_Delay(2);
    }
}

int runScript(Host& host, const HostOptions& options, director::Application& app) {
    // A folder, a device or a file of a megabyte or more is no script.
    constexpr size_t kMaxScriptBytes = size_t{1} << 20;
    std::vector<uint8_t> bytes;
    std::string error;
    // Relative to the working folder, not to the resource search.
    std::error_code ignored;
    const std::string path = std::filesystem::absolute(options.scriptPath, ignored).string();
    if (!storage::FileUtils::instance().readFile(path, bytes, &error, kMaxScriptBytes)) {
        std::fprintf(stderr, "lukira: cannot read script %s\n", error.c_str());
        return 2;
    }
    Script script = parseScript(std::string(bytes.begin(), bytes.end()));
    if (!script.ok) {
        std::fprintf(stderr, "lukira: %s: %s\n", options.scriptPath.c_str(), script.error.c_str());
        return 2;
    }
    director::Director& director = director::Director::instance();
    // The files a frame saves are finished within it, so a script's frames
    // come out the same on every machine (unless asked to run as a window does).
    host.frame.setFinishSaves(options.waitForSaves);
    host.finishEachStep = true;
    if (!options.frameLog.empty() && !host.frameLog.open(options.frameLog)) {
        std::fprintf(stderr, "lukira: cannot write the frame log %s\n", options.frameLog.c_str());
        return 2;
    }
    host.drawFrame();
    host.frameLog.restart();
    for (const ScriptStep& step : script.steps) {
        host.frameLog.setLine(step.line);
        Vec2 at = host.designToPixels(step.point);
        switch (step.kind) {
            case ScriptStep::Kind::Wait:
                // A game that ends itself mid-wait stops the wait, so the
                // time reported below is when it ended. While a host has
                // stopped the frame loop (in the background) no frame is
                // made and the wait waits for the loop to restart; while the
                // script has minimised the window, the wait passes without
                // frames.
                for (int frames = static_cast<int>(std::lround(step.seconds * 60.0));
                     frames > 0 && !director.isEndRequested() && !host.backgrounded && !quitRequested();) {
                    if (host.step(true))
                        --frames;
                    else
                        SDL_Delay(2);
                }
                break;
            case ScriptStep::Kind::Tap:
                host.touchBegan(kMouseTouchId, at);
                host.step();
                host.touchEnded(kMouseTouchId, at);
                host.step();
                break;
            case ScriptStep::Kind::Down:
                host.touchBegan(kMouseTouchId, at);
                host.step();
                break;
            case ScriptStep::Kind::Move:
                host.touchMoved(kMouseTouchId, at);
                host.step();
                break;
            case ScriptStep::Kind::Up:
                host.touchEnded(kMouseTouchId, at);
                host.step();
                break;
            case ScriptStep::Kind::KeyBack:
                director.handleKey(input::kKeyBack, true);
                director.handleKey(input::kKeyBack, false);
                host.step();
                break;
            case ScriptStep::Kind::FullScreen:
                host.toggleFullScreen();
                host.step();
                break;
            case ScriptStep::Kind::Resize:
                if (!host.resize(step.width, step.height)) {
                    std::fprintf(stderr, "lukira: %s: line %d: cannot resize the window\n",
                                 options.scriptPath.c_str(), step.line);
                    return 3;
                }
                host.step();
                break;
            case ScriptStep::Kind::Minimize:
                host.background(true, app);
                break;
            case ScriptStep::Kind::Restore:
                host.background(false, app);
                host.step();
                break;
            case ScriptStep::Kind::Shot:
                host.drawFrame();
                if (!saveShot(host, options, step.name)) {
                    std::fprintf(stderr, "lukira: %s: line %d: cannot write %s\n", options.scriptPath.c_str(),
                                 step.line, step.name.c_str());
                    return 3;
                }
                host.frameLog.restart();
                break;
        }
        if (director.isEndRequested()) {
            std::printf("lukira: the game ended itself at game time %.2f s (script line %d)\n",
                        director.getTotalTime(), step.line);
            break;
        }
        if (quitRequested()) {
            std::printf("lukira: stopped by a quit request at script line %d\n", step.line);
            return 1;
        }
    }
    return 0;
}

void logPeakMemory() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) LK_LOGI(kTag, "peak memory %.1f MB", usage.ru_maxrss / 1024.0);
}

void handleEvent(Host& host, const SDL_Event& event, director::Application& app, bool& quit) {
    director::Director& director = director::Director::instance();
    switch (event.type) {
        case SDL_QUIT:
            quit = true;
            break;
        // Losing focus is no reason to stop: the game goes on behind
        // other windows. Minimised, or sent away by the system, it rests.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            host.background(true, app);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            host.background(false, app);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    host.updateSize();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    host.background(true, app);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    host.background(false, app);
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            host.touchBegan(kMouseTouchId, host.mousePixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            host.touchMoved(kMouseTouchId, host.mousePixels(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            host.touchEnded(kMouseTouchId, host.mousePixels(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger ids stay apart from the mouse's touch id 0.
            int id = 1 + static_cast<int>(event.tfinger.fingerId & 0x3FFFFFFF);
            Vec2 at(event.tfinger.x * static_cast<float>(host.width),
                    event.tfinger.y * static_cast<float>(host.height));
            if (event.type == SDL_FINGERDOWN)
                host.touchBegan(id, at);
            else if (event.type == SDL_FINGERMOTION)
                host.touchMoved(id, at);
            else
                host.touchEnded(id, at);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Keycode key = event.key.keysym.sym;
            bool pressed = event.type == SDL_KEYDOWN;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                if (!event.key.repeat) director.handleKey(input::kKeyBack, pressed);
            } else if (key == SDLK_F11 && pressed && !event.key.repeat) {
                host.toggleFullScreen();
            }
            break;
        }
        default:
            break;
    }
}

// Keeps the window's frames 1/60 s apart on the monotonic clock, never
// closer: vsync may pace the swap at the display's rate or not at all (a
// virtual display, a faster screen), and every frame advances game time by
// one 1/60 s step. A loop that falls more than a frame behind starts its
// deadlines afresh instead of hurrying to catch up.
class FramePace {
public:
    void waitForNextFrame() {
        using Clock = std::chrono::steady_clock;
        const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
        Clock::time_point now = Clock::now();
        if (next_ == Clock::time_point() || now > next_ + frame) next_ = now;
        next_ += frame;
        std::this_thread::sleep_until(next_);
    }

private:
    std::chrono::steady_clock::time_point next_;
};

int runWindow(Host& host, director::Application& app) {
    director::Director& director = director::Director::instance();
    FramePace pace;
    bool quit = false;
    while (!quit && !director.isEndRequested()) {
        SDL_Event event;
        if (host.backgrounded) {
            // Resting: no frame is stepped or drawn until the window returns.
            if (SDL_WaitEventTimeout(&event, 250)) handleEvent(host, event, app, quit);
            while (SDL_PollEvent(&event)) handleEvent(host, event, app, quit);
            continue;
        }
        while (SDL_PollEvent(&event)) handleEvent(host, event, app, quit);
        host.step();
        SDL_GL_SwapWindow(host.window);
        pace.waitForNextFrame();
    }
    return 0;
}

// A window needs a real video driver: SDL falls back to drivers that show
// nothing (offscreen, dummy) when no display server answers.
bool hasUsableDisplay(bool started) {
    if (!started) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0 &&
           SDL_GetNumVideoDisplays() > 0;
}

}  // namespace

int runHost(const HostOptions& options, platform::Services& services,
            const ApplicationFactory& makeApplication) {
    if (options.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!options.headless && !hasUsableDisplay(started)) {
        if (started) SDL_Quit();
        std::fprintf(stderr, "lukira: %s\n", kNoDisplayMessage);
        return 1;
    }
    if (!started) {
        std::fprintf(stderr, "lukira: SDL does not start: %s\n", SDL_GetError());
        return 1;
    }
    Host host;
    director::Director::instance().setNarrowestAspect(kNarrowestAspect);
    director::Application* app = makeApplication(options);
    if (!app || !createWindow(host, options, app->initContextAttributes())) return 1;
    if (!app->applicationDidFinishLaunching()) return 1;
    int code = options.headless ? (options.scriptPath.empty() ? 0 : runScript(host, options, *app))
                                : runWindow(host, *app);
    finishBeforeExit(host, *app);
    if (options.headless) logPeakMemory();
    host.frameLog.peak();
    // While the window and its GL context still exist: files still being
    // written are finished with the scene there, then everything goes.
    services.shutdown();
    return code;
}

}  // namespace lk::desktop
