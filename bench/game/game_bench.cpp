// The whole game, frame by frame: the real lukira program of this build run
// headless (a 1024 x 768 window, saves in their real time as in a window)
// on scripts this program writes, with its --frame-log read back.
//
// BM_DemoVisit plays a visit: the splash, the title, the chooser, a page
// turn, picture 7 opened, a part and the background rubbed, a photo,
// leaving to the chooser, two page turns over the work, back to the title.
// For leaving, the photo, the page turns and the rubbing it gives the
// slowest frame and the 95th percentile (and prints each phase); with the
// memory on the title before the visit and on the title after it (resident,
// the heap in use, the pixels held with the GL driver) and the run's peak.
// BM_VisitMemoryByDriver plays the visit (short rubs) under the default GL
// driver and under softpipe, and sets the driver's part of the memory the
// visit leaves apart from the game's.
// BM_PaintedFrameRatio rubs colour into every part of pictures 14 and 16
// (each finishes with its celebration) and compares their idle frames and
// their frames while the background is rubbed: the median frame of 14 over
// that of 16.
// BM_EngineDemoMemory: the resident memory of the engine demo scene alone,
// what the process, SDL and the GL driver hold without the game.
// BM_TitleMemory: 60 s on the title, the resident memory sampled each
// second; growth_MB is the last sample less the one at 10 s.
//
// Each benchmark is one run; --benchmark_repetitions=3 gives medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/image/image.h"
#include "engine/image/image_decoder.h"
#include "scenes/colouring/picture_catalogue.h"
#include "scenes/custom_var.h"
#include "tests/e2e/lukira_run.h"

namespace {

using lukira_e2e::LukiraRun;

constexpr int kWidth = 1024, kHeight = 768;

// A script and, for each of its lines, the phase it belongs to ("" for none).
class Script {
public:
    void phase(const std::string& name) { phase_ = name; }
    void add(const std::string& step) {
        text_ += step + "\n";
        phases_.push_back(phase_);
    }
    void wait(double seconds) { add("wait " + number(seconds)); }
    void tap(double x, double y) { add("tap " + number(x) + " " + number(y)); }
    // A zigzag rub of `moves` moves across (x, y), 2w wide and 2h high.
    void rub(double x, double y, double w, double h, int moves) {
        add("down " + number(x - w) + " " + number(y));
        for (int i = 0; i < moves; ++i) {
            const double along = static_cast<double>(i % 16) / 15.0;
            add("move " + number(x - w + 2 * w * (i / 16 % 2 ? 1 - along : along)) + " " +
                number(i % 2 ? y + h : y - h));
        }
        add("up " + number(x) + " " + number(y));
    }

    // Taps, each in its phase and followed by its wait.
    struct Tap {
        const char* phase;
        double x, y, seconds;
    };
    void taps(const std::vector<Tap>& taps) {
        for (const Tap& t : taps) {
            phase(t.phase);
            tap(t.x, t.y);
            wait(t.seconds);
        }
    }

    const std::string& text() const { return text_; }
    // The phase of 1-based script line `line`.
    std::string phaseOf(int line) const {
        return line >= 1 && line <= static_cast<int>(phases_.size()) ? phases_[static_cast<size_t>(line - 1)]
                                                                     : "";
    }

private:
    static std::string number(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", value);
        return text;
    }
    std::string text_;
    std::vector<std::string> phases_;
    std::string phase_;
};

// Memory after a frame, in MB: resident, the heap in use, and the pixels of
// the textures and targets the renderer holds with the GL driver.
struct Memory {
    double rss = 0, heap = 0, gl = 0;
};

struct Frame {
    std::string phase;
    double ms = 0;
    Memory memory;
};

struct Run {
    bool ok = false;
    std::string error;
    std::vector<Frame> frames;
    double peakMB = 0;
    std::vector<std::string> sounds;
    std::vector<std::string> savedFiles;  // the names in the data folder at the end

    bool played(const std::string& sound) const {
        return std::any_of(sounds.begin(), sounds.end(),
                           [&](const std::string& line) { return line.find(sound) != std::string::npos; });
    }
    bool saved(const std::string& name) const {
        return std::find(savedFiles.begin(), savedFiles.end(), name) != savedFiles.end();
    }

