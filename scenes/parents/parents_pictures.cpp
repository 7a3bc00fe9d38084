/*
 * Places the link marker in a top corner of a button by working out its offset from the button's
 * centre.
 */
#include "scenes/parents/parents_pictures.h"

#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/sprite.h"
#include "scenes/scene_pictures.h"
#include "services/global_var.h"
#include "services/tavi_res.h"

namespace parents {

namespace {
constexpr const char* kMarkerPicture = "internal/AdColor.png";
constexpr float kMarkerScale = 0.65f;
}  // namespace

void attachLinkMarker(lk::nodes::MenuItemImage* button, MarkerCorner corner, float beyond, int zOrder) {
    auto marker = pictures::file(kMarkerPicture);
    marker->setScale(kMarkerScale);
    marker->setLocalZOrder(zOrder);
    lk::Size buttonSize = button->getBoundingBox().size;
    lk::Size markerSize = marker->getBoundingBox().size;
    float side = corner == MarkerCorner::TopLeft ? -1.0f : 1.0f;
    // Both sizes include scaling. With a button 200 wide, a marker 40 wide and beyond at -5, dx on
    // the right is 80 - 5 = 75, so the marker's outer edge lies 95 from the centre, 5 inside the
    // button's.
    float dx = side * ((buttonSize.width - markerSize.width) * 0.5f + beyond);
    float dy = (buttonSize.height - markerSize.height) * 0.5f + beyond;
    GlobalVar::addChildNodeToButton(marker.get(), button, false, dx, dy);
}

}  // namespace parents
