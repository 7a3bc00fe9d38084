/*
 * Builds the parents' menu, slides its pieces in and answers taps on them. The three switches act
 * on the audio service or the language and keep the screen open; the close and settings buttons
 * set route_ and go through playClosing to afterClosing, which releases the sheet and shows the
 * next scene. The button callbacks return early while freeze is set, so closing can't be started
 * twice. init must build the nodes before it calls playOpening, since the entries run through the
 * stored node pointers.
 */
#include "scenes/parents/scene_khusus_ortu.h"

#include "engine/actions/delay_time.h"
#include "engine/actions/ease.h"
#include "engine/actions/fade_in.h"
#include "engine/actions/move_by.h"
#include "engine/actions/sequence.h"
#include "engine/actions/spawn.h"
#include "engine/director/director.h"
#include "engine/input/key_code.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/menu_item_toggle.h"
#include "engine/nodes/sprite.h"
#include "host/tavi_analytics.h"
#include "scenes/custom_var.h"
#include "scenes/parents/scene_persetujuan.h"
#include "scenes/scene_pictures.h"
#include "scenes/screen_protocol.h"
#include "scenes/start/scene_menu.h"
#include "services/global_var.h"
#include "services/tavi_audio.h"
#include "services/tavi_res.h"

using lk::actions::DelayTime;
using lk::actions::EaseBounceOut;
using lk::actions::EaseElasticOut;
using lk::actions::FadeIn;
using lk::actions::MoveBy;
using lk::actions::Sequence;
using lk::actions::Spawn;

namespace {
constexpr const char* kSheet = "SceneKhususOrtu";
}

lk::RefPtr<lk::scene::Scene> SceneKhususOrtu::scene() { return screen::makeScene<SceneKhususOrtu>(); }

bool SceneKhususOrtu::init() {
    if (!Layer::init()) return false;
    TaviRes::loadTexturePack(kSheet);
    TaviAnalytics::logScreen("SceneKhususOrtu");
    screen::listenToTouches(this);
    screen::listenToKeys(this);

    winSize_ = lk::director::Director::instance().getVisibleSize();
    const float w = winSize_.width;
    freeze = false;
    route_ = kRouteMenu;

    auto backdrop = pictures::file("gfx/BGNotifikasi.jpg");
    backdrop->setPosition(512, 384);
    addChild(backdrop, 0);
    auto heading = pictures::file("gfx/TeksHaloAyah.png");
    // Starts one screen width left of its resting x: playOpening moves it by w, so it ends at 704
    // whatever the width.
    heading->setPosition(704 - w, 702);
    heading->setOpacity(0);
    addChild(heading, 0);
    heading_ = heading.get();
    auto welcome = pictures::sheet("SceneKhususOrtu/TeksSambutan.png");
    welcome->setPosition(505, 663);
    welcome->setOpacity(0);
    addChild(welcome, 0);
    welcome_ = welcome.get();

    auto close = TaviRes::createButton(
        "gfx/ButtonClose1.png", [this](lk::scene::Node* sender) { ButtonCloseCallback(sender); }, 0, 1);
    close->setPosition(60, 708);
    closeButton_ = close.get();

    auto settings =
        pictures::button("SceneKhususOrtu/ButtonPengaturan1.png", "SceneKhususOrtu/ButtonPengaturan2.png",
                         [this](lk::scene::Node* sender) { ButtonPengaturanCallback(sender); });
    // Starts off to the right and later moves 500 left. With w at 1024 it goes from 1218 to 718,
    // and the music switch mirrors it from -194 to 306.
    settings->setPosition(0.5f * w + 706, 354);
    settingsButton_ = settings.get();

    auto musicOff = TaviRes::createButton("SceneKhususOrtu/ButtonMusikMati.png", 0, 0);
    auto musicOn = TaviRes::createButton("SceneKhususOrtu/ButtonMusikHidup.png", 0, 0);
    auto toggle = lk::nodes::MenuItemToggle::create(
        {musicOff.get(), musicOn.get()}, [this](lk::scene::Node* sender) { ButtonMusikCallback(sender); });
    // The off picture is item 0 and the on picture item 1, so the index follows the setting; the
    // callback reads it the same way.
    toggle->setSelectedIndex(TaviAudio::isMusicEnabled() ? 1 : 0);
    toggle->setPosition(318 - 0.5f * w, 354);
    musicToggle_ = toggle.get();

    // The two lower switches start below the screen; the opening brings them up.
    constexpr float kBelow = 300;
    auto effectsOff = TaviRes::createButton("SceneKhususOrtu/ButtonEfekMati.png", 0, 0);
    auto effectsOn = TaviRes::createButton("SceneKhususOrtu/ButtonEfekHidup.png", 0, 0);
    auto effects = lk::nodes::MenuItemToggle::create(
        {effectsOff.get(), effectsOn.get()}, [this](lk::scene::Node* sender) { ButtonEfekCallback(sender); });
    effects->setSelectedIndex(TaviAudio::isEffectEnabled() ? 1 : 0);
    // 150 - 300 puts the switch at y -150; kBelow has to match the 300 units it is moved up in
    // playOpening.
    effects->setPosition(kEffectsX, kSwitchesY - kBelow);
    effectsToggle_ = effects.get();

    auto indonesian = TaviRes::createButton("SceneKhususOrtu/ButtonBahasaID.png", 0, 0);
    auto english = TaviRes::createButton("SceneKhususOrtu/ButtonBahasaEN.png", 0, 0);
    auto language = lk::nodes::MenuItemToggle::create(
        {indonesian.get(), english.get()}, [this](lk::scene::Node* sender) { ButtonBahasaCallback(sender); });
    // Only the value 1 shows the English picture; any other value shows the Indonesian one.
    language->setSelectedIndex(GlobalVar::language == 1 ? 1 : 0);
    language->setPosition(kLanguageX, kSwitchesY - kBelow);
    languageToggle_ = language.get();

    auto menu =
        lk::nodes::Menu::create({close.get(), toggle.get(), settings.get(), effects.get(), language.get()});
    menu->setPosition(0, 0);
    addChild(menu, 1);

    playOpening();
    return true;
}

