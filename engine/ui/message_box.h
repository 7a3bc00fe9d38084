// The native message box: a title and a message for the player. A desktop
// box blocks while it is open, so `show()` only queues it and the host shows
// queued boxes between frames with `showPending()`. `messageBox()` is the
// process-wide box: the one the host's backend makes (engine/ui/sdl where a
// real video driver runs), otherwise the recording one, which writes each box
// to the log. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace lk::ui {

class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string& title, const std::string& message) = 0;
    virtual void showPending() {}
};

MessageBox& messageBox();
// Replaces the process-wide box; nullptr: the default one on next use.
void setMessageBox(std::unique_ptr<MessageBox> box);
// Makes the backend's box; nullptr when there is nobody to show it to.
using MessageBoxMaker = std::function<std::unique_ptr<MessageBox>()>;
// The backend the default box comes from (empty: none). Set by the host
// before the first use; the current box stays until it is replaced.
void setDefaultMessageBoxMaker(MessageBoxMaker maker);

}  // namespace lk::ui