    std::vector<double> times(const std::string& phase) const {
        std::vector<double> out;
        for (const Frame& f : frames)
            if (f.phase == phase) out.push_back(f.ms);
        return out;
    }
    // The memory after the last frame of `phase`.
    Memory memoryAfter(const std::string& phase) const {
        Memory memory;
        for (const Frame& f : frames)
            if (f.phase == phase) memory = f.memory;
        return memory;
    }
    double lastRss(const std::string& phase) const { return memoryAfter(phase).rss; }
};

// Runs the program on `script` with `options` and reads its frame log.
Run play(const std::string& name, const Script& script, std::vector<std::string> options) {
    Run result;
    if (!lukira_e2e::resourcesBuilt()) {
        result.error = "the resources are not built";
        return result;
    }
    LukiraRun run("bench-" + name);
    const std::string log = (run.dir / "frames.txt").string();
    // LUKIRA_BENCH_SCRIPTS=DIR keeps each script (DIR/NAME.txt), to replay by hand with shots.
    if (const char* keep = std::getenv("LUKIRA_BENCH_SCRIPTS"); keep && *keep)
        std::ofstream(std::string(keep) + "/" + name + ".txt") << script.text();
    // The resources named, so a copy of the program (LUKIRA_BINARY) runs too.
    options.insert(options.end(), {"--resources", LUKIRA_BUILT_RESOURCES, "--window",
                                   std::to_string(kWidth) + "x" + std::to_string(kHeight), "--no-save-wait",
                                   "--frame-log", log});
    if (run.run(script.text(), options) != 0) {
        result.error = name + ": the run failed: " + run.output;
        return result;
    }
    std::istringstream in(lukira_e2e::readText(log));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "peak") {
            long kb = 0;
            words >> kb;
            result.peakMB = static_cast<double>(kb) / 1024.0;
            continue;
        }
        Frame frame;
        long rss = 0, heap = 0, gl = 0;
        words >> frame.ms >> rss >> heap >> gl;
        frame.phase = script.phaseOf(std::atoi(first.c_str()));
        frame.memory = {static_cast<double>(rss) / 1024.0, static_cast<double>(heap) / 1024.0,
                        static_cast<double>(gl) / 1024.0};
        result.frames.push_back(frame);
    }
    result.sounds = run.sounds();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(run.data(), error))
        result.savedFiles.push_back(entry.path().filename().string());
    result.ok = !result.frames.empty();
    if (!result.ok) result.error = name + ": no frames in the log";
    return result;
}

double percentGrowth(double from, double to) { return from > 0 ? 100.0 * (to - from) / from : 0.0; }

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::min(values.size(), std::max<size_t>(rank, 1)) - 1];
}

// Where a touch lands on a picture's canvas: for each design pixel, the part
// a touch there picks (the first whose image is not entirely zero there, as
// the canvas tests) when that part also shows paint there (alpha above 0),
// -1 for the background. Only the area clear of the buttons and the tray
// counts.
class PartMap {
public:
    explicit PartMap(int picture) : owner_(static_cast<size_t>(kWidth * kHeight), -1) {
        const int count = CustomVar::totalParts[picture];
        const std::string res = LUKIRA_BUILT_RESOURCES;
        for (int part = count - 1; part >= 0; --part) {  // earlier parts win
            lk::image::Image image =
                lk::image::decodeImageFile(res + "/" + picture_files::partImagePath(picture, part + 1));
            if (image.empty()) {
                ok_ = false;
                continue;
            }
            const lk::Vec2 centre = CustomVar::partPositions[picture][part];
            const int left = static_cast<int>(std::lround(centre.x - static_cast<float>(image.width()) / 2));
            const int top = static_cast<int>(std::lround(centre.y + static_cast<float>(image.height()) / 2));
            for (int row = 0; row < image.height(); ++row) {
                for (int column = 0; column < image.width(); ++column) {
                    const int x = left + column, y = top - 1 - row;
                    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                    const lk::Color4B p = image.pixelAt(column, row);
                    // A hit that paints nothing visible (alpha 0) does not count as the part's.
                    if (p.r || p.g || p.b || p.a) owner_[index(x, y)] = p.a ? part : kHiddenHit;
                }
            }
        }
        ok_ = ok_ && count > 0;
    }
    bool ok() const { return ok_; }

