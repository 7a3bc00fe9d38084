#include "desktop/host.h"

#include <SDL2/SDL.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "desktop/script.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/frame_lock.h"
#include "engine/gl/renderer.h"
#include "engine/image/image_decoder.h"
#include "engine/image/png_codec.h"
#include "engine/input/key_code.h"
#include "engine/net/http_client.h"
#include "engine/render/render_device.h"
#include "engine/render/render_queue.h"
#include "engine/sound/sound_service.h"
#include "engine/storage/file_utils.h"
#include "engine/ui/message_box.h"
#include "engine/ui/web_view_factory.h"

namespace lk::desktop {
namespace {

const char* kTag = "host";
// Taken while statics are initialised, before main: the process start as
// near as the program can see it.
const auto kProcessStart = std::chrono::steady_clock::now();
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMouseTouchId = 0;

struct Host {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<gl::Renderer> renderer;
    int width = 0;
    int height = 0;
    bool backgrounded = false;
    bool mouseDown = false;
    bool firstFrameDrawn = false;
    // A script's run: the files a frame saves are finished within it.
    bool scripted = false;

    ~Host() {
        renderer.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    void updateSize() {
        SDL_GL_GetDrawableSize(window, &width, &height);
        director::Director::instance().setFrameSize(static_cast<float>(width), static_cast<float>(height));
    }

    void drawFrame() {
        director::FrameScope frame;
        director::Director& director = director::Director::instance();
        render::RenderQueue queue;
        director.drawScene(queue);
        gl::FrameStats stats = renderer->drawFrame(queue, director.getViewTransform(), width, height);
        director.setVerticesDrawnLastFrame(stats.vertices);
        if (!firstFrameDrawn) {
            firstFrameDrawn = true;
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count();
            LK_LOGI(kTag, "first frame drawn %.1f ms after start", ms);
        }
    }

    // One frame under the frame lock: replies and web views first, then
    // time, drawing, and the message boxes between frames (a desktop box
    // blocks while it is open). With `onlyWhileRunning`, a stopped frame
    // loop makes no frame and the call says so.
    bool step(bool onlyWhileRunning = false) {
        director::FrameScope frame;
        if (onlyWhileRunning && !director::Director::instance().isAnimating()) return false;
        net::httpClient().pump();
        ui::pumpWebViews();
        director::Director::instance().step(kFrame);
        drawFrame();
        // Drawing pumps the saves finished so far; a script waits for the
        // rest, so its frames come out the same on every machine.
        if (scripted) render::renderDevice().waitForPendingSaves();
        ui::messageBox().showPending();
        return true;
    }

    // Design units (y up) to framebuffer pixels (y down), as windows report.
    Vec2 designToPixels(Vec2 design) const {
        Vec2 p = director::Director::instance().getViewTransform().apply(design);
        return Vec2(p.x, static_cast<float>(height) - p.y);
    }

    void background(bool toBackground, director::Application& app) {
        if (toBackground == backgrounded) return;
        backgrounded = toBackground;
        if (toBackground) app.applicationDidEnterBackground();
        else app.applicationWillEnterForeground();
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
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.bytes().data(), icon.width(), icon.height(), 32,
                                                              icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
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
    host.window = SDL_CreateWindow(options.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
                                   options.windowHeight, flags);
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

int runScript(Host& host, const HostOptions& options) {
    std::ifstream in(options.scriptPath);
    if (!in) {
        std::fprintf(stderr, "lukira: cannot read script %s\n", options.scriptPath.c_str());
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    Script script = parseScript(text.str());
    if (!script.ok) {
        std::fprintf(stderr, "lukira: %s: %s\n", options.scriptPath.c_str(), script.error.c_str());
        return 2;
    }
    director::Director& director = director::Director::instance();
    host.scripted = true;
    host.drawFrame();
    for (const ScriptStep& step : script.steps) {
        std::vector<int> ids{kMouseTouchId};
        std::vector<Vec2> at{host.designToPixels(step.point)};
        switch (step.kind) {
            case ScriptStep::Kind::Wait:
                // A game that ends itself mid-wait stops the wait, so the
                // time reported below is when it ended. While a host has
                // stopped the frame loop (in the background) no frame is
                // made and the wait waits for the loop to restart.
                for (int frames = static_cast<int>(step.seconds * 60.0f + 0.5f); frames > 0 && !director.isEndRequested();) {
                    if (host.step(true)) --frames;
                    else SDL_Delay(2);
                }
                break;
            case ScriptStep::Kind::Tap:
                director.handleTouchesBegan(ids, at);
                host.step();
                director.handleTouchesEnded(ids, at);
                host.step();
                break;
            case ScriptStep::Kind::Down: director.handleTouchesBegan(ids, at); host.step(); break;
            case ScriptStep::Kind::Move: director.handleTouchesMoved(ids, at); host.step(); break;
            case ScriptStep::Kind::Up: director.handleTouchesEnded(ids, at); host.step(); break;
            case ScriptStep::Kind::KeyBack:
                director.handleKey(input::kKeyBack, true);
                director.handleKey(input::kKeyBack, false);
                host.step();
                break;
            case ScriptStep::Kind::Shot:
                host.drawFrame();
                if (!saveShot(host, options, step.name)) {
                    std::fprintf(stderr, "lukira: %s: line %d: cannot write %s\n", options.scriptPath.c_str(),
                                 step.line, step.name.c_str());
                    return 3;
                }
                break;
        }
        if (director.isEndRequested()) {
            std::printf("lukira: the game ended itself at game time %.2f s (script line %d)\n",
                        director.getTotalTime(), step.line);
            break;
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
    auto one = [](float x, float y) { return std::vector<Vec2>{Vec2(x, y)}; };
    switch (event.type) {
        case SDL_QUIT: quit = true; break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: host.updateSize(); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: host.background(true, app); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: host.background(false, app); break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            host.mouseDown = true;
            director.handleTouchesBegan({kMouseTouchId}, one(event.button.x * 1.0f, event.button.y * 1.0f));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !host.mouseDown) break;
            director.handleTouchesMoved({kMouseTouchId}, one(event.motion.x * 1.0f, event.motion.y * 1.0f));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            host.mouseDown = false;
            director.handleTouchesEnded({kMouseTouchId}, one(event.button.x * 1.0f, event.button.y * 1.0f));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger ids stay apart from the mouse's touch id 0.
            int id = 1 + static_cast<int>(event.tfinger.fingerId & 0x3FFFFFFF);
            auto at = one(event.tfinger.x * host.width, event.tfinger.y * host.height);
            if (event.type == SDL_FINGERDOWN) director.handleTouchesBegan({id}, at);
            else if (event.type == SDL_FINGERMOTION) director.handleTouchesMoved({id}, at);
            else director.handleTouchesEnded({id}, at);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Keycode key = event.key.keysym.sym;
            bool pressed = event.type == SDL_KEYDOWN;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                if (!event.key.repeat) director.handleKey(input::kKeyBack, pressed);
            } else if (key == SDLK_F11 && pressed && !event.key.repeat) {
                bool full = SDL_GetWindowFlags(host.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(host.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            break;
        }
        default: break;
    }
}

int runWindow(Host& host, director::Application& app) {
    director::Director& director = director::Director::instance();
    bool quit = false;
    while (!quit && !director.isEndRequested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handleEvent(host, event, app, quit);
        Uint64 start = SDL_GetPerformanceCounter();
        host.step();
        SDL_GL_SwapWindow(host.window);
        // Vsync paces the loop; without it, sleep out the rest of the frame.
        double spent = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
        if (spent < kFrame * 0.5) SDL_Delay(static_cast<Uint32>((kFrame - spent) * 1000.0));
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

int runHost(const HostOptions& options, const ApplicationFactory& makeApplication) {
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
    director::Application* app = makeApplication(options);
    if (!app || !createWindow(host, options, app->initContextAttributes())) return 1;
    if (!app->applicationDidFinishLaunching()) return 1;
    int code = options.headless ? (options.scriptPath.empty() ? 0 : runScript(host, options)) : runWindow(host, *app);
    if (options.headless) logPeakMemory();
    // Files still being written (a photo taken just before the end) are
    // finished, and their steps run while the scene is still there.
    if (!render::renderDevice().waitForPendingSaves(std::chrono::seconds(5)))
        LK_LOGE(kTag, "files still being written at the end; they are finished without their steps");
    director::Director::instance().reset();
    net::httpClient().shutdown(500);
    sound::service().shutdown();
    return code;
}

}  // namespace lk::desktop
