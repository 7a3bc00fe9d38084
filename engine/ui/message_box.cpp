/*
 * Holds the process-wide message box and creates it on first use, from the host's maker or else as
 * a recording box.
 */
#include "engine/ui/message_box.h"

#include "engine/ui/recording_message_box.h"

namespace lk::ui {
namespace {

std::unique_ptr<MessageBox>& currentBox() {
    static std::unique_ptr<MessageBox> box;
    return box;
}

MessageBoxMaker& defaultMaker() {
    static MessageBoxMaker maker;
    return maker;
}

}  // namespace

void setDefaultMessageBoxMaker(MessageBoxMaker maker) { defaultMaker() = std::move(maker); }

MessageBox& messageBox() {
    auto& box = currentBox();
    if (box) return *box;
    if (defaultMaker()) box = defaultMaker()();
    if (!box) box = std::make_unique<RecordingMessageBox>();
    return *box;
}

// Destroys the previous box, so references obtained earlier from messageBox() must not be used
// afterwards.
void setMessageBox(std::unique_ptr<MessageBox> box) { currentBox() = std::move(box); }

}  // namespace lk::ui
