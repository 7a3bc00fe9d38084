// A sprite that is drawn as a child of the screen and is also the stencil
// of a clip beside it, as the colouring canvas does with its parts and the
// chooser with its frames.
#include <gtest/gtest.h>

#include "engine/nodes/clipping_node.h"
#include "engine/nodes/layer_color.h"
#include "engine/nodes/sprite.h"
#include "tests/engine/nodes/nodes_gl_fixture.h"

using namespace lk;
using namespace lk::nodes;
using namespace lk::testing;

namespace {

using SharedStencilTest = NodesGlTest;

// 16 x 16, left half opaque white, right half fully transparent.
RefPtr<Texture> halfOpaque() {
    image::Image mask(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) mask.setPixel(x, y, Color4B(255, 255, 255, 255));
    return Texture::create(mask);
}

}  // namespace

TEST_F(SharedStencilTest, SpriteDrawsAsChildAndClipsItsClipWhereverItIsPlaced) {
    struct Case {
        const char* name;
        Vec2 screenAt;  // where the screen's parent places it
        Vec2 spriteAt;  // the sprite's centre inside the screen
        float scale;
        bool nested;  // the clip sits inside another clip
    } cases[] = {
        {"plain", Vec2(0, 0), Vec2(20, 20), 1, false},
        {"moved screen", Vec2(6, 3), Vec2(20, 20), 1, false},
        {"scaled sprite", Vec2(0, 0), Vec2(24, 24), 2, false},
        {"nested", Vec2(0, 0), Vec2(20, 20), 1, true},
        {"nested, moved screen, scaled", Vec2(5, 4), Vec2(24, 24), 2, true},
    };
    for (const Case& c : cases) {
        auto root = scene::Node::create();
        auto screen = scene::Node::create();
        screen->setPosition(c.screenAt);
        root->addChild(screen);
        RefPtr<Sprite> part = Sprite::createWithTexture(halfOpaque());
        part->setColor(Color3B(255, 0, 0));
        part->setScale(c.scale);
        part->setPosition(c.spriteAt);
        screen->addChild(part);

        // The clip's content shows below the sprite's middle only: in the
        // plain case the content itself is that short, nested the outer
        // clip cuts a full-screen content there.
        auto clip = ClippingNode::create(part.get());
        clip->setAlphaThreshold(0);
        const float middle = c.spriteAt.y;  // in the screen
        RefPtr<ClippingNode> outer;
        if (c.nested) {
            outer = ClippingNode::create(LayerColor::create(Color4B(255, 255, 255, 255), 64, middle).get());
            outer->addChild(clip);
            screen->addChild(outer);
            clip->addChild(LayerColor::create(kGreen, 64, 64));
        } else {
            screen->addChild(clip);
            clip->addChild(LayerColor::create(kGreen, 64, middle));
        }

        auto probe = [&](const image::Image& image, float dx, float dy) {
            const float side = 16 * c.scale;
            Vec2 world = c.screenAt + part->getPosition() + Vec2((dx - 0.5f) * side, (dy - 0.5f) * side);
            return at(image, static_cast<int>(world.x), static_cast<int>(world.y));
        };
        auto check = [&](const char* when, bool clipShown) {
            auto image = drawNode(root.get());
            SCOPED_TRACE(std::string(c.name) + ", " + when);
            EXPECT_EQ(probe(image, 0.25f, 0.25f), clipShown ? kGreen : kRed);  // opaque, content
            EXPECT_EQ(probe(image, 0.25f, 0.75f), kRed);                       // opaque, no content
            EXPECT_EQ(probe(image, 0.75f, 0.25f), kBlack);                     // transparent, content
            EXPECT_EQ(probe(image, -0.15f, 0.25f), kBlack);                    // beside it, content
            return image;
        };
        check("first", true);
        const Vec2 before = c.screenAt + part->getPosition();
        part->setPosition(part->getPosition() + Vec2(16, 0));
        auto moved = check("moved", true);
        // Where the opaque half was: now nothing (the moved sprite's
        // transparent half lies to the left of its new opaque half).
        EXPECT_EQ(
            at(moved, static_cast<int>(before.x - 4 * c.scale), static_cast<int>(before.y - 4 * c.scale)),
            kBlack)
            << c.name;
        clip->setVisible(false);
        check("clip hidden", false);
        clip->setVisible(true);
        if (outer) {
            outer->setVisible(false);
            check("outer clip hidden", false);
        }
    }
}

TEST_F(SharedStencilTest, PartsSideBySideEachShowTheirOwnClipOnly) {
    // Two parts as on the canvas, the second overlapping the first's right
    // half; each part's clip holds content filling the screen.
    auto screen = scene::Node::create();
    const Color4B fills[] = {kGreen, kBlue};
    const Vec2 places[] = {Vec2(16, 24), Vec2(20, 24)};  // opaque x 8..16 and 12..20
    RefPtr<Sprite> parts[2];
    for (int i = 0; i < 2; ++i) {
        parts[i] = Sprite::createWithTexture(halfOpaque());
        parts[i]->setPosition(places[i]);
        screen->addChild(parts[i]);
    }
    for (int i = 0; i < 2; ++i) {
        auto clip = ClippingNode::create(parts[i].get());
        clip->setAlphaThreshold(0);
        clip->addChild(LayerColor::create(fills[i], 64, 64));
        screen->addChild(clip);
    }
    auto image = drawNode(screen.get());
    EXPECT_EQ(at(image, 9, 24), kGreen);   // first part only
    EXPECT_EQ(at(image, 14, 24), kBlue);   // both: the later clip is on top
    EXPECT_EQ(at(image, 18, 24), kBlue);   // second part only
    EXPECT_EQ(at(image, 22, 24), kBlack);  // neither part's opaque half
    EXPECT_EQ(at(image, 14, 34), kBlack);  // above both
}
