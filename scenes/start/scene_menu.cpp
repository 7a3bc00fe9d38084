/*
 * Builds the title screen, keeps its animations looping and leads on to four other screens. init
 * creates the nodes and starts endless action loops on them; two characters rise and sink in step,
 * and one of them is filled in by a moving brush through actKuas and drawKuas. Play and the
 * parents' button are menu items, but the more-apps picture and the title are hit-tested by hand
 * in the touch handlers. Each way out stores its target in route and then calls playClosing, which
 * freezes input and lets afterClosing tear down and switch scenes. The freeze flag also blocks
 * input for the first 0.4 s.
 */
#include "scenes/start/scene_menu.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/input/key_code.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/particle_flower.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/texture_cache.h"
#include "host/tavi_analytics.h"
#include "scenes/colouring/scene_pilih_gambar.h"
#include "scenes/leaving/scene_exit.h"
#include "scenes/parents/scene_khusus_ortu.h"
#include "scenes/scene_pictures.h"
#include "scenes/screen_protocol.h"
#include "scenes/start/scene_more.h"
#include "services/global_var.h"
#include "services/tavi_audio.h"
#include "services/tavi_res.h"

using namespace lk::actions;

namespace {

constexpr const char* kIconKey = "gantiIcon";
const lk::Color3B kPressedTint(200, 200, 200);
const lk::Color3B kWhite(255, 255, 255);

}  // namespace

lk::RefPtr<lk::scene::Scene> SceneMenu::scene() { return screen::makeScene<SceneMenu>(); }

