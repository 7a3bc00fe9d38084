// How the design area is fitted to the framebuffer.
#pragma once

namespace lk::director {

enum class ResolutionPolicy {
    // The visible height is the design height; the visible width follows the
    // framebuffer's aspect ratio (wider or narrower than the design).
    FixedHeight,
    // The whole design area is scaled to fit; the rest of the framebuffer
    // stays as black bars. The visible size is the design size.
    ShowAll,
};

}  // namespace lk::director
