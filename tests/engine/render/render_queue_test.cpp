// The render queue as nodes fill it, checked on the null device: which
// commands come out, in which order, and what they carry.
#include "engine/render/render_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/nodes/clipping_node.h"
#include "engine/nodes/layer_color.h"
#include "engine/nodes/render_texture.h"
#include "engine/render/render_device.h"

using lk::AffineTransform;
using lk::Color4B;
using lk::RefPtr;
using lk::render::BlendMode;
using lk::render::Command;
using lk::render::RenderQueue;
using lk::render::TargetHandle;
using lk::render::TextureHandle;

// A handle is made from a number only on purpose, and one kind never stands for the other.
static_assert(std::is_constructible<TextureHandle, uint32_t>::value, "");
static_assert(!std::is_convertible<uint32_t, TextureHandle>::value, "");
static_assert(!std::is_convertible<TargetHandle, TextureHandle>::value, "");
static_assert(!std::is_convertible<TextureHandle, TargetHandle>::value, "");
static_assert(!std::is_convertible<TextureHandle, uint32_t>::value, "");

namespace {

const Color4B kWhite(255, 255, 255, 255);

std::string kindName(Command::Kind kind) {
    switch (kind) {
        case Command::Kind::Triangles:
            return "triangles";
        case Command::Kind::PushClip:
            return "push clip";
        case Command::Kind::BeginClipContent:
            return "clip content";
        case Command::Kind::PopClip:
            return "pop clip";
        case Command::Kind::BeginTarget:
            return "begin target";
        case Command::Kind::EndTarget:
            return "end target";
        case Command::Kind::Callback:
            return "callback";
    }
    return "?";
}

std::vector<std::string> kinds(const RenderQueue& queue) {
    std::vector<std::string> names;
    for (const Command& command : queue.commands()) names.push_back(kindName(command.kind));
    return names;
}

void addQuad(RenderQueue& queue, TextureHandle texture, BlendMode blend) {
    lk::render::Vertex quad[4];
    queue.addQuad(texture, blend, quad);
}

RefPtr<lk::nodes::LayerColor> square(float size) { return lk::nodes::LayerColor::create(kWhite, size, size); }

class NullDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        lk::render::setRenderDevice(nullptr);
        device().flushNow();  // whatever earlier tests left queued
    }
    void TearDown() override { device().flushNow(); }
    static lk::render::RenderDevice& device() { return lk::render::renderDevice(); }
};

}  // namespace

TEST(RenderQueue, BatchesConsecutiveQuadsOfOneTextureAndBlend) {
    const TextureHandle a(1), b(2), none;
    struct Quad {
        TextureHandle texture;
        BlendMode blend;
    };
    struct Case {
        const char* name;
        std::vector<Quad> quads;
        std::vector<uint32_t> indexCounts;  // per command
    } cases[] = {
        {"same texture and blend", {{a, BlendMode::Normal}, {a, BlendMode::Normal}}, {12}},
        {"another texture", {{a, BlendMode::Normal}, {b, BlendMode::Normal}}, {6, 6}},
        {"another blend", {{a, BlendMode::Normal}, {a, BlendMode::Additive}}, {6, 6}},
        {"only neighbours join",
         {{a, BlendMode::Normal}, {b, BlendMode::Normal}, {a, BlendMode::Normal}},
         {6, 6, 6}},
        {"solid after textured",
         {{a, BlendMode::Normal}, {none, BlendMode::Normal}, {none, BlendMode::Normal}},
         {6, 12}},
    };
    for (const Case& c : cases) {
        RenderQueue queue;
        for (const Quad& quad : c.quads) addQuad(queue, quad.texture, quad.blend);
        ASSERT_EQ(queue.commands().size(), c.indexCounts.size()) << c.name;
        uint32_t firstIndex = 0;
        for (size_t i = 0; i < c.indexCounts.size(); ++i) {
            const Command& command = queue.commands()[i];
            EXPECT_EQ(command.kind, Command::Kind::Triangles) << c.name;
            EXPECT_EQ(command.firstIndex, firstIndex) << c.name << " command " << i;
            EXPECT_EQ(command.indexCount, c.indexCounts[i]) << c.name << " command " << i;
            firstIndex += command.indexCount;
        }
        const Quad& first = c.quads.front();
        EXPECT_EQ(queue.commands().front().texture, first.texture) << c.name;
        EXPECT_EQ(queue.commands().front().blend, first.blend) << c.name;
        EXPECT_EQ(queue.vertexCount(), 4 * c.quads.size()) << c.name;
    }
}

TEST(RenderQueue, JoinedQuadsIndexTheirOwnVerticesAndOtherCommandsEndABatch) {
    RenderQueue queue;
    const TextureHandle texture(3);
    addQuad(queue, texture, BlendMode::Normal);
    addQuad(queue, texture, BlendMode::Normal);
    EXPECT_EQ(queue.indices(), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));

    queue.addCallback([] {});
    addQuad(queue, texture, BlendMode::Normal);
    // Nothing drawn adds nothing.
    queue.addTriangles(texture, BlendMode::Normal, nullptr, 0, nullptr, 0);
    EXPECT_EQ(kinds(queue), (std::vector<std::string>{"triangles", "callback", "triangles"}));
    EXPECT_EQ(queue.commands()[2].firstIndex, 12u);
    EXPECT_EQ(queue.indices().back(), 11u);

    queue.clear();
    EXPECT_TRUE(queue.commands().empty());
    EXPECT_EQ(queue.vertexCount(), 0u);
}

