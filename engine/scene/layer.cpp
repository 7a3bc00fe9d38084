/*
 * Makes a node that takes the director's visible size once, when it is initialised.
 */
#include "engine/scene/layer.h"

#include "engine/director/director.h"

namespace lk::scene {

RefPtr<Layer> Layer::create() { return createInitialized<Layer>(); }

bool Layer::init() {
    setAnchorPoint({0, 0});
    setContentSize(director::Director::instance().getVisibleSize());
    return true;
}

}  // namespace lk::scene
