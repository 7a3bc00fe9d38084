// The native message box: a title and a message for the player. A desktop
// box blocks while it is open, so `show()` only queues it and the host shows
// queued boxes between frames with `showPending()`. `messageBox()` is the
// process-wide box: the SDL one when a real video driver runs, otherwise the
// recording one, which writes each box to the log. Main thread only.
#pragma once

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

}  // namespace lk::ui
