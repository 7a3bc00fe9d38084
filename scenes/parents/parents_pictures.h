// Node makers shared by the parents' area and the exit screens: image
// buttons from two sheet pictures, and the link marker that goes on every button leading out of
// the game. The caller owns what it gets through the scene graph. Main
// thread only.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/nodes/menu_item.h"

namespace lk::nodes {
class MenuItemImage;
class Sprite;
}  // namespace lk::nodes

namespace parents {

// An image button whose normal and pressed pictures are the two sheet frames.
lk::RefPtr<lk::nodes::MenuItemImage> imageButton(const std::string& normalName,
                                                 const std::string& pressedName,
                                                 lk::nodes::MenuItem::Callback callback);

enum class MarkerCorner { TopLeft, TopRight };

// Puts the link marker ("internal/AdColor.png" at scale 0.65, local z-order
// `zOrder`) on every picture of `button`, through
// GlobalVar::addChildNodeToButton. Its offset from the button's centre
// brings the marker's edges flush with the corner's two edges, moved out by
// `beyond` units (negative: inwards).
void attachLinkMarker(lk::nodes::MenuItemImage* button, MarkerCorner corner, float beyond, int zOrder);

}  // namespace parents
