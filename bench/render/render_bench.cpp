// Frame costs at 1024 x 768 on the headless GL context: 2,000 sprites of one
// sheet page, and 30 clipping nodes each holding a full-screen render target.
// Texture uploads of a 960 x 1664 sheet page (1.6 Mpx): whole, its storage
// alone, and in bands of rows holding at most the argument's pixels (0.6 Mpx:
// the chooser's budget a frame), each finished by the GL; ms_per_Mpx is the
// cost of a million pixels.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <functional>
#include <memory>

#include "engine/gl/headless_context.h"
#include "engine/gl/renderer.h"
#include "engine/nodes/clipping_node.h"
#include "engine/nodes/render_texture.h"
#include "engine/nodes/sprite.h"

using namespace lk;

namespace {

// The context is declared before the renderer, so the renderer is destroyed first, while its
// context still exists. If the context cannot be made, renderer stays null, and the benchmarks
// test for that before they draw.
struct Gl {
    gl::HeadlessContext context;
    std::unique_ptr<gl::Renderer> renderer;
    Gl() {
        if (context.create(1024, 768)) renderer = std::make_unique<gl::Renderer>();
    }
};

// Built on the first call and shared by both benchmarks. Their null check makes that call, so the
// cost of creating the context stays out of the timed loop.
Gl& gl() {
    static Gl instance;
    return instance;
}

// Needs a renderer that is not null. The queue is built anew in each pass, so the time covers
// walking the nodes as well as drawing them.
void runFrames(benchmark::State& state, scene::Node* root) {
    gl::Renderer& renderer = *gl().renderer;
    gl::FrameStats stats;
    for (auto _ : state) {
        render::RenderQueue queue;
        root->visit(queue, AffineTransform(), 0);
        stats = renderer.drawFrame(queue, AffineTransform(), 1024, 768);
        renderer.readFramebuffer(0, 0, 1, 1);  // waits for the GPU
    }
    // The counters describe the last frame drawn, not a sum over the passes.
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["vertices"] = stats.vertices;
}

void BM_TwoThousandSpritesOfOneSheet(benchmark::State& state) {
    if (!gl().renderer) return state.SkipWithError("no headless GL");
    auto page = nodes::Texture::create(image::Image(512, 512, Color4B(200, 100, 50, 255)));
    auto root = scene::Node::create();
    for (int i = 0; i < 2000; ++i) {
        auto sprite = nodes::Sprite::create();
        sprite->initWithTexture(page, Rect(float(i % 8) * 64, float(i / 8 % 8) * 64, 64, 64));
        sprite->setPosition(float(i * 37 % 1024), float(i * 53 % 768));
        root->addChild(sprite);
    }
    runFrames(state, root.get());
}
BENCHMARK(BM_TwoThousandSpritesOfOneSheet)->Unit(benchmark::kMillisecond);

void BM_ThirtyClipsWithFullScreenTargets(benchmark::State& state) {
    if (!gl().renderer) return state.SkipWithError("no headless GL");
    auto shape = nodes::Texture::create(image::Image(300, 300, Color4B(255, 255, 255, 255)));
    auto root = scene::Node::create();
    for (int i = 0; i < 30; ++i) {
        auto stencil = nodes::Sprite::createWithTexture(shape);
        stencil->setPosition(float(100 + i * 27), float(200 + i * 11));
        root->addChild(stencil);
        auto clip = nodes::ClippingNode::create(stencil.get());
        clip->setAlphaThreshold(0);
        auto target = nodes::RenderTexture::create(1024, 768);
        target->setPosition(512, 384);
        clip->addChild(target);
        root->addChild(clip);
    }
    runFrames(state, root.get());
}
BENCHMARK(BM_ThirtyClipsWithFullScreenTargets)->Unit(benchmark::kMillisecond);

constexpr int kPageWidth = 960, kPageHeight = 1664;

// Times `upload` (finished by the GL) once an iteration. `release`, untimed,
// frees what it made and gives the heap's free pages back, as the game does
// between screens, so that each upload writes into fresh pages as there.
void timeUploads(benchmark::State& state, double pixelsPerUpload, const std::function<void()>& upload,
                 const std::function<void()>& release) {
    gl::Renderer& renderer = *gl().renderer;
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        upload();
        renderer.finish();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        release();
        renderer.finish();
        malloc_trim(0);
        state.ResumeTiming();
    }
    state.counters["Mpx"] = pixelsPerUpload / 1e6;
    state.counters["ms_per_Mpx"] = ms / static_cast<double>(state.iterations()) / (pixelsPerUpload / 1e6);
}

void BM_UploadSheetPageWhole(benchmark::State& state) {
    if (!gl().renderer) return state.SkipWithError("no headless GL");
    gl::Renderer& renderer = *gl().renderer;
    const image::Image page(kPageWidth, kPageHeight, Color4B(200, 100, 50, 255));
    render::TextureHandle texture;
    timeUploads(
        state, double(kPageWidth) * kPageHeight, [&] { texture = renderer.createTexture(page); },
        [&] { renderer.destroyTexture(texture); });
}
BENCHMARK(BM_UploadSheetPageWhole)->Unit(benchmark::kMillisecond);

void BM_MakeSheetPageStorage(benchmark::State& state) {
    if (!gl().renderer) return state.SkipWithError("no headless GL");
    gl::Renderer& renderer = *gl().renderer;
    render::TextureHandle texture;
    timeUploads(
        state, double(kPageWidth) * kPageHeight,
        [&] { texture = renderer.createTexture(kPageWidth, kPageHeight); },
        [&] { renderer.destroyTexture(texture); });
}
BENCHMARK(BM_MakeSheetPageStorage)->Unit(benchmark::kMillisecond);

// One band into storage made (untimed) before it.
void BM_UploadSheetPageBand(benchmark::State& state) {
    if (!gl().renderer) return state.SkipWithError("no headless GL");
    gl::Renderer& renderer = *gl().renderer;
    const image::Image page(kPageWidth, kPageHeight, Color4B(200, 100, 50, 255));
    const int rows = static_cast<int>(state.range(0) / kPageWidth);
    render::TextureHandle texture = renderer.createTexture(kPageWidth, kPageHeight);
    timeUploads(
        state, double(kPageWidth) * rows, [&] { renderer.updateTextureRows(texture, page, 0, rows); },
        [&] {
            renderer.destroyTexture(texture);
            renderer.finish();
            malloc_trim(0);
            texture = renderer.createTexture(kPageWidth, kPageHeight);
        });
    renderer.destroyTexture(texture);
}
BENCHMARK(BM_UploadSheetPageBand)->Arg(600000)->Arg(300000)->Unit(benchmark::kMillisecond);

}  // namespace
