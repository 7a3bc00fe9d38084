// Every built picture on the colouring screen, each part filled with one
// colour: the outline still shows dark wherever it has ink, so no colour
// covers a line.
#include <sstream>

#include "engine/nodes/layer_color.h"
#include "engine/storage/file_utils.h"
#include "scenes/catalogue/part_positions.h"
#include "scenes/colouring/picture_catalogue.h"
#include "tests/scenes/canvas_fixture.h"
#include "tests/scenes/render/headless_screen.h"

namespace {

class PictureOutlineTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        if (resourceFolder().empty()) GTEST_SKIP() << "the resource folder is not built";
        if (!screen.open()) GTEST_SKIP() << "no headless GL on this machine";
        CustomVar::doTransition = 0;
    }
    void TearDown() override {
        screen.close();
        GameFixture::TearDown();
    }

    HeadlessScreen screen;
};

}  // namespace

TEST_F(PictureOutlineTest, EveryPictureFilledWithOneColourShowsItsWholeOutline) {
    constexpr int kInk = 224;   // outline pixels at least this opaque must stay dark
    constexpr int kDark = 110;  // no channel brighter than this
    std::ostringstream problems;
    for (int id = 0; id < catalogue::kPictureCount; ++id) {
        CustomVar::selected = id;
        lk::director::Director::instance().runWithScene(SceneLukiraVector::scene().get());
        SceneLukiraVectorProbe canvas(static_cast<SceneLukiraVector*>(runningLayer()));
        // The tray stands over the picture's right edge; only the colour is in question.
        for (lk::nodes::Sprite* tool : canvas.tools()) tool->setVisible(false);
        canvas.menu()->setVisible(false);
        for (lk::nodes::ClippingNode* clip : canvas.partClips())
            clip->addChild(lk::nodes::LayerColor::create(lk::Color4B(255, 0, 0, 255), 1024, 768));
        screen.drawFrame();
        lk::image::Image shot = screen.drawFrame();  // rows from the top

        const std::string outlinePath =
            lk::storage::FileUtils::instance().fullPathFor(picture_files::lineArtPath(id));
        lk::image::Image outline = lk::image::decodeImageFile(outlinePath);
        ASSERT_FALSE(outline.empty()) << outlinePath;
        const int left = static_cast<int>(catalogue::kLineArtCentre.x) - outline.width() / 2;
        const int top = 768 - static_cast<int>(catalogue::kLineArtCentre.y) - outline.height() / 2;
        int inked = 0, covered = 0;
        for (int y = 0; y < outline.height(); ++y)
            for (int x = 0; x < outline.width(); ++x) {
                if (outline.pixelAt(x, y).a < kInk) continue;
                const int sx = left + x, sy = top + y;
                if (sx < 0 || sy < 0 || sx >= 1024 || sy >= 768) continue;
                ++inked;
                const lk::Color4B shown = shot.pixelAt(sx, sy);
                covered += shown.r > kDark || shown.g > kDark || shown.b > kDark;
            }
        if (inked == 0) problems << "picture " << id << ": no ink on screen\n";
        if (covered > 0)
            problems << "picture " << id << ": " << covered << " of " << inked << " ink pixels coloured\n";
    }
    EXPECT_EQ(problems.str(), "");
}
