// Colour layers of one parent drawn as one layer where they overlap: the
// screen comes out as with every layer drawn whole, for less fill.
#include "engine/nodes/layer_color_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/nodes/draw_node.h"
#include "engine/nodes/layer_color.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/texture.h"
#include "tests/engine/nodes/nodes_gl_fixture.h"

using namespace lk;
using namespace lk::nodes;

namespace {

constexpr float kSize = 64;

// What lies between the dimmer and the flash besides the shadow and the photo.
enum class Between { Nothing, SpriteOverShadow, SpriteAside, Strokes };

struct Overlays {
    const char* name;
    float shadowScale;
    uint8_t flashOpacity;
    Between between;
    bool dimmerShown;
};

// The photo's overlays as the canvas stacks them: a picture at z 0, the
// dimmer at z 3, what lies between, the shadow at z 4, the photo at z 5 and
// the flash at z 6. Members of `group`, or plain layers without one.
RefPtr<scene::Node> stack(const Overlays& setup, LayerColorGroup* group) {
    auto layer = [group](Color4B colour) {
        return group ? group->createLayer(colour, kSize, kSize) : LayerColor::create(colour, kSize, kSize);
    };
    RefPtr<scene::Node> root = makeRef<scene::Node>();
    image::Image picture(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y,
                             Color4B(static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), 90, 255));
    RefPtr<Sprite> background = Sprite::createWithTexture(Texture::create(picture));
    background->setPosition(32, 32);
    root->addChild(background.get(), 0);

    RefPtr<LayerColor> dimmer = layer(Color4B(0, 0, 0, 150));
    dimmer->setVisible(setup.dimmerShown);
    root->addChild(dimmer.get(), 3);
    if (setup.between == Between::SpriteOverShadow || setup.between == Between::SpriteAside) {
        RefPtr<Sprite> cap =
            Sprite::createWithTexture(Texture::create(image::Image(10, 6, Color4B(0, 255, 0, 255))));
        cap->setPosition(setup.between == Between::SpriteAside ? Vec2(56, 58) : Vec2(38, 36));
        root->addChild(cap.get(), 4);
    } else if (setup.between == Between::Strokes) {
        RefPtr<DrawNode> strokes = DrawNode::create();
        strokes->drawSegment({5, 5}, {60, 20}, 3, Color4F(1, 1, 0, 1));
        root->addChild(strokes.get(), 4);
    }
    RefPtr<LayerColor> shadow = layer(Color4B(0, 0, 0, 180));
    shadow->setAnchorPoint(Vec2(0.5f, 0.5f));
    shadow->setPosition(32, 34);
    shadow->setScale(setup.shadowScale);
    root->addChild(shadow.get(), 4);
    RefPtr<Sprite> photo =
        Sprite::createWithTexture(Texture::create(image::Image(20, 16, Color4B(40, 60, 230, 255))));
    photo->setPosition(30, 33);
    root->addChild(photo.get(), 5);
    RefPtr<LayerColor> flash = layer(Color4B(255, 255, 255, 255));
    flash->setOpacity(setup.flashOpacity);
    root->addChild(flash.get(), 6);
    return root;
}

// The pixels covered by a queue of quads only, counted with overlaps.
float fill(const render::RenderQueue& queue) {
    float area = 0;
    const auto& v = queue.vertices();
    for (size_t i = 0; i + 3 < v.size(); i += 4) {
        const float w = std::max({v[i].x, v[i + 1].x, v[i + 2].x, v[i + 3].x}) -
                        std::min({v[i].x, v[i + 1].x, v[i + 2].x, v[i + 3].x});
        const float h = std::max({v[i].y, v[i + 1].y, v[i + 2].y, v[i + 3].y}) -
                        std::min({v[i].y, v[i + 1].y, v[i + 2].y, v[i + 3].y});
        area += w * h;
    }
    return area;
}

int largestDifference(const image::Image& a, const image::Image& b) {
    int largest = 0;
    for (size_t i = 0; i < a.bytes().size(); ++i)
        largest = std::max(largest, std::abs(a.bytes()[i] - b.bytes()[i]));
    return largest;
}

class LayerColorGroupTest : public lk::testing::NodesGlTest {};

}  // namespace

