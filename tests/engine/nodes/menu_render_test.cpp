// An image button in a running scene, pressed through the director's touch
// dispatcher and read back from the screen.
#include <gtest/gtest.h>

#include "engine/director/director.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/frame.h"
#include "engine/scene/scene.h"
#include "tests/engine/nodes/nodes_gl_fixture.h"

using namespace lk;
using namespace lk::nodes;
using namespace lk::testing;

namespace {

// Three colours that differ from each other and from black and white, since shown() expects black
// around the button and returns white for a mismatch.
const Color4B kNormal = kRed;
const Color4B kPressed = kGreen;
const Color4B kDisabled = kBlue;

class MenuRenderTest : public NodesGlTest {
protected:
    // A skip raised in the base SetUp returns from that function alone, so IsSkipped() has to be
    // asked here before anything more is built.
    void SetUp() override {
        NodesGlTest::SetUp();
        if (IsSkipped()) return;
        auto& director = director::Director::instance();
        director.reset();
        // Frame and design area have the same size, so a design point and a screen pixel share
        // their numbers, and touches and read-backs can use the same coordinates.
        director.setFrameSize(kWidth, kHeight);
        director.setDesignResolution(kWidth, kHeight, director::ResolutionPolicy::ShowAll);
        auto picture = [](Color4B c) {
            return Sprite::createWithTexture(Texture::create(image::Image(16, 8, c)));
        };
        button_ = MenuItemImage::create(picture(kNormal).get(), picture(kPressed).get(),
                                        picture(kDisabled).get(), [this](scene::Node* sender) {
                                            // The callback reads button_ when it runs, long after
                                            // the assignment around it is done.
                                            EXPECT_EQ(sender, button_.get());
                                            ++fired_;
                                        });
        button_->setPosition(32, 32);  // box x 24..40, y 28..36
        auto scene = scene::Scene::create();
        scene->addChild(Menu::create({button_.get()}));
        director.runWithScene(scene.get());
    }
    // The button and the director's scene go first, while the textures and the renderer of the
    // base fixtures are still there.
    void TearDown() override {
        button_.reset();
        director::Director::instance().reset();
        NodesGlTest::TearDown();
    }
    // What fills the button's box on screen (its centre and inner corners
    // agree, the pixels just outside are black), or white when not so.
    Color4B shown() {
        platform::Frame({renderer_->screen(kWidth, kHeight), false}).draw();
        auto image = renderer_->readFramebuffer(0, 0, kWidth, kHeight);
        const Color4B centre = at(image, 32, 32);
        // The box is half open: 16 by 8 round (32, 32) fills columns 24 to 39 and rows 28 to 35.
        // So (39, 35) is the last pixel inside, while column 40 and row 36 already lie outside.
        for (Color4B inside : {at(image, 24, 28), at(image, 39, 35)})
            if (inside != centre) return Color4B(255, 255, 255, 255);
        for (Color4B outside : {at(image, 23, 32), at(image, 40, 32), at(image, 32, 27), at(image, 32, 36)})
            if (outside != kBlack) return Color4B(255, 255, 255, 255);
        return centre;
    }
    // Sends one phase of a touch through the dispatcher to the running scene. The same 1 goes with
    // each phase, so successive calls read as one finger.
    void touch(char phase, Vec2 where) {
        auto& dispatcher = director::Director::instance().getEventDispatcher();
        scene::Node* root = director::Director::instance().getRunningScene();
        if (phase == 'b') dispatcher.touchesBegan(root, {1}, {where});
        if (phase == 'm') dispatcher.touchesMoved(root, {1}, {where});
        if (phase == 'e') dispatcher.touchesEnded(root, {1}, {where});
    }

    RefPtr<MenuItemImage> button_;
    int fired_ = 0;
};

}  // namespace

TEST_F(MenuRenderTest, PressedPictureShowsWhileTheFingerStaysOnAndReleaseOnItFiresOnce) {
    EXPECT_EQ(shown(), kNormal);
    // `fired` is the running total after the step, not the count of that step. (41, 32) lies just
    // past the right edge at 40, so the normal picture stays; coming back to (30, 33) presses
    // again without a new touch.
    struct Step {
        char phase;  // b(egan), m(oved), e(nded)
        Vec2 where;
        Color4B picture;
        int fired;
    } steps[] = {
        {'b', Vec2(26, 30), kPressed, 0}, {'m', Vec2(38, 34), kPressed, 0}, {'m', Vec2(50, 50), kNormal, 0},
        {'m', Vec2(41, 32), kNormal, 0},  {'m', Vec2(30, 33), kPressed, 0}, {'e', Vec2(31, 33), kNormal, 1},
        {'m', Vec2(32, 32), kNormal, 1},  // after the release nothing is tracked
    };
    for (const Step& s : steps) {
        touch(s.phase, s.where);
        EXPECT_EQ(shown(), s.picture) << s.phase << " " << s.where.x << "," << s.where.y;
        EXPECT_EQ(fired_, s.fired) << s.phase << " " << s.where.x << "," << s.where.y;
    }
}

TEST_F(MenuRenderTest, DisabledButtonShowsItsDisabledPictureAndDoesNotFire) {
    // Disabled while pressed: the release on it does nothing.
    touch('b', Vec2(32, 32));
    EXPECT_EQ(shown(), kPressed);
    // The touch begun above is still down here, so the picture has to change at once and not at
    // the next touch event.
    button_->setEnabled(false);
    EXPECT_EQ(shown(), kDisabled);
    touch('e', Vec2(32, 32));
    EXPECT_EQ(shown(), kDisabled);
    EXPECT_EQ(fired_, 0);
    // A touch on a disabled button is not taken.
    touch('b', Vec2(32, 32));
    EXPECT_EQ(shown(), kDisabled);
    touch('e', Vec2(32, 32));
    EXPECT_EQ(shown(), kDisabled);
    EXPECT_EQ(fired_, 0);
    // Enabling brings back the normal picture: neither of the earlier touches leaves a press
    // behind.
    button_->setEnabled(true);
    EXPECT_EQ(shown(), kNormal);
}
