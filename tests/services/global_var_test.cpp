/*
 * Checks the shared helpers for placing nodes, moving anchors, drawing random values and keeping
 * the player's language. The language is held twice, in a static field and in the store under
 * "USER_LANG", and the tests set the two apart to show which one a call follows. Both outlive a
 * single call, so the language tests put 0 back when they end.
 */
#include "services/global_var.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/scene/node.h"
#include "tests/support/game_fixture.h"

namespace {

class GlobalVarTest : public GameFixture {};

// The positions are relative to the parent, whose centre is (100, 50). A node at (310, 320) lies
// (10, 20) from the parent's own position, so it becomes (110, 70).
TEST_F(GlobalVarTest, ChildrenArePlacedFromTheParentsCentre) {
    auto parent = lk::scene::Node::create();
    parent->setContentSize({200, 100});
    parent->setPosition(300, 300);
    auto centred = lk::scene::Node::create();
    GlobalVar::addChildFromParent(centred.get(), parent.get(), true);
    EXPECT_EQ(centred->getPosition(), lk::Vec2(100, 50));
    auto inParentSpace = lk::scene::Node::create();
    inParentSpace->setPosition(310, 320);
    GlobalVar::addChildFromParent(inParentSpace.get(), parent.get(), false);
    EXPECT_EQ(inParentSpace->getPosition(), lk::Vec2(110, 70));
    auto shifted = lk::scene::Node::create();
    GlobalVar::addChildFromParent(shifted.get(), parent.get(), 5.0f, -5.0f);
    EXPECT_EQ(shifted->getPosition(), lk::Vec2(105, 45));
    auto layered = lk::scene::Node::create();
    // The argument's type picks the overload: a bool chooses between centring and converting, two
    // floats are an offset from the centre, and an int is the drawing order.
    GlobalVar::addChildFromParent(layered.get(), parent.get(), 7);
    EXPECT_EQ(layered->getLocalZOrder(), 7);
    EXPECT_EQ(layered->getParent(), parent.get());
}

// At scale 2 the node covers 200 by 100 around (400, 300), so its lower left corner is (300, 250).
// Moving the anchor there must move the position by the same amount, or the picture would jump.
TEST_F(GlobalVarTest, SetAnchorKeepsThePictureInPlace) {
    auto node = lk::scene::Node::create();
    node->setContentSize({100, 50});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setScale(2);
    node->setPosition(400, 300);
    lk::Rect before = node->getBoundingBox();
    GlobalVar::setAnchor(node.get(), {0, 0});
    EXPECT_EQ(node->getPosition(), lk::Vec2(300, 250));
    EXPECT_EQ(node->getBoundingBox(), before);
    // The factors apply to the size alone, 200 by 0.5 and 100 by 2, and the last two numbers shift
    // the corner.
    lk::Rect box = GlobalVar::cloneBoundingBoxWithScale(node.get(), 0.5f, 2.0f, 10, 20);
    EXPECT_EQ(box, lk::Rect(before.origin.x + 10, before.origin.y + 20, 100, 200));
}

// Equal bounds leave one possible value, and bounds beyond the alphabet still give no more than
// its 26 letters. With 2000 draws, missing a letter by chance is practically impossible.
TEST_F(GlobalVarTest, RandomHelpersStayInTheirRanges) {
    std::set<std::string> letters;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(GlobalVar::getRandom(3, 3), 3);
        letters.insert(GlobalVar::getRandomHuruf(-5, 40));
    }
    EXPECT_EQ(letters.size(), 26u);
    int one[] = {42};
    GlobalVar::shuffle(one, 1);
    EXPECT_EQ(one[0], 42);
    int many[] = {1, 2, 3, 4, 5, 6};
    GlobalVar::shuffle(many, 6);
    // The order after a shuffle is free, so the values are compared as a multiset, which shows
    // that none was lost or doubled.
    EXPECT_EQ(std::multiset<int>(many, many + 6), (std::multiset<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(GlobalVarTest, LanguageIsStoredUnderUserLang) {
    EXPECT_EQ(GlobalVar::getLanguage(), 0);
    GlobalVar::setLanguage(1);
    EXPECT_EQ(store->getInt("USER_LANG", 0), 1);
    // The field is set apart from the store on purpose: getLanguage() must answer with the stored
    // 1.
    GlobalVar::language = 0;
    EXPECT_EQ(GlobalVar::getLanguage(), 1);
    GlobalVar::setLanguage(0);
}

// Indonesian, under "id" or its older code "in", and a system that names no language give 0; the
// other languages here give 1. Of the two, just 1 is stored, so after a 0 the next start asks the
// system again.
TEST_F(GlobalVarTest, TheFirstStartTakesTheSystemsLanguageAndLaterStartsTheStoredOne) {
    struct Case {
        const char* system;
        int language;
        bool stored;
    } cases[] = {
        {"en_GB.UTF-8", 1, true}, {"de", 1, true},       {"id_ID.UTF-8", 0, false},
        {"id", 0, false},         {"in_ID", 0, false},   {"", 0, false},
        {"C", 0, false},          {"C.UTF-8", 0, false}, {"POSIX", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        store->remove("USER_LANG");
        // 7 is neither result, so a call that left the language untouched would be noticed.
        GlobalVar::language = 7;
        GlobalVar::restoreLanguage(c.system);
        EXPECT_EQ(GlobalVar::language, c.language);
        EXPECT_EQ(store->contains("USER_LANG"), c.stored);
    }
    // A stored choice outlives the system's language.
    GlobalVar::setLanguage(0);
    // A stored 0 also wins over an English system: what counts is that a value is stored, not that
    // it differs from the default.
    GlobalVar::restoreLanguage("en_US.UTF-8");
    EXPECT_EQ(GlobalVar::language, 0);
    GlobalVar::setLanguage(1);
    GlobalVar::language = 0;
    GlobalVar::restoreLanguage("id_ID.UTF-8");
    EXPECT_EQ(GlobalVar::language, 1);
    GlobalVar::setLanguage(0);
}

}  // namespace