bool SceneMenu::init() {
    if (!Layer::init()) return false;
    TaviRes::loadTexturePack("SceneMenu");
    TaviAnalytics::logScreen("SceneMenu");
    screen::listenToTouches(this);
    screen::listenToKeys(this);
    titleBusy = false;
    freeze = false;
    route = 0;
    moreAppsPressed = false;
    iconIndex = 0;

    auto backgroundSprite = pictures::file("gfx/SceneMenu/BGMenu.jpg");
    backgroundSprite->setPosition(512, 384);
    auto moreAppsSprite = pictures::sheet("SceneMenu/ButtonMoreApps.png");
    moreAppsSprite->setPosition(70, 691);
    // The tint set by pressMoreApps has to reach the icon and the marker, which are children of
    // this sprite.
    moreAppsSprite->setCascadeColorEnabled(true);
    moreAppsSprite->setCascadeOpacityEnabled(true);
    auto chara1Picture = pictures::sheet("SceneMenu/Chara1.png");
    auto chara1Timer = lk::nodes::ProgressTimer::create(chara1Picture.get());
    chara1Timer->setPosition(460, -289);
    auto chara2Sprite = pictures::sheet("SceneMenu/Chara2.png");
    chara2Sprite->setPosition(238, -335);
    chara2Sprite->setOpacity(0);
    auto kipasSprite = pictures::sheet("SceneMenu/KipasCrayon.png");
    kipasSprite->setPosition(1091, -51);
    // Two degrees every 0.1 s is 20 degrees per second, a full turn in 18 s.
    kipasSprite->runAction(RepeatForever::create(RotateBy::create(0.1f, 2)));
    auto kuasSprite = pictures::sheet("SceneMenu/Kuas.png");
    kuasSprite->setPosition(1038, 428);
    auto setipSprite = pictures::sheet("SceneMenu/Setip.png");
    setipSprite->setPosition(273, 632);
    auto titleSprite = pictures::sheet("SceneMenu/Title.png");
    titleSprite->setPosition(692, 570);

    background = backgroundSprite.get();
    moreApps = moreAppsSprite.get();
    chara1 = chara1Timer.get();
    chara2 = chara2Sprite.get();
    kipasCrayon = kipasSprite.get();
    kuas = kuasSprite.get();
    setip = setipSprite.get();
    title = titleSprite.get();
    addChild(background, 0);
    addChild(moreApps, 0);
    addChild(chara1, 0);
    addChild(chara2, 0);
    addChild(kipasCrayon, 0);
    addChild(kuas, 0);
    addChild(setip, 0);
    addChild(title, 0);

    // The bar fills from the top edge downwards.
    chara1->setType(lk::nodes::ProgressTimer::Type::Bar);
    // The midpoint pins the bar to the top edge, and the change rate lets only its height grow;
    // the width is full from the start.
    chara1->setMidpoint({0.5f, 1.0f});
    chara1->setBarChangeRate({0, 1});
    chara1->setPercentage(0);

    auto iconPicture = pictures::sheet("SceneMenu/Icon0.png");
    iconPicture->setScale(0.65f);
    iconPicture->setLocalZOrder(-1);
    // gantiIcon later swaps the picture on this same node, so its scale, z-order and parent are
    // set only once.
    moreAppsPicture = iconPicture.get();
    GlobalVar::addChildFromParent(moreAppsPicture, moreApps, true);
    auto marker = pictures::file("internal/AdColor.png");
    marker->setScale(0.65f);
    marker->setLocalZOrder(100);
    // The marker is measured after its scaling to 0.65. Taken as offsets between the two centres,
    // the values below put it flush in the top-left corner: an icon 100 wide and high with a mark
    // of 20 gives -40 and 40.
    lk::Size icon = moreApps->getBoundingBox().size;
    lk::Size mark = marker->getBoundingBox().size;
    GlobalVar::addChildFromParent(marker.get(), moreApps, (mark.width - icon.width) / 2,
                                  (icon.height - mark.height) / 2);

    auto chara1Drawing = pictures::sheet("SceneMenu/Chara1B.png");
    // A negative z-order draws the child behind its parent, so this picture shows until the
    // progress bar above it covers it.
    chara1Drawing->setLocalZOrder(-1);
    GlobalVar::addChildFromParent(chara1Drawing.get(), chara1, true);
    auto chara2Drawing = pictures::sheet("SceneMenu/Chara2B.png");
    chara2Drawing->setLocalZOrder(-1);
    GlobalVar::addChildFromParent(chara2Drawing.get(), chara2, true);

    // The title runs this swing, the jump loop below and the scaling of clickTitle side by side;
    // they change rotation, position and scale. Both jumps have a zero offset, so the title lands
    // where it started.
    title->runAction(
        RepeatForever::create(Sequence::create(RotateTo::create(1.5f, 10), RotateTo::create(1.5f, 0))));
    title->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(2.0f), JumpBy::create(0.5f, {0, 0}, 30, 1))));
    // The eased double turn takes 12 s and the two RotateTo steps 5.25 s. Ending on the absolute
    // angle 0 makes each round start from the same pose.
    setip->runAction(
        RepeatForever::create(Sequence::create(EaseBackIn::create(RotateBy::create(12.0f, 720)),
                                               RotateTo::create(2.1f, 100), RotateTo::create(3.15f, 0))));
    // One round lasts 1 + 1 + 5 + 0.75 + 1 = 8.75 s, the same as the loop of chara1 below, so
    // chara1 keeps rising one second after chara2. The way down takes 500 from y = 165 and ends at
    // the starting height of -335; the instant fade-out hides chara2 again for chara2Show in the
    // next round.
    chara2->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(1.0f), CallFunc::create([this] { sUp(); }),
        EaseBackOut::create(MoveTo::create(1.0f, {238, 165})), CallFunc::create([this] { chara2Show(); }),
        DelayTime::create(5.0f), CallFunc::create([this] { sDown(); }),
        EaseBackIn::create(MoveBy::create(0.75f, {0, -500})), FadeOut::create(0), DelayTime::create(1.0f))));
    // The 5 s wait must outlast the brush work started by actKuas, which takes 3.75 s. The descent
    // returns from 211 to the starting height of -289, and the final ProgressTo empties the bar so
    // that the next round can fill it again.
    chara1->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(2.0f), CallFunc::create([this] { sUp(); }),
        EaseBackOut::create(MoveTo::create(1.0f, {460, 211})), CallFunc::create([this] { actKuas(); }),
        DelayTime::create(5.0f), CallFunc::create([this] { sDown(); }),
        EaseBackIn::create(MoveBy::create(0.75f, {0, -500})), ProgressTo::create(0, 0))));

    auto emitter = lk::nodes::ParticleFlower::create();
    emitter->setTexture(lk::nodes::TextureCache::shared().addImage("gfx/Stars.png"));
    // At 1000 particles per second and a mean life of 0.6 s, the cap of 200 set below, not the
    // rate, limits how many stars are alive.
    emitter->setEmissionRate(1000);
    emitter->speed = 300;
    emitter->life = 0.6f;
    emitter->lifeVar = 0.6f;
    emitter->setTotalParticles(200);
    // The same point as the play button, which lies above at z-order 1, so the stars stream out
    // from behind it.
    emitter->setPosition(763, 285);
    stars = emitter.get();
    addChild(stars, 0);

    auto parents = pictures::button("SceneMenu/ButtonKhususOrtu1.png", "SceneMenu/ButtonKhususOrtu2.png",
                                    [this](lk::scene::Node* sender) { ButtonKhususOrtuCallback(sender); });
    parents->setPosition(198, 30);
    auto play = pictures::button("SceneMenu/ButtonPlay1.png", "SceneMenu/ButtonPlay2.png",
                                 [this](lk::scene::Node* sender) { ButtonPlayCallback(sender); });
    play->setPosition(763, 285);
    auto menu = lk::nodes::Menu::create({parents.get(), play.get()});
    menu->setPosition(0, 0);
    addChild(menu, 1);

    playOpening();
    return true;
}

