// SceneMenu: the title screen. A wobbling, jumping title that can be
// tapped, two characters taking turns to rise and change their look, a
// spinning crayon fan, a swinging eraser, the play button under a stream of
// stars, the parents' button and a more-apps icon whose picture changes
// every second. The back key opens the exit dialog. Main thread only.
#pragma once

#include "engine/base/ref.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace lk::input {
struct Touch;
}
namespace lk::nodes {
class Sprite;
class ProgressTimer;
class ParticleSystem;
}  // namespace lk::nodes

class SceneMenu : public lk::scene::Layer {
public:
    // Routes.
    static constexpr int kRouteChooser = 0;
    static constexpr int kRouteParents = 1;
    static constexpr int kRouteMoreApps = 4;
    static constexpr int kRouteExit = 10;

    static lk::RefPtr<lk::scene::Scene> scene();
    bool init() override;

    void playOpening();
    void playClosing();
    void afterClosing();
    void unfreeze() { freeze = false; }

    void ButtonPlayCallback(lk::scene::Node* sender);
    void ButtonKhususOrtuCallback(lk::scene::Node* sender);
    bool onTouchBegan(const lk::input::Touch& touch);
    void onTouchMoved(const lk::input::Touch& touch);
    void onTouchEnded(const lk::input::Touch& touch);
    // A touch taken back: the pressed look ends and nothing opens.
    void onTouchCancelled(const lk::input::Touch& touch);
    void onKeyPressed(int keyCode);

private:
    friend class SceneMenuProbe;  // the screen's tests read the members

    void clickTitle();
    void titleDone() { titleBusy = false; }
    void gantiIcon(float dt);
    void actKuas();
    void drawKuas();
    void chara2Show();
    void sUp();
    void sDown();
    void pressMoreApps(bool pressed);

    bool freeze = false;
    int route = 0;
    bool titleBusy = false;
    bool moreAppsPressed = false;
    int iconIndex = 0;

    lk::nodes::Sprite* background = nullptr;
    lk::nodes::Sprite* moreApps = nullptr;
    lk::nodes::Sprite* moreAppsPicture = nullptr;
    lk::nodes::ProgressTimer* chara1 = nullptr;
    lk::nodes::Sprite* chara2 = nullptr;
    lk::nodes::Sprite* kipasCrayon = nullptr;
    lk::nodes::Sprite* kuas = nullptr;
    lk::nodes::Sprite* setip = nullptr;
    lk::nodes::Sprite* title = nullptr;
    lk::nodes::ParticleSystem* stars = nullptr;
};
