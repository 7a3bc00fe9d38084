#include "engine/nodes/render_texture.h"

#include <unordered_map>

#include "engine/base/log.h"
#include "engine/nodes/quad.h"
#include "engine/render/render_device.h"

namespace lk::nodes {

namespace {

// Stamps by colour texture: targets written into since the process began.
std::unordered_map<render::TextureHandle, uint64_t>& contentStamps() {
    static std::unordered_map<render::TextureHandle, uint64_t> stamps;
    return stamps;
}

}  // namespace

uint64_t RenderTexture::contentStamp(render::TextureHandle texture) {
    auto found = contentStamps().find(texture);
    return found == contentStamps().end() ? 0 : found->second;
}

void RenderTexture::noteDrawnInto() {
    static uint64_t next = 0;
    contentStamps()[render::renderDevice().targetTexture(target_)] = ++next;
}

RefPtr<RenderTexture> RenderTexture::create(int width, int height) {
    render::RenderDevice& device = render::renderDevice();
    render::TargetHandle target = device.createTarget(width, height);
    if (!target) {
        LK_LOGE("render", "cannot make a %dx%d render target", width, height);
        return nullptr;
    }
    RefPtr<RenderTexture> texture = makeRef<RenderTexture>();
    texture->target_ = target;
    texture->deviceSerial_ = device.serial();
    texture->width_ = width;
    texture->height_ = height;
    texture->setAnchorPoint(Vec2(0.5f, 0.5f));
    texture->setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    // A new target may reuse the texture name of one destroyed before.
    texture->noteDrawnInto();
    return texture;
}

RenderTexture::~RenderTexture() {
    render::RenderDevice& device = render::renderDevice();
    if (device.serial() != deviceSerial_) return;
    contentStamps().erase(device.targetTexture(target_));
    // Queued drawing may still use the target: release it after that.
    render::TargetHandle target = target_;
    uint64_t serial = deviceSerial_;
    device.deferred().addCallback([target, serial] {
        if (render::renderDevice().serial() == serial) render::renderDevice().destroyTarget(target);
    });
}

void RenderTexture::begin() {
    blank_ = false;
    noteDrawnInto();
    render::renderDevice().deferred().beginTarget(
        target_, AffineTransform::translation(-viewOrigin_.x, -viewOrigin_.y), false, Color4F(0, 0, 0, 0),
        false);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float) {
    blank_ = blank_ && r == 0 && g == 0 && b == 0 && a == 0;
    noteDrawnInto();
    render::renderDevice().deferred().beginTarget(
        target_, AffineTransform::translation(-viewOrigin_.x, -viewOrigin_.y), true, Color4F(r, g, b, a),
        true);
}

void RenderTexture::visit(scene::Node* node) {
    if (!node) return;
    blank_ = false;
    scene::Node* parent = node->getParent();
    AffineTransform parentWorld = parent ? parent->getNodeToWorldTransform() : AffineTransform();
    capturing_ = true;
    node->visit(render::renderDevice().deferred(), parentWorld, 0);
    capturing_ = false;
}

void RenderTexture::end() { render::renderDevice().deferred().endTarget(); }

void RenderTexture::addThrough(scene::Node* content, scene::Node* shape, float alphaThreshold) {
    render::RenderQueue& queue = render::renderDevice().deferred();
    begin();
    queue.pushClip(alphaThreshold, false);
    visit(shape);
    queue.beginClipContent();
    visit(content);
    queue.popClip();
    end();
}

void RenderTexture::copyFrom(RenderTexture* source) {
    if (!source) return;
    blank_ = source->blank_;
    noteDrawnInto();
    render::RenderQueue& queue = render::renderDevice().deferred();
    queue.beginTarget(target_, AffineTransform(), true, Color4F(0, 0, 0, 0), true);
    // Drawn over transparent with "source over", each pixel lands unchanged.
    source->draw(queue, AffineTransform(), 0);
    queue.endTarget();
}

void RenderTexture::drawQueuedNow() { render::renderDevice().flushNow(); }

void RenderTexture::afterQueuedDrawing(std::function<void()> step) {
    render::renderDevice().deferred().addCallback(
        [step = std::move(step)] { render::renderDevice().addCompletion(step); });
}

void RenderTexture::saveToFile(const std::string& path, bool withAlpha, SaveCompletion completion) {
    render::TargetHandle target = target_;
    render::renderDevice().deferred().addCallback([target, path, withAlpha, completion] {
        // Reading back is quick and needs GL; encoding and writing go to the
        // device's writer thread.
        render::RenderDevice& device = render::renderDevice();
        device.savePng(device.readTarget(target), path, withAlpha, [completion, path](bool written) {
            if (completion) completion(written, path);
        });
    });
}

void RenderTexture::saveToFileAfterDrawing(const std::string& path, bool withAlpha,
                                           SaveCompletion completion) {
    RefPtr<RenderTexture> self(this);
    // Asked for while the deferred queue is carried out, the read-back goes
    // with its next execution.
    render::renderDevice().deferred().addCallback(
        [self, path, withAlpha, completion] { self->saveToFile(path, withAlpha, completion); });
}

void RenderTexture::readBack(ReadDone done) {
    RefPtr<RenderTexture> self(this);
    render::renderDevice().deferred().addCallback([self, done] {
        image::Image pixels = render::renderDevice().readTarget(self->target());
        if (done) done(std::move(pixels));
    });
}

void RenderTexture::saveTogether(std::vector<image::PngWriterWorker::File> files, const std::string& marker,
                                 std::function<void(bool)> done) {
    render::renderDevice().savePngsTogether(std::move(files), marker, std::move(done));
}

void RenderTexture::draw(render::RenderQueue& queue, const AffineTransform& world, uint32_t) {
    if (capturing_) return;
    // The target's rows run bottom-up: flip so the picture stands upright.
    QuadUV uv{0, 1, 1, 0};
    addLocalQuad(queue, world, Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_)), uv,
                 premultipliedColor(getDisplayedColor(), getDisplayedOpacity()),
                 render::renderDevice().targetTexture(target_), render::BlendMode::Normal);
}

}  // namespace lk::nodes
