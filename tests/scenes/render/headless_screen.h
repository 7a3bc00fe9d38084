// A 1024 x 768 headless GL screen that draws the director's frames as the
// host does, for the screens' pixel tests. Main thread.
#pragma once

#include <memory>

#include "engine/director/director.h"
#include "engine/gl/headless_context.h"
#include "engine/gl/renderer.h"
#include "engine/image/image.h"
#include "engine/nodes/texture_cache.h"
#include "engine/render/render_queue.h"

class HeadlessScreen {
public:
    // False when this machine has no headless GL.
    bool open() {
        if (!context_.create(1024, 768)) return false;
        renderer_ = std::make_unique<lk::gl::Renderer>();
        return renderer_->valid();
    }
    // Ends the running scene and its textures before the GL context goes.
    void close() {
        lk::director::Director::instance().reset();
        lk::nodes::TextureCache::shared().removeAllTextures();
        renderer_.reset();
    }
    // One frame as the host draws it; returns the screen, rows from the top.
    lk::image::Image drawFrame() {
        auto& director = lk::director::Director::instance();
        director.step(1.0f / 60.0f);
        lk::render::RenderQueue queue;
        director.drawScene(queue);
        lk::gl::FrameStats stats = renderer_->drawFrame(queue, director.getViewTransform(), 1024, 768);
        director.setVerticesDrawnLastFrame(stats.vertices);
        return renderer_->readFramebuffer(0, 0, 1024, 768);
    }

private:
    lk::gl::HeadlessContext context_;
    std::unique_ptr<lk::gl::Renderer> renderer_;
};