// The title starts with the same animation that a tap gives it. Input stays frozen until the
// layer's own action calls unfreeze after 0.4 s.
void SceneMenu::playOpening() {
    clickTitle();
    TaviAudio::playMainTheme();
    freeze = true;
    schedule([this](float dt) { gantiIcon(dt); }, 1.0f, kIconKey);
    runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([this] { unfreeze(); })));
}

void SceneMenu::playClosing() {
    freeze = true;
    afterClosing();
}

// route must hold one of the four targets by now; any other value replaces nothing while freeze
// stays set.
void SceneMenu::afterClosing() {
    stopAllActions();
    // Stops gantiIcon before the pack is unloaded; otherwise it could ask for icon frames of a
    // pack that is gone while the old screen fades.
    unscheduleAllCallbacks();
    TaviAudio::stopAllEffects();
    TaviRes::unloadTexturePack("SceneMenu");
    switch (route) {
        case kRouteChooser:
            screen::replaceWith(ScenePilihGambar::scene(), 0.35f);
            break;
        case kRouteParents:
            screen::replaceWith(SceneKhususOrtu::scene(), 0.35f);
            break;
        case kRouteMoreApps:
            screen::replaceWith(SceneMore::scene(), 0.25f);
            break;
        case kRouteExit:
            screen::replaceWith(SceneExit::scene(), 0.35f);
            break;
        default:
            break;
    }
}

void SceneMenu::sUp() { TaviAudio::playEffect("sfx/up"); }
void SceneMenu::sDown() { TaviAudio::playEffect("sfx/down"); }
void SceneMenu::chara2Show() { chara2->runAction(FadeIn::create(1.0f)); }

// Moves the brush to the top of chara1, then makes eleven strokes of 0.25 s, alternately right and
// left, each 40 lower. From (444, 277) it ends at (634, -163) and returns to its resting place. In
// all this takes 0.5 + 2.75 + 0.5 = 3.75 s.
void SceneMenu::actKuas() {
    ActionList steps;
    steps.push_back(MoveTo::create(0.5f, {444, 277}));
    steps.push_back(CallFunc::create([this] { drawKuas(); }));
    for (int k = 0; k < 11; ++k)
        steps.push_back(MoveBy::create(0.25f, k % 2 == 0 ? lk::Vec2(190, -40) : lk::Vec2(-190, -40)));
    steps.push_back(MoveTo::create(0.5f, {1038, 428}));
    kuas->runAction(Sequence::create(steps));
}

void SceneMenu::drawKuas() {
    TaviAudio::playEffect("sfx/kuas");
    // Filling takes 2.7 s against 2.75 s for the strokes, so the coloured edge follows the brush
    // downwards.
    chara1->runAction(ProgressTo::create(2.7f, 100));
}

