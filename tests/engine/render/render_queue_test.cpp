// The render queue as nodes fill it, checked on the null device: which
// commands come out, in which order, and what they carry.
#include "engine/render/render_queue.h"

#include <gtest/gtest.h>

#include <functional>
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
// is_constructible accepts an explicit constructor while is_convertible asks for an implicit
// conversion, so the two checks pass together only while building a handle from a number has to be
// spelled out.
static_assert(!std::is_convertible<uint32_t, TextureHandle>::value, "");
static_assert(!std::is_convertible<TargetHandle, TextureHandle>::value, "");
static_assert(!std::is_convertible<TextureHandle, TargetHandle>::value, "");
// The way back is closed too: a handle does not slip into arithmetic or into a parameter that
// takes a plain number.
static_assert(!std::is_convertible<TextureHandle, uint32_t>::value, "");

namespace {

const Color4B kWhite(255, 255, 255, 255);

// Leaving out a default case lets a compiler that warns about unhandled enumerators point here
// when a kind is added. The return after the switch covers a value that matches no case.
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
        case Command::Kind::PushScissor:
            return "push scissor";
        case Command::Kind::PopScissor:
            return "pop scissor";
    }
    return "?";
}

// Turning the commands into words makes a whole sequence comparable in one expectation, and a
// failure prints readable names. What the commands carry is lost here, so tests look at those
// fields separately.
std::vector<std::string> kinds(const RenderQueue& queue) {
    std::vector<std::string> names;
    for (const Command& command : queue.commands()) names.push_back(kindName(command.kind));
    return names;
}

// The corners keep their default values, since callers of this helper look only at batching,
// indices and counts, not at positions.
void addQuad(RenderQueue& queue, TextureHandle texture, BlendMode blend) {
    lk::render::Vertex quad[4];
    queue.addQuad(texture, blend, quad);
}

// Gives a plain white node whose drawing shows up in the tests below as a single triangles command
// without a texture.
RefPtr<lk::nodes::LayerColor> square(float size) { return lk::nodes::LayerColor::create(kWhite, size, size); }

// The device and its deferred queue outlive a single test, so this fixture empties the queue on
// both sides of the test body. Without that, commands left by one test would show up in the exact
// sequences another one expects.
class NullDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The device is chosen before the flush, so the queue being emptied is the one the test
        // will go on to use.
        lk::render::setRenderDevice(nullptr);
        device().flushNow();  // whatever earlier tests left queued
    }
    // By now the locals of the test body are gone, so a release that a dying render texture has
    // queued is flushed here as well.
    void TearDown() override { device().flushNow(); }
    static lk::render::RenderDevice& device() { return lk::render::renderDevice(); }
};

}  // namespace

// Each quad is worth 6 indices, so a count of 12 means two quads were joined and two counts of 6
// mean they stayed apart. Only the command just before is a candidate for joining: a, b, a gives
// three commands although the first and last match.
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
        // The loop below indexes commands by the expected count, so a mismatch has to stop the
        // test here rather than read past the end.
        ASSERT_EQ(queue.commands().size(), c.indexCounts.size()) << c.name;
        // The running sum checks that the commands cover the index list without gap or overlap.
        // For "solid after textured" they start at 0 and 6, with 6 and 12 indices.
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
        // Joining saves commands, not vertices: every quad still brings its own four.
        EXPECT_EQ(queue.vertexCount(), 4 * c.quads.size()) << c.name;
    }
}

