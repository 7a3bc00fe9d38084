/*
 * Follows one touch at a time from press to release. onTouchBegan() stores the front-most usable
 * item in tracked_, moves switch its pressed look, and an end or cancel clears it, so stray events
 * do nothing. The listener's handlers capture the bare menu pointer, so onExit() must unregister
 * them.
 */
#include "engine/nodes/menu.h"

#include "engine/director/director.h"

namespace lk::nodes {

RefPtr<Menu> Menu::create(const std::vector<MenuItem*>& items) {
    RefPtr<Menu> menu = makeRef<Menu>();
    for (MenuItem* item : items)
        if (item) menu->addChild(item);
    return menu;
}

// An item can be visible itself while an ancestor is hidden, so the whole chain up to the root is
// checked.
bool Menu::isShown() const {
    for (const scene::Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    // Front-most first: the last drawn child wins.
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const input::Touch& touch) {
    // A second finger is refused while an item is held, which keeps the first press intact.
    if (tracked_ || !enabled_ || !isShown()) return false;
    tracked_ = itemAt(touch.location);
    if (!tracked_) return false;
    tracked_->selected();
    return true;
}

void Menu::onTouchMoved(const input::Touch& touch) {
    if (!tracked_) return;
    if (tracked_->containsWorldPoint(touch.location))
        tracked_->selected();
    else
        tracked_->unselected();
}

void Menu::onTouchEnded(const input::Touch& touch) {
    if (!tracked_) return;
    RefPtr<MenuItem> item(tracked_);  // the callback may remove it
    // Cleared before activate(), so a callback that re-enters the menu finds no press in progress.
    tracked_ = nullptr;
    item->unselected();
    if (item->containsWorldPoint(touch.location)) item->activate();
}

void Menu::onTouchCancelled(const input::Touch&) {
    if (tracked_) tracked_->unselected();
    tracked_ = nullptr;
}

void Menu::onEnter() {
    scene::Node::onEnter();
    // Entering again with a listener in place must not register a second one.
    if (listener_) return;
    listener_ = input::EventTouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](const input::Touch& t) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](const input::Touch& t) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](const input::Touch& t) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](const input::Touch& t) { onTouchCancelled(t); };
    director::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener_.get(), this);
}

void Menu::onExit() {
    if (listener_) director::Director::instance().getEventDispatcher().removeEventListener(listener_.get());
    listener_.reset();
    // tracked_ owns nothing, so it is dropped here rather than kept while the menu is off the
    // stage.
    tracked_ = nullptr;
    scene::Node::onExit();
}

}  // namespace lk::nodes
