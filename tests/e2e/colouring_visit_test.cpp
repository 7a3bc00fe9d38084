// The real program on picture 7 (the mechanic, page 2 of the chooser): two
// parts rubbed in two colours, one in a pattern, a photo, and back to the
// chooser, which shows the work in slot 1. Checked on the files written and
// on the screenshots' pixels.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "tests/e2e/lukira_run.h"

namespace lukira_e2e {
namespace {

const lk::Color3B kLightGreen(54, 207, 0);   // crayon 3
const lk::Color3B kCandyPink(255, 18, 102);  // crayon 8

// A zigzag rub of nine moves across (x, y), 2w wide and 2h high.
std::string rub(int x, int y, int w, int h) {
    std::ostringstream out;
    out << "down " << x - w << " " << y << "\n";
    for (int i = 0; i < 9; ++i)
        out << "move " << x - w + 2 * w * i / 8 << " " << (i % 2 ? y + h : y - h) << "\n";
    out << "up " << x + w << " " << y << "\n";
    return out.str();
}

TEST(ColouringVisit, PictureSevenRubbedPhotographedAndShownInItsChooserSlot) {
    if (!resourcesBuilt()) GTEST_SKIP() << "resources not built";
    LukiraRun run("colouring");
    std::string script =
        "wait 1.0\ntap 745 57\nwait 1.0\nshot page2-before.png\n"  // next page
        "tap 571 457\nwait 1.5\nshot canvas.png\n"                 // slot 1: picture 7
        "tap 975 205\nwait 0.5\n" +
        rub(495, 455, 45, 8) +                                         // crayon 3 on the forehead
        "wait 0.7\ntap 975 445\nwait 0.5\n" + rub(505, 205, 40, 20) +  // crayon 8 on the trousers
        "wait 0.7\ntap 992 562\nwait 0.3\ntap 975 301\nwait 0.5\n" +   // pattern kind, crayon 5
        rub(670, 75, 50, 12) +                                         // the tool box
        "wait 0.7\nshot painted.png\ntap 60 60\nwait 0.5\nshot photo-flash.png\nwait 1.8\n"
        "shot photo-card.png\ntap 300 600\nwait 0.2\nshot card-gone.png\n"  // a tap closes the card
        "tap 60 708\nwait 2.0\nshot page2-after.png\n";
    ASSERT_EQ(run.run(script, {"--start", "chooser"}), 0) << run.output;

    // The canvas: the rubbed colours inside their parts, the pattern in the box.
    lk::image::Image canvas = run.shot("canvas.png"), painted = run.shot("painted.png");
    ASSERT_FALSE(canvas.empty());
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(pixelsNear(canvas, 495, 455, 12, kLightGreen), 0);
    EXPECT_GT(pixelsNear(painted, 495, 455, 12, kLightGreen), 200);
    EXPECT_GT(pixelsNear(painted, 505, 205, 12, kCandyPink), 200);
    EXPECT_EQ(colouredNear(canvas, 670, 75, 20), 0);
    EXPECT_GT(colouredNear(painted, 670, 75, 20), 40);
    // Above the cap's brim nothing was painted: the forehead's colour stays in its part.
    EXPECT_EQ(pixelsNear(painted, 495, 520, 10, kLightGreen), 0);

    // Both work files, whole: the screen and the figure at the outline's size.
    lk::image::Image background = lk::image::decodeImageFile((run.data() / "Art7BGWork.png").string());
    lk::image::Image figure = lk::image::decodeImageFile((run.data() / "Art7OBJWork.png").string());
    lk::image::Image outline =
        lk::image::decodeImageFile(std::string(LUKIRA_BUILT_RESOURCES) + "/gfx/Art7/LineArt.png");
    EXPECT_EQ(background.width(), 1024);
    EXPECT_EQ(background.height(), 768);
    ASSERT_FALSE(outline.empty());
    EXPECT_EQ(figure.width(), outline.width());
    EXPECT_EQ(figure.height(), outline.height());
    EXPECT_GT(pixelsNear(background, 505, 205, 12, kCandyPink), 200);
    EXPECT_EQ(pixelsNear(background, 1010, 301, 20, lk::Color3B(79, 229, 255)), 0)
        << "the tray is hidden in the work";
    EXPECT_EQ(figure.pixelAt(0, 0).a, 0) << "outside the figure is transparent";

    // The photo: in the gallery under the picture's name and the time, the
    // same as the one the game wrote under its number, and nothing else there.
    std::vector<fs::path> inGallery;
    for (const auto& entry : fs::directory_iterator(run.gallery())) inGallery.push_back(entry.path());
    ASSERT_EQ(inGallery.size(), 1u);
    const std::string galleryName = inGallery[0].filename().string();
    EXPECT_EQ(galleryName.rfind("Lukira mechanic 20", 0), 0u) << galleryName;
    EXPECT_EQ(galleryName.size(), std::string("Lukira mechanic 2026-12-24 19.17.05.png").size())
        << galleryName;
    lk::image::Image photo = lk::image::decodeImageFile(inGallery[0].string());
    EXPECT_EQ(photo.width(), 1024);
    EXPECT_EQ(photo.height(), 768);
    EXPECT_EQ(readText(inGallery[0]), readText(run.data() / "OmbiraLukira-1.png"));
    EXPECT_GT(pixelsNear(photo, 495, 455, 12, kLightGreen), 200);
    EXPECT_NE(run.output.find("\"Screenshot Captured\": \"Foto sudah disimpan di galeri.\""),
              std::string::npos)
        << run.output;
    // The confirmation is a card over the canvas, inside the window; the tap
    // that closes it paints nothing.
    const lk::Color3B cardCream(255, 244, 220);
    EXPECT_GT(pixelsNear(run.shot("photo-card.png"), 512, 300, 20, cardCream, 16), 1000);
    EXPECT_EQ(pixelsNear(run.shot("card-gone.png"), 512, 300, 20, cardCream, 16), 0);
    EXPECT_EQ(colouredNear(run.shot("card-gone.png"), 300, 600, 10), colouredNear(painted, 300, 600, 10));

    // Back on page 2: slot 1 (571, 457) shows the work at a quarter size where
    // the outline-only card had none; its neighbours are unchanged.
    lk::image::Image before = run.shot("page2-before.png"), after = run.shot("page2-after.png");
    EXPECT_EQ(pixelsNear(before, 569, 427, 8, kCandyPink), 0);
    EXPECT_GT(pixelsNear(after, 569, 427, 8, kCandyPink), 30);
    EXPECT_EQ(pixelsNear(before, 567, 488, 6, kLightGreen), 0);
    EXPECT_GT(pixelsNear(after, 567, 488, 6, kLightGreen), 10);
    EXPECT_EQ(colouredNear(before, 284, 441, 60), colouredNear(after, 284, 441, 60));

    // The sounds of the visit, in order: the picture's touch, a game theme,
    // three crayon changes around the kind toggle, the camera, the back button
    // and the title theme again on the chooser.
    std::vector<std::string> heard{
        "effect sfx/touch.ogg",  "music sfx/gameplay",   "effect sfx/pop.ogg",
        "effect sfx/pop.ogg",    "effect sfx/touch.ogg", "effect sfx/pop.ogg",
        "effect sfx/kamera.ogg", "effect sfx/touch.ogg", "music sfx/theme.ogg loop"};
    EXPECT_EQ(inOrder(run.sounds(), heard), heard) << joined(run.sounds());
}

// A long rub across the background, then a long one in a part, on picture
// 7, one move a frame: every scripted frame is carried out as it is made. A
// software driver left to queue them keeps each frame's drawing (about
// 0.8 MB a frame here, 1.5 GB over 1,600 frames) until a bake or a read-back
// makes one frame wait for the whole backlog, seconds long. The run's peak
// memory stays near the canvas's own (185 MB), and both rubs show.
// AddressSanitizer's shadow memory and quarantine add a few hundred MB to the
// same run; the backlog it guards against still lies far above either bound.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kPeakBoundMb = 1000.0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr double kPeakBoundMb = 1000.0;
#else
constexpr double kPeakBoundMb = 400.0;
#endif
#else
constexpr double kPeakBoundMb = 400.0;
#endif

TEST(ColouringVisit, LongRubsOnTheBackgroundAndThenAPartLeaveNoFramesQueued) {
    if (!resourcesBuilt()) GTEST_SKIP() << "resources not built";
    LukiraRun run("long-rubs");
    auto zigzag = [](int x, int y, int moves) {
        std::ostringstream out;
        out << "down " << x << " " << y << "\n";
        for (int i = 0; i < moves; ++i)
            out << "move " << x + i % 40 - 20 << " " << y + (i % 40 - 20) / 2 << "\n";
        out << "up " << x << " " << y << "\n";
        return out.str();
    };
    const std::string script = "wait 1.0\ntap 975 205\nwait 0.5\n" + zigzag(200, 600, 300) +  // crayon 3
                               zigzag(530, 250, 250) + "wait 0.5\nshot rubbed.png\n";         // the overalls
    ASSERT_EQ(run.run(script, {"--start", "canvas:7"}), 0) << run.output;

    lk::image::Image rubbed = run.shot("rubbed.png");
    EXPECT_GT(pixelsNear(rubbed, 200, 600, 12, kLightGreen), 200);
    EXPECT_GT(pixelsNear(rubbed, 530, 250, 12, kLightGreen), 200);
    std::smatch peak;
    ASSERT_TRUE(std::regex_search(run.output, peak, std::regex("peak memory ([0-9.]+) MB"))) << run.output;
    EXPECT_LT(std::stod(peak[1].str()), kPeakBoundMb) << "frames were left queued in the driver";
}

}  // namespace
}  // namespace lukira_e2e
