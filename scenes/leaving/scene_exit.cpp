/*
 * Builds a dialog whose buttons either leave it or call the host, and turns a choice into a scene
 * change. A tap on close or exit records the destination in route_, sets freeze and calls
 * playClosing, which goes straight on to afterClosing; there the sheet is unloaded and the next
 * scene put in place. freeze is set while the dialog opens, is cleared by a timer, and keeps a
 * second tap from closing the screen twice.
 */
#include "scenes/leaving/scene_exit.h"

#include "engine/actions/call_func.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/ease.h"
#include "engine/actions/fade_in.h"
#include "engine/actions/move_by.h"
#include "engine/actions/scale_to.h"
#include "engine/actions/sequence.h"
#include "engine/actions/spawn.h"
#include "engine/input/key_code.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/sprite.h"
#include "host/tavi_analytics.h"
#include "scenes/leaving/scene_bye.h"
#include "scenes/parents/parents_pictures.h"
#include "scenes/scene_pictures.h"
#include "scenes/screen_protocol.h"
#include "scenes/start/scene_menu.h"
#include "services/global_var.h"
#include "services/tavi_audio.h"
#include "services/tavi_res.h"

using lk::actions::CallFunc;
using lk::actions::DelayTime;
using lk::actions::EaseBackOut;
using lk::actions::FadeIn;
using lk::actions::MoveBy;
using lk::actions::ScaleTo;
using lk::actions::Sequence;
using lk::actions::Spawn;

namespace {
constexpr const char* kSheet = "DialogKeluar";
constexpr int kMarkerZOrder = 100;
}  // namespace

lk::RefPtr<lk::scene::Scene> SceneExit::scene() { return screen::makeScene<SceneExit>(); }

bool SceneExit::init() {
    if (!Layer::init()) return false;
    // The pack comes first because the heading, the rating text and two of the buttons take their
    // pictures from it.
    TaviRes::loadTexturePack(kSheet);
    TaviAnalytics::logScreen("SceneExit");
    screen::listenToKeys(this);

    freeze = false;
    route_ = kRouteMenu;

    auto backdrop = pictures::file("gfx/BGNotifikasi.jpg");
    backdrop->setPosition(512, 384);
    addChild(backdrop);
    auto panel = pictures::file("gfx/PanelNotifikasi.png");
    panel->setPosition(512, 384);
    addChild(panel);
    auto heading = pictures::sheet("DialogKeluar/TitleKeluar.png");
    heading->setPosition(512, 680);
    heading->setOpacity(0);
    // The heading starts 100 units high and drops from y 680 to its resting 580 while it fades in.
    heading->runAction(
        Spawn::create(EaseBackOut::create(MoveBy::create(1.0f, {0, -100})), FadeIn::create(1.0f)));
    addChild(heading);
    heading_ = heading.get();
    auto ratingText = pictures::sheet("DialogKeluar/Teksreview.png");
    ratingText->setPosition(512, 354);
    ratingText->setOpacity(0);
    ratingText->runAction(FadeIn::create(1.0f));
    addChild(ratingText);

    auto close = TaviRes::createButton(
        "gfx/ButtonClose1.png", [this](lk::scene::Node* sender) { buttonCloseCallback(sender); }, 0, 1);
    auto exit = pictures::button("DialogKeluar/ButtonKeluar1.png", "DialogKeluar/ButtonKeluar2.png",
                                 [this](lk::scene::Node* sender) { buttonKeluarCallback(sender); });
    auto rating = TaviRes::createButton(
        "DialogKeluar/ButtonReview1.png", [this](lk::scene::Node* sender) { ButtonReviewCallback(sender); },
        0, 0);
    // The marker sits inside the rating button's top-right corner, 5 units in.
    parents::attachLinkMarker(rating.get(), parents::MarkerCorner::TopRight, -5, kMarkerZOrder);
    // Lets a tint or fade applied to the button carry over to the link marker attached to it.
    rating->setCascadeColorEnabled(true);
    rating->setCascadeOpacityEnabled(true);

    const lk::Vec2 panelPlace = panel->getPosition();
    const lk::Size panelSize = panel->getContentSize();
    // Puts the close button 50 units in from the panel's top and right edges: the panel is placed
    // by its centre, so half its size leads to the edge.
    close->setPosition(panelPlace.x + panelSize.width / 2 - 50, panelPlace.y + panelSize.height / 2 - 50);
    // Starts off to the upper left and slides to (110, 710): -190 + 300 and 1010 - 300.
    exit->setPosition(-190, 1010);
    exit->runAction(EaseBackOut::create(MoveBy::create(1.0f, {300, -300})));
    rating->setPosition(512, 220);
    rating->setScale(0);
    rating->runAction(EaseBackOut::create(ScaleTo::create(0.25f, 1.0f)));
    closeButton_ = close.get();
    exitButton_ = exit.get();
    ratingButton_ = rating.get();

    auto menu = lk::nodes::Menu::create({close.get(), exit.get(), rating.get()});
    menu->setPosition(0, 0);
    addChild(menu, 1);

    playOpening();
    return true;
}

void SceneExit::playOpening() {
    freeze = true;
    // Close, exit and the back key are ignored for the first 0.4 s; the 1.0 s entries are still
    // moving when they start to work.
    runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([this] { unfreeze(); })));
}

void SceneExit::unfreeze() { freeze = false; }

void SceneExit::buttonCloseCallback(lk::scene::Node*) {
    if (freeze) return;
    route_ = kRouteMenu;
    freeze = true;
    playClosing();
    // Played after playClosing, because afterClosing stops all effects and would cut the touch
    // sound off.
    TaviAudio::playEffect("sfx/touch");
}

void SceneExit::buttonKeluarCallback(lk::scene::Node*) {
    if (freeze) return;
    freeze = true;
    route_ = kRouteBye;
    playClosing();
    TaviAudio::playEffect("sfx/touch");
}

// No freeze test and no sound: the rating page can be opened at any time.
void SceneExit::ButtonReviewCallback(lk::scene::Node*) { GlobalVar::jniShowRate(); }

void SceneExit::onKeyPressed(int keyCode) {
    if (keyCode != lk::input::kKeyBack || freeze) return;
    buttonCloseCallback(this);
}

void SceneExit::playClosing() {
    freeze = true;
    afterClosing();
}

// The caller must have set route_ before this runs, as it alone picks the next scene. The unload
// here matches the load in init.
void SceneExit::afterClosing() {
    stopAllActions();
    TaviAudio::stopAllEffects();
    TaviRes::unloadTexturePack(kSheet);
    if (route_ == kRouteMenu) screen::replaceWith(SceneMenu::scene(), 0.35f);
    if (route_ == kRouteBye) screen::replaceWith(SceneBye::scene(), 0.35f);
}
