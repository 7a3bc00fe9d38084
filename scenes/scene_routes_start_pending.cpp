// Routes whose target screens are not part of the build yet: each gives an
// empty scene (black) and says so in the log, so the game keeps running.
#include "engine/base/log.h"
#include "scenes/scene_exit.h"
#include "scenes/scene_khusus_ortu.h"
#include "scenes/scene_lukira_vector.h"
#include "scenes/scene_routes_start.h"

namespace route {
namespace {

lk::RefPtr<lk::scene::Scene> pendingScene(const char* screen) {
    LK_LOGW("route", "%s is not built yet; showing an empty scene", screen);
    return lk::scene::Scene::create();
}

}  // namespace

lk::RefPtr<lk::scene::Scene> makeLukiraVectorScene() { return SceneLukiraVector::scene(); }
lk::RefPtr<lk::scene::Scene> makeKhususOrtuScene() { return SceneKhususOrtu::scene(); }
lk::RefPtr<lk::scene::Scene> makeMoreScene() { return pendingScene("SceneMore"); }
lk::RefPtr<lk::scene::Scene> makeExitScene() { return SceneExit::scene(); }

void showGalleryConfirmation(const std::string& text) { SceneLukiraVector::showGalleryConfirmation(text); }

}  // namespace route
