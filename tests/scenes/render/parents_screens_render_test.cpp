// Each screen of the parents' area and the exit screens drawn at rest: the
// nodes that matter show where they stand (hiding one changes the pixel at
// its centre), the farewell's ground is white with the figure on it. The
// frames are written to the build folder's shots/ for a person to look at.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/director/director.h"
#include "engine/gl/headless_context.h"
#include "engine/gl/renderer.h"
#include "engine/image/image_decoder.h"
#include "engine/image/png_codec.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/menu_item_toggle.h"
#include "engine/nodes/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "scenes/leaving/scene_bye.h"
#include "scenes/leaving/scene_exit.h"
#include "scenes/parents/scene_khusus_ortu.h"
#include "scenes/parents/scene_persetujuan.h"
#include "scenes/parents/scene_settings.h"
#include "tests/scenes/leaving/scene_bye_probe.h"
#include "tests/scenes/leaving/scene_exit_probe.h"
#include "tests/scenes/parents/scene_khusus_ortu_probe.h"
#include "tests/scenes/parents/scene_persetujuan_probe.h"
#include "tests/scenes/parents/scene_settings_probe.h"
#include "tests/scenes/parents_fixture.h"

namespace {
// The same as the design size, so a box in design units can pick pixels without scaling.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
}  // namespace

// Gives each test a GL context and a renderer to draw the running screen with. A test steps to the
// screen's rest, keeps one frame as the reference, saves it, and then lets expectShows() hide one
// node at a time and compare.
class ParentsScreensRender : public ParentsFixture {
protected:
    void SetUp() override {
        ParentsFixture::SetUp();
        // A skip in the base SetUp() only leaves that function, so this one has to return by
        // itself before it touches GL.
        if (IsSkipped()) return;
        if (!context_.create(kWidth, kHeight)) GTEST_SKIP() << "no headless GL on this machine";
        renderer_ = std::make_unique<lk::gl::Renderer>();
        ASSERT_TRUE(renderer_->valid());
    }
    void TearDown() override {
        // The scene goes first, while the renderer and the context it was drawn with still exist;
        // the renderer follows. After a skipped SetUp() the pointer is empty and resetting it does
        // nothing.
        lk::director::Director::instance().reset();
        renderer_.reset();
        ParentsFixture::TearDown();
    }

    // Draws the scene as it is without advancing time, so two frames differ only by what the test
    // changed between them.
    lk::image::Image frame() {
        loop.setSurface(renderer_->screen(kWidth, kHeight));
        loop.draw();
        return renderer_->readFramebuffer(0, 0, kWidth, kHeight);
    }
    void save(const std::string& name, lk::image::Image image) {
        // Every fourth byte from index 3 is alpha. It is made opaque so that the saved picture
        // shows the colours as they are, without see-through areas.
        for (size_t i = 3; i < image.bytes().size(); i += 4) image.bytes()[i] = 255;
        std::filesystem::create_directories(LUKIRA_SHOTS_DIR);
        EXPECT_TRUE(lk::image::writeFileAtomically(std::string(LUKIRA_SHOTS_DIR) + "/" + name,
                                                   lk::image::encodePng(image)));
    }
    // The node's box in design units (= pixels here); `fallback` when it has none.
    static lk::Rect worldBox(const lk::scene::Node* node, lk::Rect fallback) {
        // The bounding box is in the parent's coordinates, so its origin is converted through the
        // parent. The size is kept as it is, which is right while no ancestor is scaled.
        lk::Rect box = node->getBoundingBox();
        // The fallback is returned unconverted, so callers must give it in design units of the
        // whole screen.
        if (box.size.width <= 0 || box.size.height <= 0) return fallback;
        box.origin = node->getParent()->convertToWorldSpace(box.origin);
        return box;
    }
    // Pixels inside `box` that differ between two frames.
    static int differing(const lk::image::Image& a, const lk::image::Image& b, lk::Rect box) {
        int count = 0;
        // Clipped to the screen, so a node that reaches over the edge never reads outside the
        // image.
        for (int y = std::max(0, int(box.origin.y));
             y < std::min(kHeight, int(box.origin.y + box.size.height)); ++y)
            for (int x = std::max(0, int(box.origin.x));
                 x < std::min(kWidth, int(box.origin.x + box.size.width)); ++x) {
                // Design units count up from the bottom and image rows down from the top: y = 0
                // reads row 767.
                lk::Color4B p = a.pixelAt(x, kHeight - 1 - y), q = b.pixelAt(x, kHeight - 1 - y);
                if (p.r != q.r || p.g != q.g || p.b != q.b) ++count;
            }
        return count;
    }
    // The node draws inside its box: hiding it changes at least a tenth of it.
    void expectShows(const lk::image::Image& shown, lk::scene::Node* node, const char* what,
                     lk::Rect fallback = lk::Rect()) {
        SCOPED_TRACE(what);
        node->setVisible(false);
        lk::image::Image hidden = frame();
        // Shown again before the checks, because a failing ASSERT returns at once and would leave
        // the node hidden for later comparisons.
        node->setVisible(true);
        lk::Rect box = worldBox(node, fallback);
        // Fails when the node has no box and no fallback was given, as there would be nothing to
        // compare.
        ASSERT_GT(box.size.width * box.size.height, 0);
        // A box of 200 by 100 needs more than 2000 changed pixels. The whole box counts towards
        // the limit, though parts off the screen can never differ.
        EXPECT_GT(differing(shown, hidden, box), int(box.size.width * box.size.height / 10));
    }