TEST_F(NullDeviceTest, AClipDrawsItsShapeThenItsContentBetweenPushAndPop) {
    struct Case {
        const char* name;
        bool withStencil;
        bool inverted;
        bool nested;
        std::vector<std::string> expected;
    } cases[] = {
        {"plain", true, false, false, {"push clip", "triangles", "clip content", "triangles", "pop clip"}},
        {"nested",
         true,
         false,
         true,
         {"push clip", "triangles", "clip content", "push clip", "triangles", "clip content", "triangles",
          "pop clip", "pop clip"}},
        {"no shape: nothing shows", false, false, false, {}},
        {"no shape, inverted: all shows", false, true, false, {"triangles"}},
    };
    for (const Case& c : cases) {
        RefPtr<lk::nodes::ClippingNode> clip = c.withStencil
                                                   ? lk::nodes::ClippingNode::create(square(10).get())
                                                   : lk::nodes::ClippingNode::create();
        clip->setInverted(c.inverted);
        clip->setAlphaThreshold(0.5f);
        if (c.nested) {
            RefPtr<lk::nodes::ClippingNode> inner = lk::nodes::ClippingNode::create(square(5).get());
            inner->addChild(square(20));
            clip->addChild(inner);
        } else {
            clip->addChild(square(20));
        }
        RenderQueue queue;
        clip->visit(queue, AffineTransform(), 0);
        EXPECT_EQ(kinds(queue), c.expected) << c.name;
        if (!queue.commands().empty() && queue.commands()[0].kind == Command::Kind::PushClip) {
            EXPECT_EQ(queue.commands()[0].alphaThreshold, 0.5f) << c.name;
            EXPECT_EQ(queue.commands()[0].inverted, c.inverted) << c.name;
        }
    }
}

TEST_F(NullDeviceTest, DrawingIntoATargetIsDeferredBetweenBeginAndEnd) {
    RefPtr<lk::nodes::RenderTexture> target = lk::nodes::RenderTexture::create(16, 8);
    ASSERT_TRUE(target);
    ASSERT_TRUE(target->target());
    RefPtr<lk::nodes::LayerColor> content = square(4);

    target->beginWithClear(1, 0, 0, 1);
    target->visit(content.get());
    target->end();
    target->begin();
    target->end();

    const RenderQueue& deferred = device().deferred();
    ASSERT_EQ(kinds(deferred), (std::vector<std::string>{"begin target", "triangles", "end target",
                                                         "begin target", "end target"}));
    const Command& cleared = deferred.commands()[0];
    EXPECT_EQ(cleared.target, target->target());
    EXPECT_TRUE(cleared.clearColor);
    EXPECT_TRUE(cleared.clearDepthStencil);
    EXPECT_EQ(cleared.clearValue.r, 1.0f);
    EXPECT_EQ(cleared.clearValue.a, 1.0f);
    const Command& kept = deferred.commands()[3];
    EXPECT_EQ(kept.target, target->target());
    EXPECT_FALSE(kept.clearColor);
    EXPECT_FALSE(kept.clearDepthStencil);

    device().flushNow();
    EXPECT_TRUE(device().deferred().commands().empty());
}

TEST_F(NullDeviceTest, ATargetShowsItsColourTextureButNotInsideItsOwnCapture) {
    RefPtr<lk::scene::Node> root = lk::scene::Node::create();
    RefPtr<lk::nodes::RenderTexture> target = lk::nodes::RenderTexture::create(8, 8);
    ASSERT_TRUE(target);
    root->addChild(target);
    root->addChild(square(4));

    RenderQueue scene;
    root->visit(scene, AffineTransform(), 0);
    ASSERT_FALSE(scene.commands().empty());
    EXPECT_EQ(scene.commands()[0].texture, device().targetTexture(target->target()));

    target->begin();
    target->visit(root.get());
    target->end();
    // The target itself is left out; only the square is drawn into it.
    const RenderQueue& deferred = device().deferred();
    ASSERT_EQ(kinds(deferred), (std::vector<std::string>{"begin target", "triangles", "end target"}));
    EXPECT_EQ(deferred.commands()[1].texture, TextureHandle());
}

TEST_F(NullDeviceTest, ATargetIsReleasedOnlyAfterTheDrawingQueuedBeforeIt) {
    RefPtr<lk::nodes::RenderTexture> target = lk::nodes::RenderTexture::create(8, 8);
    ASSERT_TRUE(target);
    target->begin();
    target->end();
    target.reset();
    EXPECT_EQ(kinds(device().deferred()),
              (std::vector<std::string>{"begin target", "end target", "callback"}));
}
