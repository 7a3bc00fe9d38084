// The desktop's message box, drawn inside the game window: a card in the
// game's own style (its notification panel, Comfortaa lettering) over the
// current screen, with the title and the message it was given. It pops up,
// takes every touch while it is shown, and goes on a tap or after a few
// seconds; boxes asked for meanwhile follow one by one. The card belongs to
// the screen it was shown over and leaves with it. Each box is also written
// to the log. Besides boxes it shows notices: a small strip at the foot of
// the screen, read by parents, that lets touches through, stays over the
// screens that follow, and fades after a while. show() and showNotice()
// queue; showPending(), which the host calls every frame, puts the next
// card or notice on the running screen. The panel picture is decoded on
// the texture cache's workers from show() on, and a card waits (a frame or
// two) for it rather than a frame reading it. Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/message_box.h"

namespace lk::desktop {

class CardMessageBox : public ui::MessageBox {
public:
    static constexpr float kCardSeconds = 4.0f;
    static constexpr float kNoticeSeconds = 8.0f;
    static constexpr int kCardZOrder = 100000;
    static constexpr const char* kFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
    static constexpr const char* kPanel = "gfx/PanelNotifikasi.png";
    // Frames a card waits for its panel picture to be decoded on the
    // workers before it reads the picture itself.
    static constexpr int kPanelWaitFrames = 30;

    ~CardMessageBox() override;
    void show(const std::string& title, const std::string& message) override;
    void showPending() override;
    // The text is asked for when the notice goes on screen (the game's
    // language is known by then).
    void showNotice(std::function<std::string()> text);

    // What tests look at: the card or notice on screen, else nullptr.
    scene::Node* card() const { return card_.get(); }
    scene::Node* notice() const { return notice_.get(); }
    size_t pendingCount() const { return pending_.size(); }

private:
    void dismissCard();

    std::deque<std::pair<std::string, std::string>> pending_;
    std::deque<std::function<std::string()>> notices_;
    RefPtr<scene::Node> card_;
    RefPtr<scene::Node> notice_;
    double noticeEnds_ = 0;  // in the director's total time
    int panelWaits_ = 0;     // frames the next card has waited for its panel
};

// Greedy word wrap at `width` characters; longer words stay whole.
std::string wrapText(const std::string& text, size_t width);

}  // namespace lk::desktop
