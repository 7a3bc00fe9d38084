// The link marker that goes on every button of the parents' area and the
// exit screens leading out of the game. Main thread only.
#pragma once

namespace lk::nodes {
class MenuItemImage;
}  // namespace lk::nodes

namespace parents {

enum class MarkerCorner { TopLeft, TopRight };

// Puts the link marker ("internal/AdColor.png" at scale 0.65, local z-order
// `zOrder`) on every picture of `button`, through
// GlobalVar::addChildNodeToButton. Its offset from the button's centre
// brings the marker's edges flush with the corner's two edges, moved out by
// `beyond` units (negative: inwards).
void attachLinkMarker(lk::nodes::MenuItemImage* button, MarkerCorner corner, float beyond, int zOrder);

}  // namespace parents
