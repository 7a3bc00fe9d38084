// Handles to what the graphics backend owns: textures and offscreen
// targets. Each kind is its own type, made from a number only explicitly,
// so a target cannot be handed where a texture is wanted (a target's
// colour texture comes from `RenderDevice::targetTexture`). A default
// handle (value 0) means "none": no texture (solid colour), no target.
#pragma once

#include <cstdint>
#include <functional>

namespace lk::render {

template <typename Kind>
class Handle {
public:
    constexpr Handle() = default;
    constexpr explicit Handle(uint32_t value) : value_(value) {}

    constexpr uint32_t value() const { return value_; }
    constexpr explicit operator bool() const { return value_ != 0; }

    friend constexpr bool operator==(Handle a, Handle b) { return a.value_ == b.value_; }
    friend constexpr bool operator!=(Handle a, Handle b) { return a.value_ != b.value_; }

private:
    uint32_t value_ = 0;
};

struct TextureKind;
struct TargetKind;
// A texture as the backend knows it.
using TextureHandle = Handle<TextureKind>;
// An offscreen target as the backend knows it.
using TargetHandle = Handle<TargetKind>;

}  // namespace lk::render

namespace std {
template <typename Kind>
struct hash<lk::render::Handle<Kind>> {
    size_t operator()(lk::render::Handle<Kind> handle) const noexcept {
        return hash<uint32_t>()(handle.value());
    }
};
}  // namespace std
