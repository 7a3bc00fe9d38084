// PlayEffect: an instant action that starts a sound effect at the moment a
// sequence reaches it, through the free function playEffect (TaviAudio's
// effect with volume 1.0). The sound it starts is not tied to the action:
// stopping or dropping the action leaves the sound playing. Its copy and its
// reverse start the same sound. Main thread only.
#pragma once

#include <string>

#include "engine/actions/action_instant.h"

// TaviAudio::playEffect(name, 1.0, loop, rawPath) and its sound id.
unsigned int playEffect(std::string name, bool loop, bool rawPath);

class PlayEffect : public lk::actions::ActionInstant {
public:
    static lk::RefPtr<PlayEffect> create(std::string name, bool loop, bool rawPath);
    // Stores the three values; always true.
    bool initData(std::string name, bool loop, bool rawPath);

    lk::RefPtr<lk::actions::Action> clone() const override;
    lk::RefPtr<lk::actions::Action> reverse() const override;

    const std::string& soundName() const { return soundName_; }
    bool loops() const { return loop_; }
    bool usesRawPath() const { return rawPath_; }

protected:
    // Fires once, when the action runs.
    void execute() override;

private:
    std::string soundName_;
    bool loop_ = false;
    bool rawPath_ = false;
};
