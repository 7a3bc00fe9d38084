// A message box with no window: records every box (title, message) in order
// and writes it to the log. Headless runs and tests use it. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/message_box.h"

namespace lk::ui {

class RecordingMessageBox : public MessageBox {
public:
    struct Shown {
        std::string title, message;
    };
    void show(const std::string& title, const std::string& message) override;
    const std::vector<Shown>& shown() const { return shown_; }

private:
    std::vector<Shown> shown_;
};

}  // namespace lk::ui
