// Stands in for the title screen until it joins the build: an empty scene,
// with a log line saying so.
#include "engine/base/log.h"
#include "scenes/scene_routes_parents.h"

lk::RefPtr<lk::scene::Scene> makeMenuSceneForParents() {
    LK_LOGI("screen", "the title screen is not built in yet; showing an empty scene");
    return lk::scene::Scene::create();
}
