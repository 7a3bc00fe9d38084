// The farewell: a waving figure on white, the music stopped at once, a
// goodbye sound 0.3 s after the scene starts running and the end of the
// application at 2.0 s (GlobalVar::jniExitApp). It takes no input and
// nothing replaces it.
//
// One layer alone in its scene; the scene graph owns the nodes. Main
// thread only.
#pragma once

#include "engine/base/ref.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace lk::skeleton {
class SkeletonAnimation;
}

class SceneBye : public lk::scene::Layer {
public:
    static lk::RefPtr<lk::scene::Scene> scene();
    bool init() override;

    void playOpening();
    // Plays the goodbye sound.
    void playClosing();
    // Ends the application.
    void afterOpening();

private:
    friend class SceneByeProbe;  // the screen's tests read the members

    bool freeze = false;
    lk::skeleton::SkeletonAnimation* figure_ = nullptr;
};
