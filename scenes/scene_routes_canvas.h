// Where the colouring canvas goes when it leaves: the picture chooser. Kept
// apart so that the canvas does not depend on the chooser's class; the
// application connects the real chooser. Main thread.
#pragma once

#include "engine/base/ref.h"
#include "engine/scene/scene.h"

// A new scene holding the picture chooser.
lk::RefPtr<lk::scene::Scene> makeChooserScene();
