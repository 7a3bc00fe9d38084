// The colouring screen's work files, leaving and photos.
#include "engine/base/log.h"
#include "engine/hostcall/static_method_registry.h"
#include "engine/nodes/layer_color.h"
#include "engine/nodes/texture_cache.h"
#include "engine/ui/recording_message_box.h"
#include "host/host_bridge.h"
#include "services/global_var.h"
#include "tests/scenes/canvas_fixture.h"

using lk::Vec2;
namespace fs = std::filesystem;

namespace {

lk::image::Image readPng(const std::string& path) { return lk::image::decodeImageFile(path); }

// Makes no render targets, as a device out of memory would.
class NoTargetDevice : public lk::render::NullRenderDevice {
public:
    // Ignores the requested size and returns a default-constructed handle, so target creation
    // fails from the first call on.
    lk::render::TargetHandle createTarget(int, int) override { return {}; }
};

class CanvasSavingTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be asked
        // for here before going on.
        if (IsSkipped()) return;
        // The registry is one shared instance, so handlers left from elsewhere are dropped before
        // this one is defined.
        lk::hostcall::StaticMethodRegistry::instance().clear();
        // The handler captures this fixture by pointer. It must therefore not outlive the fixture,
        // which is why TearDown clears the registry again.
        lk::hostcall::StaticMethodRegistry::instance().define(
            bridge::kWrapperClass, "copyFileToSD", "(Ljava/lang/String;Ljava/lang/String;)V",
            [this](const lk::hostcall::Arguments& args) {
                // Just the second of the two strings is kept. It is the name the tests compare,
                // such as OmbiraLukira-1.png.
                copies.push_back(std::get<std::string>(args[1]));
                return lk::hostcall::Value();
            });
    }
    void TearDown() override {
        // A test may have installed a device that is a local of its body. That object is already
        // destroyed when TearDown runs, so the pointer is dropped before the base class tears
        // anything down.
        lk::render::setRenderDevice(nullptr);
        lk::hostcall::StaticMethodRegistry::instance().clear();
        CanvasTest::TearDown();
    }
    // Press, one short move and lift, from (560, 240) to (570, 245). This is enough to give the
    // canvas a change, so that leaving has something to save.
    void paintOneStroke() {
        touchDown(560, 240);
        touchMove(570, 245);
        touchUp(570, 245);
    }
    // True as soon as the running layer is of another type. A null layer counts as left too,
    // because dynamic_cast of null gives null.
    bool leftTheCanvas() const {
        auto* layer = runningLayer();
        return dynamic_cast<SceneLukiraVector*>(layer) == nullptr;
    }
    std::vector<std::string> copies;
};

}  // namespace

TEST_F(CanvasSavingTest, LeavingWithoutChangesWritesNothingAndReturnsBehindTheCurtain) {
    // Nothing is painted in this test, so the back key leads straight to the closing curtain: the
    // freeze and the transition flag are set in the same call.
    SceneLukiraVectorProbe canvas = open();
    backKey();
    EXPECT_TRUE(canvas.freeze());
    EXPECT_EQ(CustomVar::doTransition, 1);
    EXPECT_EQ(played(lk::sound::SoundEvent::Kind::PlayEffect), std::vector<std::string>{"sfx/touch.ogg"});
    tap(60, 708);  // frozen: no second closing
    // The old screen must still be running 0.45 s into the closing. framesUntilLeft then runs on
    // until the scene has changed.
    frames(0.45f);
    EXPECT_FALSE(leftTheCanvas());
    EXPECT_TRUE(framesUntilLeft());
    // Still the single touch sound of the back key. An accepted tap at line (60, 708) would have
    // added a second one.
    EXPECT_EQ(played(lk::sound::SoundEvent::Kind::PlayEffect).size(), 1u);
    EXPECT_FALSE(fs::exists(writable("Art16BGWork.png")));
    EXPECT_FALSE(fs::exists(writable("Art16OBJWork.png")));
    EXPECT_NE(sound->musicPath().find("sfx/theme"), std::string::npos) << sound->musicPath();
}

