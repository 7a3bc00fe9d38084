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

#include "desktop/host_options.h"
#include "engine/director/application.h"

namespace lk::desktop {

using ApplicationFactory = std::function<std::unique_ptr<director::Application>(const HostOptions&)>;

// Runs until the window closes, the application ends or the script is done.
// Returns the process exit code (non-zero on a bad script or a failed start).
int runHost(const HostOptions& options, const ApplicationFactory& makeApplication);

}  // namespace lk::desktop
