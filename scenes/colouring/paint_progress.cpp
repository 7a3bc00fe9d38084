/*
 * Keeps one flag per part; painted() sets its flag before testing finished(), and erased() lets a
 * later finish count again.
 */
#include "scenes/colouring/paint_progress.h"

#include <algorithm>

bool PaintProgress::painted(int part) {
    if (part < 0 || part >= static_cast<int>(painted_.size())) return false;
    painted_[static_cast<size_t>(part)] = true;
    if (celebrated_ || !finished()) return false;
    celebrated_ = true;
    return true;
}

void PaintProgress::erased(int part) {
    if (part < 0 || part >= static_cast<int>(painted_.size())) return;
    painted_[static_cast<size_t>(part)] = false;
    celebrated_ = false;
}

bool PaintProgress::finished() const {
    // all_of is true for an empty list, so the first test keeps a picture without parts
    // unfinished.
    return !painted_.empty() && std::all_of(painted_.begin(), painted_.end(), [](bool p) { return p; });
}
