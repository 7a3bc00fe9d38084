// Touch: one finger on the screen, in world design units (y up).
// The dispatcher owns touches while they last; handlers get a const reference.
#pragma once

#include "engine/base/vec2.h"

namespace lk::input {

struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    int getId() const { return id; }
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previousLocation; }
    Vec2 getStartLocation() const { return startLocation; }
    Vec2 getDelta() const { return location - previousLocation; }
};

}  // namespace lk::input
