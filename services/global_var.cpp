#include "services/global_var.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/base/random.h"
#include "engine/base/ref.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/node.h"
#include "engine/storage/key_value_store.h"

lk::Size GlobalVar::winSize{0, 0};
lk::Vec2 GlobalVar::relativeSize{0, 0};

// The offset is half the difference in width, hence the doubling. With a centred design 1024 wide
// and 960 visible, relativeSize.x is -32 and the shift -64; a positive offset gives 0.
float GlobalVar::rightEdgeShift() { return std::min(0.0f, 2.0f * relativeSize.x); }
int GlobalVar::language = 0;

namespace {
constexpr const char* kLanguageKey = "USER_LANG";
}

// Refreshes the field from the store on each call; with nothing stored the result is 0, and
// nothing is written.
int GlobalVar::getLanguage() {
    language = lk::storage::keyValueStore().getInt(kLanguageKey, 0);
    return language;
}

void GlobalVar::restoreLanguage(const std::string& systemLanguage) {
    // Asks whether the key exists, not for its value, since a stored 0 is a choice and must not be
    // replaced by the system's language.
    if (lk::storage::keyValueStore().contains(kLanguageKey)) {
        getLanguage();
        return;
    }
    language = 0;
    if (systemLanguage.empty() || systemLanguage == "C" || systemLanguage.rfind("C.", 0) == 0 ||
        systemLanguage == "POSIX")
        return;
    // Only the first two letters count, so "id_ID.UTF-8" matches; "in" is the older code for
    // Indonesian.
    if (systemLanguage.rfind("id", 0) == 0 || systemLanguage.rfind("in", 0) == 0) return;
    setLanguage(1);
}

void GlobalVar::setLanguage(int newLanguage) {
    language = newLanguage;
    lk::storage::keyValueStore().setInt(kLanguageKey, newLanguage);
}

// With fromCentre the child's position is an offset from the parent's centre: (10, -20) in a
// 200x100 parent becomes (110, 30). Otherwise it is in the same space as the parent's own
// position: child (300, 200) and parent (250, 180) give (150, 70), which keeps the child in place
// if the parent is unscaled and anchored at its centre.
void GlobalVar::addChildFromParent(lk::scene::Node* child, lk::scene::Node* parent, bool fromCentre) {
    parent->addChild(child, child->getLocalZOrder());
    lk::Size size = parent->getContentSize();
    lk::Vec2 half(size.width * 0.5f, size.height * 0.5f);
    if (fromCentre) {
        child->setPosition(child->getPosition() + half);
    } else {
        child->setPosition(child->getPosition() - parent->getPosition() + half);
    }
}

void GlobalVar::addChildFromParent(lk::scene::Node* child, lk::scene::Node* parent, int zOrder) {
    addChildFromParent(child, parent, true);
    child->setLocalZOrder(zOrder);
}

void GlobalVar::addChildFromParent(lk::scene::Node* child, lk::scene::Node* parent, float dx, float dy) {
    addChildFromParent(child, parent, true);
    child->setPosition(child->getPosition() + lk::Vec2(dx, dy));
}

// Moves the node by as much as the new anchor would shift its picture. For a width of 100 at scale
// 2, going from anchor x 0 to 0.5 adds 100 to x. Rotation is not part of the sum.
void GlobalVar::setAnchor(lk::scene::Node* node, lk::Vec2 anchor) {
    lk::Vec2 old = node->getAnchorPoint();
    node->setAnchorPoint(anchor);
    lk::Size size = node->getContentSize();
    node->setPosition(node->getPosition() + lk::Vec2((anchor.x - old.x) * size.width * node->getScaleX(),
                                                     (anchor.y - old.y) * size.height * node->getScaleY()));
}

lk::Rect GlobalVar::cloneBoundingBoxWithScale(lk::scene::Node* node, float scale) {
    return cloneBoundingBoxWithScale(node, scale, scale, 0, 0);
}

// The scale changes the size but not the origin, so a box shrinks towards its origin corner:
// 100x50 at half scale needs dx 25 and dy 12.5 to stay centred.
lk::Rect GlobalVar::cloneBoundingBoxWithScale(lk::scene::Node* node, float scaleX, float scaleY, float dx,
                                              float dy) {
    lk::Rect box = node->getBoundingBox();
    return {box.origin.x + dx, box.origin.y + dy, box.size.width * scaleX, box.size.height * scaleY};
}

