// The backends the desktop picks for the engine's services: SDL_mixer sound,
// the SQLite settings store, the libcurl client, the in-window card message
// box (desktop/card_message_box.h) and the helper-backed web view. Each is
// made on first use; where one cannot work (no audio device, no display) the
// service falls back to its double.
#pragma once

#include "engine/platform/services.h"

namespace lk::desktop {

// Sets the backend makers of `desc`; paths and the rest stay as they are.
void addDesktopBackends(platform::ServicesDesc& desc);

}  // namespace lk::desktop
