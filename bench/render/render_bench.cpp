// Frame costs at 1024 x 768 on the headless GL context: 2,000 sprites of one
// sheet page, and 30 clipping nodes each holding a full-screen render target.
// Texture uploads of a 960 x 1664 sheet page (1.6 Mpx): whole, and in bands
// of rows holding at most the argument's pixels (0.6 Mpx: the chooser's
// budget a frame), each finished by the GL; ms_per_Mpx is the cost of a
// million pixels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "engine/gl/headless_context.h"
#include "engine/gl/renderer.h"
#include "engine/nodes/clipping_node.h"
#include "engine/nodes/render_texture.h"
#include "engine/nodes/sprite.h"

using namespace lk;

namespace {

struct Gl {
    gl::HeadlessContext context;
    std::unique_ptr<gl::Renderer> renderer;
    Gl() {
        if (context.create(1024, 768)) renderer = std::make_unique<gl::Renderer>();
    }
};

Gl& gl() {
    static Gl instance;
    return instance;
}

void runFrames(benchmark::State& state, scene::Node* root) {
    gl::Renderer& renderer = *gl().renderer;
    gl::FrameStats stats;
    for (auto _ : state) {
        render::RenderQueue queue;
        root->visit(queue, AffineTransform(), 0);
        stats = renderer.drawFrame(queue, AffineTransform(), 1024, 768);
        renderer.readFramebuffer(0, 0, 1, 1);  // waits for the GPU
    }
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

void finishUploads(benchmark::State& state, double pixelsPerUpload) {
    state.counters["Mpx"] = pixelsPerUpload / 1e6;
    // A rate inverted is seconds per unit: counting thousands of Mpx gives ms per Mpx.
    state.counters["ms_per_Mpx"] = benchmark::Counter(pixelsPerUpload / 1e9 * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_UploadSheetPageWhole(benchmark::State& state) {
    if (!gl().renderer) return state.SkipWithError("no headless GL");
    gl::Renderer& renderer = *gl().renderer;
    const image::Image page(kPageWidth, kPageHeight, Color4B(200, 100, 50, 255));
    for (auto _ : state) {
        render::TextureHandle texture = renderer.createTexture(page);
        renderer.finish();
        state.PauseTiming();
        renderer.destroyTexture(texture);
        state.ResumeTiming();
    }
    finishUploads(state, double(kPageWidth) * kPageHeight);
}
BENCHMARK(BM_UploadSheetPageWhole)->Unit(benchmark::kMillisecond);

void BM_UploadSheetPageBand(benchmark::State& state) {
    if (!gl().renderer) return state.SkipWithError("no headless GL");
    gl::Renderer& renderer = *gl().renderer;
    const image::Image page(kPageWidth, kPageHeight, Color4B(200, 100, 50, 255));
    const int rows = static_cast<int>(state.range(0) / kPageWidth);
    render::TextureHandle texture = renderer.createTexture(kPageWidth, kPageHeight);
    int firstRow = 0;
    for (auto _ : state) {
        const int count = std::min(rows, kPageHeight - firstRow);
        renderer.updateTextureRows(texture, page, firstRow, count);
        renderer.finish();
        firstRow = (firstRow + count) % kPageHeight;
    }
    renderer.destroyTexture(texture);
    finishUploads(state, double(kPageWidth) * rows);
}
BENCHMARK(BM_UploadSheetPageBand)->Arg(600000)->Arg(300000)->Unit(benchmark::kMillisecond);

}  // namespace