TEST(RenderQueue, JoinedQuadsIndexTheirOwnVerticesAndOtherCommandsEndABatch) {
    RenderQueue queue;
    const TextureHandle texture(3);
    addQuad(queue, texture, BlendMode::Normal);
    addQuad(queue, texture, BlendMode::Normal);
    // The second quad repeats the pattern 0, 1, 2, 0, 2, 3 with 4 added, because its corners
    // follow the first quad's four in the shared vertex list.
    EXPECT_EQ(queue.indices(), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));

    // The next quad has the same texture and blend as the batch before, so the callback between
    // them is the only thing that keeps it apart. Joining across it would move drawing ahead of
    // the callback.
    queue.addCallback([] {});
    addQuad(queue, texture, BlendMode::Normal);
    // Nothing drawn adds nothing.
    queue.addTriangles(texture, BlendMode::Normal, nullptr, 0, nullptr, 0);
    EXPECT_EQ(kinds(queue), (std::vector<std::string>{"triangles", "callback", "triangles"}));
    // Two quads of 6 indices come before, and the callback takes none. The third quad owns
    // vertices 8 to 11, so its last index is 8 + 3 = 11, which also shows that the empty call
    // appended no index.
    EXPECT_EQ(queue.commands()[2].firstIndex, 12u);
    EXPECT_EQ(queue.indices().back(), 11u);

    queue.clear();
    EXPECT_TRUE(queue.commands().empty());
    EXPECT_EQ(queue.vertexCount(), 0u);
}

