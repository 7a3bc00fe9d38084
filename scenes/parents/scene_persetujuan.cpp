/*
 * Asks for three colour words to be tapped in order before letting the player on. drawQuestion
 * fills question_ with colour indices and shows their words; the colour buttons lead to
 * colourTapped, which moves progress_ along question_ or calls wrong. A wrong tap freezes the
 * screen, fades the words and has newQuestion start again from the first word. The third right tap
 * goes through playClosing to afterClosing, which picks the next scene from path_. The same
 * indices serve kColours, wordNames_, question_ and the handlers, so their order has to agree.
 */
#include "scenes/parents/scene_persetujuan.h"

#include "engine/actions/call_func.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/ease.h"
#include "engine/actions/fade_in.h"
#include "engine/actions/fade_out.h"
#include "engine/actions/move_by.h"
#include "engine/actions/scale_to.h"
#include "engine/actions/sequence.h"
#include "engine/actions/spawn.h"
#include "engine/actions/tint_to.h"
#include "engine/input/key_code.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/sprite.h"
#include "host/tavi_analytics.h"
#include "scenes/custom_var.h"
#include "scenes/parents/scene_khusus_ortu.h"
#include "scenes/parents/scene_settings.h"
#include "scenes/scene_pictures.h"
#include "scenes/screen_protocol.h"
#include "services/global_var.h"
#include "services/tavi_audio.h"
#include "services/tavi_res.h"

using lk::actions::CallFunc;
using lk::actions::DelayTime;
using lk::actions::EaseBackOut;
using lk::actions::EaseBounceOut;
using lk::actions::FadeIn;
using lk::actions::FadeOut;
using lk::actions::MoveBy;
using lk::actions::ScaleTo;
using lk::actions::Sequence;
using lk::actions::Spawn;
using lk::actions::TintTo;

namespace {

constexpr const char* kSheet = "ScenePersetujuan";

// One colour of the gate: the picture of its written word, the two pictures of its button and the
// button's place. Rows are looked up by colour index, so they can't be reordered alone.
struct ColourRow {
    const char* word;
    const char* normal;
    const char* pressed;
    lk::Vec2 place;
};

// In colour order: red, yellow, green, purple, blue.
const ColourRow kColours[ScenePersetujuan::kColourCount] = {
    {"ScenePersetujuan/TeksWarnaMerah.png",
     "ScenePersetujuan/ButtonWarnaMerah1.png",
     "ScenePersetujuan/ButtonWarnaMerah2.png",
     {223, 260}},
    {"ScenePersetujuan/TeksWarnaKuning.png",
     "ScenePersetujuan/ButtonWarnaKuning1.png",
     "ScenePersetujuan/ButtonWarnaKuning2.png",
     {368, 260}},
    {"ScenePersetujuan/TeksWarnaHijau.png",
     "ScenePersetujuan/ButtonWarnaHijau1.png",
     "ScenePersetujuan/ButtonWarnaHijau2.png",
     {512, 260}},
    {"ScenePersetujuan/TeksWarnaUngu.png",
     "ScenePersetujuan/ButtonWarnaUngu1.png",
     "ScenePersetujuan/ButtonWarnaUngu2.png",
     {657, 260}},
    {"ScenePersetujuan/TeksWarnaBiru.png",
     "ScenePersetujuan/ButtonWarnaBiru1.png",
     "ScenePersetujuan/ButtonWarnaBiru2.png",
     {801, 260}},
};

const lk::Vec2 kWordPlaces[ScenePersetujuan::kQuestionLength] = {{297, 399}, {512, 399}, {727, 399}};
// The words shown before the first question is drawn: red, yellow, blue.
const int kFirstWords[ScenePersetujuan::kQuestionLength] = {
    ScenePersetujuan::kMerah, ScenePersetujuan::kKuning, ScenePersetujuan::kBiru};

}  // namespace

lk::RefPtr<lk::scene::Scene> ScenePersetujuan::scene() { return screen::makeScene<ScenePersetujuan>(); }