TEST_F(CanvasSavingTest, OneStrokeThenLeavingWritesBothWorkFilesRestoredOnTheNextVisit) {
    SceneLukiraVectorProbe canvas = open();
    paintOneStroke();
    // (60, 708) is the position of the back button.
    tap(60, 708);
    // The screen, then the figure a pass a frame, both written as one pair;
    // then the screen settles back in place under the cover.
    frames(0.15f);
    EXPECT_TRUE(fs::exists(writable("Art16BGWork.png")));
    EXPECT_TRUE(fs::exists(writable("Art16OBJWork.png")));
    EXPECT_EQ(canvas.s->getPosition(), Vec2(0, 0));
    ASSERT_TRUE(framesUntilLeft());
    // The background is saved at the size of the whole screen, the figure at the size of the line
    // art, so the two files have different dimensions.
    lk::image::Image background = readPng(writable("Art16BGWork.png"));
    lk::image::Image figure = readPng(writable("Art16OBJWork.png"));
    EXPECT_EQ(background.width(), 1024);
    EXPECT_EQ(background.height(), 768);
    EXPECT_EQ(figure.width(), kLineArtWidth);
    EXPECT_EQ(figure.height(), kLineArtHeight);
    // A name with .tmp left in the directory would mean that a write had not been finished under
    // its final name.
    for (const auto& entry : fs::directory_iterator(dir / "data"))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();

    // The second visit finds both files. The saved background goes to the bottom at z-order 0 and
    // the saved figure to 3, each centred where the picture was taken from.
    SceneLukiraVectorProbe again = open();
    ASSERT_NE(again.savedBackground(), nullptr);
    ASSERT_NE(again.savedFigure(), nullptr);
    EXPECT_EQ(again.savedBackground()->getLocalZOrder(), 0);
    EXPECT_EQ(again.savedBackground()->getPosition(), Vec2(512, 384));
    EXPECT_EQ(again.savedFigure()->getLocalZOrder(), 3);
    EXPECT_EQ(again.savedFigure()->getPosition(), Vec2(512, 326));
    // Restoring must not count as a change, or a visit without a stroke would write the files
    // again on leaving.
    EXPECT_FALSE(again.hasChanges());
}

TEST_F(CanvasSavingTest, ARestoreNeedsBothFilesThatDecodeAndSetsAnUndecodableOneAsideWithItsPartner) {
    lk::image::Image small(4, 4, lk::Color4B(255, 0, 0, 255));
    // kBroken is a file that does not decode, kFolder a directory standing under the file's name.
    enum Figure { kAbsent, kDecodes, kBroken, kFolder };
    // One row gives what lies on disk and what must follow. For example {true, kBroken, false,
    // true}: the background is good but the figure does not decode, so neither is shown and both
    // are renamed. Of the five rows, the last one alone restores.
    struct Case {
        bool background;
        Figure figure;
        bool restored, setAside;
    } cases[] = {
        {true, kAbsent, false, false}, {false, kDecodes, false, false}, {true, kBroken, false, true},
        {true, kFolder, false, false}, {true, kDecodes, true, false},
    };
    for (const Case& c : cases) {
        // The enum prints as its number, 0 for kAbsent to 3 for kFolder. Two rows print 1; they
        // differ in whether the background exists.
        SCOPED_TRACE(c.figure);
        // Each row starts from an empty slate. remove_all is used because it also takes a
        // directory and accepts a name that does not exist.
        for (const char* name : {"Art16BGWork.png", "Art16OBJWork.png", "Art16BGWork.unpaired.png",
                                 "Art16OBJWork.unreadable.png"})
            fs::remove_all(writable(name));
        if (c.background) writePng(writable("Art16BGWork.png"), small);
        if (c.figure == kDecodes) writePng(writable("Art16OBJWork.png"), small);
        if (c.figure == kBroken)
            lk::storage::FileUtils::instance().writeText(writable("Art16OBJWork.png"), "half a picture");
        if (c.figure == kFolder) fs::create_directories(writable("Art16OBJWork.png"));
        // Created before the canvas opens, since the message about the folder is logged while
        // opening.
        lk::LogCapture log;
        SceneLukiraVectorProbe canvas = open();
        EXPECT_EQ(canvas.savedBackground() != nullptr, c.restored);
        EXPECT_EQ(canvas.savedFigure() != nullptr, c.restored);
        EXPECT_EQ(log.contains("is not a file"), c.figure == kFolder);
        // Set aside, the broken file and its partner are kept from the next save.
        EXPECT_EQ(fs::exists(writable("Art16OBJWork.unreadable.png")), c.setAside);
        EXPECT_EQ(fs::exists(writable("Art16BGWork.unpaired.png")), c.setAside);
        // The work file's own name is free again after the renaming, and the partner still decodes
        // at its 4 pixels of width, so its content was kept.
        if (c.setAside) {
            EXPECT_FALSE(fs::exists(writable("Art16OBJWork.png")));
            EXPECT_EQ(readPng(writable("Art16BGWork.unpaired.png")).width(), 4);
        }
    }
}

