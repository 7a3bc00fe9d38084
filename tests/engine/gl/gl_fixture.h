// A headless GL context and renderer for pixel tests; skips the test when
// this machine offers no EGL.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/gl/headless_context.h"
#include "engine/gl/renderer.h"

namespace lk::testing {

class GlTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 64;

    void SetUp() override {
        if (!context_.create(kWidth, kHeight)) GTEST_SKIP() << "no headless GL on this machine";
        renderer_ = std::make_unique<gl::Renderer>();
        ASSERT_TRUE(renderer_->valid());
    }
    void TearDown() override { renderer_.reset(); }

    // Draws `queue` with design units = pixels on a black screen and reads it back.
    image::Image draw(render::RenderQueue& queue) {
        renderer_->drawFrame(queue, AffineTransform(), kWidth, kHeight);
        return renderer_->readFramebuffer(0, 0, kWidth, kHeight);
    }
    // Pixel at design point (x, y), y up.
    static Color4B at(const image::Image& image, int x, int y) {
        return image.pixelAt(x, image.height() - 1 - y);
    }

    gl::HeadlessContext context_;
    std::unique_ptr<gl::Renderer> renderer_;
};

inline void addRect(render::RenderQueue& queue, float x, float y, float w, float h, Color4B premultiplied,
                    render::BlendMode blend = render::BlendMode::Normal, render::TextureHandle texture = {}) {
    render::Vertex quad[4];
    const float xs[4] = {x, x + w, x + w, x}, ys[4] = {y, y, y + h, y + h};
    const float us[4] = {0, 1, 1, 0}, vs[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        quad[i].x = xs[i];
        quad[i].y = ys[i];
        quad[i].u = us[i];
        quad[i].v = vs[i];
        quad[i].color = premultiplied;
    }
    queue.addQuad(texture, blend, quad);
}

}  // namespace lk::testing
