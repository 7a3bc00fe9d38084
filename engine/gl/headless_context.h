// A GL ES 2 context without a window: EGL on Mesa's surfaceless platform
// with a pbuffer of the given size (RGBA8, depth 24, stencil 8) as the
// default framebuffer. For tests, benchmarks and tools. Main thread only.
#pragma once

namespace lk::gl {

class HeadlessContext {
public:
    HeadlessContext() = default;
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    // Creates the context and makes it current; false (with a log line) when EGL refuses.
    bool create(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace lk::gl
