// GlobalVar's label helpers: numbers padded into labels, timers, and label
// overlays that follow a button's state.
#include <cstdio>

#include "engine/nodes/label.h"
#include "engine/nodes/menu_item_image.h"
#include "services/global_var.h"

namespace {

// How many leading zeros `digits` places need for `value` (thresholds of
// 10, 100, ... with anything up to 9, negatives included, as one digit).
int paddingFor(int value, int digits) {
    // For 42 in 5 places the length comes to 2 and the result is 3 zeros. Stopping at 6 keeps
    // limit at 1000000 or less, so it can't overflow.
    int length = 1;
    for (int limit = 10; length < 6 && value >= limit; limit *= 10) ++length;
    return digits > length ? digits - length : 0;
}

std::string twoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, value > 9 ? "%d" : "0%d", value);
    return buffer;
}

lk::RefPtr<lk::nodes::Label> copyLabel(const lk::nodes::Label* label) {
    auto copy = lk::nodes::Label::createWithTTF(
        label->getString(), label->getFontFile(), label->getFontSize(), label->getDimensions(),
        label->getHorizontalAlignment(), label->getVerticalAlignment());
    copy->setColor(label->getColor());
    copy->setTextColor(label->getTextColor());
    copy->setPosition(label->getPosition());
    copy->setTag(label->getTag());
    return copy;
}

}  // namespace

// A digit count outside 1 to 6 leaves the label's text as it was. A longer number is shown whole:
// 1234 in 3 places stays "1234".
void GlobalVar::setLabelWithValue(lk::nodes::Label* label, int value, int digits) {
    if (digits < 1 || digits > 6) return;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    label->setString(std::string(static_cast<size_t>(paddingFor(value, digits)), '0') + buffer);
}

// Minutes do not roll over into hours: 125 gives "02:05" and 6000 gives "100:00".
void GlobalVar::setLabelTimer(lk::nodes::Label* label, int seconds) {
    label->setString(twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60));
}

void GlobalVar::addChildNodeToButton(lk::nodes::Label* label, lk::nodes::MenuItemImage* button,
                                     bool keepPlace, float dx, float dy) {
    auto pressedCopy = copyLabel(label);
    auto disabledCopy = copyLabel(label);
    addChildNodeToButton(static_cast<lk::scene::Node*>(label), pressedCopy.get(), disabledCopy.get(), button,
                         keepPlace, dx, dy);
}
