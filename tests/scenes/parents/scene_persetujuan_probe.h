// What the parental gate's tests read of it: the question, how much of it
// has been answered, the words and the colour buttons; and a new question
// on demand. Main thread.
#pragma once

#include <array>

#include "scenes/parents/scene_persetujuan.h"
#include "tests/scenes/screen_probe.h"

class ScenePersetujuanProbe : public ScreenProbe<ScenePersetujuan> {
public:
    using ScreenProbe::ScreenProbe;

    bool freeze() const { return s->freeze; }
    const std::array<int, ScenePersetujuan::kQuestionLength>& question() const { return s->question_; }
    int progress() const { return s->progress_; }
    lk::nodes::Sprite* wordSprite(int i) const { return s->words_[i]; }
    lk::nodes::MenuItemImage* colourButton(int colour) const { return s->colourButtons_[colour]; }
    void newQuestion() const { s->newQuestion(); }
};
