// Pixel tests of drawable nodes: the headless GL fixture plus dropping the
// shared textures after each test, and the colours they look for.
#pragma once

#include "engine/nodes/texture_cache.h"
#include "engine/render/render_queue.h"
#include "engine/scene/node.h"
#include "tests/engine/gl/gl_fixture.h"

namespace lk::testing {

inline const Color4B kBlack(0, 0, 0, 255);
inline const Color4B kRed(255, 0, 0, 255);
inline const Color4B kGreen(0, 255, 0, 255);
inline const Color4B kBlue(0, 0, 255, 255);

class NodesGlTest : public GlTest {
protected:
    void TearDown() override {
        nodes::TextureCache::shared().removeAllTextures();
        GlTest::TearDown();
    }
    // Visits `root` at the origin, draws it on a black screen and reads it back.
    image::Image drawNode(scene::Node* root) {
        render::RenderQueue queue;
        root->visit(queue, AffineTransform(), 0);
        return draw(queue);
    }
};

}  // namespace lk::testing