void SceneMenu::clickTitle() {
    TaviAudio::playEffect("sfx/title");
    // While this is set, onTouchBegan ignores taps on the title, so two scalings never overlap.
    // titleDone is called after 1.15 + 1.15 + 0.5 + 0.5 = 3.3 s.
    titleBusy = true;
    title->runAction(Sequence::create(EaseElasticInOut::create(ScaleTo::create(1.15f, 0.5f), 0.3f),
                                      EaseElasticInOut::create(ScaleTo::create(1.15f, 1.0f), 0.3f),
                                      DelayTime::create(0.5f), JumpBy::create(0.5f, {0, 0}, 30, 1),
                                      CallFunc::create([this] { titleDone(); })));
}

void SceneMenu::gantiIcon(float /*dt*/) {
    iconIndex = iconIndex + 1;
    // The index runs 0, 1, 2 and back to 0, one step per second; init already shows icon 0, so the
    // first call brings icon 1.
    if (iconIndex == 3) iconIndex = 0;
    TaviRes::initSprite(moreAppsPicture, "SceneMenu/Icon" + std::to_string(iconIndex) + ".png", false);
}

void SceneMenu::pressMoreApps(bool pressed) {
    moreApps->setScale(pressed ? 0.85f : 1.0f);
    moreApps->setColor(pressed ? kPressedTint : kWhite);
}

bool SceneMenu::onTouchBegan(const lk::input::Touch& touch) {
    // Refusing the touch while frozen means that no moved or ended call follows for it.
    if (freeze) return false;
    lk::Vec2 point = convertTouchToNodeSpace(touch);
    if (moreApps->getBoundingBox().containsPoint(point)) {
        moreAppsPressed = true;
        pressMoreApps(true);
    }
    if (!titleBusy && title->getBoundingBox().containsPoint(point)) clickTitle();
    return true;
}

void SceneMenu::onTouchMoved(const lk::input::Touch& touch) {
    if (!moreAppsPressed) return;
    // Sliding off the picture releases it visibly and sliding back presses it again;
    // moreAppsPressed stays set until the touch ends or is cancelled.
    pressMoreApps(moreApps->getBoundingBox().containsPoint(convertTouchToNodeSpace(touch)));
}

void SceneMenu::onTouchEnded(const lk::input::Touch& touch) {
    if (!moreAppsPressed) return;
    // Frozen, the screen is already closing (a back key in the same frame).
    if (!freeze && moreApps->getBoundingBox().containsPoint(convertTouchToNodeSpace(touch))) {
        route = kRouteMoreApps;
        playClosing();
        TaviAudio::playEffect("sfx/touch");
    }
    // Still valid after playClosing, because the running scene is replaced only at the next frame.
    pressMoreApps(false);
    moreAppsPressed = false;
}

// listenToTouches finds this method by its signature. Without it a cancelled touch would go to
// onTouchEnded and could open the more-apps page.
void SceneMenu::onTouchCancelled(const lk::input::Touch&) {
    if (!moreAppsPressed) return;
    pressMoreApps(false);
    moreAppsPressed = false;
}

void SceneMenu::ButtonPlayCallback(lk::scene::Node* /*sender*/) {
    if (freeze) return;
    route = kRouteChooser;
    // The route must be set before this call, and the sound must follow it, since afterClosing
    // reads the one and would silence the other.
    playClosing();
    TaviAudio::playEffect("sfx/touch");
}

void SceneMenu::ButtonKhususOrtuCallback(lk::scene::Node* /*sender*/) {
    if (freeze) return;
    route = kRouteParents;
    playClosing();
    TaviAudio::playEffect("sfx/touch");
}

void SceneMenu::onKeyPressed(int keyCode) {
    // The freeze check keeps a back key from replacing a route that is already being followed.
    if (keyCode != lk::input::kKeyBack || freeze) return;
    freeze = true;
    route = kRouteExit;
    playClosing();
    TaviAudio::playEffect("sfx/touch");
}
