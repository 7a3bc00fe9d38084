/*
 * Queues boxes and notices, and puts them on the running screen from a call made every frame. Each
 * call first lets go of nodes whose screen has stopped, then deals with the notice, then with the
 * card, so one of each can be up together. A card is dropped with its screen, while a notice is
 * taken off the old screen and added to the next with its remaining time. The next in either queue
 * waits until the member holding the current one is null again.
 */
#include "desktop/card_message_box.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/input/event_touch_listener.h"
#include "engine/nodes/label.h"
#include "engine/nodes/layer_color.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/texture_cache.h"

namespace lk::desktop {
namespace {

using namespace actions;

const Color4B kInk(46, 42, 51, 255);       // the outline colour of every screen picture
const Color4B kWarmInk(150, 72, 20, 255);  // the message, a shade apart from the title
constexpr float kCardWidth = 480;          // the panel at 0.6 of its size
constexpr float kTextWidth = 400;

// A label no wider than `width`: wrapped at words, then scaled down if a
// long word still sticks out.
RefPtr<nodes::Label> fittedLabel(const std::string& text, float size, Color4B colour, float width,
                                 size_t wrapAt) {
    // Scaling keeps the shape of the text: a label 500 wide with a limit of 400 is drawn at 0.8.
    // Text that already fits is never enlarged.
    RefPtr<nodes::Label> label = nodes::Label::createWithTTF(wrapText(text, wrapAt), CardMessageBox::kFont,
                                                             size, {}, nodes::TextHAlignment::Center);
    label->setTextColor(colour);
    float wide = label->getContentSize().width;
    if (wide > width) label->setScale(width / wide);
    return label;
}

Vec2 visibleCentre() {
    Size visible = director::Director::instance().getVisibleSize();
    return {visible.width / 2, visible.height / 2};
}

}  // namespace

// Words gather in line, which moves to out when the next word would overflow it. At width 7, "one
// two three" gives "one two" (3 + 1 + 3 = 7 still fits) and then "three". Runs of spaces shrink to
// one, but each newline in the text is kept, so blank lines survive.
std::string wrapText(const std::string& text, size_t width) {
    std::string out, line;
    size_t from = 0;
    auto flushWord = [&](const std::string& word) {
        if (word.empty()) return;
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    };
    // The bound includes text.size() so that empty text or a trailing separator ends with an empty
    // word; from then becomes size + 1 and the loop stops.
    while (from <= text.size()) {
        size_t end = text.find_first_of(" \n", from);
        if (end == std::string::npos) end = text.size();
        flushWord(text.substr(from, end - from));
        if (end < text.size() && text[end] == '\n') {
            out += line + "\n";
            line.clear();
        }
        from = end + 1;
    }
    return out + line;
}

// The card's timer and touch listener hold this, so the card must not stay on a screen after the
// box is gone.
CardMessageBox::~CardMessageBox() {
    if (card_) card_->removeFromParent();
    if (notice_) notice_->removeFromParent();
}

void CardMessageBox::show(const std::string& title, const std::string& message) {
    LK_LOGI("MessageBox", "\"%s\": \"%s\"", title.c_str(), message.c_str());
    pending_.emplace_back(title, message);
    nodes::TextureCache::shared().prefetch({kPanel});
}

void CardMessageBox::showNotice(std::function<std::string()> text) { notices_.push_back(std::move(text)); }

// Reached from both the tap and the timer; whichever comes second finds no card and does nothing.
void CardMessageBox::dismissCard() {
    if (!card_) return;
    card_->removeFromParent();
    card_ = nullptr;
}

void CardMessageBox::showPending() {
    // A card or notice whose screen has gone went with it.
    if (card_ && !card_->isRunning()) card_ = nullptr;
    // Only the parent is dropped here, not notice_: being without a parent is what makes the step
    // below add it to the new screen.
    if (notice_ && notice_->getParent() && !notice_->isRunning()) notice_->removeFromParent();
    scene::Scene* screen = director::Director::instance().getRunningScene();
    if (!screen || !screen->isRunning()) return;
    const Vec2 centre = visibleCentre();

    if (!notice_ && !notices_.empty()) {
        std::string text = notices_.front()();
        notices_.pop_front();
        Size visible = director::Director::instance().getVisibleSize();
        RefPtr<nodes::LayerColor> strip =
            nodes::LayerColor::create(Color4B(255, 244, 220, 255), visible.width, 44);
        strip->setCascadeOpacityEnabled(true);
        // The wrap limit of 1000 keeps ordinary notices on one line, so long ones shrink to fit
        // the strip, less 20 units at each side.
        RefPtr<nodes::Label> line = fittedLabel(text, 20, kInk, visible.width - 40, 1000);
        line->setPosition(visible.width / 2, 22);
        strip->addChild(line);
        notice_ = strip;
        // The end is fixed once, as a point in time, so moving between screens does not extend the
        // notice.
        noticeEnds_ = director::Director::instance().getTotalTime() + kNoticeSeconds;
    }
    // A notice outlives the screens: it moves onto the next one until its time is up.
    if (notice_ && !notice_->getParent()) {
        // With 3 seconds left the strip waits 3, fades for 0.5 and removes itself. It then has no
        // parent and its time is past, so the next call lands in the else branch and frees the
        // place for another notice.
        double left = noticeEnds_ - director::Director::instance().getTotalTime();
        if (left > 0.5) {
            notice_->runAction(Sequence::create(DelayTime::create(static_cast<float>(left)),
                                                FadeOut::create(0.5f), RemoveSelf::create()));
            screen->addChild(notice_, kCardZOrder - 1);
        } else {
            notice_ = nullptr;
        }
    }

    if (card_ || pending_.empty()) return;
    nodes::TextureCache& textures = nodes::TextureCache::shared();
    // The wait is bounded: after 30 frames the card goes ahead even if the picture never became
    // ready, and Sprite::create below has to cope. The count restarts for each card.
    if (!textures.isReady(kPanel) && panelWaits_ < kPanelWaitFrames) {
        textures.prefetch({kPanel});  // again, should a change of screen have dropped it
        ++panelWaits_;
        return;
    }
    panelWaits_ = 0;
    // This copies the pair, so title and message stay valid after pop_front.
    auto [title, message] = pending_.front();
    pending_.pop_front();

    RefPtr<scene::Node> card = scene::Node::create();
    card->setPosition(centre);
    card->setCascadeOpacityEnabled(true);
    RefPtr<nodes::Sprite> panel = nodes::Sprite::create(kPanel);
    if (panel && panel->getContentSize().width > 0) {
        // The scale comes from the picture's real width, so a picture 800 wide gets 0.6 and any
        // other still ends up 480 wide.
        panel->setScale(kCardWidth / panel->getContentSize().width);
        card->addChild(panel);
    } else {
        // Without the panel picture: a plain card of the same colours.
        RefPtr<nodes::LayerColor> plain =
            nodes::LayerColor::create(Color4B(255, 244, 220, 255), kCardWidth, 336);
        // Half the size, negated, centres the 480 x 336 layer on the card's origin, where the
        // panel sprite would be.
        plain->setPosition(-kCardWidth / 2, -168);
        card->addChild(plain);
    }
    RefPtr<nodes::Label> heading = fittedLabel(title, 28, kInk, kTextWidth, 30);
    heading->setPosition(0, 60);
    card->addChild(heading);
    RefPtr<nodes::Label> body = fittedLabel(message, 24, kWarmInk, kTextWidth, 30);
    body->setPosition(0, -50);
    card->addChild(body);

    // The card takes every touch while it is up; lifting the finger closes it.
    RefPtr<input::EventTouchListener> listener = input::EventTouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](const input::Touch&) { return true; };
    listener->onTouchEnded = [this](const input::Touch&) { dismissCard(); };
    card->setScale(0.6f);
    // The pop-up takes 0.25 seconds and the wait begins after it, so an untouched card closes
    // about 4.25 seconds after it appears.
    card->runAction(Sequence::create(EaseBackOut::create(ScaleTo::create(0.25f, 1.0f)),
                                     DelayTime::create(kCardSeconds),
                                     CallFunc::create([this] { dismissCard(); })));
    screen->addChild(card, kCardZOrder);
    director::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener.get(),
                                                                                               card.get());
    card_ = card;
}

}  // namespace lk::desktop
