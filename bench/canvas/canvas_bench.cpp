// The colouring screen under headless GL at 1024 x 768: building pictures
// 14 (29 parts) and 16 (8 parts), a frame while rubbing, the hit test, the
// leave-with-changes sequence and the photo (their slowest frame), the
// process's peak resident memory after building, and the peak while one
// canvas lives (BM_CanvasPeakMemory). Pictures and the screen's sheet come
// from the built resource folder (LUKIRA_RESOURCES); a picture missing
// there is made here (each part 160 x 160, the outline 600 x 600).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/director/director.h"
#include "engine/gl/headless_context.h"
#include "engine/gl/renderer.h"
#include "engine/image/image.h"
#include "engine/image/image_decoder.h"
#include "engine/image/png_codec.h"
#include "engine/nodes/texture_cache.h"
#include "engine/platform/frame.h"
#include "engine/platform/services.h"
#include "engine/sound/recording_sound_service.h"
#include "engine/storage/memory_key_value_store.h"
#include "scenes/custom_var.h"
#include "scenes/colouring/scene_lukira_vector.h"
#include "services/global_var.h"
#include "services/settings.h"
#include "services/tavi_user_data.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct World {
    lk::gl::HeadlessContext context;
    std::unique_ptr<lk::gl::Renderer> renderer;
    // After the renderer, so it goes first: the scene leaves while GL is there.
    std::optional<lk::platform::Services> services;
    lk::platform::Frame loop{{nullptr, false}};
    fs::path dir;
    bool ok = false;
    double stepMs = 0;  // of the last frame: time and actions, before drawing

    World() {
        dir = fs::temp_directory_path() / ("lukira-canvas-bench-" + std::to_string(::getpid()));
        lk::platform::ServicesDesc desc;
        desc.searchPaths = {(dir / "res").string()};
        if (const char* res = std::getenv("LUKIRA_RESOURCES")) desc.searchPaths.push_back(res);
        desc.writablePath = (dir / "data").string();
        desc.store = [] { return std::make_unique<lk::storage::MemoryKeyValueStore>(); };
        desc.sound = [] { return std::make_unique<lk::sound::RecordingSoundService>(); };
        services.emplace(std::move(desc));
        std::string error;
        if (!Settings::instance().load(&error)) return;
        TaviUserData::init();
        // The built pictures when the resource folder has them; else shapes of our own.
        const char* res = std::getenv("LUKIRA_RESOURCES");
        for (int picture : {14, 16})
            if (!res || !fs::exists(fs::path(res) / "gfx" / ("Art" + std::to_string(picture)) / "1.png"))
                writePicture(picture);
        if (!context.create(1024, 768)) return;
        renderer = std::make_unique<lk::gl::Renderer>();
        ok = renderer->valid();
        loop.setSurface(renderer->screen(1024, 768));
        auto& director = lk::director::Director::instance();
        director.reset();
        director.setFrameSize(1024, 768);
        GlobalVar::winSize = {1024, 768};
    }
    ~World() {
        services.reset();
        fs::remove_all(dir);
    }

    void writePicture(int picture) {
        fs::path gfx = dir / "res" / "gfx" / ("Art" + std::to_string(picture));
        fs::create_directories(gfx);
        lk::image::Image part(160, 160);
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 160; ++x)
                if ((x - 80) * (x - 80) + (y - 80) * (y - 80) < 78 * 78) part.setPixel(x, y, lk::Color4B(255, 255, 255, 255));
        std::vector<uint8_t> png = lk::image::encodePng(part);
        for (int n = 1; n <= CustomVar::totalParts[picture]; ++n)
            lk::image::writeFileAtomically((gfx / (std::to_string(n) + ".png")).string(), png);
        lk::image::Image outline(600, 600);
        for (int i = 0; i < 600; ++i) outline.setPixel(i, i, lk::Color4B(0, 0, 0, 255));
        lk::image::writeFileAtomically((gfx / "LineArt.png").string(), lk::image::encodePng(outline));
    }

    // One frame as the host draws it, waited for; returns its wall time in ms.
    double frame() {
        auto start = Clock::now();
        stepMs = loop.run(1.0f / 60.0f).stepMs;
        renderer->readFramebuffer(0, 0, 1, 1);  // waits for the GPU
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    SceneLukiraVector* open(int picture) {
        CustomVar::selected = picture;
        auto& director = lk::director::Director::instance();
        director.reset();
        renderer->flushNow();  // the previous screen's targets go before the next is built
        director.setFrameSize(1024, 768);
        director.runWithScene(SceneLukiraVector::scene().get());
        return static_cast<SceneLukiraVector*>(director.getRunningScene()->getChildren().front().get());
    }
    void touch(int phase, float x, float y) {
        auto& director = lk::director::Director::instance();
        std::vector<lk::Vec2> at{{x, 768 - y}};
        if (phase == 0) director.handleTouchesBegan({0}, at);
        if (phase == 1) director.handleTouchesMoved({0}, at);
        if (phase == 2) director.handleTouchesEnded({0}, at);
    }
};

