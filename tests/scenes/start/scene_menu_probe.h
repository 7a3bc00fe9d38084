// What the title screen's tests read of its state. Main thread.
#pragma once

#include "scenes/start/scene_menu.h"
#include "tests/scenes/screen_probe.h"

// Reads the title screen's state live through the inherited pointer, so values change as the
// screen runs. A default-built probe holds null, and calling an accessor on it would dereference
// that.
class SceneMenuProbe : public ScreenProbe<SceneMenu> {
public:
    using ScreenProbe::ScreenProbe;

    bool freeze() const { return s->freeze; }
    int route() const { return s->route; }
    bool titleBusy() const { return s->titleBusy; }
    bool moreAppsPressed() const { return s->moreAppsPressed; }
    int iconIndex() const { return s->iconIndex; }
    lk::nodes::Sprite* moreApps() const { return s->moreApps; }
    lk::nodes::Sprite* moreAppsPicture() const { return s->moreAppsPicture; }
};
