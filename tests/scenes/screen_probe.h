// The common part of a screen's probe: the screen it reads. Each screen
// names its probe `<Screen>Probe` as a friend; the probe derives from
// ScreenProbe<Screen> and adds one accessor for each thing its tests read
// of the screen's private state. A probe is a plain pointer: it owns
// nothing and is valid while the screen runs. Main thread.
#pragma once

template <typename Screen>
class ScreenProbe {
public:
    explicit ScreenProbe(Screen* screen = nullptr) : s(screen) {}
    Screen* screen() const { return s; }

protected:
    Screen* s;
};
