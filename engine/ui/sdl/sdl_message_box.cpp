/*
 * Holds title and message pairs until showPending() turns them into SDL boxes, in the order they
 * were queued. openWhereShown() makes a box only once SDL video is initialised.
 */
#include "engine/ui/sdl/sdl_message_box.h"

#include <SDL.h>

#include <cstring>

#include "engine/base/log.h"

namespace lk::ui {

std::unique_ptr<SdlMessageBox> SdlMessageBox::openWhereShown() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return nullptr;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) return nullptr;
    return std::make_unique<SdlMessageBox>();
}

void SdlMessageBox::show(const std::string& title, const std::string& message) {
    pending_.emplace_back(title, message);
}

void SdlMessageBox::showPending() {
    std::vector<std::pair<std::string, std::string>> boxes;
    // Taking the whole queue first keeps the loop's vector fixed: a box queued while one is open
    // waits for the next call.
    boxes.swap(pending_);
    for (const auto& [title, message] : boxes) {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), parent_) !=
            0)
            LK_LOGW("MessageBox", "cannot show \"%s\": \"%s\" (%s)", title.c_str(), message.c_str(),
                    SDL_GetError());
    }
}

}  // namespace lk::ui
