/*
 * Keeps up to three child nodes and shows one according to the item's enabled and selected flags.
 * Each state change updates the base class first and then calls showCurrentImage(), which reads
 * those flags back.
 */
#include "engine/nodes/menu_item_image.h"

namespace lk::nodes {

RefPtr<MenuItemImage> MenuItemImage::create(scene::Node* normal, scene::Node* pressed, scene::Node* disabled,
                                            Callback callback) {
    RefPtr<MenuItemImage> item = makeRef<MenuItemImage>();
    item->setAnchorPoint(Vec2(0.5f, 0.5f));
    item->initWithImages(normal, pressed, disabled, std::move(callback));
    return item;
}

void MenuItemImage::initWithImages(scene::Node* normal, scene::Node* pressed, scene::Node* disabled,
                                   Callback callback) {
    // A picture since moved to another parent is left where it is.
    for (scene::Node* old : {normal_, pressed_, disabled_})
        if (old && old->getParent() == this) removeChild(old);
    normal_ = normal;
    pressed_ = pressed;
    disabled_ = disabled;
    // The pictures lie in the item's box with their own anchors kept:
    // a picture at (0, 0) with anchor (0, 0) fills it.
    for (scene::Node* image : {normal_, pressed_, disabled_}) {
        if (!image) continue;
        // A picture already given a position keeps it. Otherwise a 100 x 40 one with a centred
        // anchor and scale 1 moves to (50, 20), which puts its corner at the item's origin.
        if (image->getPosition() == Vec2() && image->getAnchorPoint() != Vec2()) {
            Size size = image->getContentSize();
            Vec2 anchor = image->getAnchorPoint();
            image->setPosition(Vec2(anchor.x * size.width * image->getScaleX(),
                                    anchor.y * size.height * image->getScaleY()));
        }
        addChild(image);
    }
    // Without a normal picture the item keeps its earlier size.
    if (normal_) setContentSize(normal_->getContentSize());
    setCallback(std::move(callback));
    showCurrentImage();
}

void MenuItemImage::selected() {
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemImage::showCurrentImage() {
    // Disabled wins over pressed: a disabled item never shows the pressed picture, even while
    // selected.
    scene::Node* shown = normal_;
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isSelected() && pressed_)
        shown = pressed_;
    for (scene::Node* image : {normal_, pressed_, disabled_})
        if (image) image->setVisible(image == shown);
}

}  // namespace lk::nodes
