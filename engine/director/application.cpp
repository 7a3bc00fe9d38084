/*
 * Keeps a pointer to the newest application; destroying an older one leaves the newer one
 * registered.
 */
#include "engine/director/application.h"

namespace lk::director {

namespace {
Application* current = nullptr;
}

Application* Application::instance() { return current; }

Application::Application() { current = this; }

Application::~Application() {
    if (current == this) current = nullptr;
}

}  // namespace lk::director