World& world() {
    static World w;
    return w;
}

long peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void BM_CanvasBuild(benchmark::State& state) {
    World& w = world();
    if (!w.ok) return state.SkipWithError("no headless GL");
    for (auto _ : state) {
        w.open(static_cast<int>(state.range(0)));
        w.frame();
    }
    state.counters["peak_rss_MB"] = static_cast<double>(peakResidentMegabytes());
}
BENCHMARK(BM_CanvasBuild)->Arg(16)->Arg(14)->Unit(benchmark::kMillisecond);

// Resident memory now and its high-water mark since the last reset, from
// /proc (the mark is reset by writing 5 to clear_refs).
long statusMegabytes(const char* field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kb = 0;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0 && std::sscanf(line + length, ": %ld", &kb) == 1) break;
    std::fclose(status);
    return kb / 1024;
}
bool resetPeakResident() {
    std::FILE* refs = std::fopen("/proc/self/clear_refs", "w");
    if (!refs) return false;
    bool ok = std::fputs("5", refs) >= 0;
    return std::fclose(refs) == 0 && ok;
}

// The peak resident memory of the process while one canvas lives: no
// other screen, the previous canvas released; the canvas opens, draws and
// is rubbed for 60 frames. process_MB is what the process held before.
void BM_CanvasPeakMemory(benchmark::State& state) {
    World& w = world();
    if (!w.ok) return state.SkipWithError("no headless GL");
    const int picture = static_cast<int>(state.range(0));
    long peak = 0, before = 0;
    for (auto _ : state) {
        lk::director::Director::instance().reset();
        lk::nodes::TextureCache::shared().removeAllTextures();
        w.renderer->flushNow();
        ::malloc_trim(0);
        before = statusMegabytes("VmRSS");
        if (!resetPeakResident()) return state.SkipWithError("cannot reset the peak");
        w.open(picture);
        const lk::Vec2 centre = CustomVar::partPositions[picture][0];
        w.frame();
        w.touch(0, centre.x, centre.y);
        for (int f = 0; f < 60; ++f) {
            w.touch(1, centre.x + static_cast<float>(f % 20), centre.y);
            w.frame();
        }
        w.touch(2, centre.x, centre.y);
        w.frame();
        peak = std::max(peak, statusMegabytes("VmHWM"));
    }
    state.counters["peak_MB"] = static_cast<double>(peak);
    state.counters["process_MB"] = static_cast<double>(before);
}
BENCHMARK(BM_CanvasPeakMemory)->Arg(16)->Arg(14)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RubbingFrame(benchmark::State& state) {
    World& w = world();
    if (!w.ok) return state.SkipWithError("no headless GL");
    const int picture = static_cast<int>(state.range(0));
    w.open(picture);
    w.frame();
    const lk::Vec2 centre = CustomVar::partPositions[picture][0];
    w.touch(0, centre.x, centre.y);
    int i = 0;
    for (auto _ : state) {
        float dx = static_cast<float>((i++ % 40) - 20);
        w.touch(1, centre.x + dx, centre.y + dx * 0.5f);
        w.frame();
    }
    w.touch(2, centre.x, centre.y);
}
BENCHMARK(BM_RubbingFrame)->Arg(16)->Arg(14)->Unit(benchmark::kMillisecond);

