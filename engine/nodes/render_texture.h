// RenderTexture: an offscreen target of width x height pixels (RGBA8 with
// depth 24 and stencil 8) shown upright as this node's picture, centred on
// its position (anchor 0.5, 0.5; content size = the target size).
//
// Drawing into it: begin() (or beginWithClear), visit(node) for any nodes,
// end(). Each node is drawn with its on-screen placement (its parents'
// transforms included), adding to what the target holds; design point
// (x, y) lands on target pixel (x, y), or on pixel (x - ox, y - oy) for a
// target given a view origin (ox, oy) (one that covers only part of the
// screen). The work is queued on the render
// device and carried out with the next frame (before the scene) or at
// once with flushNow(). While a tree is visited into the target, the
// target's own picture is left out. saveToFile() queues the read-back with
// the drawing; the PNG is encoded and written on the device's writer
// thread, and `completion` runs on the main thread at a later pump of the
// device (the next frame's, or waitForPendingSaves()); readBack() hands the
// pixels over instead, for saving several targets as one set of files.
// Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/image/image.h"
#include "engine/image/png_writer_worker.h"
#include "engine/render/render_queue.h"
#include "engine/scene/node.h"

namespace lk::nodes {

class RenderTexture : public scene::Node {
public:
    // Null (with a log line) when the backend cannot make the target.
    static RefPtr<RenderTexture> create(int width, int height);
    ~RenderTexture() override;

    // The design point that the target's lower-left pixel stands for while
    // drawing into it: (0, 0) unless set.
    void setViewOrigin(Vec2 origin) { viewOrigin_ = origin; }
    Vec2 getViewOrigin() const { return viewOrigin_; }

    void begin();
    // Clears colour to (r, g, b, a) and depth to `depth` first.
    void beginWithClear(float r, float g, float b, float a, float depth = 1.0f);
    // Draws `node` (and its subtree) into the target at its on-screen placement.
    void visit(scene::Node* node);
    using scene::Node::visit;
    void end();

    // begin, visit(content), end, with the content cut to where `shape`
    // (drawn at its own on-screen placement) has alpha above `alphaThreshold`.
    void addThrough(scene::Node* content, scene::Node* shape, float alphaThreshold = 0.0f);
    // Replaces what the target holds by `source`'s pixels, pixel for pixel
    // (the two are the same size). Queued like any drawing into it.
    void copyFrom(RenderTexture* source);
    // Carries out the queued drawing into targets (read-backs for saves
    // included) now instead of with the next frame, then the completion steps.
    static void drawQueuedNow();
    // Runs `step` on the main thread once the drawing queued into targets so
    // far is carried out: with the device's completion steps of the frame
    // (or flushNow()) that carries it out. Drawing asked for in `step` is
    // carried out with the frame after, so work can be spread over frames
    // in order.
    static void afterQueuedDrawing(std::function<void()> step);
    // A number that changes whenever anything is asked to be drawn into the
    // target whose colour texture is `texture` (0 for other textures), so a
    // cache of drawing that shows the texture knows when it is stale.
    static uint64_t contentStamp(render::TextureHandle texture);

    // Completion: (written, path), once the file is complete or has failed.
    // The file is written to a temporary and renamed, so it is complete
    // when anyone sees it.
    using SaveCompletion = std::function<void(bool, const std::string&)>;
    void saveToFile(const std::string& path, bool withAlpha, SaveCompletion completion = nullptr);
    // As saveToFile, but the pixels are read a frame later: with the
    // execution of deferred work after the one that carries out the drawing
    // queued so far, when that drawing is done, so the read waits for
    // nothing (what is drawn into the target meanwhile is in the file too).
    // The target is held until it is read.
    void saveToFileAfterDrawing(const std::string& path, bool withAlpha, SaveCompletion completion = nullptr);

    // Reads the target's pixels (premultiplied, rows from the top) with the
    // deferred work, after the drawing queued so far, and hands them to
    // `done` on the main thread then. GL ES 2 has no pixel-buffer objects:
    // asked for a frame after the drawing it reads was carried out, the read
    // does not wait for that drawing. The target is held until it is read.
    using ReadDone = std::function<void(image::Image)>;
    void readBack(ReadDone done);
    // Saves pixels read back from targets as one set of files under
    // `marker` (storage::writeFilesTogether): a later reader finds all of
    // them new or all as they were. `done(written)` runs as saveToFile's
    // completion does.
    static void saveTogether(std::vector<image::PngWriterWorker::File> files, const std::string& marker,
                             std::function<void(bool)> done);

    // True until anything was drawn into the target (begin, visit): it is
    // then still transparent throughout.
    bool isBlank() const { return blank_; }
    // The pixels of the target that anything was drawn into since it was
    // made or last cleared to transparent (whole pixels; empty: none). The
    // rest is transparent, and the picture draws only over this box.
    Rect drawnPixels() const { return drawn_; }
    bool drawsNothing() const override { return !isVisible() || (blank_ && childrenDrawNothing()); }

    render::TargetHandle target() const { return target_; }
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }

    void draw(render::RenderQueue& queue, const AffineTransform& world, uint32_t flags) override;

private:
    void noteDrawnInto();
    void open(bool clearColor, Color4F clear);

    render::TargetHandle target_;
    uint64_t deviceSerial_ = 0;
    int width_ = 0;
    int height_ = 0;
    Vec2 viewOrigin_;
    bool capturing_ = false;
    bool blank_ = true;
    Rect drawn_;
    // While drawing into the target: where its BeginTarget stands in the
    // device's deferred queue.
    size_t openedAt_ = 0;
    bool open_ = false;
};

}  // namespace lk::nodes
