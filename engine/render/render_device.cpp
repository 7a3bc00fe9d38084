/*
 * Holds what every device shares, the completion steps and the hand-off of saves to the writer
 * worker, plus the null device and the pointer to the current one. Save steps and queued steps
 * meet in runCompletions, which both waitForPendingSaves and the null device's flushNow end with,
 * so either call leaves the step list empty.
 */
#include "engine/render/render_device.h"

namespace lk::render {

RenderDevice::RenderDevice() {
    static uint64_t nextSerial = 1;
    serial_ = nextSerial++;
}

void RenderDevice::runCompletions() {
    // Saves come first, so a completion queued by a save's step still runs in this call.
    saves_.pump();
    while (!completions_.empty()) {
        std::vector<std::function<void()>> steps;
        // Steps run from a swapped-out list: one that calls addCompletion would otherwise grow the
        // vector being walked. The outer loop picks up what it added.
        steps.swap(completions_);
        for (auto& step : steps) step();
    }
}

void RenderDevice::savePng(image::Image premultiplied, const std::string& path, bool withAlpha,
                           std::function<void(bool)> done) {
    saves_.save(std::move(premultiplied), path, withAlpha, std::move(done));
}

void RenderDevice::savePngsTogether(std::vector<image::PngWriterWorker::File> files,
                                    const std::string& marker, std::function<void(bool)> done) {
    saves_.saveTogether(std::move(files), marker, std::move(done));
}

bool RenderDevice::waitForPendingSaves(std::chrono::milliseconds timeout) {
    // The result is taken before the steps run, so it does not cover a save that a step starts.
    bool all = saves_.waitForAll(timeout);
    runCompletions();
    return all;
}

TextureHandle NullRenderDevice::createTexture(const image::Image& premultiplied) {
    return createTexture(premultiplied.width(), premultiplied.height());
}

TextureHandle NullRenderDevice::createTexture(int width, int height) {
    if (width <= 0 || height <= 0) return TextureHandle();
    textureSizes_[next_] = {width, height};
    return TextureHandle(next_++);
}

bool NullRenderDevice::updateTextureRows(TextureHandle texture, const image::Image& premultiplied,
                                         int firstRow, int rowCount) {
    auto size = textureSizes_.find(texture.value());
    if (size == textureSizes_.end() ||
        size->second != std::make_pair(premultiplied.width(), premultiplied.height()))
        return false;
    // Subtracting avoids overflow in firstRow + rowCount. With 100 rows, firstRow 90 accepts a
    // rowCount of 10 and refuses 11.
    if (firstRow < 0 || rowCount <= 0 || rowCount > premultiplied.height() - firstRow) return false;
    rowBands_.push_back(RowBand{texture, firstRow, rowCount});
    return true;
}

TargetHandle NullRenderDevice::createTarget(int width, int height) {
    if (width <= 0 || height <= 0) return TargetHandle();
    targetSizes_.emplace_back(width, height);
    // The handle is the index plus one, keeping 0 for "none"; readTarget subtracts it again.
    return TargetHandle(static_cast<uint32_t>(targetSizes_.size()));
}

image::Image NullRenderDevice::readTarget(TargetHandle target) {
    if (!target || target.value() > targetSizes_.size()) return {};
    auto size = targetSizes_[target.value() - 1];
    return image::Image(size.first, size.second);
}

void NullRenderDevice::flushNow() {
    RenderQueue queue;
    // A callback that defers more work adds it to the emptied member queue, so it waits for the
    // next flush.
    std::swap(queue, deferred_);
    for (const Command& command : queue.commands())
        if (command.kind == Command::Kind::Callback) queue.callbacks()[command.callbackIndex]();
    runCompletions();
}

namespace {
// Never destroyed: textures held by other statics are released during the
// process's exit, in no order we control, and still ask for the device.
NullRenderDevice& nullDevice() {
    static NullRenderDevice* device = new NullRenderDevice;
    return *device;
}
// Not owned: an installed device must outlive its time as the current one.
RenderDevice* current = nullptr;
}  // namespace

RenderDevice& renderDevice() { return current ? *current : nullDevice(); }
void setRenderDevice(RenderDevice* device) { current = device; }

}  // namespace lk::render
