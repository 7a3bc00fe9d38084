// A 1024 x 768 headless GL screen that draws the director's frames as the
// host does, for the screens' pixel tests. Main thread.
#pragma once

#include <memory>

#include "engine/director/director.h"
#include "engine/gl/headless_context.h"
#include "engine/gl/renderer.h"
#include "engine/image/image.h"
#include "engine/nodes/texture_cache.h"
#include "engine/platform/frame.h"

class HeadlessScreen {
public:
    // False when this machine has no headless GL.
    bool open() {
        if (!context_.create(1024, 768)) return false;
        renderer_ = std::make_unique<lk::gl::Renderer>();
        frame_.setSurface(renderer_->screen(1024, 768));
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
        frame_.run(1.0f / 60.0f);
        return renderer_->readFramebuffer(0, 0, 1024, 768);
    }
    // The scene drawn again as it is now, without advancing time.
    lk::image::Image redrawFrame() {
        frame_.draw();
        return renderer_->readFramebuffer(0, 0, 1024, 768);
    }

private:
    lk::gl::HeadlessContext context_;
    std::unique_ptr<lk::gl::Renderer> renderer_;
    // Logic and drawing; replies and boxes are the test's to pump.
    lk::platform::Frame frame_{{nullptr, false}};
};
