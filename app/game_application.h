// GameApplication: the game's one application object. The host asks it for
// the context attributes before making the rendering surface, calls the
// launch hook once the surface exists (design resolution, shared sizes,
// audio limit, the scrambled store's key, the first screen) and the
// background and foreground hooks as the game loses and regains the
// foreground. The creation entry point below makes it and owns it.
// Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "engine/director/application.h"

namespace lk::scene {
class Scene;
}

class GameApplication : public lk::director::Application {
public:
    using SceneFactory = std::function<lk::RefPtr<lk::scene::Scene>()>;

    // The application made by the creation entry point, or nullptr.
    static GameApplication* instance();

    // Set by the background hook when it finds music playing; read by the
    // foreground hook. Cleared only at launch.
    bool musicWasPlaying = false;

    lk::director::ContextAttributes initContextAttributes() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The first screen; the splash unless a host starts elsewhere (tests and
    // demos start on the title, the chooser or a canvas).
    void setFirstScene(SceneFactory factory) { firstScene_ = std::move(factory); }
    // The system's language as the host knows it ("id", "en_GB.UTF-8", ...;
    // empty when it cannot tell), read at launch to choose the game's
    // language the first time it starts.
    void setSystemLanguage(std::string language) { systemLanguage_ = std::move(language); }

private:
    SceneFactory firstScene_;
    std::string systemLanguage_;
};

extern "C" {
// The application-creation entry point: logs one line under "main" and
// makes the GameApplication, destroying one made by an earlier call.
// `javaEnvironment` is the host's environment, unused off Android.
GameApplication* lukira_create_application(void* javaEnvironment);
// Destroys the application made by the entry point (desktop exit, tests).
void lukira_destroy_application(void);
}