TEST_F(LayerColorGroupTest, TheScreenIsAsWithEveryLayerWholeForAboutOneLayerOfFill) {
    const Overlays cases[] = {
        {"flash over the grown shadow", 0.36f, 200, Between::Nothing, true},
        {"flash at full strength", 0.4f, 255, Between::Nothing, true},
        {"shadow overshooting the screen", 1.1f, 90, Between::Nothing, true},
        {"shadow not grown yet", 0.0f, 255, Between::Nothing, true},
        {"flash gone", 0.36f, 0, Between::Nothing, true},
        {"dimmer gone", 0.36f, 120, Between::Nothing, false},
        {"a sprite over the shadow", 0.36f, 200, Between::SpriteOverShadow, true},
        {"a sprite aside", 0.36f, 200, Between::SpriteAside, true},
        // Strokes may draw anywhere: nothing is combined across them.
        {"strokes between", 0.36f, 200, Between::Strokes, true},
    };
    const float picture = kSize * kSize;
    for (const Overlays& setup : cases) {
        SCOPED_TRACE(setup.name);
        RefPtr<scene::Node> plain = stack(setup, nullptr);
        RefPtr<LayerColorGroup> group = LayerColorGroup::create();
        RefPtr<scene::Node> grouped = stack(setup, group.get());
        render::RenderQueue plainQueue, groupedQueue;
        plain->visit(plainQueue, AffineTransform(), 0);
        grouped->visit(groupedQueue, AffineTransform(), 0);
        EXPECT_LE(largestDifference(draw(plainQueue), draw(groupedQueue)), 2);
        if (setup.between == Between::Strokes) continue;  // not quads: fill() cannot count them
        // The picture, the photo and a sprite between are drawn as before;
        // the layers cost one layer, plus a second over the photo and the sprite.
        const float others = picture + 20 * 16 + (setup.between == Between::Nothing ? 0 : 60);
        const float side = kSize * std::max(1.0f, setup.shadowScale);
        EXPECT_LE(fill(groupedQueue) - others, side * side + 2 * (20 * 16 + 60)) << fill(plainQueue) - others;
    }
}

TEST_F(LayerColorGroupTest, AMemberThatLeavesIsNoLongerCombinedAndTheOthersDrawOnTheirOwn) {
    RefPtr<LayerColorGroup> group = LayerColorGroup::create();
    RefPtr<scene::Node> root = makeRef<scene::Node>();
    RefPtr<LayerColor> below = group->createLayer(Color4B(0, 0, 0, 128), kSize, kSize);
    RefPtr<LayerColor> above = group->createLayer(Color4B(255, 0, 0, 255), kSize, kSize);
    above->setOpacity(128);
    root->addChild(below.get(), 1);
    root->addChild(above.get(), 2);
    render::RenderQueue both;
    root->visit(both, AffineTransform(), 0);
    ASSERT_EQ(both.vertices().size(), 4u) << "one quad for both";
    // 0.5 red over 0.5 black: premultiplied (128, 0, 0) at alpha 1 - 0.5 * 0.5.
    EXPECT_EQ(both.vertices()[0].color, Color4B(128, 0, 0, 192));
    const Color4B black(0, 0, 0, 255);
    EXPECT_EQ(at(draw(both), 10, 10), Color4B(128, 0, 0, 255));

    below->removeFromParent();
    below = nullptr;  // gone from the group too
    render::RenderQueue alone;
    root->visit(alone, AffineTransform(), 0);
    ASSERT_EQ(alone.vertices().size(), 4u);
    EXPECT_EQ(alone.vertices()[0].color, Color4B(128, 0, 0, 128));

    // A member kept aside in another parent draws whole there.
    RefPtr<scene::Node> elsewhere = makeRef<scene::Node>();
    RefPtr<LayerColor> aside = group->createLayer(Color4B(0, 0, 255, 255), 8, 8);
    elsewhere->addChild(aside.get());
    render::RenderQueue apart;
    elsewhere->visit(apart, AffineTransform(), 0);
    EXPECT_EQ(fill(apart), 64.0f);
    EXPECT_EQ(at(draw(apart), 4, 4), Color4B(0, 0, 255, 255));
    EXPECT_EQ(at(draw(apart), 20, 20), black);
}
