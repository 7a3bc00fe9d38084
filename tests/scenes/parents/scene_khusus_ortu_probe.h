// What the parents' menu's tests read of it: the heading, the welcome text
// and the switches and button. Main thread.
#pragma once

#include "scenes/parents/scene_khusus_ortu.h"
#include "tests/scenes/screen_probe.h"

class SceneKhususOrtuProbe : public ScreenProbe<SceneKhususOrtu> {
public:
    using ScreenProbe::ScreenProbe;

    lk::nodes::Sprite* heading() const { return s->heading_; }
    lk::nodes::Sprite* welcomeText() const { return s->welcome_; }
    lk::nodes::MenuItemToggle* musicToggle() const { return s->musicToggle_; }
    lk::nodes::MenuItemImage* settingsButton() const { return s->settingsButton_; }
    lk::nodes::MenuItemToggle* effectsToggle() const { return s->effectsToggle_; }
    lk::nodes::MenuItemToggle* languageToggle() const { return s->languageToggle_; }
};
