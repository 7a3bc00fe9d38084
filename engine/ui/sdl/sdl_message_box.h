// The desktop message box: show() queues, showPending() (called by the host
// between frames) shows each queued box with SDL_ShowSimpleMessageBox over the
// parent window, which blocks until the player closes it. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/message_box.h"

struct SDL_Window;

namespace lk::ui {

class SdlMessageBox : public MessageBox {
public:
    explicit SdlMessageBox(SDL_Window* parent = nullptr) : parent_(parent) {}
    // A box when SDL video runs on a real display; nullptr on the offscreen
    // and dummy drivers, which have nobody to show a box to.
    static std::unique_ptr<SdlMessageBox> openWhereShown();
    void setParentWindow(SDL_Window* parent) { parent_ = parent; }
    void show(const std::string& title, const std::string& message) override;
    void showPending() override;
    size_t pendingCount() const { return pending_.size(); }

private:
    SDL_Window* parent_;
    std::vector<std::pair<std::string, std::string>> pending_;
};

}  // namespace lk::ui
