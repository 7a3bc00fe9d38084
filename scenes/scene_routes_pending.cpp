// Stands in for the routes whose screens are not built yet; each returns an
// empty scene with a log line. Replace a definition here with the real
// screen's scene() once that screen exists.
#include "engine/base/log.h"
#include "scenes/scene_routes.h"

lk::RefPtr<lk::scene::Scene> makeMenuScene() {
    // TODO(integration): return SceneMenu::scene();
    LK_LOGW("routes", "the title screen is not built yet; showing an empty scene");
    return lk::scene::Scene::create();
}
