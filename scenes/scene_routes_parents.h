// Where the parents' area and the exit dialog go back to: the title
// screen. Declared here so those screens build before the title screen is
// linked in; the definition makes the title screen's scene. Main thread.
#pragma once

#include "engine/base/ref.h"
#include "engine/scene/scene.h"

// A new scene with the title screen, as SceneMenu::scene() builds it.
lk::RefPtr<lk::scene::Scene> makeMenuSceneForParents();