TEST_F(CanvasSavingTest, TheRestoredFigureSitsOnTheOutlineAtAnyVisibleWidth) {
    // The design width, a narrower one and a wider one. The work files of one round are still on
    // disk when the next round opens.
    for (float width : {1024.0f, 960.0f, 1280.0f}) {
        SCOPED_TRACE(width);
        GlobalVar::winSize = {width, 768};
        open();
        paintOneStroke();
        tap(60, 708);
        ASSERT_TRUE(framesUntilLeft());
        SceneLukiraVectorProbe again = open();
        ASSERT_NE(again.savedFigure(), nullptr);
        // Compared with the line art of the same screen instead of fixed numbers, so one check
        // holds for all three widths.
        EXPECT_EQ(again.savedFigure()->getPosition(), again.lineArt()->getPosition());
        EXPECT_EQ(again.savedFigure()->getContentSize(), again.lineArt()->getContentSize());
    }
    GlobalVar::winSize = {1024, 768};
}

TEST_F(CanvasSavingTest, AnOlderWholePictureFileIsCutIntoEachPart) {
    writePng(writable("Art16File.png"), lk::image::Image(1024, 768, lk::Color4B(0, 0, 255, 255)));
    SceneLukiraVectorProbe canvas = open();
    for (size_t n = 0; n < canvas.partClips().size(); ++n) {
        lk::nodes::ClippingNode* clip = canvas.partClips()[n];
        // The piece cut from the old picture, plus the part's canvas, strokes and pattern layer.
        ASSERT_EQ(clip->getChildrenCount(), 4u);
        auto* piece = static_cast<lk::nodes::Sprite*>(clip->getChildren()[0].get());
        // Below the part's other children, which have z-order 2, so new strokes cover the old
        // picture.
        EXPECT_EQ(piece->getLocalZOrder(), 0);
        const Vec2 centre = CustomVar::ArtPerawat[n];
        const lk::Size size = canvas.partSprites()[n]->getContentSize();
        EXPECT_EQ(piece->getPosition(), centre);
        // Node positions count y from the bottom, texture rectangles from the top, hence the 768
        // minus. A part centred at (512, 326) and 100 by 80 in size would be cut from x 462, y
        // 402.
        EXPECT_EQ(
            piece->getTextureRect(),
            lk::Rect(centre.x - size.width / 2, 768 - centre.y - size.height / 2, size.width, size.height));
    }
}

