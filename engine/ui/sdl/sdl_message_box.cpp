#include "engine/ui/sdl_message_box.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace lk::ui {

void SdlMessageBox::show(const std::string& title, const std::string& message) {
    pending_.emplace_back(title, message);
}

void SdlMessageBox::showPending() {
    std::vector<std::pair<std::string, std::string>> boxes;
    boxes.swap(pending_);
    for (const auto& [title, message] : boxes) {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), parent_) != 0)
            LK_LOGW("MessageBox", "cannot show \"%s\": \"%s\" (%s)", title.c_str(), message.c_str(), SDL_GetError());
    }
}

}  // namespace lk::ui
