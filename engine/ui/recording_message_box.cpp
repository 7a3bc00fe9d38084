/*
 * Keeps each box in memory and logs it at once, so nothing waits for showPending().
 */
#include "engine/ui/recording_message_box.h"

#include "engine/base/log.h"

namespace lk::ui {

void RecordingMessageBox::show(const std::string& title, const std::string& message) {
    shown_.push_back({title, message});
    LK_LOGI("MessageBox", "\"%s\": \"%s\"", title.c_str(), message.c_str());
}

}  // namespace lk::ui
