// The backends the desktop picks for the engine's services: SDL_mixer sound,
// the SQLite settings store, the libcurl client, the in-window card message
// box (desktop/card_message_box.h) and the helper-backed web view. Each is made on first use, so installing them costs
// nothing; where one cannot work (no audio device, no display) the service
// falls back to its double. Main thread, before any service is used.
#pragma once

namespace lk::desktop {

void installDesktopBackends();

}  // namespace lk::desktop