TEST(RenderQueue, ColourBoundsHoldEveryPixelThatCanChangeColour) {
    using lk::Rect;
    // Corners run around the box from (x, y), the order the quad indices 0, 1, 2, 0, 2, 3 expect.
    // The commas in the cases below run their calls from left to right, so each line queues its
    // commands in reading order.
    auto rect = [](RenderQueue& q, float x, float y, float w, float h) {
        lk::render::Vertex quad[4];
        const float xs[4] = {x, x + w, x + w, x}, ys[4] = {y, y, y + h, y + h};
        for (int i = 0; i < 4; ++i) quad[i].x = xs[i], quad[i].y = ys[i];
        q.addQuad(TextureHandle(), BlendMode::Normal, quad);
    };
    struct Case {
        const char* name;
        std::function<void(RenderQueue&)> fill;
        Rect bounds;
    } cases[] = {
        {"nothing", [](RenderQueue&) {}, Rect()},
        {"two quads", [&](RenderQueue& q) { rect(q, 0, 0, 4, 4), rect(q, 10, 2, 2, 10); },
         Rect(0, 0, 12, 12)},
        {"a clip: its content inside its shape's box, the shape itself writes no colour",
         [&](RenderQueue& q) {
             // The first quad, between push and begin content, is the shape; the second is the
             // content. The content spans 64 by 64, but only its overlap with the shape's box from
             // (5, 5) to (15, 15) can change colour.
             q.pushClip(0, false), rect(q, 5, 5, 10, 10), q.beginClipContent();
             rect(q, 0, 0, 64, 64), q.popClip();
         },
         Rect(5, 5, 10, 10)},
        {"an inverted clip's content may reach anywhere",
         [&](RenderQueue& q) {
             // Inverted, the content shows outside the shape, so the shape's box no longer limits
             // it and the full 64 by 64 counts.
             q.pushClip(0, true), rect(q, 5, 5, 10, 10), q.beginClipContent();
             rect(q, 0, 0, 64, 64), q.popClip();
         },
         Rect(0, 0, 64, 64)},
        {"a scissor cuts what it holds, and only that",
         [&](RenderQueue& q) {
             // The large quad is cut to the span 2 to 6 on both axes. The small one comes after
             // the pop and stays whole at 20 to 21, so the union runs from 2 to 21, which is 19
             // wide and high.
             q.pushScissor(Rect(2, 2, 4, 4)), rect(q, 0, 0, 64, 64), q.popScissor();
             rect(q, 20, 20, 1, 1);
         },
         Rect(2, 2, 19, 19)},
        {"an empty scissor lets nothing through",
         [&](RenderQueue& q) { q.pushScissor(Rect()), rect(q, 0, 0, 64, 64), q.popScissor(); }, Rect()},
        {"drawing into another target changes none of these pixels",
         [&](RenderQueue& q) {
             // The bounds belong to the target that is current where the scan starts, so what lies
             // between begin and end is left out and only the quad after the end counts.
             q.beginTarget(lk::render::TargetHandle(1), AffineTransform(), false, {}, false);
             rect(q, 0, 0, 64, 64), q.endTarget();
             rect(q, 1, 1, 1, 1);
         },
         Rect(1, 1, 1, 1)},
    };
    for (const Case& c : cases) {
        RenderQueue queue;
        c.fill(queue);
        EXPECT_EQ(lk::render::colourBounds(queue), c.bounds) << c.name;
    }
    // From a given command on: what a target's drawing holds.
    RenderQueue queue;
    rect(queue, 0, 0, 64, 64);
    // The target is left open on purpose of the scan: command 0 is the large quad, 1 the begin and
    // 2 the small quad. Starting at 2, past the begin, makes the small quad count as drawing into
    // the current target.
    queue.beginTarget(lk::render::TargetHandle(1), AffineTransform(), false, {}, false);
    rect(queue, 3, 4, 5, 6);
    EXPECT_EQ(lk::render::colourBounds(queue, 2), Rect(3, 4, 5, 6));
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
        // The temporary holding the square is released at the end of this statement, so the clip
        // node needs its own reference for the shape to be there when it is visited.
        RefPtr<lk::nodes::ClippingNode> clip = c.withStencil
                                                   ? lk::nodes::ClippingNode::create(square(10).get())
                                                   : lk::nodes::ClippingNode::create();
        clip->setInverted(c.inverted);
        clip->setAlphaThreshold(0.5f);
        if (c.nested) {
            // The inner clip is content of the outer one, so its whole push-to-pop run must fall
            // between the outer "clip content" and the last "pop clip".
            RefPtr<lk::nodes::ClippingNode> inner = lk::nodes::ClippingNode::create(square(5).get());
            inner->addChild(square(20));
            clip->addChild(inner);
        } else {
            clip->addChild(square(20));
        }
        RenderQueue queue;
        clip->visit(queue, AffineTransform(), 0);
        EXPECT_EQ(kinds(queue), c.expected) << c.name;
        // Without a shape no clip is pushed, and the queue may even be empty, so the first command
        // is inspected only when it is a push.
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

    // Drawing into a target takes no queue argument: begin, visit and end all record into the
    // device's deferred queue, and they must come in this order.
    target->beginWithClear(1, 0, 0, 1);
    target->visit(content.get());
    target->end();
    target->begin();
    target->end();

    const RenderQueue& deferred = device().deferred();
    ASSERT_EQ(kinds(deferred), (std::vector<std::string>{"begin target", "triangles", "end target",
                                                         "begin target", "end target"}));
    // The second begin sits at index 3, after begin, triangles and end. Comparing it with the
    // first shows that only beginWithClear asks for clearing, while a plain begin keeps what the
    // target already holds.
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

    // The two commands above are references into the deferred queue, so everything read from them
    // is read before this flush empties it.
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
    // Nothing drawn into it yet: its quad is cut to no pixel at all.
    ASSERT_EQ(kinds(scene),
              (std::vector<std::string>{"push scissor", "triangles", "pop scissor", "triangles"}));
    EXPECT_TRUE(scene.commands()[0].box.size.empty());
    EXPECT_EQ(scene.commands()[1].texture, device().targetTexture(target->target()));

    // The root being captured has the target among its children. Drawing it there would sample a
    // texture while rendering into it, which graphics APIs leave undefined.
    target->begin();
    target->visit(root.get());
    target->end();
    // The target itself is left out; only the square is drawn into it.
    const RenderQueue& deferred = device().deferred();
    ASSERT_EQ(kinds(deferred), (std::vector<std::string>{"begin target", "triangles", "end target"}));
    // The default handle identifies the remaining triangles as the untextured square.
    EXPECT_EQ(deferred.commands()[1].texture, TextureHandle());
}

TEST_F(NullDeviceTest, ATargetIsReleasedOnlyAfterTheDrawingQueuedBeforeIt) {
    RefPtr<lk::nodes::RenderTexture> target = lk::nodes::RenderTexture::create(8, 8);
    ASSERT_TRUE(target);
    target->begin();
    target->end();
    // Dropping the last reference queues the release as a callback instead of freeing at once,
    // because the begin command already queued still names this target.
    target.reset();
    EXPECT_EQ(kinds(device().deferred()),
              (std::vector<std::string>{"begin target", "end target", "callback"}));
}
