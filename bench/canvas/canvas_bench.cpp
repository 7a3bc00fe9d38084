// The colouring screen under headless GL at 1024 x 768: building pictures
// 14 (29 parts) and 16 (8 parts), a frame while rubbing, a part rubbed after
// a long rub across the background (picture 7), the hit test, the
// leave-with-changes sequence and the photo (their slowest frame), the
// process's peak resident memory after building, and the peak while one
// canvas lives (BM_CanvasPeakMemory), and the idle and rubbing frames of
// pictures 14 and 16 with every part painted, side by side (BM_PaintedFrames:
// their ratio and the renderer's fill and draw calls). Pictures and the screen's sheet come
// from the built resource folder (LUKIRA_RESOURCES); a picture missing
// there is made here (each part 160 x 160, the outline 600 x 600).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#include "engine/nodes/sprite_frame_cache.h"
#include "engine/nodes/texture_cache.h"
#include "engine/platform/frame.h"
#include "engine/platform/services.h"
#include "engine/sound/recording_sound_service.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/memory_key_value_store.h"
#include "scenes/colouring/picture_catalogue.h"
#include "scenes/colouring/scene_lukira_vector.h"
#include "scenes/custom_var.h"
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
    double stepMs = 0;      // of the last frame: time and actions, before drawing
    uint32_t vertices = 0;  // drawn by the last frame's scene
    double fillMpx = 0;     // the last frame's fill, targets and scene, in millions of pixels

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
        renderer->setCountFill(true);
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
                if ((x - 80) * (x - 80) + (y - 80) * (y - 80) < 78 * 78)
                    part.setPixel(x, y, lk::Color4B(255, 255, 255, 255));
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
        const lk::platform::FrameStats stats = loop.run(1.0f / 60.0f);
        stepMs = stats.stepMs;
        vertices = stats.vertices;
        const lk::gl::FrameReport& report = renderer->lastFrame();
        fillMpx = static_cast<double>(report.scene.filledPixels + report.targets.filledPixels) / 1e6;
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
    // The caches the services empty when the world goes at exit are made
    // first, so that they are still there then (statics go in reverse order).
    lk::nodes::SpriteFrameCache::shared();
    lk::nodes::TextureCache::shared();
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

// A design point that paints part `part` (0-based) of the open picture: on
// one of its pixels and on none of a lower-numbered part's, which would win
// the touch. (-1, -1) when the part has no such pixel.
lk::Vec2 pointInPart(SceneLukiraVector* canvas, int picture, int part) {
    auto& files = lk::storage::FileUtils::instance();
    auto corner = [&](int n, const lk::image::Image& image) {
        const lk::Vec2 centre = CustomVar::partPositions[picture][n];
        return lk::Vec2(centre.x - static_cast<float>(image.width()) / 2,
                        centre.y - static_cast<float>(image.height()) / 2);
    };
    std::vector<lk::image::Image> images;
    for (int n = 0; n <= part; ++n)
        images.push_back(
            lk::image::decodeImageFile(files.fullPathFor(picture_files::partImagePath(picture, n + 1))));
    const lk::image::Image& image = images[static_cast<size_t>(part)];
    const lk::Vec2 origin = corner(part, image);
    // Rows from the middle outwards, so the point lies well inside.
    for (int step = 0; step < image.height(); ++step) {
        const int y = image.height() / 2 + ((step % 2) ? -(step + 1) / 2 : step / 2);
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelAt(x, y).a == 0) continue;
            const lk::Vec2 at(origin.x + static_cast<float>(x) + 0.5f,
                              origin.y + static_cast<float>(image.height() - y) - 0.5f);
            bool lowerWins = false;
            for (int n = 0; n < part && !lowerWins; ++n) {
                const lk::Vec2 local = at - corner(n, images[static_cast<size_t>(n)]);
                lowerWins = canvas->tapsOnNonTransparent(n, local);
            }
            if (!lowerWins && canvas->tapsOnNonTransparent(part, at - origin)) return at;
        }
    }
    return lk::Vec2(-1, -1);
}

