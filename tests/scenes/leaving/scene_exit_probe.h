// What the exit dialog's tests read of it: the freeze flag, the heading and
// the three buttons. Main thread.
#pragma once

#include "scenes/leaving/scene_exit.h"
#include "tests/scenes/screen_probe.h"

class SceneExitProbe : public ScreenProbe<SceneExit> {
public:
    using ScreenProbe::ScreenProbe;

    bool freeze() const { return s->freeze; }
    lk::nodes::Sprite* heading() const { return s->heading_; }
    lk::nodes::MenuItemImage* closeButton() const { return s->closeButton_; }
    lk::nodes::MenuItemImage* exitButton() const { return s->exitButton_; }
    lk::nodes::MenuItemImage* ratingButton() const { return s->ratingButton_; }
};
