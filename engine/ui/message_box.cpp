#include "engine/ui/message_box.h"

#include <SDL.h>

#include <cstring>

#include "engine/ui/recording_message_box.h"
#include "engine/ui/sdl_message_box.h"

namespace lk::ui {
namespace {

std::unique_ptr<MessageBox>& currentBox() {
    static std::unique_ptr<MessageBox> box;
    return box;
}

// Offscreen and dummy video drivers have nobody to show a box to.
bool hasRealDisplay() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

}  // namespace

MessageBox& messageBox() {
    auto& box = currentBox();
    if (!box) {
        if (hasRealDisplay()) {
            box = std::make_unique<SdlMessageBox>();
        } else {
            box = std::make_unique<RecordingMessageBox>();
        }
    }
    return *box;
}

void setMessageBox(std::unique_ptr<MessageBox> box) { currentBox() = std::move(box); }

}  // namespace lk::ui
