// ScenePilihGambar: the picture chooser. Thirty pictures, six to a page on
// five pages, each in its frame with the child's stored work clipped inside
// it; arrows and dots for the pages, a back button to the title, and a
// touch that ends on a picture closes the curtain and opens the canvas on
// it. The page is kept in CustomVar::lastPage. Main thread only.
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace lk::input {
struct Touch;
}
namespace lk::nodes {
class Sprite;
class ClippingNode;
class MenuItemImage;
}  // namespace lk::nodes

class ScenePilihGambar : public lk::scene::Layer {
public:
    static constexpr int kSlots = 6;
    static constexpr int kPages = 5;
    static constexpr int kRouteMenu = 0;
    static constexpr int kRouteCanvas = 1;

    static lk::RefPtr<lk::scene::Scene> scene();
    // Replaces the running scene with a new chooser, without a transition,
    // once its pictures are in: they are decoded on worker threads and
    // uploaded in bands of rows, at most kUploadPixelsPerFrame pixels a
    // frame, on the frames of `from` (the screen being left, frozen behind
    // its closed curtain), so that no one frame builds the whole chooser.
    static void openWhenLoaded(lk::scene::Node* from);
    // About 2.5 ms of uploading under a software GL driver.
    static constexpr size_t kUploadPixelsPerFrame = 600000;
    bool init() override;

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze() { freeze = false; }

    void ButtonNextCallback(lk::scene::Node* sender);
    void ButtonPreviousCallback(lk::scene::Node* sender);
    void ButtonBackCallback(lk::scene::Node* sender);
    bool onTouchBegan(const lk::input::Touch& touch);
    void onTouchMoved(const lk::input::Touch& touch);
    void onTouchEnded(const lk::input::Touch& touch);
    // A touch taken back: the pressed look ends and nothing opens.
    void onTouchCancelled(const lk::input::Touch& touch);
    void onKeyPressed(int keyCode);

    // The stored figure of picture `id` in the writable directory.
    static std::string workFilePath(int id);

private:
    friend class ScenePilihGambarProbe;  // the screen's tests read the members

    bool freeze = false;
    int route = 0;
    int page = 1;
    bool pressed = false;

    lk::nodes::Sprite* background = nullptr;
    lk::nodes::Sprite* dots[kPages] = {};
    lk::nodes::Sprite* frames[kSlots] = {};
    lk::nodes::ClippingNode* clips[kSlots] = {};
    lk::nodes::Sprite* thumbnails[kSlots] = {};
    lk::nodes::MenuItemImage* buttonNext = nullptr;
    lk::nodes::MenuItemImage* buttonPrevious = nullptr;
    lk::nodes::MenuItemImage* buttonBack = nullptr;

    static constexpr const char* kLoadingKey = "openChooser";
    // Starts decoding, off the main thread, every picture the set-up and the
    // first page read (the curtain's when it is closed).
    static void prefetchPictures();
    // Starts decoding the work files of page `shownPage` off the main thread.
    static void prefetchWorks(int shownPage);
    // Shows the current page's pictures and works growing in; a missing
    // work file hides the old thumbnail when `hideMissing`.
    void showSlots(bool hideMissing);
    // A page turn: the old page's pictures shrink away, then the new page's grow in.
    void cleanPage();
    void gantiPage();
    void setDot(int index, bool active);
    bool isHit(int slot, lk::Vec2 point) const;
    void pressLook(int slot);
    void plainLook(int slot);
};
