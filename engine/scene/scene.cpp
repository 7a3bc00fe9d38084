/*
 * Creates a scene that is already sized, because createInitialized() runs init() before returning
 * it.
 */
#include "engine/scene/scene.h"

#include "engine/director/director.h"

namespace lk::scene {

RefPtr<Scene> Scene::create() { return createInitialized<Scene>(); }

bool Scene::init() {
    setAnchorPoint({0, 0});
    setContentSize(director::Director::instance().getVisibleSize());
    return true;
}

}  // namespace lk::scene
