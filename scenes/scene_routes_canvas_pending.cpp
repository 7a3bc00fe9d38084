// Until the chooser is connected, the canvas returns to an empty scene.
#include "engine/base/log.h"
#include "scenes/scene_routes_canvas.h"

lk::RefPtr<lk::scene::Scene> makeChooserScene() {
    LK_LOGW("SceneLukiraVector", "the picture chooser is not connected yet; showing an empty scene");
    return lk::scene::Scene::create();
}
