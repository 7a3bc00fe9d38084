/*
 * Runs the callback only for an enabled item, and hit-tests touches in the item's own space, so
 * its transform counts.
 */
#include "engine/nodes/menu_item.h"

namespace lk::nodes {

void MenuItem::activate() {
    if (enabled_ && callback_) callback_(this);
}

bool MenuItem::containsWorldPoint(Vec2 worldPoint) const {
    Vec2 local = convertToNodeSpace(worldPoint);
    Size size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

}  // namespace lk::nodes
