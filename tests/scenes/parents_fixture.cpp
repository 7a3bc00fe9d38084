/*
 * Records what a screen asks of the host, and finds and taps its nodes by position. SetUp installs
 * a URL handler and static methods that append to hostCalls, and TearDown removes them again. The
 * tap goes through the base fixture in world coordinates, so a test drives a screen by where
 * things stand.
 */
#include "tests/scenes/parents_fixture.h"

#include <algorithm>

#include "engine/hostcall/static_method_registry.h"
#include "engine/hostcall/url_opener.h"
#include "engine/scene/scene.h"
#include "host/host_bridge.h"

using lk::hostcall::StaticMethodRegistry;

void ParentsFixture::SetUp() {
    GameFixture::SetUp();
    if (resourceFolder().empty()) GTEST_SKIP() << "the resource folder is not built";
    lk::hostcall::setUrlHandler([this](const std::string& url) {
        // The effect count is taken during the call, so a test can tell whether a sound started
        // before it.
        hostCalls.push_back({"url " + url, sound->playedEffects().size()});
        return true;
    });
    for (const char* method : {"showMail", "showRate"}) {
        StaticMethodRegistry::instance().define(
            bridge::kWrapperClass, method, "()V", [this, method](const lk::hostcall::Arguments&) {
                hostCalls.push_back({method, sound->playedEffects().size()});
                return lk::hostcall::Value{};
            });
    }
}

void ParentsFixture::TearDown() {
    // The handlers capture this fixture, so they must go before it is destroyed.
    lk::hostcall::setUrlHandler(nullptr);
    StaticMethodRegistry::instance().clear();
    GameFixture::TearDown();
}

namespace {
// Depth first, a child before its own descendants; the first exact match wins. Positions are
// relative to each item's parent.
lk::nodes::MenuItem* findItem(const lk::scene::Node* node, lk::Vec2 place) {
    for (const auto& child : node->getChildren()) {
        auto* item = dynamic_cast<lk::nodes::MenuItem*>(child.get());
        if (item && item->getPosition().x == place.x && item->getPosition().y == place.y) return item;
        if (auto* found = findItem(child.get(), place)) return found;
    }
    return nullptr;
}
}  // namespace

lk::nodes::MenuItem* ParentsFixture::buttonAt(lk::Vec2 place) const {
    return runningLayer() ? findItem(runningLayer(), place) : nullptr;
}

void ParentsFixture::tapNode(const lk::scene::Node* node) {
    lk::Rect box = node->getBoundingBox();
    lk::Vec2 middle(box.origin.x + box.size.width * 0.5f, box.origin.y + box.size.height * 0.5f);
    // The box is in the parent's space; a node without a parent is tapped at its own coordinates.
    if (node->getParent()) middle = node->getParent()->convertToWorldSpace(middle);
    tap(middle.x, middle.y);
}

std::vector<std::string> ParentsFixture::effects() const { return sound->playedEffects(); }

size_t ParentsFixture::countOf(const std::string& path) const {
    auto all = effects();
    return static_cast<size_t>(std::count(all.begin(), all.end(), path));
}