    // The point of `part` (-1: the background) farthest from anything else,
    // and that distance in pixels (0 when the part has no free pixel).
    std::pair<lk::Vec2, int> deepest(int part) const {
        std::vector<int> distance(owner_.size(), 0);
        auto allowed = [&](int x, int y) { return x >= kLeft && x <= kRight && y >= kBottom && y <= kTop; };
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (owner_[index(x, y)] != part || !allowed(x, y)) continue;
                int d = 1 << 20;
                if (x > 0) d = std::min(d, distance[index(x - 1, y)]);
                if (y > 0) d = std::min(d, distance[index(x, y - 1)]);
                distance[index(x, y)] = (x == 0 || y == 0) ? 1 : d + 1;
            }
        std::pair<lk::Vec2, int> best{{0, 0}, 0};
        for (int y = kHeight - 1; y >= 0; --y)
            for (int x = kWidth - 1; x >= 0; --x) {
                int& d = distance[index(x, y)];
                if (d == 0) continue;
                if (x + 1 < kWidth) d = std::min(d, distance[index(x + 1, y)] + 1);
                if (y + 1 < kHeight) d = std::min(d, distance[index(x, y + 1)] + 1);
                if (d > best.second)
                    best = {lk::Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), d};
            }
        return best;
    }

private:
    // Clear of the buttons on the left and the tray on the right.
    static constexpr int kLeft = 130, kRight = 880, kBottom = 30, kTop = 740;
    static constexpr int kHiddenHit = -2;
    static size_t index(int x, int y) { return static_cast<size_t>(y) * kWidth + static_cast<size_t>(x); }
    std::vector<int> owner_;
    bool ok_ = true;
};

const char* const kMeasured[] = {"leaving", "photo", "page turn", "rubbing"};

// The visit; the chooser opens on page 1, picture 7 is slot 1 of page 2.
// Each rub has `rubMoves` moves.
Script visitScript(int rubMoves = 40) {
    Script s;
    s.phase("splash");
    s.wait(5.1);
    s.phase("title");
    s.wait(1.0);
    // Each: the phase, where the tap lands and how long the screen then runs.
    s.taps({{"chooser", 763, 285, 1.2},
            {"page turn", 745, 57, 0.8},
            {"opening", 571, 457, 1.5},
            {"tools", 975, 205, 0.5}});  // crayon 3
    s.phase("rubbing");
    s.rub(495, 455, 45, 8, rubMoves);  // the forehead
    s.phase("tools");
    s.wait(0.5);
    s.phase("rubbing");
    s.rub(250, 650, 80, 30, rubMoves);  // the background, top left
    s.phase("tools");
    s.wait(0.7);
    s.taps({{"photo", 60, 60, 2.3},
            {"card", 300, 600, 0.3},  // the confirmation goes
            {"leaving", 60, 708, 2.5},
            {"page turn", 461, 57, 0.8},
            {"page turn", 745, 57, 0.8}});
    s.phase("back to title");
    s.add("key back");
    s.wait(2.0);
    s.phase("title after");
    s.wait(3.0);
    return s;
}

void BM_DemoVisit(benchmark::State& state) {
    for (auto _ : state) {
        Run run = play("visit", visitScript(), {});
        if (!run.ok) return state.SkipWithError(run.error.c_str());
        // The taps must have landed where the screens are: a photo was
        // taken and leaving saved the work.
        if (!run.played("sfx/kamera.ogg")) return state.SkipWithError("the visit took no photo");
        if (!run.saved("Art7OBJWork.png")) return state.SkipWithError("the visit saved no work of picture 7");
        std::fprintf(stderr, "%-12s %7s %9s %9s %9s\n", "phase", "frames", "median", "p95", "slowest");
        for (const char* phase : kMeasured) {
            const std::vector<double> ms = run.times(phase);
            const double slowest = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
            std::fprintf(stderr, "%-12s %7zu %9.2f %9.2f %9.2f\n", phase, ms.size(), percentile(ms, 0.5),
                         percentile(ms, 0.95), slowest);
            std::string key = phase;
            std::replace(key.begin(), key.end(), ' ', '_');
            state.counters[key + "_max_ms"] = slowest;
            state.counters[key + "_p95_ms"] = percentile(ms, 0.95);
        }
        const Memory title = run.memoryAfter("title"), after = run.memoryAfter("title after");
        std::fprintf(
            stderr,
            "memory, MB resident / heap in use / GL pixels: title %.1f / %.1f / %.1f, title after the "
            "visit %.1f / %.1f / %.1f (%+.1f %% resident, %+.1f MB heap), peak %.1f resident\n",
            title.rss, title.heap, title.gl, after.rss, after.heap, after.gl,
            percentGrowth(title.rss, after.rss), after.heap - title.heap, run.peakMB);
        state.counters["title_MB"] = title.rss;
        state.counters["title_after_MB"] = after.rss;
        state.counters["title_heap_MB"] = title.heap;
        state.counters["title_after_heap_MB"] = after.heap;
        state.counters["title_gl_MB"] = title.gl;
        state.counters["title_after_gl_MB"] = after.gl;
        state.counters["peak_MB"] = run.peakMB;
    }
}
BENCHMARK(BM_DemoVisit)->Iterations(1)->Unit(benchmark::kMillisecond);

