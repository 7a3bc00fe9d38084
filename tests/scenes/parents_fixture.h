// The game fixture plus what the parents' area and the exit screens need:
// a recording host (opened addresses and the host methods "showMail" and
// "showRate", each with the number of effects played before it), showing a
// screen, finding the running screen and its buttons, and tapping a node
// where it stands. Tests skip when the resource folder is not built.
#pragma once

#include <string>
#include <vector>

#include "engine/base/vec2.h"
#include "engine/director/director.h"
#include "engine/nodes/menu_item.h"
#include "tests/support/game_fixture.h"

class ParentsFixture : public GameFixture {
protected:
    struct HostCall {
        std::string what;      // "url <address>", "showMail" or "showRate"
        size_t effectsBefore;  // effects started before the call
    };

    void SetUp() override;
    void TearDown() override;

    template <typename T>
    T* show() {
        lk::director::Director::instance().runWithScene(T::scene().get());
        return screen<T>();
    }
    // The running screen as T, or nullptr when another screen runs.
    template <typename T>
    T* screen() const {
        return dynamic_cast<T*>(runningLayer());
    }
    // The menu item of the running screen whose place is `place`.
    lk::nodes::MenuItem* buttonAt(lk::Vec2 place) const;
    // Taps the middle of `node`'s box in design units.
    void tapNode(const lk::scene::Node* node);
    // Effects started so far, as paths.
    std::vector<std::string> effects() const;
    size_t countOf(const std::string& path) const;

    std::vector<HostCall> hostCalls;
};
