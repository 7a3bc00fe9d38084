/*
 * Builds the about page, runs its entry animations and answers its buttons. init loads the sheet,
 * places the pictures, some of them off screen or transparent, and gathers six buttons in one
 * menu; playOpening then lets taps through. The five link callbacks hand over to the host through
 * GlobalVar and leave the page as it is, while the close button and the back key share one path
 * through playClosing and afterClosing to the parents' menu. The freeze flag ties these parts
 * together: the button callbacks return at once while it is set, and closing sets it before
 * anything is torn down.
 */
#include "scenes/parents/scene_settings.h"

#include "engine/actions/delay_time.h"
#include "engine/actions/ease.h"
#include "engine/actions/fade_in.h"
#include "engine/actions/move_by.h"
#include "engine/actions/scale_to.h"
#include "engine/actions/sequence.h"
#include "engine/actions/spawn.h"
#include "engine/director/director.h"
#include "engine/input/key_code.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/sprite.h"
#include "host/tavi_analytics.h"
#include "scenes/parents/parents_pictures.h"
#include "scenes/parents/scene_khusus_ortu.h"
#include "scenes/scene_pictures.h"
#include "scenes/screen_protocol.h"
#include "services/global_var.h"
#include "services/settings.h"
#include "services/tavi_audio.h"
#include "services/tavi_res.h"

using lk::actions::DelayTime;
using lk::actions::EaseBackOut;
using lk::actions::EaseBounceOut;
using lk::actions::FadeIn;
using lk::actions::MoveBy;
using lk::actions::ScaleTo;
using lk::actions::Sequence;
using lk::actions::Spawn;

namespace {
constexpr const char* kSheet = "SceneSettings";
constexpr int kMarkerZOrder = 100;
}  // namespace

lk::RefPtr<lk::scene::Scene> SceneSettings::scene() { return screen::makeScene<SceneSettings>(); }

bool SceneSettings::init() {
    if (!Layer::init()) return false;
    TaviRes::loadTexturePack(kSheet);
    TaviAnalytics::logScreen("SceneSettings");
    screen::listenToTouches(this);
    screen::listenToKeys(this);

    winSize_ = lk::director::Director::instance().getVisibleSize();
    const float w = winSize_.width;
    freeze = false;

    auto backdrop = pictures::file("gfx/BGNotifikasi.jpg");
    backdrop->setPosition(512, 384);
    auto heading = pictures::file("gfx/TeksHaloAyah.png");
    // Starts one screen width left of its resting place, so the move by w below ends at x = 704
    // for any width: with w = 1024 it travels from -320 to 704.
    heading->setPosition(704 - w, 703);
    heading_ = heading.get();
    auto credit = pictures::sheet("SceneSettings/TeksPersembahan.png");
    credit->setPosition(837, 246);
    credit->setOpacity(0);
    auto emailText = pictures::sheet("SceneSettings/TeksEmail.png");
    emailText->setPosition(273, 249);
    emailText->setOpacity(0);
    auto title = pictures::sheet("SceneSettings/TeksSettings.png");
    title->setPosition(512, 630);
    title->setOpacity(0);

    // The title falls 100 units with a bounce, from y = 630 to rest at 530; moving its start
    // position moves its resting place too.
    title->runAction(
        Spawn::create(EaseBounceOut::create(MoveBy::create(1.0f, {0, -100})), FadeIn::create(1.0f)));
    heading->runAction(Spawn::create(FadeIn::create(1.0f), MoveBy::create(1.0f, {w, 0})));
    // Both texts wait 0.5 s and fade for 0.5 s, so they are complete at 1.0 s, together with the
    // title and the heading.
    emailText->runAction(Sequence::create(DelayTime::create(0.5f), FadeIn::create(0.5f)));
    credit->runAction(Sequence::create(DelayTime::create(0.5f), FadeIn::create(0.5f)));

    for (lk::nodes::Sprite* picture :
         {backdrop.get(), heading.get(), credit.get(), emailText.get(), title.get()})
        addChild(picture, 0);

    auto close = TaviRes::createButton(
        "gfx/ButtonClose1.png", [this](lk::scene::Node* sender) { ButtonCloseCallback(sender); }, 0, 1);
    close->setPosition(60, 708);
    auto gplus = TaviRes::createButton(
        "SceneSettings/ButtonGPlus1.png", [this](lk::scene::Node* sender) { ButtonGPlusCallback(sender); }, 0,
        0);
    gplus->setPosition(286, 371);
    auto fb = TaviRes::createButton(
        "SceneSettings/ButtonFb1.png", [this](lk::scene::Node* sender) { ButtonFbCallback(sender); }, 0, 0);
    fb->setPosition(512, 371);
    auto twitter = TaviRes::createButton(
        "SceneSettings/ButtonTwitter1.png",
        [this](lk::scene::Node* sender) { ButtonTwitterCallback(sender); }, 0, 0);
    twitter->setPosition(737, 371);
    auto email = TaviRes::createButton(
        "SceneSettings/ButtonEmail1.png", [this](lk::scene::Node* sender) { ButtonEmailCallback(sender); }, 0,
        0);
    email->setPosition(273, 171);
    auto website = TaviRes::createButton(
        "SceneSettings/ButtonTavi1.png", [this](lk::scene::Node* sender) { ButtonTaviCallback(sender); }, 0,
        0);
    website->setPosition(843, 175);
    websiteButton_ = website.get();

    // The social buttons carry the marker inside their top-left corner; the
    // website button on its top-right corner, 5 units beyond both edges.
    for (lk::nodes::MenuItemImage* social : {gplus.get(), fb.get(), twitter.get()})
        parents::attachLinkMarker(social, parents::MarkerCorner::TopLeft, 0, 0);
    parents::attachLinkMarker(website.get(), parents::MarkerCorner::TopRight, 5, kMarkerZOrder);
    // Passes a tint or fade of the button on to its children, so the marker changes with it.
    website->setCascadeColorEnabled(true);
    website->setCascadeOpacityEnabled(true);

    // The order here is the order of appearance. Button n starts after 0.25 + 0.2 n seconds and
    // grows for 0.25 s, so the delays run 0.25, 0.45, 0.65, 0.85, 1.05 and the last button is full
    // size at 1.30 s. The loop bound must match the length of this array.
    lk::nodes::MenuItemImage* links[] = {gplus.get(), fb.get(), twitter.get(), email.get(), website.get()};
    for (int n = 0; n < 5; ++n) {
        links[n]->setScale(0);
        links[n]->runAction(Sequence::create(DelayTime::create(0.25f + 0.2f * static_cast<float>(n)),
                                             EaseBackOut::create(ScaleTo::create(0.25f, 1.0f))));
    }

    auto menu = lk::nodes::Menu::create(
        {close.get(), gplus.get(), fb.get(), twitter.get(), email.get(), website.get()});
    // With the menu at the origin, the button positions above are plain layer coordinates.
    menu->setPosition(0, 0);
    addChild(menu, 1);

    playOpening();
    return true;
}