// Sets an environment variable for the runs started while it lives, and
// puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        ::setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (had_)
            ::setenv(name_.c_str(), old_.c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }

private:
    std::string name_, old_;
    bool had_ = false;
};

// The memory the visit leaves, with the GL driver's part set apart: the
// same visit (short rubs, the rest as in BM_DemoVisit) under the default
// driver and under softpipe, Mesa's plain software renderer, which keeps
// no compiled state and frees a texture's storage when it is deleted. The
// heap growth from the title to the title after the visit under softpipe
// is what the game leaves (with the little softpipe keeps); what the
// default driver grows more is the driver's. Softpipe is slow: this run
// takes minutes.
void BM_VisitMemoryByDriver(benchmark::State& state) {
    for (auto _ : state) {
        struct Driver {
            const char* name;
            const char* gallium;  // GALLIUM_DRIVER, null for the default
            Memory title, after;
        } drivers[] = {{"default", nullptr, {}, {}}, {"softpipe", "softpipe", {}, {}}};
        for (Driver& driver : drivers) {
            std::unique_ptr<ScopedEnvironment> chosen;
            if (driver.gallium)
                chosen = std::make_unique<ScopedEnvironment>("GALLIUM_DRIVER", driver.gallium);
            Run run = play(std::string("memory-") + driver.name, visitScript(8), {});
            if (!run.ok) return state.SkipWithError(run.error.c_str());
            if (!run.played("sfx/kamera.ogg") || !run.saved("Art7OBJWork.png"))
                return state.SkipWithError(
                    (std::string("the visit under ") + driver.name + " took no photo or saved no work")
                        .c_str());
            driver.title = run.memoryAfter("title");
            driver.after = run.memoryAfter("title after");
            std::fprintf(stderr,
                         "%-8s MB resident / heap in use / GL pixels: title %.1f / %.1f / %.1f, title after "
                         "the visit %.1f / %.1f / %.1f (%+.1f %% resident, %+.1f MB heap)\n",
                         driver.name, driver.title.rss, driver.title.heap, driver.title.gl, driver.after.rss,
                         driver.after.heap, driver.after.gl,
                         percentGrowth(driver.title.rss, driver.after.rss),
                         driver.after.heap - driver.title.heap);
            const std::string key = driver.name;
            state.counters[key + "_title_MB"] = driver.title.rss;
            state.counters[key + "_after_MB"] = driver.after.rss;
            state.counters[key + "_heap_growth_MB"] = driver.after.heap - driver.title.heap;
        }
        const Driver &fast = drivers[0], &plain = drivers[1];
        const double driverPart = (fast.after.heap - fast.title.heap) - (plain.after.heap - plain.title.heap);
        std::fprintf(stderr,
                     "the default driver's part of the heap growth: %.1f MB; left by the visit under "
                     "softpipe: %+.1f MB heap, %+.1f %% resident\n",
                     driverPart, plain.after.heap - plain.title.heap,
                     percentGrowth(plain.title.rss, plain.after.rss));
        state.counters["driver_heap_MB"] = driverPart;
        state.counters["softpipe_growth_pct"] = percentGrowth(plain.title.rss, plain.after.rss);
    }
}
BENCHMARK(BM_VisitMemoryByDriver)->Iterations(1)->Unit(benchmark::kMillisecond);

