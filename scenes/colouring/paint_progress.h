// Which parts of the picture on the canvas have paint on them, kept as
// rubs end (no pixel is read back): a rub with a crayon or a pattern marks
// its part painted, a rub with the eraser marks it bare again. The picture
// is finished when every part is painted; finishing counts once, and again
// only after some part was made bare and the picture was finished anew.
// Plain value; main thread only.
#pragma once

#include <cstddef>
#include <vector>

class PaintProgress {
public:
    explicit PaintProgress(int parts = 0)
        : painted_(static_cast<std::size_t>(parts > 0 ? parts : 0), false) {}

    // True when this rub finishes the picture (and it has not been
    // celebrated since it last became unfinished).
    bool painted(int part);
    void erased(int part);
    bool finished() const;

private:
    std::vector<bool> painted_;
    bool celebrated_ = false;
};
