// What the chooser's tests read of its state: the page, the press and the
// route, and the nodes of the shown page. Main thread.
#pragma once

#include "scenes/colouring/scene_pilih_gambar.h"
#include "tests/scenes/screen_probe.h"

class ScenePilihGambarProbe : public ScreenProbe<ScenePilihGambar> {
public:
    using ScreenProbe::ScreenProbe;

    bool freeze() const { return s->freeze; }
    int route() const { return s->route; }
    int page() const { return s->page; }
    bool pressed() const { return s->pressed; }
    // Slot k (0 to kSlots - 1) of the shown page, and page dot k (0 to kPages - 1).
    lk::nodes::Sprite* frame(int k) const { return s->frames[k]; }
    lk::nodes::Sprite* thumbnail(int k) const { return s->thumbnails[k]; }
    lk::nodes::Sprite* dot(int k) const { return s->dots[k]; }
    lk::nodes::MenuItemImage* buttonNext() const { return s->buttonNext; }
    lk::nodes::MenuItemImage* buttonPrevious() const { return s->buttonPrevious; }
};
