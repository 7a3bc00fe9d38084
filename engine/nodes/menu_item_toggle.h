// MenuItemToggle: items shown one at a time as states 0, 1, ...; each
// activation moves to the next state (wrapping) before the callback runs,
// so the callback reads the new state. Main thread only.
#pragma once

#include <vector>

#include "engine/nodes/menu_item.h"

namespace lk::nodes {

class MenuItemToggle : public MenuItem {
public:
    static RefPtr<MenuItemToggle> create(const std::vector<MenuItem*>& items, Callback callback = nullptr);

    size_t getSelectedIndex() const { return index_; }
    // Shows state `index` without running the callback.
    void setSelectedIndex(size_t index);
    MenuItem* getSelectedItem() const { return items_.empty() ? nullptr : items_[index_].get(); }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    std::vector<RefPtr<MenuItem>> items_;
    size_t index_ = 0;
};

}  // namespace lk::nodes
