// Pictures and image buttons for the screens that never come back null: a
// missing picture (already reported by the resource factory or the texture
// cache) gives an empty sprite, so a screen keeps its layout and timings.
// Main thread only.
#pragma once

#include <string>

#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/sprite.h"
#include "services/tavi_res.h"

namespace pictures {

inline lk::RefPtr<lk::nodes::Sprite> orEmpty(lk::RefPtr<lk::nodes::Sprite> sprite) {
    return sprite ? sprite : lk::nodes::Sprite::create();
}

// A frame of a loaded sheet, through the resource factory.
inline lk::RefPtr<lk::nodes::Sprite> sheet(const std::string& name) {
    return orEmpty(TaviRes::createSprite(name, false));
}

// A picture made by the engine directly from a file (in English, its
// translation where the resources hold one).
inline lk::RefPtr<lk::nodes::Sprite> file(const std::string& path) {
    return orEmpty(lk::nodes::Sprite::create(TaviRes::localizedFile(path)));
}

// An image button whose normal and pressed pictures are two sheet frames.
inline lk::RefPtr<lk::nodes::MenuItemImage> button(const std::string& normal, const std::string& pressed,
                                                   lk::nodes::MenuItem::Callback callback = nullptr) {
    lk::RefPtr<lk::nodes::Sprite> normalPicture = sheet(normal);
    lk::RefPtr<lk::nodes::Sprite> pressedPicture = sheet(pressed);
    return lk::nodes::MenuItemImage::create(normalPicture.get(), pressedPicture.get(), nullptr,
                                            std::move(callback));
}

}  // namespace pictures