// The entries are only started here; afterOpening clears freeze in the same call, so the menu
// takes taps while its pieces are still moving.
void SceneKhususOrtu::playOpening() {
    freeze = true;
    const float w = winSize_.width;
    heading_->runAction(Spawn::create(FadeIn::create(1.0f), MoveBy::create(1.0f, {w, 0})));
    welcome_->runAction(
        Spawn::create(FadeIn::create(1.5f), EaseBounceOut::create(MoveBy::create(1.5f, {0, -100}))));
    // The entries are staggered: music and settings wait 1.5 s, until the greeting has landed,
    // effects 1.7 s and language 1.8 s, so the last piece comes to rest at 2.8 s.
    musicToggle_->runAction(Sequence::create(DelayTime::create(1.5f),
                                             EaseElasticOut::create(MoveBy::create(1.0f, {500, 0}), 0.3f)));
    settingsButton_->runAction(Sequence::create(
        DelayTime::create(1.5f), EaseElasticOut::create(MoveBy::create(1.0f, {-500, 0}), 0.3f)));
    effectsToggle_->runAction(Sequence::create(DelayTime::create(1.7f),
                                               EaseElasticOut::create(MoveBy::create(1.0f, {0, 300}), 0.3f)));
    languageToggle_->runAction(Sequence::create(
        DelayTime::create(1.8f), EaseElasticOut::create(MoveBy::create(1.0f, {0, 300}), 0.3f)));
    afterOpening();
}

void SceneKhususOrtu::afterOpening() { freeze = false; }

void SceneKhususOrtu::unfreeze() { freeze = false; }

void SceneKhususOrtu::ButtonMusikCallback(lk::scene::Node*) {
    if (freeze) return;
    TaviAudio::playEffect("sfx/touch");
    // The toggle has already switched when its callback runs, so index 1 means music was just
    // turned on.
    if (musicToggle_->getSelectedIndex() == 1) {
        TaviAudio::setMusicEnabled(true);
        // The theme is started only when no music is playing, so a tune already running is not
        // started again.
        if (!TaviAudio::isBackgroundMusicPlaying()) TaviAudio::playBackgroundMusic("sfx/theme", true);
    } else {
        TaviAudio::setMusicEnabled(false);
        if (TaviAudio::isBackgroundMusicPlaying()) TaviAudio::stopBackgroundMusic();
    }
}

// The switch is stored first and the touch played through it, so turning
// effects off is silent and turning them on is heard.
void SceneKhususOrtu::ButtonEfekCallback(lk::scene::Node*) {
    if (freeze) return;
    TaviAudio::setEffectEnabled(effectsToggle_->getSelectedIndex() == 1);
    TaviAudio::playEffect("sfx/touch");
}

// The screen keeps the pictures it was built with; the next one is drawn
// in the language chosen.
void SceneKhususOrtu::ButtonBahasaCallback(lk::scene::Node*) {
    if (freeze) return;
    TaviAudio::playEffect("sfx/touch");
    GlobalVar::setLanguage(languageToggle_->getSelectedIndex() == 1 ? 1 : 0);
}

void SceneKhususOrtu::ButtonPengaturanCallback(lk::scene::Node*) {
    if (freeze) return;
    route_ = kRouteGate;
    // The gate copies this value when it is built, and playClosing leads to that, so it has to be
    // set before the call.
    CustomVar::persetujuanPath = 2;
    playClosing();
    // Comes after playClosing, which leads to stopAllEffects and would otherwise silence it.
    TaviAudio::playEffect("sfx/touch");
}

void SceneKhususOrtu::ButtonCloseCallback(lk::scene::Node*) {
    if (freeze) return;
    route_ = kRouteMenu;
    playClosing();
    TaviAudio::playEffect("sfx/touch");
}

void SceneKhususOrtu::playClosing() {
    freeze = true;
    afterClosing();
}

// Leaves in a fixed order: the layer's actions and the sounds end first, then the sheet is
// released, and last the scene chosen by route_ is built and shown.
void SceneKhususOrtu::afterClosing() {
    stopAllActions();
    TaviAudio::stopAllEffects();
    TaviRes::unloadTexturePack(kSheet);
    if (route_ == kRouteMenu) screen::replaceWith(SceneMenu::scene(), 0.35f);
    if (route_ == kRouteGate) screen::replaceWith(ScenePersetujuan::scene(), 0.35f);
}

bool SceneKhususOrtu::onTouchBegan(const lk::input::Touch& touch) {
    // Touches are kept in the layer's own coordinates, not the screen's.
    touchAt_ = convertTouchToNodeSpace(touch);
    return true;
}
void SceneKhususOrtu::onTouchMoved(const lk::input::Touch& touch) {
    touchAt_ = convertTouchToNodeSpace(touch);
}
void SceneKhususOrtu::onTouchEnded(const lk::input::Touch& touch) {
    touchAt_ = convertTouchToNodeSpace(touch);
}

void SceneKhususOrtu::onKeyPressed(int keyCode) {
    // Takes the same path as the close button, including its freeze test, so a back press during
    // closing does nothing.
    if (keyCode == lk::input::kKeyBack) ButtonCloseCallback(this);
}