TEST_F(CanvasSavingTest, TheFirstPhotoIsNumberOneGoesToTheGalleryAndFreezesTheBackKeyForOneAndAHalfSeconds) {
    SceneLukiraVectorProbe canvas = open();
    tap(60, 60);
    // The photo is drawn in three passes over the next three frames, read back
    // a frame later and written off the main loop; until the pump after it
    // is written, the screen stands as it was, frozen.
    EXPECT_TRUE(canvas.freeze());
    EXPECT_TRUE(canvas.tools()[0]->isVisible());
    EXPECT_TRUE(canvas.menu()->isVisible());
    EXPECT_TRUE(canvas.sparkles()->isVisible());
    EXPECT_EQ(store->getInt("OmbiraLukiraphotoCounter", 0), 0);
    EXPECT_TRUE(played(lk::sound::SoundEvent::Kind::PlayEffect).empty());
    // Both inputs come during the freeze and must be dropped: the transition flag stays 0 below,
    // and the counter ends at 2, not 3.
    backKey();
    tap(60, 60);
    frame();
    frame();
    frame();
    EXPECT_FALSE(fs::exists(writable("OmbiraLukira-1.png")));
    EXPECT_TRUE(canvas.s->isVisible());
    EXPECT_EQ(canvas.s->getParent()->getChildren().size(), 1u);
    EXPECT_TRUE(played(lk::sound::SoundEvent::Kind::PlayEffect).empty());
    frame();
    EXPECT_EQ(CustomVar::doTransition, 0);
    EXPECT_TRUE(fs::exists(writable("OmbiraLukira-1.png")));
    EXPECT_EQ(readPng(writable("OmbiraLukira-1.png")).width(), 1024);
    EXPECT_EQ(readPng(writable("OmbiraLukira-1.png")).height(), 768);
    // The counter holds the number for the next photo: absent (read as 0) before the first, 2
    // after photo 1 and 3 after photo 2.
    EXPECT_EQ(store->getInt("OmbiraLukiraphotoCounter", 0), 2);
    EXPECT_EQ(copies, std::vector<std::string>{"OmbiraLukira-1.png"});
    EXPECT_EQ(played(lk::sound::SoundEvent::Kind::PlayEffect),
              (std::vector<std::string>{"sfx/kamera.ogg", "sfx/touch.ogg"}));
    // The photo on the screen at scale 0, about to grow.
    lk::nodes::RenderTexture* photo = nullptr;
    // Both conditions are needed: the menu also has z-order 5, and the background canvas is also a
    // RenderTexture.
    for (const auto& child : canvas.s->getChildren())
        if (child->getLocalZOrder() == 5 && dynamic_cast<lk::nodes::RenderTexture*>(child.get()))
            photo = static_cast<lk::nodes::RenderTexture*>(child.get());
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getPosition(), Vec2(512, 386));
    EXPECT_EQ(photo->getScale(), 0.0f);
    // The tray and the stars are there; the buttons come back only after 1.5 s.
    EXPECT_TRUE(canvas.tools()[0]->isVisible());
    EXPECT_TRUE(canvas.menu()->isVisible());
    EXPECT_TRUE(canvas.sparkles()->isVisible());
    EXPECT_FALSE(canvas.backButton()->isVisible());
    EXPECT_TRUE(canvas.freeze());
    frames(1.0f);
    backKey();
    // 1.0 and 0.45 make 1.45 s, just short of the 1.5 s. The 0.1 s that follows passes the limit,
    // and the freeze ends.
    frames(0.45f);
    EXPECT_TRUE(canvas.freeze());
    EXPECT_EQ(CustomVar::doTransition, 0);
    frames(0.1f);
    EXPECT_FALSE(canvas.freeze());
    EXPECT_TRUE(canvas.backButton()->isVisible());
    // The photo, its shadow, the dimmer and the flash are gone by then.
    frames(0.5f);
    int targets = 0, colourLayers = 0;
    for (const auto& child : canvas.s->getChildren()) {
        targets += dynamic_cast<lk::nodes::RenderTexture*>(child.get()) != nullptr;
        colourLayers += dynamic_cast<lk::nodes::LayerColor*>(child.get()) != nullptr;
    }
    EXPECT_EQ(targets, 1);       // the background canvas
    EXPECT_EQ(colourLayers, 1);  // the white layer
    tap(60, 60);
    // Four frames: three to draw the photo and one to read it back.
    frames(4 / 60.0f);
    EXPECT_TRUE(fs::exists(writable("OmbiraLukira-2.png")));
    EXPECT_EQ(store->getInt("OmbiraLukiraphotoCounter", 0), 3);
}

TEST_F(CanvasSavingTest, APhotoStillReachesTheGalleryWhenItsScreenGoesBeforeTheFileIsWritten) {
    SceneLukiraVectorProbe canvas = open();
    // Taken as a baseline, so the check needs no exact count, just that the pending photo adds a
    // reference. That reference keeps the screen alive once its scene is replaced.
    const uint32_t heldByTheScene = canvas.s->refCount();
    tap(60, 60);
    // Until the photo's saved step has run, it holds the screen too.
    EXPECT_GT(canvas.s->refCount(), heldByTheScene);
    lk::director::Director::instance().replaceScene(lk::scene::Scene::create());
    // The canvas's scene is released at the first frame's step; that frame
    // and the next two draw the photo, the fourth reads it back, and the
    // file is written.
    frames(4 / 60.0f);
    EXPECT_EQ(copies, std::vector<std::string>{"OmbiraLukira-1.png"});
    EXPECT_EQ(store->getInt("OmbiraLukiraphotoCounter", 0), 2);
    EXPECT_EQ(played(lk::sound::SoundEvent::Kind::PlayEffect),
              (std::vector<std::string>{"sfx/kamera.ogg", "sfx/touch.ogg"}));
}

