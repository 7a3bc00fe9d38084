// The parents' area and the exit dialog go back to the title screen.
#include "scenes/scene_menu.h"
#include "scenes/scene_routes_parents.h"

lk::RefPtr<lk::scene::Scene> makeMenuSceneForParents() { return SceneMenu::scene(); }