// A canvas opened directly, every part rubbed in colour where it has the
// most room (which finishes the picture), then idle frames and a rub
// across the background.
Script paintedScript(int picture, std::string& error) {
    Script s;
    PartMap map(picture);
    if (!map.ok()) {
        error = "the part images of picture " + std::to_string(picture) + " do not load";
        return s;
    }
    s.phase("opening");
    s.wait(1.5);
    s.phase("painting");
    s.tap(975, 205);  // crayon 3
    s.wait(0.5);
    for (int part = 0; part < CustomVar::totalParts[picture]; ++part) {
        const auto [point, depth] = map.deepest(part);
        if (depth < 3) {
            error = "part " + std::to_string(part + 1) + " of picture " + std::to_string(picture) +
                    " has no room to rub";
            return s;
        }
        s.rub(point.x, point.y, std::min(depth - 2, 40), std::min(depth - 2, 20), 8);
        s.wait(0.1);
    }
    s.wait(3.5);  // the finished picture's celebration
    s.phase("idle");
    s.wait(2.0);
    const auto [ground, room] = map.deepest(-1);
    if (room < 12) {
        error = "picture " + std::to_string(picture) + " has no room to rub its background";
        return s;
    }
    s.phase("rubbing");
    s.rub(ground.x, ground.y, std::min(80, room - 2), std::min(30, room - 2), 90);
    s.phase("");
    s.wait(0.5);
    return s;
}

void BM_PaintedFrameRatio(benchmark::State& state) {
    for (auto _ : state) {
        std::map<int, Run> runs;
        for (int picture : {14, 16}) {
            std::string error;
            Script script = paintedScript(picture, error);
            if (!error.empty()) return state.SkipWithError(error.c_str());
            Run run = play("painted" + std::to_string(picture), script,
                           {"--start", "canvas:" + std::to_string(picture)});
            if (!run.ok) return state.SkipWithError(run.error.c_str());
            // Paint on every part finishes the picture.
            if (!run.played("sfx/cheer.ogg"))
                return state.SkipWithError(
                    ("picture " + std::to_string(picture) + " was not finished").c_str());
            runs[picture] = std::move(run);
        }
        for (const char* phase : {"idle", "rubbing"}) {
            const double a = percentile(runs[14].times(phase), 0.5),
                         b = percentile(runs[16].times(phase), 0.5);
            std::fprintf(stderr, "painted, %s: picture 14 %.2f ms, picture 16 %.2f ms, ratio %.2f\n", phase,
                         a, b, b > 0 ? a / b : 0);
            std::string key = phase;
            state.counters[key + "_14_ms"] = a;
            state.counters[key + "_16_ms"] = b;
            state.counters[key + "_ratio"] = b > 0 ? a / b : 0;
        }
    }
}
BENCHMARK(BM_PaintedFrameRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EngineDemoMemory(benchmark::State& state) {
    for (auto _ : state) {
        Script s;
        s.phase("demo");
        s.wait(5.0);
        Run run = play("demo", s, {"--demo"});
        if (!run.ok) return state.SkipWithError(run.error.c_str());
        const Memory demo = run.memoryAfter("demo");
        state.counters["demo_MB"] = demo.rss;
        state.counters["demo_heap_MB"] = demo.heap;
        state.counters["demo_gl_MB"] = demo.gl;
        state.counters["peak_MB"] = run.peakMB;
        std::fprintf(
            stderr,
            "engine demo scene: %.1f MB resident, %.1f MB heap in use, %.1f MB GL pixels, peak %.1f MB\n",
            demo.rss, demo.heap, demo.gl, run.peakMB);
    }
}
BENCHMARK(BM_EngineDemoMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TitleMemory(benchmark::State& state) {
    for (auto _ : state) {
        Script s;
        for (int second = 0; second < 60; ++second) {
            s.phase("second " + std::to_string(second));
            s.wait(1.0);
        }
        Run run = play("title", s, {"--start", "menu"});
        if (!run.ok) return state.SkipWithError(run.error.c_str());
        double low = 1e9, high = 0;
        for (int second = 10; second < 60; ++second) {
            const double rss = run.lastRss("second " + std::to_string(second));
            low = std::min(low, rss);
            high = std::max(high, rss);
        }
        const double at10 = run.lastRss("second 10"), at60 = run.lastRss("second 59");
        std::fprintf(
            stderr, "title: %.1f MB at 10 s, %.1f MB at 60 s (from 10 s on: %.1f to %.1f MB), peak %.1f MB\n",
            at10, at60, low, high, run.peakMB);
        state.counters["at_10s_MB"] = at10;
        state.counters["at_60s_MB"] = at60;
        state.counters["growth_MB"] = at60 - at10;
        state.counters["peak_MB"] = run.peakMB;
    }
}
BENCHMARK(BM_TitleMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
