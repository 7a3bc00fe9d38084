// The parents' menu: a greeting, the music switch (the stored "MUSIC"
// setting, which takes effect at once) and the settings button that leads
// through the parental gate to the about page; below them the sound
// effects switch ("EFFECT", voices included) and the language switch
// ("USER_LANG": Indonesian or English, for the next screen shown). The
// close button and the back key return to the title screen.
//
// One layer alone in its scene; the scene graph owns the nodes and the
// layer keeps plain pointers to those it needs later. Main thread only.
#pragma once

#include "engine/base/ref.h"
#include "engine/base/size.h"
#include "engine/base/vec2.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace lk::nodes {
class MenuItemImage;
class MenuItemToggle;
class Sprite;
}  // namespace lk::nodes

class SceneKhususOrtu : public lk::scene::Layer {
public:
    static lk::RefPtr<lk::scene::Scene> scene();
    bool init() override;

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze();

    void ButtonMusikCallback(lk::scene::Node* sender);
    void ButtonPengaturanCallback(lk::scene::Node* sender);
    void ButtonCloseCallback(lk::scene::Node* sender);
    void ButtonEfekCallback(lk::scene::Node* sender);
    void ButtonBahasaCallback(lk::scene::Node* sender);

    // The touch handlers only take the position.
    bool onTouchBegan(const lk::input::Touch& touch);
    void onTouchMoved(const lk::input::Touch& touch);
    void onTouchEnded(const lk::input::Touch& touch);
    void onKeyPressed(int keyCode);

    // Where the two lower switches rest once the opening has brought them
    // up from below the screen.
    static constexpr float kSwitchesY = 150;
    static constexpr float kEffectsX = 420;
    static constexpr float kLanguageX = 604;

private:
    friend class SceneKhususOrtuProbe;  // the screen's tests read the members

    // 0: the title screen; 1: the parental gate.
    enum Route { kRouteMenu = 0, kRouteGate = 1 };

    lk::Size winSize_;
    bool freeze = false;
    int route_ = kRouteMenu;
    lk::Vec2 touchAt_;
    lk::nodes::Sprite* heading_ = nullptr;
    lk::nodes::Sprite* welcome_ = nullptr;
    lk::nodes::MenuItemImage* closeButton_ = nullptr;
    lk::nodes::MenuItemToggle* musicToggle_ = nullptr;
    lk::nodes::MenuItemImage* settingsButton_ = nullptr;
    lk::nodes::MenuItemToggle* effectsToggle_ = nullptr;
    lk::nodes::MenuItemToggle* languageToggle_ = nullptr;
};
