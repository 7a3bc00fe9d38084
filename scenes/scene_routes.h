// The factories of screens that other screens lead to, where the screen
// that leads there does not build its target itself. Main thread only.
#pragma once

#include "engine/base/ref.h"
#include "engine/scene/scene.h"

// The title screen (SceneMenu::scene()): where the more-apps page closes to.
lk::RefPtr<lk::scene::Scene> makeMenuScene();