bool ScenePersetujuan::init() {
    if (!Layer::init()) return false;
    TaviRes::loadTexturePack(kSheet);
    TaviAnalytics::logScreen("ScenePersetujuan");
    screen::listenToTouches(this);
    screen::listenToKeys(this);

    freeze = false;
    progress_ = 0;
    // Read once while building; the close button later overrides this copy, and the shared value
    // stays as it was.
    path_ = CustomVar::persetujuanPath;

    auto backdrop = pictures::file("gfx/BGNotifikasi.jpg");
    backdrop->setPosition(512, 384);
    addChild(backdrop, 0);
    auto panel = pictures::file("gfx/PanelNotifikasi.png");
    panel->setPosition(512, 384);
    addChild(panel, 0);
    auto heading = pictures::sheet("ScenePersetujuan/TeksHanyaUntukAyah.png");
    heading->setPosition(512, 807);
    addChild(heading, 0);
    heading_ = heading.get();
    auto instruction = pictures::sheet("ScenePersetujuan/TeksPersetujuan.png");
    instruction->setPosition(512, 616);
    addChild(instruction, 0);
    instruction_ = instruction.get();
    // The word sprites must exist before drawQuestion, which swaps the pictures of these same
    // nodes.
    for (int i = 0; i < kQuestionLength; ++i) {
        auto word = pictures::sheet(kColours[kFirstWords[i]].word);
        word->setPosition(kWordPlaces[i]);
        addChild(word, 0);
        words_[i] = word.get();
    }

    heading_->setScale(0);
    heading_->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 1.0f)));
    instruction_->setOpacity(0);
    instruction_->runAction(
        Spawn::create(EaseBounceOut::create(MoveBy::create(1.0f, {0, -100})), FadeIn::create(1.0f)));

    for (int c = 0; c < kColourCount; ++c) wordNames_[c] = kColours[c].word;
    drawQuestion();
    for (lk::nodes::Sprite* word : words_) {
        word->setScale(0);
        startWordEntry(word);
    }

    auto close = TaviRes::createButton(
        "gfx/ButtonClose1.png", [this](lk::scene::Node* sender) { ButtonCloseCallback(sender); }, 0, 1);
    close->setPosition(60, 708);

    using Handler = void (ScenePersetujuan::*)(lk::scene::Node*);
    // Entry k must handle the colour of row k in kColours, since the loop below pairs them by
    // index.
    const Handler handlers[kColourCount] = {
        &ScenePersetujuan::ButtonWarnaMerahCallback, &ScenePersetujuan::ButtonWarnaKuningCallback,
        &ScenePersetujuan::ButtonWarnaHijauCallback, &ScenePersetujuan::ButtonWarnaUnguCallback,
        &ScenePersetujuan::ButtonWarnaBiruCallback};
    auto menu = lk::nodes::Menu::create({close.get()});
    menu->setPosition(0, 0);
    for (int k = 0; k < kColourCount; ++k) {
        Handler handler = handlers[k];
        auto button =
            pictures::button(kColours[k].normal, kColours[k].pressed,
                             [this, handler](lk::scene::Node* sender) { (this->*handler)(sender); });
        button->setPosition(kColours[k].place);
        button->setScale(0);
        // The buttons pop up one after another, the first after 0.25 s and the fifth after 1.25 s,
        // which reaches full size at 1.75 s.
        button->runAction(Sequence::create(DelayTime::create(0.25f * static_cast<float>(k + 1)),
                                           EaseBackOut::create(ScaleTo::create(0.5f, 1.0f))));
        menu->addItem(button.get());
        colourButtons_[k] = button.get();
    }
    addChild(menu, 1);

    playOpening();
    return true;
}

// Draws three different colours by redrawing any repeat. If the first is 3, a second 3 is thrown
// away and a 1 kept; the third is then redrawn while it is 3 or 1.
void ScenePersetujuan::drawQuestion() {
    question_[0] = GlobalVar::getRandom(0, 4);
    do {
        question_[1] = GlobalVar::getRandom(0, 4);
    } while (question_[1] == question_[0]);
    do {
        question_[2] = GlobalVar::getRandom(0, 4);
    } while (question_[2] == question_[0] || question_[2] == question_[1]);
    for (int i = 0; i < kQuestionLength; ++i) TaviRes::initSprite(words_[i], wordNames_[question_[i]], false);
}

void ScenePersetujuan::startWordEntry(lk::nodes::Sprite* word) {
    word->runAction(
        Sequence::create(DelayTime::create(0.5f), EaseBackOut::create(ScaleTo::create(0.5f, 0.85f))));
}

