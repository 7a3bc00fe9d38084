// The application the host runs until the game supplies its own: a demo
// scene of the engine's drawing (sprites of textures made in code, a clip
// with a sprite stencil, strokes baked into a render target, particles and
// a button). Main thread only.
#pragma once

#include "engine/director/application.h"

namespace lk::desktop {

class DemoApplication : public director::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace lk::desktop
