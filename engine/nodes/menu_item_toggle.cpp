/*
 * Keeps an item for each state in items_ and attaches the chosen one as a child, so changing state
 * swaps children inside the toggle.
 */
#include "engine/nodes/menu_item_toggle.h"

namespace lk::nodes {

RefPtr<MenuItemToggle> MenuItemToggle::create(const std::vector<MenuItem*>& items, Callback callback) {
    RefPtr<MenuItemToggle> toggle = makeRef<MenuItemToggle>();
    toggle->setAnchorPoint(Vec2(0.5f, 0.5f));
    for (MenuItem* item : items)
        if (item) toggle->items_.emplace_back(item);
    toggle->setCallback(std::move(callback));
    toggle->setSelectedIndex(0);
    return toggle;
}

void MenuItemToggle::setSelectedIndex(size_t index) {
    if (items_.empty()) return;
    // The old item is detached before index_ moves, since getSelectedItem() reads index_. The
    // parent check covers the first call from create(), when no item is attached yet.
    if (MenuItem* current = getSelectedItem(); current && current->getParent() == this)
        removeChild(current, false);
    // With three items, index 3 wraps to 0.
    index_ = index % items_.size();
    MenuItem* item = items_[index_].get();
    Size size = item->getContentSize();
    setContentSize(size);
    item->setAnchorPoint(Vec2(0.5f, 0.5f));
    item->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    addChild(item);
}

void MenuItemToggle::activate() {
    if (!isEnabled()) return;
    setSelectedIndex(index_ + 1);  // the state flips first: the callback reads the new one
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    // Resets every item, because activate() may have changed the selected one after selected()
    // highlighted it.
    for (auto& item : items_) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (auto& item : items_) item->setEnabled(enabled);
}

}  // namespace lk::nodes
