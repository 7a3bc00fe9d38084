// Routes from the start screens (splash, title, chooser) and the host
// callbacks to screens that other files build: one function per target
// screen. Until a target screen exists, its function is defined in
// scene_routes_start_pending.cpp and gives an empty scene with a log line;
// once it exists, the function calls that screen's scene() instead.
// Main thread only.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/scene.h"

namespace route {

// The colouring canvas on CustomVar::selected.
lk::RefPtr<lk::scene::Scene> makeLukiraVectorScene();
// The parents' menu.
lk::RefPtr<lk::scene::Scene> makeKhususOrtuScene();
// The more-apps page.
lk::RefPtr<lk::scene::Scene> makeMoreScene();
// The exit dialog.
lk::RefPtr<lk::scene::Scene> makeExitScene();
// The host's gallery confirmation, shown by the canvas.
void showGalleryConfirmation(const std::string& text);

}  // namespace route
