// Node helpers of the start screens: a picture never comes back as null,
// so a missing asset (already reported by the resource factory or the
// texture cache) leaves an empty node and the screen keeps its timings.
#pragma once

#include <string>

#include "engine/nodes/sprite.h"
#include "services/tavi_res.h"

namespace start {

// A sheet frame through the resource factory.
inline lk::RefPtr<lk::nodes::Sprite> frameSprite(const std::string& name) {
    auto sprite = TaviRes::createSprite(name, false);
    return sprite ? sprite : lk::nodes::Sprite::create();
}

// A file made directly by the engine.
inline lk::RefPtr<lk::nodes::Sprite> fileSprite(const std::string& path) {
    auto sprite = lk::nodes::Sprite::create(path);
    return sprite ? sprite : lk::nodes::Sprite::create();
}

}  // namespace start
