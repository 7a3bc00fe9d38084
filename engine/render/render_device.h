// What nodes may ask of the graphics backend without knowing GL: textures
// and offscreen targets as handles, read-backs, and the deferred queue.
//
// Drawing asked for outside the frame (a render target's begin/visit/end in
// a touch handler, a save) goes into `deferred()`; the backend executes it
// at the start of the next frame, before the scene, or at once on
// `flushNow()`. Completion steps (e.g. "the file is written") are queued
// with `addCompletion` from inside that execution and run on the main
// thread after it, before `flushNow()` returns.
//
// Saving a target's pixels as a file: the pixels are read on the main
// thread, then `savePng` hands them to the device's writer thread, which
// encodes and writes the file whole (temporary and rename). The save's
// step runs on the main thread at a later pump (`runCompletions`, which
// every frame and `flushNow()` call) once the file is complete or has
// failed; `waitForPendingSaves` waits for all of them (tests, the end).
//
// One device is current for the process (`renderDevice()`); until a
// backend installs itself it is a NullRenderDevice, which keeps handles and
// sizes, draws nothing and reads back transparent pixels, so node logic runs
// in tests without a GPU. Main thread only.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/image/image.h"
#include "engine/image/png_writer_worker.h"
#include "engine/render/render_queue.h"

namespace lk::render {

class RenderDevice {
public:
    RenderDevice();
    virtual ~RenderDevice() = default;
    // Distinct for every device made in this process: handles of one device
    // mean nothing to another (caches compare it to drop stale textures).
    uint64_t serial() const { return serial_; }

    // `premultiplied` RGBA, rows from the top. No handle on failure.
    virtual TextureHandle createTexture(const image::Image& premultiplied) = 0;
    // Storage for width x height pixels whose content is undefined until
    // updateTextureRows fills it, so that a large picture can come in over
    // several frames. No handle on failure.
    virtual TextureHandle createTexture(int width, int height) = 0;
    // Fills `rowCount` rows of `texture` from `firstRow` on (rows from the
    // top) with the same rows of `premultiplied`, an image of the texture's
    // size: filled band by band, the texture is the one createTexture(image)
    // makes. False (nothing filled) when the rows are not all inside the image.
    virtual bool updateTextureRows(TextureHandle texture, const image::Image& premultiplied, int firstRow,
                                   int rowCount) = 0;
    virtual void destroyTexture(TextureHandle texture) = 0;
    // An offscreen target of width x height pixels: RGBA8 colour with a 24-bit
    // depth and 8-bit stencil buffer, cleared to transparent. No handle on failure.
    virtual TargetHandle createTarget(int width, int height) = 0;
    virtual void destroyTarget(TargetHandle target) = 0;
    // The colour texture of a target (rows bottom-up, as GL draws them).
    virtual TextureHandle targetTexture(TargetHandle target) const = 0;
    // The target's pixels, premultiplied, rows from the top.
    virtual image::Image readTarget(TargetHandle target) = 0;
    // Executes the deferred queue now, then runs the completion steps.
    virtual void flushNow() = 0;

    RenderQueue& deferred() { return deferred_; }
    void addCompletion(std::function<void()> step) { completions_.push_back(std::move(step)); }
    // Runs the steps of finished saves, then the queued completion steps
    // (steps queued meanwhile run too).
    void runCompletions();

    // Encodes `premultiplied` (rows from the top) as PNG to `path` off the
    // main thread; `done(written)` runs at a later pump. With `withAlpha`
    // the file keeps straight alpha, without it every pixel is opaque.
    void savePng(image::Image premultiplied, const std::string& path, bool withAlpha,
                 std::function<void(bool)> done);
    // Saves the files as one set under `marker` (storage::writeFilesTogether);
    // `done(written)` runs at a later pump.
    void savePngsTogether(std::vector<image::PngWriterWorker::File> files, const std::string& marker,
                          std::function<void(bool)> done);
    // Blocks until every save asked for is written or failed (at most
    // `timeout`), then runs the completion steps. True when none is left.
    bool waitForPendingSaves(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    size_t pendingSaves() const { return saves_.pending(); }

protected:
    uint64_t serial_;
    RenderQueue deferred_;
    std::vector<std::function<void()>> completions_;
    image::PngWriterWorker saves_;
};

// Records handles and the row bands filled; draws nothing. Executing the
// deferred queue runs its callbacks.
class NullRenderDevice : public RenderDevice {
public:
    struct RowBand {
        TextureHandle texture;
        int firstRow = 0;
        int rowCount = 0;
    };

    TextureHandle createTexture(const image::Image& premultiplied) override;
    TextureHandle createTexture(int width, int height) override;
    // Checks the image against the size the texture was made with.
    bool updateTextureRows(TextureHandle texture, const image::Image& premultiplied, int firstRow,
                           int rowCount) override;
    void destroyTexture(TextureHandle texture) override { textureSizes_.erase(texture.value()); }
    TargetHandle createTarget(int width, int height) override;
    void destroyTarget(TargetHandle) override {}
    // Numbered apart from the textures it makes, so the two never compare equal.
    TextureHandle targetTexture(TargetHandle target) const override {
        return TextureHandle(100000 + target.value());
    }
    image::Image readTarget(TargetHandle target) override;
    void flushNow() override;
    // Every band updateTextureRows filled, in the order asked.
    const std::vector<RowBand>& rowBands() const { return rowBands_; }

private:
    uint32_t next_ = 1;
    std::unordered_map<uint32_t, std::pair<int, int>> textureSizes_;  // of the textures not destroyed
    std::vector<RowBand> rowBands_;
    std::vector<std::pair<int, int>> targetSizes_;
};

RenderDevice& renderDevice();
// Installs `device` as current (nullptr restores the null device).
void setRenderDevice(RenderDevice* device);

}  // namespace lk::render
