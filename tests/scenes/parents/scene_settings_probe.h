// What the about page's tests read of it. Main thread.
#pragma once

#include "scenes/parents/scene_settings.h"
#include "tests/scenes/screen_probe.h"

class SceneSettingsProbe : public ScreenProbe<SceneSettings> {
public:
    using ScreenProbe::ScreenProbe;

    lk::nodes::Sprite* heading() const { return s->heading_; }
    lk::nodes::MenuItemImage* websiteButton() const { return s->websiteButton_; }
};
