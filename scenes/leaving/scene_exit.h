// The exit dialog, opened by the back key on the title screen: it asks
// whether to leave and invites the parent to rate the game. The close
// button and the back key return to the title screen, the exit button leads
// to the farewell; the rating button asks the host for the rating page and
// works from the moment it shows. No touch listener: the buttons work
// through their menu.
//
// One layer alone in its scene; the scene graph owns the nodes and the
// layer keeps plain pointers. Main thread only.
#pragma once

#include "engine/base/ref.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace lk::nodes {
class MenuItemImage;
class Sprite;
}  // namespace lk::nodes

class SceneExit : public lk::scene::Layer {
public:
    static lk::RefPtr<lk::scene::Scene> scene();
    bool init() override;

    void playOpening();
    void playClosing();
    void afterClosing();
    void unfreeze();

    void buttonCloseCallback(lk::scene::Node* sender);
    void buttonKeluarCallback(lk::scene::Node* sender);
    void ButtonReviewCallback(lk::scene::Node* sender);
    void onKeyPressed(int keyCode);

private:
    friend class SceneExitProbe;  // the screen's tests read the members

    // 0: the title screen; 1: the farewell.
    enum Route { kRouteMenu = 0, kRouteBye = 1 };

    bool freeze = false;
    int route_ = kRouteMenu;
    lk::nodes::Sprite* heading_ = nullptr;
    lk::nodes::MenuItemImage* closeButton_ = nullptr;
    lk::nodes::MenuItemImage* exitButton_ = nullptr;
    lk::nodes::MenuItemImage* ratingButton_ = nullptr;
};
