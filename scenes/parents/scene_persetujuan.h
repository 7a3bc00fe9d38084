// The parental gate: three colour words and five colour buttons; tapping
// the three named colours from left to right opens where the gate leads
// (the about page), a wrong tap turns the words red, fades them and, after
// a dead time of 1.75 s, asks a new question. The close button and the
// back key return to the parents' menu. Nothing of the gate is stored.
//
// One layer alone in its scene; the scene graph owns the nodes and the
// layer keeps plain pointers. Main thread only.
#pragma once

#include <array>
#include <string>

#include "engine/base/ref.h"
#include "engine/base/vec2.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace lk::nodes {
class MenuItemImage;
class Sprite;
}  // namespace lk::nodes

class ScenePersetujuan : public lk::scene::Layer {
public:
    // Colour indices, in the order of the buttons from left to right.
    enum Colour { kMerah = 0, kKuning = 1, kHijau = 2, kUngu = 3, kBiru = 4 };
    static constexpr int kColourCount = 5;
    static constexpr int kQuestionLength = 3;

    static lk::RefPtr<lk::scene::Scene> scene();
    bool init() override;

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze();

    void ButtonWarnaMerahCallback(lk::scene::Node* sender);
    void ButtonWarnaKuningCallback(lk::scene::Node* sender);
    void ButtonWarnaHijauCallback(lk::scene::Node* sender);
    void ButtonWarnaUnguCallback(lk::scene::Node* sender);
    void ButtonWarnaBiruCallback(lk::scene::Node* sender);
    void ButtonCloseCallback(lk::scene::Node* sender);

    // The touch handlers only take the position.
    bool onTouchBegan(const lk::input::Touch& touch);
    void onTouchMoved(const lk::input::Touch& touch);
    void onTouchEnded(const lk::input::Touch& touch);
    void onKeyPressed(int keyCode);

private:
    friend class ScenePersetujuanProbe;  // the screen's tests read the members

    // 0: back to the parents' menu; 2: on to the about page.
    enum Path { kPathParentsMenu = 0, kPathAbout = 2 };

    void colourTapped(int colour);
    // After a wrong tap: the words turn red and fade, a new question follows.
    void wrong();
    // Draws new words, lets them grow in and opens the buttons 1.0 s later.
    void newQuestion();
    // Three different colour indices into the question.
    void drawQuestion();
    // Word sprite i: wait 0.5 s, then grow to 0.85 over 0.5 s.
    void startWordEntry(lk::nodes::Sprite* word);

    bool freeze = false;
    int path_ = kPathParentsMenu;
    int progress_ = 0;
    lk::Vec2 touchAt_;
    std::array<std::string, kColourCount> wordNames_;
    std::array<int, kQuestionLength> question_{};
    std::array<lk::nodes::Sprite*, kQuestionLength> words_{};
    std::array<lk::nodes::MenuItemImage*, kColourCount> colourButtons_{};
    lk::nodes::Sprite* heading_ = nullptr;
    lk::nodes::Sprite* instruction_ = nullptr;
};