struct PaintedFigures {
    double idleMs = 0, rubMs = 0;
    double idleMpx = 0, rubMpx = 0;  // scene and target work of a frame
    double idleDraws = 0, rubDraws = 0;
    int parts = 0;
};

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Opens `picture`, paints every part with a short rub (crayon 11, colour),
// lets the tray, the stars and the finished picture's celebration settle,
// then times idle frames and frames of a long rub inside part 1.
PaintedFigures paintedFrames(World& w, int picture) {
    PaintedFigures figures;
    SceneLukiraVector* canvas = w.open(picture);
    w.frame();
    lk::Vec2 first(-1, -1);
    for (int part = 0; part < CustomVar::totalParts[picture]; ++part) {
        const lk::Vec2 at = pointInPart(canvas, picture, part);
        if (at.x < 0) continue;
        if (first.x < 0) first = at;
        ++figures.parts;
        w.touch(0, at.x, at.y);
        for (int f = 0; f < 4; ++f) {
            w.touch(1, at.x + static_cast<float>(f % 2) * 3, at.y + static_cast<float>(f / 2) * 3);
            w.frame();
        }
        w.touch(2, at.x, at.y);
        w.frame();
    }
    // The last part finishes the picture: its hop and wave end first.
    for (int f = 0; f < 150; ++f) w.frame();
    auto fill = [&w] {
        const lk::gl::FrameReport& report = w.renderer->lastFrame();
        return (report.scene.filledPixels + report.targets.filledPixels) / 1e6;
    };
    auto draws = [&w] {
        const lk::gl::FrameReport& report = w.renderer->lastFrame();
        return static_cast<double>(report.scene.drawCalls + report.targets.drawCalls);
    };
    std::vector<double> ms, mpx, calls;
    for (int f = 0; f < 30; ++f) {
        ms.push_back(w.frame());
        mpx.push_back(fill());
        calls.push_back(draws());
    }
    figures.idleMs = median(ms), figures.idleMpx = median(mpx), figures.idleDraws = median(calls);
    ms.clear(), mpx.clear(), calls.clear();
    w.touch(0, first.x, first.y);
    for (int f = 0; f < 90; ++f) {
        const float dx = static_cast<float>((f % 8) - 4);
        w.touch(1, first.x + dx, first.y + dx * 0.5f);
        ms.push_back(w.frame());
        mpx.push_back(fill());
        calls.push_back(draws());
    }
    w.touch(2, first.x, first.y);
    w.frame();
    figures.rubMs = median(ms), figures.rubMpx = median(mpx), figures.rubDraws = median(calls);
    return figures;
}

