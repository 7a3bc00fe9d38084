// Saving a picture as PNG: the game's writer (libdeflate, rows converted
// as they are stored) beside libpng's defaults (zlib level 6, adaptive
// filters) after the same preparation the saves used to make (a whole
// unpremultiplied or opaque copy). Both run on the same images in each
// iteration, so the counters `speedup` (libpng time / ours) and
// `size_ratio` (our bytes / libpng's) compare them under the same load.
// The images are the two work files of picture 14 with every part
// painted: the 1024 x 768 background (opaque) and the figure cut out with
// its alpha (premultiplied, as read back). They are composed from the
// built resource folder (LUKIRA_RESOURCES, else the build's own).
#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/image/image.h"
#include "engine/image/image_decoder.h"
#include "engine/image/png_writer.h"
#include "scenes/catalogue/part_positions.h"

using lk::Color4B;
using lk::image::Image;
using lk::image::PngSource;

namespace {

constexpr int kPicture = 14;

std::string resourceDir() {
    if (const char* dir = std::getenv("LUKIRA_RESOURCES")) return dir;
    return LUKIRA_BENCH_RESOURCES;
}

// Lays `top` (straight alpha) over `canvas` (premultiplied), with `top`'s
// centre at design point (x, y), y up.
void layOver(Image& canvas, const Image& top, float x, float y, Color4B tint) {
    int left = static_cast<int>(x - top.width() / 2.0f);
    int row0 = static_cast<int>(768 - y - top.height() / 2.0f);
    for (int ty = 0; ty < top.height(); ++ty)
        for (int tx = 0; tx < top.width(); ++tx) {
            int cx = left + tx, cy = row0 + ty;
            if (cx < 0 || cy < 0 || cx >= canvas.width() || cy >= canvas.height()) continue;
            Color4B t = top.pixelAt(tx, ty);
            unsigned a = t.a;
            if (a == 0) continue;
            Color4B c = canvas.pixelAt(cx, cy);
            // Source over a premultiplied canvas.
            auto over = [a](unsigned src, unsigned dst) {
                return static_cast<uint8_t>((src * a + dst * (255 - a)) / 255);
            };
            unsigned r = tint.a ? tint.r : t.r, g = tint.a ? tint.g : t.g, b = tint.a ? tint.b : t.b;
            canvas.setPixel(cx, cy, Color4B(over(r, c.r), over(g, c.g), over(b, c.b), over(255, c.a)));
        }
}

struct WorkImages {
    Image background;  // opaque, premultiplied (= straight)
    Image figure;      // premultiplied, transparent outside the parts
    bool ok = false;
};

const WorkImages& workImages() {
    static WorkImages images = [] {
        WorkImages out;
        std::string gfx = resourceDir() + "/gfx/Art" + std::to_string(kPicture) + "/";
        Image outline = lk::image::decodeImageFile(gfx + "LineArt.png");
        if (outline.empty()) return out;
        static const Color4B kCrayons[] = {{255, 0, 0, 255},    {255, 153, 51, 255},  {255, 207, 0, 255},
                                           {54, 207, 0, 255},   {30, 150, 12, 255},   {79, 229, 255, 255},
                                           {0, 153, 189, 255},  {255, 153, 153, 255}, {255, 18, 102, 255},
                                           {186, 33, 150, 255}, {255, 184, 143, 255}, {156, 67, 34, 255}};
        Image figure(1024, 768);
        for (int k = 0; k < catalogue::kTotalParts[kPicture]; ++k) {
            Image part = lk::image::decodeImageFile(gfx + std::to_string(k + 1) + ".png");
            if (part.empty()) return out;
            lk::Vec2 at = catalogue::kPartPositions[kPicture][k];
            layOver(figure, part, at.x, at.y, kCrayons[k % 12]);
        }
        layOver(figure, outline, 512, 326, Color4B(0, 0, 0, 0));
        out.background = Image(1024, 768, Color4B(255, 255, 255, 255));
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) {
                Color4B f = figure.pixelAt(x, y);
                unsigned a = f.a;
                auto over = [a](unsigned premultiplied) {
                    return static_cast<uint8_t>(premultiplied + 255 * (255 - a) / 255);
                };
                out.background.setPixel(x, y, Color4B(over(f.r), over(f.g), over(f.b), 255));
            }
        // The figure work is the outline's box.
        int left = 512 - outline.width() / 2, top = 768 - 326 - outline.height() / 2;
        out.figure = Image(outline.width(), outline.height());
        for (int y = 0; y < outline.height(); ++y)
            for (int x = 0; x < outline.width(); ++x)
                out.figure.setPixel(x, y, figure.pixelAt(left + x, top + y));
        out.ok = true;
        return out;
    }();
    return images;
}

void writeToVector(png_structp png, png_bytep in, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), in, in + length);
}

void flushNothing(png_structp) {}

// libpng with every default, after the whole-image preparation.
std::vector<uint8_t> saveWithLibpngDefaults(const Image& premultiplied, bool withAlpha) {
    Image prepared = premultiplied;
    if (withAlpha)
        prepared.unpremultiply();
    else
        for (size_t i = 3; i < prepared.bytes().size(); i += 4) prepared.bytes()[i] = 255;
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, writeToVector, flushNothing);
    png_set_IHDR(png, info, prepared.width(), prepared.height(), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_bytep> rows(prepared.height());
    for (int y = 0; y < prepared.height(); ++y)
        rows[y] = prepared.bytes().data() + static_cast<size_t>(y) * prepared.width() * 4;
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

void BM_PngSaveSideBySide(benchmark::State& state) {
    const WorkImages& images = workImages();
    if (!images.ok) {
        state.SkipWithError("picture 14 is not in the resource folder");
        return;
    }
    bool figure = state.range(0) == 1;
    const Image& image = figure ? images.figure : images.background;
    using Clock = std::chrono::steady_clock;
    double libpngSeconds = 0, oursSeconds = 0;
    size_t libpngBytes = 0, ourBytes = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        std::vector<uint8_t> reference = saveWithLibpngDefaults(image, figure);
        auto middle = Clock::now();
        std::vector<uint8_t> ours =
            lk::image::writePng(image, figure ? PngSource::Premultiplied : PngSource::Opaque);
        auto end = Clock::now();
        benchmark::DoNotOptimize(reference.data());
        benchmark::DoNotOptimize(ours.data());
        libpngSeconds += std::chrono::duration<double>(middle - start).count();
        oursSeconds += std::chrono::duration<double>(end - middle).count();
        libpngBytes = reference.size();
        ourBytes = ours.size();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["libpng_ms"] = libpngSeconds * 1000 / n;
    state.counters["ours_ms"] = oursSeconds * 1000 / n;
    state.counters["speedup"] = libpngSeconds / std::max(oursSeconds, 1e-12);
    state.counters["libpng_bytes"] = static_cast<double>(libpngBytes);
    state.counters["our_bytes"] = static_cast<double>(ourBytes);
    state.counters["size_ratio"] =
        static_cast<double>(ourBytes) / static_cast<double>(std::max<size_t>(libpngBytes, 1));
    state.SetLabel(figure ? "figure work" : "background work");
}
BENCHMARK(BM_PngSaveSideBySide)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