// freeze is set and cleared within this call, so taps count while the words and buttons are still
// growing.
void ScenePersetujuan::playOpening() {
    freeze = true;
    afterOpening();
}

void ScenePersetujuan::afterOpening() { freeze = false; }

void ScenePersetujuan::unfreeze() { freeze = false; }

void ScenePersetujuan::ButtonWarnaMerahCallback(lk::scene::Node*) { colourTapped(kMerah); }
void ScenePersetujuan::ButtonWarnaKuningCallback(lk::scene::Node*) { colourTapped(kKuning); }
void ScenePersetujuan::ButtonWarnaHijauCallback(lk::scene::Node*) { colourTapped(kHijau); }
void ScenePersetujuan::ButtonWarnaUnguCallback(lk::scene::Node*) { colourTapped(kUngu); }
void ScenePersetujuan::ButtonWarnaBiruCallback(lk::scene::Node*) { colourTapped(kBiru); }

// With question_ holding 3, 0, 4, tapping 3 and 0 brings progress_ to 2; a 4 then finishes, while
// any other colour calls wrong and a fresh question has to be answered from its first word.
void ScenePersetujuan::colourTapped(int colour) {
    if (freeze) return;
    if (question_[progress_] == colour) {
        ++progress_;
        // playClosing leaves freeze set, which keeps a further tap from reading question_ past its
        // third entry.
        if (progress_ == kQuestionLength) playClosing();
    } else {
        wrong();
    }
    TaviAudio::playEffect("sfx/touch");
}

// The words redden for 0.2 s and fade for 0.5 s, done at 0.7 s; the new question comes at 0.75 s,
// once they have faded. Until then the buttons and the back key are ignored.
void ScenePersetujuan::wrong() {
    freeze = true;
    for (lk::nodes::Sprite* word : words_)
        word->runAction(Sequence::create(TintTo::create(0.2f, 255, 0, 0), FadeOut::create(0.5f)));
    runAction(Sequence::create(DelayTime::create(0.75f), CallFunc::create([this] { newQuestion(); })));
}

void ScenePersetujuan::newQuestion() {
    drawQuestion();
    for (lk::nodes::Sprite* word : words_) {
        word->setScale(0);
        // The next two calls undo the red tint and the fade that wrong left on the words.
        word->setColor(lk::Color3B(255, 255, 255));
        word->setOpacity(255);
        startWordEntry(word);
    }
    progress_ = 0;
    // 1.0 s is the length of the word entry, so a wrong tap locks input for 0.75 + 1.0 = 1.75 s in
    // all.
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { unfreeze(); })));
}

void ScenePersetujuan::ButtonCloseCallback(lk::scene::Node*) {
    if (freeze) return;
    // Closing goes back to the parents' menu whatever the gate was opened for.
    path_ = kPathParentsMenu;
    playClosing();
    TaviAudio::playEffect("sfx/touch");
}

void ScenePersetujuan::playClosing() {
    freeze = true;
    afterClosing();
}

// path_ must hold one of the two values tested here, as nothing else in the class brings in a next
// scene. The sheet is released before that scene is built.
void ScenePersetujuan::afterClosing() {
    stopAllActions();
    TaviAudio::stopAllEffects();
    TaviRes::unloadTexturePack(kSheet);
    if (path_ == kPathParentsMenu) screen::replaceWith(SceneKhususOrtu::scene(), 0.35f);
    if (path_ == kPathAbout) screen::replaceWith(SceneSettings::scene(), 0.35f);
}

bool ScenePersetujuan::onTouchBegan(const lk::input::Touch& touch) {
    touchAt_ = convertTouchToNodeSpace(touch);
    return true;
}
void ScenePersetujuan::onTouchMoved(const lk::input::Touch& touch) {
    touchAt_ = convertTouchToNodeSpace(touch);
}
void ScenePersetujuan::onTouchEnded(const lk::input::Touch& touch) {
    touchAt_ = convertTouchToNodeSpace(touch);
}

void ScenePersetujuan::onKeyPressed(int keyCode) {
    // Ignored while freeze is set, through the test in the callback.
    if (keyCode == lk::input::kKeyBack) ButtonCloseCallback(this);
}
