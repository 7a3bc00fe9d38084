/*
 * Drives menus by calling their touch handlers directly, without a dispatcher, a scene or a GL
 * screen. A touch must begin on an enabled item for the menu to take it; moves then switch the
 * item's images, and the end decides whether the callback runs. The tests watch image visibility,
 * a counter raised by the callback, and the index a toggle reports from inside its callback.
 */
#include "engine/nodes/menu.h"

#include <gtest/gtest.h>

#include "engine/nodes/layer_color.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/menu_item_toggle.h"

using namespace lk;
using namespace lk::nodes;

namespace {
input::Touch touchAt(float x, float y) {
    input::Touch t;
    t.location = Vec2(x, y);
    return t;
}
// The callback keeps a reference to `fired`, so the counter must outlive the item. There is no
// disabled image.
RefPtr<MenuItemImage> button(int& fired) {
    auto normal = LayerColor::create(Color4B(255, 0, 0, 255), 20, 10);
    auto pressed = LayerColor::create(Color4B(0, 255, 0, 255), 20, 10);
    auto item =
        MenuItemImage::create(normal.get(), pressed.get(), nullptr, [&fired](scene::Node*) { ++fired; });
    item->setPosition(50, 50);  // box x 40..60, y 45..55
    return item;
}
}  // namespace

TEST(Menu, PressedImageFollowsTheFingerAndReleaseOnButtonFires) {
    int fired = 0;
    auto item = button(fired);
    auto menu = Menu::create({item.get()});
    ASSERT_TRUE(menu->onTouchBegan(touchAt(45, 50)));
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    menu->onTouchMoved(touchAt(100, 100));
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    // The finger comes back without a new began, so the menu must still be tracking the item it
    // left.
    menu->onTouchMoved(touchAt(55, 52));
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    menu->onTouchEnded(touchAt(55, 52));
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

TEST(Menu, ReleaseOutsideButtonOrTouchOutsideDoesNotFire) {
    int fired = 0;
    auto item = button(fired);
    auto menu = Menu::create({item.get()});
    EXPECT_FALSE(menu->onTouchBegan(touchAt(5, 5)));
    ASSERT_TRUE(menu->onTouchBegan(touchAt(45, 50)));
    menu->onTouchEnded(touchAt(100, 100));
    EXPECT_EQ(fired, 0);
    // The same point was taken while the item was enabled, so the refusal comes from the disabling
    // alone.
    item->setEnabled(false);
    EXPECT_FALSE(menu->onTouchBegan(touchAt(45, 50)));
}

TEST(MenuItemToggle, StateFlipsBeforeTheCallbackRuns) {
    int unused = 0;
    auto a = button(unused), b = button(unused);
    std::vector<size_t> seen;
    // Declared ahead of create() because the callback captures it by reference and asks it for the
    // index.
    RefPtr<MenuItemToggle> toggle;
    toggle = MenuItemToggle::create({a.get(), b.get()},
                                    [&](scene::Node*) { seen.push_back(toggle->getSelectedIndex()); });
    toggle->setPosition(50, 50);
    auto menu = Menu::create({toggle.get()});
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(menu->onTouchBegan(touchAt(50, 50)));
        menu->onTouchEnded(touchAt(50, 50));
    }
    // From index 0, three taps give 1, 0, 1. A flip after the callback would have recorded 0, 1,
    // 0.
    EXPECT_EQ(seen, (std::vector<size_t>{1, 0, 1}));
    EXPECT_EQ(toggle->getSelectedItem(), b.get());
}
