// MenuItemImage: a button of three pictures (normal, pressed, disabled),
// each any node (usually a sprite); its size is the normal picture's. The
// pressed picture shows while selected, the disabled one while disabled
// (falling back to the normal one when absent). Main thread only.
#pragma once

#include "engine/nodes/menu_item.h"

namespace lk::nodes {

class MenuItemImage : public MenuItem {
public:
    static RefPtr<MenuItemImage> create(scene::Node* normal, scene::Node* pressed,
                                        scene::Node* disabled = nullptr, Callback callback = nullptr);
    // Replaces the pictures in place.
    void initWithImages(scene::Node* normal, scene::Node* pressed, scene::Node* disabled, Callback callback);

    scene::Node* getNormalImage() const { return normal_; }
    scene::Node* getSelectedImage() const { return pressed_; }
    scene::Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void showCurrentImage();
    scene::Node* normal_ = nullptr;
    scene::Node* pressed_ = nullptr;
    scene::Node* disabled_ = nullptr;
};

}  // namespace lk::nodes
