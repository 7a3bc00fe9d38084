// What the farewell's tests read of it: the waving figure. Main thread.
#pragma once

#include "scenes/leaving/scene_bye.h"
#include "tests/scenes/screen_probe.h"

class SceneByeProbe : public ScreenProbe<SceneBye> {
public:
    using ScreenProbe::ScreenProbe;

    lk::skeleton::SkeletonAnimation* figure() const { return s->figure_; }
};
