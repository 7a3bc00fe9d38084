// The about page of the parents' area: who made the game, and five buttons
// that leave it for the maker's pages (Google+, Facebook, Twitter), a mail
// to the maker and the maker's website, each through a host operation. The
// page stays open after a link; the close button and the back key return
// to the parents' menu.
//
// One layer alone in its scene; the scene graph owns the nodes and the
// layer keeps plain pointers. Main thread only.
#pragma once

#include "engine/base/ref.h"
#include "engine/base/size.h"
#include "engine/base/vec2.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace lk::nodes {
class MenuItemImage;
class Sprite;
}  // namespace lk::nodes

class SceneSettings : public lk::scene::Layer {
public:
    static lk::RefPtr<lk::scene::Scene> scene();
    bool init() override;

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze();

    void ButtonGPlusCallback(lk::scene::Node* sender);
    void ButtonFbCallback(lk::scene::Node* sender);
    void ButtonTwitterCallback(lk::scene::Node* sender);
    void ButtonEmailCallback(lk::scene::Node* sender);
    void ButtonTaviCallback(lk::scene::Node* sender);
    void ButtonCloseCallback(lk::scene::Node* sender);

    // The touch handlers only take the position.
    bool onTouchBegan(const lk::input::Touch& touch);
    void onTouchMoved(const lk::input::Touch& touch);
    void onTouchEnded(const lk::input::Touch& touch);
    void onKeyPressed(int keyCode);

private:
    friend class SceneSettingsProbe;  // the screen's tests read the members

    lk::Size winSize_;
    bool freeze = false;
    lk::Vec2 touchAt_;
    lk::nodes::Sprite* heading_ = nullptr;
    lk::nodes::MenuItemImage* websiteButton_ = nullptr;
};
