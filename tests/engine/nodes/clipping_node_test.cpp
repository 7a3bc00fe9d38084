// The draw data of plain and inverted clips: stencil work only where it can
// change a pixel, a preclipped child drawn without it. On the null device.
#include "engine/nodes/clipping_node.h"

#include <gtest/gtest.h>

#include "engine/nodes/draw_node.h"
#include "engine/nodes/layer_color.h"
#include "engine/nodes/render_texture.h"
#include "engine/render/render_queue.h"

using namespace lk;
using namespace lk::nodes;

namespace {

enum class Shape { Square, NoStrokes, Strokes, HiddenSquare };
enum class Content { Square, BlankCanvas, PaintedCanvas, PaintedCanvasAndStrokes };

// One row of the table. The preclipCanvas flag has an effect just for rows whose content is a
// canvas; with square content it is not looked at.
struct Case {
    const char* name;
    Shape shape;
    Content content;
    bool preclipCanvas;
    bool inverted;
    int pushes;     // PushClip commands the clip adds
    int triangles;  // Triangles commands (shape and content)
};

// Gives two kinds of shape that cover nothing: a draw node without a segment and a square that is
// there but invisible. The clip must recognise both.
RefPtr<scene::Node> makeShape(Shape shape) {
    if (shape == Shape::NoStrokes || shape == Shape::Strokes) {
        RefPtr<DrawNode> strokes = DrawNode::create();
        if (shape == Shape::Strokes) strokes->drawSegment(Vec2(0, 0), Vec2(10, 0), 2, Color4F(1, 1, 1, 1));
        return strokes;
    }
    RefPtr<LayerColor> square = LayerColor::create(Color4B(255, 255, 255, 255), 10, 10);
    square->setVisible(shape != Shape::HiddenSquare);
    return square;
}

// A plain clip costs one push and two Triangles commands, one for the shape and one for the
// content. A preclipped canvas alone needs neither push nor shape, which leaves 1; strokes beside
// it need the clip again, so shape, canvas and strokes make 3. An empty shape hides everything in
// a plain clip, but hides nothing in an inverted one, where the content is still drawn.
TEST(ClippingNode, AddsStencilWorkOnlyWhereItCanChangeAPixel) {
    const Case cases[] = {
        {"square over a square", Shape::Square, Content::Square, false, false, 1, 2},
        {"shape without strokes", Shape::NoStrokes, Content::Square, false, false, 0, 0},
        {"hidden shape", Shape::HiddenSquare, Content::Square, false, false, 0, 0},
        {"canvas never drawn into", Shape::Square, Content::BlankCanvas, true, false, 0, 0},
        {"preclipped canvas alone", Shape::Square, Content::PaintedCanvas, true, false, 0, 1},
        {"canvas not preclipped", Shape::Square, Content::PaintedCanvas, false, false, 1, 2},
        {"preclipped canvas and strokes", Shape::Square, Content::PaintedCanvasAndStrokes, true, false, 1, 3},
        {"strokes as the shape", Shape::Strokes, Content::Square, false, false, 1, 2},
        {"inverted, empty shape", Shape::NoStrokes, Content::Square, false, true, 1, 1},
        {"inverted, nothing inside", Shape::Square, Content::BlankCanvas, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        RefPtr<scene::Node> shape = makeShape(c.shape);
        RefPtr<ClippingNode> clip = ClippingNode::create(shape.get());
        clip->setInverted(c.inverted);
        if (c.content == Content::Square) {
            clip->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 5, 5));
        } else {
            RefPtr<RenderTexture> canvas = RenderTexture::create(10, 10);
            if (c.content != Content::BlankCanvas) {
                // An empty begin and end pair is enough for the canvas to count as drawn into,
                // which is all that sets it apart from the blank one.
                canvas->begin();
                canvas->end();
            }
            clip->addChild(canvas);
            if (c.preclipCanvas) clip->setPreclipped(canvas.get());
            if (c.content == Content::PaintedCanvasAndStrokes) {
                RefPtr<DrawNode> strokes = DrawNode::create();
                strokes->drawSegment(Vec2(0, 0), Vec2(5, 5), 1, Color4F(0, 1, 0, 1));
                clip->addChild(strokes);
            }
        }
        render::RenderQueue queue;
        // Visiting fills the queue without drawing it, so the test can count commands and needs no
        // pixels.
        clip->visit(queue, AffineTransform(), 0);
        int pushes = 0, triangles = 0;
        for (const render::Command& command : queue.commands()) {
            // The comparison adds 1 when it holds and 0 when it does not.
            pushes += command.kind == render::Command::Kind::PushClip;
            triangles += command.kind == render::Command::Kind::Triangles;
        }
        EXPECT_EQ(pushes, c.pushes) << c.name;
        EXPECT_EQ(triangles, c.triangles) << c.name;
        // The node's own answer has to agree with the queue: it draws nothing exactly in the rows
        // that expect no Triangles command.
        EXPECT_EQ(clip->drawsNothing(), c.triangles == 0) << c.name;
    }
}

}  // namespace
