// The desktop host loop: an SDL2 window (resizable, GL ES 2 context with
// the application's context attributes, vsync, 60 frames per second) or,
// with --headless, SDL's offscreen video driver and the dummy audio driver
// running an input script. The game plugs in by handing over its
// application object; the host calls its hooks (launch once the surface
// exists, background on focus loss or minimise, foreground on return).
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "desktop/host_options.h"
#include "engine/director/application.h"
#include "engine/platform/services.h"

namespace lk::desktop {

// The factory hands over an application that it keeps owning (the game's
// creation entry point owns the game's); it lives until runHost returns.
using ApplicationFactory = std::function<director::Application*(const HostOptions&)>;

// Printed (after "lukira: ") when a window is asked for and no display answers.
inline constexpr const char* kNoDisplayMessage = "no display: run with --headless, or set DISPLAY";

// Runs until the window closes, the application ends or the script is done,
// one `platform::Frame` at a time, and shuts `services` down before the
// window goes. Returns the process exit code (non-zero on a bad
// script, a failed start or no display without --headless; 0 when the
// application ends itself). A headless run logs when its first frame was
// drawn and its peak memory at the end.
int runHost(const HostOptions& options, platform::Services& services,
            const ApplicationFactory& makeApplication);

}  // namespace lk::desktop