// The frame that carries out an undo of a rub across the background (the
// largest canvas a step copies), on picture 14; the rub and its frames are
// not timed. plain_frame_ms: the frame just before, with nothing to do.
void BM_UndoFrame(benchmark::State& state) {
    World& w = world();
    if (!w.ok) return state.SkipWithError("no headless GL");
    SceneLukiraVector* canvas = w.open(14);
    w.frame();
    double plain = 0;
    for (auto _ : state) {
        w.touch(0, 150, 620);
        for (int f = 0; f < 10; ++f) {
            w.touch(1, 150 + 40.0f * static_cast<float>(f), 620);
            w.frame();
        }
        w.touch(2, 550, 620);
        for (int f = 0; f < 40; ++f) w.frame();  // the tray and the stars settle
        plain += w.frame();
        w.touch(0, 60, 384);
        w.touch(2, 60, 384);
        state.SetIterationTime(w.frame() / 1000.0);
        if (!canvas->hasNothingToUndo()) return state.SkipWithError("the undo was not taken");
    }
    state.counters["plain_frame_ms"] = plain / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UndoFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_HitTest(benchmark::State& state) {
    World& w = world();
    if (!w.ok) return state.SkipWithError("no headless GL");
    SceneLukiraVector* canvas = w.open(14);
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(canvas->tapsOnNonTransparent(5, lk::Vec2(x, 80)));
        x = x > 159 ? 0 : x + 1;
    }
}
BENCHMARK(BM_HitTest);

// The slowest frame from a button's tap until the sequence is over: for
// leaving, until the chooser runs (the frame whose step runs afterClosing,
// which builds the chooser, and the chooser's first frame are their own
// figure, chooser_open_ms); for the photo, until the file is written and
// the animation has ended. The tap's handler counts in the frame after it,
// as a host handles its input at the start of a frame (tap_frame_ms). The
// screen is opened as from the chooser, behind the curtain. plain_frame_ms
// is the median of the ten idle frames before the tap, the machine's speed
// at that moment. LUKIRA_BENCH_FRAMES=1 prints every frame.
void runSequence(benchmark::State& state, bool leave) {
    World& w = world();
    if (!w.ok) return state.SkipWithError("no headless GL");
    const bool trace = std::getenv("LUKIRA_BENCH_FRAMES") != nullptr;
    double slowest = 0, chooser = 0, tapFrame = 0;
    std::vector<double> plain;
    for (auto _ : state) {
        state.PauseTiming();
        CustomVar::doTransition = 1;
        w.open(14);
        for (int f = 0; f < 40; ++f) w.frame();  // the curtain opens
        const lk::Vec2 centre = CustomVar::partPositions[14][0];
        w.touch(0, centre.x, centre.y);
        w.touch(1, centre.x + 10, centre.y);
        w.touch(2, centre.x + 10, centre.y);
        std::vector<double> idle;
        for (int f = 0; f < 10; ++f) idle.push_back(w.frame());
        std::nth_element(idle.begin(), idle.begin() + 5, idle.end());
        plain.push_back(idle[5]);
        state.ResumeTiming();
        auto start = Clock::now();
        w.touch(0, 60, leave ? 708 : 60);
        w.touch(2, 60, leave ? 708 : 60);
        double tap = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        auto& director = lk::director::Director::instance();
        lk::scene::Scene* scene = director.getRunningScene();
        int animation = 0;
        double previous = 0;
        for (int f = 0; f < 2000; ++f) {
            double ms = w.frame() + (f == 0 ? tap : 0);
            if (f == 0) tapFrame = std::max(tapFrame, ms);
            if (trace) std::fprintf(stderr, "frame %d %.1f ms (step %.1f)\n", f, ms, w.stepMs);
            if (leave && director.getRunningScene() != scene) {
                chooser = std::max(chooser, std::max(previous, ms));
                break;
            }
            slowest = std::max(slowest, previous);
            previous = ms;
            if (!leave && w.renderer->pendingSaves() == 0 && ++animation > 130) break;
        }
        if (!leave) slowest = std::max(slowest, previous);
    }
    std::sort(plain.begin(), plain.end());
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["tap_frame_ms"] = tapFrame;
    state.counters["plain_frame_ms"] = plain.empty() ? 0 : plain[plain.size() / 2];
    if (leave) state.counters["chooser_open_ms"] = chooser;
}
void BM_LeaveWithChanges(benchmark::State& state) { runSequence(state, true); }
void BM_Photo(benchmark::State& state) { runSequence(state, false); }
BENCHMARK(BM_LeaveWithChanges)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Photo)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