// Pictures 14 (29 parts) and 16 (8 parts) with every part painted: the
// median idle frame and the median frame of a long rub in part 1 of each,
// in one iteration, with their ratio 14 / 16, the fill of a frame (Mpx,
// scene and target work) and its draw calls.
void BM_PaintedFrames(benchmark::State& state) {
    World& w = world();
    if (!w.ok) return state.SkipWithError("no headless GL");
    std::vector<double> idle14, idle16, rub14, rub16, idleRatio, rubRatio;
    PaintedFigures last14, last16;
    for (auto _ : state) {
        last16 = paintedFrames(w, 16);
        last14 = paintedFrames(w, 14);
        idle14.push_back(last14.idleMs), idle16.push_back(last16.idleMs);
        rub14.push_back(last14.rubMs), rub16.push_back(last16.rubMs);
        idleRatio.push_back(last14.idleMs / last16.idleMs);
        rubRatio.push_back(last14.rubMs / last16.rubMs);
    }
    state.counters["idle_ms_14"] = median(idle14);
    state.counters["idle_ms_16"] = median(idle16);
    state.counters["idle_ratio"] = median(idleRatio);
    state.counters["rub_ms_14"] = median(rub14);
    state.counters["rub_ms_16"] = median(rub16);
    state.counters["rub_ratio"] = median(rubRatio);
    state.counters["idle_Mpx_14"] = last14.idleMpx;
    state.counters["idle_Mpx_16"] = last16.idleMpx;
    state.counters["rub_Mpx_14"] = last14.rubMpx;
    state.counters["rub_Mpx_16"] = last16.rubMpx;
    state.counters["idle_draws_14"] = last14.idleDraws;
    state.counters["rub_draws_14"] = last14.rubDraws;
    state.counters["parts_14"] = last14.parts;
    state.counters["parts_16"] = last16.parts;
}
BENCHMARK(BM_PaintedFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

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
            if (trace)
                std::fprintf(stderr, "frame %d %.1f ms (step %.1f, fill %.2f Mpx)\n", f, ms, w.stepMs,
                             w.fillMpx);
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

// Rubbing a part after a long rub across the background, on picture 7, one
// move a frame, each frame carried out before the next as the host does:
// 600 moves in part 1 (the overalls, at 530, 250), 600 across the white
// background (200, 600), 300 in part 1 again, after the opening has settled.
// Gives the slowest frame of all and the last rub's 95th percentile and
// slowest frame; LUKIRA_BENCH_FRAMES=1 prints every frame with its vertices.
void BM_PartRubAfterBackgroundRub(benchmark::State& state) {
    World& w = world();
    if (!w.ok) return state.SkipWithError("no headless GL");
    const bool trace = std::getenv("LUKIRA_BENCH_FRAMES") != nullptr;
    std::vector<double> last;
    double slowest = 0;
    for (auto _ : state) {
        w.open(7);
        for (int f = 0; f < 60; ++f) w.frame();
        const lk::Vec2 part(530, 250), ground(200, 600);
        auto rub = [&](lk::Vec2 at, int moves, std::vector<double>* times) {
            w.touch(0, at.x, at.y);
            for (int i = 0; i < moves; ++i) {
                float dx = static_cast<float>((i % 40) - 20);
                w.touch(1, at.x + dx, at.y + dx * 0.5f);
                double ms = w.frame();
                slowest = std::max(slowest, ms);
                if (trace)
                    std::fprintf(stderr, "frame %d %.1f ms (step %.1f, %u vertices)\n", i, ms, w.stepMs,
                                 w.vertices);
                if (times) times->push_back(ms);
            }
            w.touch(2, at.x, at.y);
            w.frame();
        };
        last.clear();
        rub(part, 600, nullptr);
        rub(ground, 600, nullptr);
        rub(part, 300, &last);
    }
    std::sort(last.begin(), last.end());
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["last_rub_p95_ms"] = last.empty() ? 0 : last[last.size() * 95 / 100];
    state.counters["last_rub_max_ms"] = last.empty() ? 0 : last.back();
}
BENCHMARK(BM_PartRubAfterBackgroundRub)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LeaveWithChanges(benchmark::State& state) { runSequence(state, true); }
void BM_Photo(benchmark::State& state) { runSequence(state, false); }
BENCHMARK(BM_LeaveWithChanges)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Photo)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every frame of leaving picture 14 with changes, as a child sees it: from
// the tap on back (its handler counted in the first frame) through the
// snapshot, the save, the closing curtain, the chooser built behind it and
// its curtain opening, until the chooser's first page has grown in. Gives
// the slowest frame, the 95th percentile and the number of frames, over
// all iterations. LUKIRA_BENCH_FRAMES=1 prints every frame.
void BM_LeavingFrames(benchmark::State& state) {
    World& w = world();
    if (!w.ok) return state.SkipWithError("no headless GL");
    const bool trace = std::getenv("LUKIRA_BENCH_FRAMES") != nullptr;
    std::vector<double> all;
    size_t count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CustomVar::doTransition = 1;
        CustomVar::lastPage = 3;  // picture 14's page
        w.open(14);
        for (int f = 0; f < 40; ++f) w.frame();  // the curtain opens
        const lk::Vec2 centre = CustomVar::partPositions[14][0];
        w.touch(0, centre.x, centre.y);
        for (int f = 0; f < 10; ++f) {
            w.touch(1, centre.x + 4.0f * static_cast<float>(f), centre.y);
            w.frame();
        }
        w.touch(2, centre.x + 40, centre.y);
        for (int f = 0; f < 60; ++f) w.frame();  // the tray returns, the stars go
        state.ResumeTiming();
        auto& director = lk::director::Director::instance();
        lk::scene::Scene* canvas = director.getRunningScene();
        auto start = Clock::now();
        w.touch(0, 60, 708);
        w.touch(2, 60, 708);
        double tap = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        int afterChooser = -1;
        for (int f = 0; f < 600 && afterChooser < 60; ++f) {
            double ms = w.frame() + tap;
            tap = 0;
            if (trace)
                std::fprintf(stderr, "frame %d %.1f ms (step %.1f, fill %.2f Mpx)\n", f, ms, w.stepMs,
                             w.fillMpx);
            all.push_back(ms);
            if (afterChooser >= 0 || director.getRunningScene() != canvas) ++afterChooser;
        }
        if (afterChooser < 0) return state.SkipWithError("the chooser never opened");
        ++count;
    }
    // The chooser goes while GL is there.
    lk::director::Director::instance().reset();
    w.renderer->flushNow();
    std::sort(all.begin(), all.end());
    state.counters["slowest_frame_ms"] = all.empty() ? 0 : all.back();
    state.counters["p95_frame_ms"] = all.empty() ? 0 : all[all.size() * 95 / 100];
    state.counters["frames"] = count ? static_cast<double>(all.size()) / static_cast<double>(count) : 0;
}
BENCHMARK(BM_LeavingFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