// The flag is set and cleared within this one call, so the buttons already answer while they are
// still growing in.
void SceneSettings::playOpening() {
    freeze = true;
    afterOpening();
}

void SceneSettings::afterOpening() { freeze = false; }

void SceneSettings::unfreeze() { freeze = false; }

// Like the other link callbacks, this leaves freeze alone, so the same link can be tapped again
// later.
void SceneSettings::ButtonGPlusCallback(lk::scene::Node*) {
    if (freeze) return;
    GlobalVar::jniShowGooglePlus();
    TaviAudio::playEffect("sfx/touch");
}

void SceneSettings::ButtonFbCallback(lk::scene::Node*) {
    if (freeze) return;
    TaviAudio::playEffect("sfx/touch");
    GlobalVar::jniShowFB();
}

void SceneSettings::ButtonTwitterCallback(lk::scene::Node*) {
    if (freeze) return;
    TaviAudio::playEffect("sfx/touch");
    GlobalVar::jniShowTwitter();
}

void SceneSettings::ButtonEmailCallback(lk::scene::Node*) {
    if (freeze) return;
    TaviAudio::playEffect("sfx/touch");
    GlobalVar::jniShowMail();
}

void SceneSettings::ButtonTaviCallback(lk::scene::Node*) {
    if (freeze) return;
    // The address is read at each tap, not kept from init.
    GlobalVar::jniShowUrl(Settings::instance().websiteUrl());
    TaviAudio::playEffect("sfx/touch");
}

void SceneSettings::ButtonCloseCallback(lk::scene::Node*) {
    if (freeze) return;
    // Closing comes before the sound because afterClosing stops all effects; a touch sound started
    // earlier would be cut off at once.
    playClosing();
    TaviAudio::playEffect("sfx/touch");
}

void SceneSettings::playClosing() {
    freeze = true;
    afterClosing();
}

void SceneSettings::afterClosing() {
    stopAllActions();
    TaviAudio::stopAllEffects();
    // Gives back the pack that init loaded, under the same name, before the next screen is built.
    TaviRes::unloadTexturePack(kSheet);
    screen::replaceWith(SceneKhususOrtu::scene(), 0.35f);
}

bool SceneSettings::onTouchBegan(const lk::input::Touch& touch) {
    touchAt_ = convertTouchToNodeSpace(touch);
    // Claims every touch that reaches the layer, so the moved and ended calls follow for it.
    return true;
}
void SceneSettings::onTouchMoved(const lk::input::Touch& touch) { touchAt_ = convertTouchToNodeSpace(touch); }
void SceneSettings::onTouchEnded(const lk::input::Touch& touch) { touchAt_ = convertTouchToNodeSpace(touch); }

void SceneSettings::onKeyPressed(int keyCode) {
    // Goes through the button's callback to share its freeze check: a second back press during the
    // fade does nothing. The callback ignores its sender.
    if (keyCode == lk::input::kKeyBack) ButtonCloseCallback(this);
}