    lk::gl::HeadlessContext context_;
    std::unique_ptr<lk::gl::Renderer> renderer_;
};

TEST_F(ParentsScreensRender, ParentsMenuAtRest) {
    SceneKhususOrtuProbe menu(show<SceneKhususOrtu>());
    step(2.6f);
    auto image = frame();
    save("parents_menu.png", image);
    expectShows(image, menu.musicToggle(), "music toggle");
    expectShows(image, menu.settingsButton(), "settings button");
    expectShows(image, menu.heading(), "heading");
    expectShows(image, menu.welcomeText(), "welcome text");
}

TEST_F(ParentsScreensRender, GateAtRestAndAfterAWrongTap) {
    ScenePersetujuanProbe gate(show<ScenePersetujuan>());
    step(1.8f);
    auto image = frame();
    save("gate.png", image);
    for (int k = 0; k < ScenePersetujuan::kColourCount; ++k)
        expectShows(image, gate.colourButton(k), "button");
    for (int i = 0; i < ScenePersetujuan::kQuestionLength; ++i)
        expectShows(image, gate.wordSprite(i), "word");
    // A point on each word's white card, left of its lettering.
    auto cardPixel = [](const lk::image::Image& shot, const lk::scene::Node* word) {
        // Takes the point 12% in from the left edge at half height: a word from x = 100 and 200
        // wide is read at x = 124.
        lk::Rect box = worldBox(word, lk::Rect());
        int x = static_cast<int>(box.minX() + box.size.width * 0.12f);
        int y = kHeight - static_cast<int>(box.midY());
        return shot.pixelAt(x, y);
    };
    for (int i = 0; i < ScenePersetujuan::kQuestionLength; ++i) {
        lk::Color4B card = cardPixel(image, gate.wordSprite(i));
        // The smallest of the three channels is tested, so all of them must be bright, which only
        // a nearly white pixel meets.
        EXPECT_GT(std::min({card.r, card.g, card.b}), 230) << "word " << i << " stands on a white card";
    }
    // Finds the lowest colour that is not the first answer: 1 when the answer is 0, otherwise 0.
    // The question is random here, so no fixed colour would be wrong every time.
    int wrongColour = 0;
    while (wrongColour == gate.question()[0]) ++wrongColour;
    tapNode(gate.colourButton(wrongColour));
    // Long enough for the words to be red, and well before they have faded out.
    step(0.25f);
    auto wrong = frame();
    save("gate_wrong.png", wrong);
    // A wrong tap tints every word red before it fades.
    for (int i = 0; i < ScenePersetujuan::kQuestionLength; ++i) {
        lk::Color4B card = cardPixel(wrong, gate.wordSprite(i));
        EXPECT_GT(card.r, 200) << "word " << i;
        EXPECT_LT(std::max(card.g, card.b), 120) << "word " << i << " is tinted red";
    }
}

TEST_F(ParentsScreensRender, AboutPageAtRest) {
    SceneSettingsProbe page(show<SceneSettings>());
    step(1.4f);
    auto image = frame();
    save("about.png", image);
    expectShows(image, page.websiteButton(), "website button");
    expectShows(image, page.heading(), "heading");
    // The four other links have no probe accessor and are found by place; the fifth is the website
    // button checked above.
    for (lk::Vec2 place : {lk::Vec2(286, 371), lk::Vec2(512, 371), lk::Vec2(737, 371), lk::Vec2(273, 171)})
        expectShows(image, buttonAt(place), "link button");
}

TEST_F(ParentsScreensRender, ExitDialogAtRest) {
    SceneExitProbe dialog(show<SceneExit>());
    step(1.1f);
    auto image = frame();
    save("exit_dialog.png", image);
    expectShows(image, dialog.heading(), "heading");
    expectShows(image, dialog.closeButton(), "close button");
    expectShows(image, dialog.exitButton(), "exit button");
    expectShows(image, dialog.ratingButton(), "rating button");
}

TEST_F(ParentsScreensRender, FarewellFigureOnWhite) {
    SceneByeProbe bye(show<SceneBye>());
    step(0.5f);
    auto image = frame();
    save("farewell.png", image);
    // Each point lies two pixels in from both edges. The four mirror each other, so the direction
    // of the rows does not matter and y needs no flipping.
    for (auto corner : {lk::Vec2(2, 2), lk::Vec2(1021, 765), lk::Vec2(2, 765), lk::Vec2(1021, 2)}) {
        lk::Color4B c = image.pixelAt(static_cast<int>(corner.x), static_cast<int>(corner.y));
        // The sum reaches 765 only when all three channels are 255, so this asks for pure white.
        EXPECT_EQ(c.r + c.g + c.b, 3 * 255) << corner.x << "," << corner.y;
    }
    // The rectangle stands in when the figure reports an empty box. It covers 84000 pixels, so
    // more than 8400 must change when the figure is hidden.
    expectShows(image, bye.figure(), "figure", lk::Rect(412, 184, 200, 420));
}