TEST_F(CanvasSavingTest, APhotoInPatternModeShowsThePatternCrayonsAgain) {
    SceneLukiraVectorProbe canvas = open();
    // Taps the crayon toggle, so the photo is taken with the pattern crayons out.
    tap(992, 562);
    tap(60, 60);
    frames(2 / 60.0f);
    EXPECT_TRUE(canvas.patternMode());
    for (lk::nodes::Sprite* crayon : canvas.crayons()) EXPECT_TRUE(crayon->isVisible());
    EXPECT_TRUE(shows(canvas.crayons()[0], "SceneLukira/CrayonPola01.png"));
}

TEST_F(CanvasSavingTest, TheGalleryConfirmationShowsTheHostTextUnchanged) {
    auto box = std::make_unique<lk::ui::RecordingMessageBox>();
    // Ownership moves to setMessageBox in the next line. The raw pointer is kept to read the
    // record and must not be used after the box is replaced at the end.
    lk::ui::RecordingMessageBox* recording = box.get();
    lk::ui::setMessageBox(std::move(box));
    // Contains percent signs on purpose: text passed through as a format string would come out
    // changed.
    const std::string text = "Saved to Pictures/Lukira 100% %s %d";
    SceneLukiraVector::showGalleryConfirmation(text);
    ASSERT_EQ(recording->shown().size(), 1u);
    EXPECT_EQ(recording->shown()[0].title, "Screenshot Captured");
    EXPECT_EQ(recording->shown()[0].message, text);
    lk::ui::setMessageBox(nullptr);
}

TEST_F(CanvasSavingTest, WithoutRenderTargetsTheScreenStillLeavesAndShowsItsToolsAfterAPhoto) {
    NoTargetDevice device;
    // Installed before the canvas opens, so the canvas's own targets fail as well as the photo's.
    lk::render::setRenderDevice(&device);
    lk::LogCapture log;
    SceneLukiraVectorProbe canvas = open();
    tap(60, 60);
    EXPECT_TRUE(canvas.tools()[5]->isVisible());
    EXPECT_TRUE(canvas.menu()->isVisible());
    // The photo is given up within the tap itself: no freeze remains, no file is written and no
    // number is used up.
    EXPECT_FALSE(canvas.freeze());
    EXPECT_FALSE(fs::exists(writable("OmbiraLukira-1.png")));
    EXPECT_EQ(store->getInt("OmbiraLukiraphotoCounter", 0), 0);
    paintOneStroke();
    tap(60, 708);
    EXPECT_TRUE(framesUntilLeft());
    EXPECT_FALSE(fs::exists(writable("Art16BGWork.png")));
}

TEST_F(CanvasSavingTest, AFailedWriteIsLoggedAndLeavingGoesOn) {
    open();
    // The stroke makes leaving attempt a save, which then has no directory to write to.
    paintOneStroke();
    // The writable directory is gone: nothing can be written.
    lk::LogCapture log;
    fs::remove_all(dir / "data");
    tap(60, 708);
    EXPECT_TRUE(framesUntilLeft());
    EXPECT_TRUE(log.contains("could not write"));
}

TEST_F(CanvasSavingTest,
       TheCurtainsPicturesAreDecodedAndUploadedSoonAfterTheCanvasOpensSoLeavingReadsNoFile) {
    auto& cache = lk::nodes::TextureCache::shared();
    if (!lk::storage::FileUtils::instance().exists(cache.fullPath("gfx/transisi.png")))
        GTEST_SKIP() << "no curtain picture among the resources";
    open();
    EXPECT_FALSE(cache.getTextureForKey("gfx/transisi.png"));  // the opening emptied the cache
    // Up to 5000 rounds with a 1 ms sleep each, so it waits at least 5 s before giving up. The
    // sleep leaves time for work outside the main loop.
    for (int i = 0; i < 5000 && (!cache.getTextureForKey("gfx/transisi.png") ||
                                 !cache.getTextureForKey("gfx/eraser.png"));
         ++i) {
        const size_t before = cache.size();
        frame();
        EXPECT_LE(cache.size(), before + 1);  // one upload a frame
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    auto curtain = cache.getTextureForKey("gfx/transisi.png");
    ASSERT_TRUE(curtain);
    ASSERT_TRUE(cache.getTextureForKey("gfx/eraser.png"));
    backKey();  // no changes: the curtain closes at once, with the textures already there
    // The same texture as before the key, so closing the curtain did not load the picture anew.
    EXPECT_EQ(cache.getTextureForKey("gfx/transisi.png"), curtain);
    EXPECT_EQ(cache.prefetchedCount(), 0u);
}