void GlobalVar::layerCleanup(lk::scene::Node* layer) {
    layer->unscheduleAllCallbacks();
    layer->stopAllActions();
    std::vector<lk::RefPtr<lk::scene::Node>> children(layer->getChildren().begin(),
                                                      layer->getChildren().end());
    for (auto& child : children) {
        child->stopAllActions();
        child->unscheduleAllCallbacks();
    }
}

// min must not be greater than max, as the standard distribution requires.
int GlobalVar::getRandom(int min, int max) {
    std::uniform_int_distribution<int> pick(min, max);
    return pick(lk::sharedRandom());
}

const char* GlobalVar::getRandomHuruf(int min, int max) {
    static const char* const kLetters[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                             "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    // Each bound is clamped on one side only: -3 and 40 become 0 and 25, but min must still be at
    // most 25, max at least 0, and min not above max.
    if (min < 0) min = 0;
    if (max > 25) max = 25;
    return kLetters[getRandom(min, max)];
}

void GlobalVar::shuffle(int* values, int count) {
    if (count < 2) return;
    for (int i = 0; i < count - 1; ++i) {
        // Picks j from i to count - 1 for a rand() that reaches 2147483647. With count 4 and i 0
        // the divisor is 536870912, so the quotient runs from 0 to 3.
        int j = i + std::rand() / (2147483647 / (count - i) + 1);
        std::swap(values[i], values[j]);
    }
}

void GlobalVar::addChildNodeToButton(lk::scene::Node* overlay, lk::scene::Node* pressedOverlay,
                                     lk::scene::Node* disabledOverlay, lk::nodes::MenuItemImage* button,
                                     bool keepPlace, float dx, float dy) {
    lk::scene::Node* images[3] = {button->getNormalImage(), button->getSelectedImage(),
                                  button->getDisabledImage()};
    lk::scene::Node* overlays[3] = {overlay, pressedOverlay, disabledOverlay};
    lk::Size size = button->getContentSize();
    for (int i = 0; i < 3; ++i) {
        if (!images[i] || !overlays[i]) continue;
        images[i]->setCascadeColorEnabled(true);
        images[i]->setCascadeOpacityEnabled(true);
        images[i]->addChild(overlays[i]);
        if (keepPlace) {
            overlays[i]->setPosition(overlays[i]->getPosition() +
                                     lk::Vec2(size.width * 0.5f - button->getPositionX(),
                                              size.height * 0.5f - button->getPositionY()));
        } else {
            overlays[i]->setPosition(size.width * 0.5f + dx, size.height * 0.5f + dy);
        }
    }
}

namespace {

// A new sprite on `sprite`'s picture carrying its look and place.
lk::RefPtr<lk::nodes::Sprite> copySprite(const lk::nodes::Sprite* sprite) {
    auto copy = lk::nodes::Sprite::createWithTexture(lk::RefPtr<lk::nodes::Texture>(sprite->getTexture()));
    if (!copy) copy = lk::nodes::Sprite::create();
    if (sprite->getTexture())
        copy->initWithTexture(lk::RefPtr<lk::nodes::Texture>(sprite->getTexture()), sprite->getTextureRect());
    copy->setScaleX(sprite->getScaleX());
    copy->setScaleY(sprite->getScaleY());
    copy->setPosition(sprite->getPosition());
    copy->setColor(sprite->getColor());
    copy->setRotation(sprite->getRotation());
    copy->setLocalZOrder(sprite->getLocalZOrder());
    copy->setName(sprite->getName());
    copy->setOpacity(sprite->getOpacity());
    copy->setVisible(sprite->isVisible());
    return copy;
}

}  // namespace

void GlobalVar::addChildNodeToButton(lk::nodes::Sprite* sprite, lk::nodes::MenuItemImage* button,
                                     bool keepPlace, float dx, float dy) {
    auto pressedCopy = copySprite(sprite);
    auto disabledCopy = copySprite(sprite);
    addChildNodeToButton(sprite, pressedCopy.get(), disabledCopy.get(), button, keepPlace, dx, dy);
}
