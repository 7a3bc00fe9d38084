#include "engine/nodes/render_texture.h"

#include <algorithm>
#include <cmath>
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

void RenderTexture::open(bool clearColor, Color4F clear) {
    noteDrawnInto();
    render::RenderQueue& queue = render::renderDevice().deferred();
    if (clearColor) {
        const bool transparent = clear.r == 0 && clear.g == 0 && clear.b == 0 && clear.a == 0;
        drawn_ = transparent ? Rect() : Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_));
    }
    openedAt_ = queue.commands().size();
    open_ = true;
    queue.beginTarget(target_, AffineTransform::translation(-viewOrigin_.x, -viewOrigin_.y), clearColor,
                      clear, clearColor);
}

void RenderTexture::begin() {
    blank_ = false;
    open(false, Color4F(0, 0, 0, 0));
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float) {
    blank_ = blank_ && r == 0 && g == 0 && b == 0 && a == 0;
    open(true, Color4F(r, g, b, a));
}

void RenderTexture::visit(scene::Node* node) {
    if (!node) return;
    blank_ = false;
    scene::Node* parent = node->getParent();
    // The parent's transform places the node as on screen; a node without a parent uses the
    // identity.
    AffineTransform parentWorld = parent ? parent->getNodeToWorldTransform() : AffineTransform();
    // Makes draw skip this texture if it lies in the visited tree, since the target would
    // otherwise be sampled while being drawn into.
    capturing_ = true;
    node->visit(render::renderDevice().deferred(), parentWorld, 0);
    capturing_ = false;
}

void RenderTexture::end() {
    render::RenderQueue& queue = render::renderDevice().deferred();
    const Rect whole(0, 0, static_cast<float>(width_), static_cast<float>(height_));
    const std::vector<render::Command>& commands = queue.commands();
    if (!open_ || openedAt_ >= commands.size() ||
        commands[openedAt_].kind != render::Command::Kind::BeginTarget ||
        commands[openedAt_].target != target_) {
        // The drawing is not where it was begun (carried out meanwhile):
        // it may have reached any pixel.
        drawn_ = whole;
    } else {
        // What was drawn, in the target's pixels, widened to whole ones.
        const Rect box = render::colourBounds(queue, openedAt_ + 1);
        if (!box.size.empty()) {
            const float x0 = std::floor(box.minX() - viewOrigin_.x),
                        y0 = std::floor(box.minY() - viewOrigin_.y);
            const float x1 = std::ceil(box.maxX() - viewOrigin_.x),
                        y1 = std::ceil(box.maxY() - viewOrigin_.y);
            const Rect pixels = Rect(x0, y0, x1 - x0, y1 - y0).intersection(whole);
            if (!pixels.size.empty()) drawn_ = drawn_.size.empty() ? pixels : drawn_.unionWith(pixels);
        }
    }
    open_ = false;
    queue.endTarget();
}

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
    drawn_ = source->drawn_;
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
    // Only the handle is captured: a destructor that runs later queues its release behind this
    // read-back.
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
    const Rect whole(0, 0, static_cast<float>(width_), static_cast<float>(height_));
    // Outside the drawn pixels the target is transparent and the quad
    // leaves the screen as it is; a texel more on each side holds what
    // filtering reads from the drawn ones at any scale.
    Rect shown;
    if (!drawn_.size.empty())
        shown = Rect(drawn_.minX() - 1, drawn_.minY() - 1, drawn_.size.width + 2, drawn_.size.height + 2)
                    .intersection(whole);
    const bool cut = !(shown == whole);
    if (cut) {
        const Rect box = shown.size.empty() ? Rect() : world.applyRect(shown);
        queue.pushScissor(box);
    }
    addLocalQuad(queue, world, whole, uv, premultipliedColor(getDisplayedColor(), getDisplayedOpacity()),
                 render::renderDevice().targetTexture(target_), render::BlendMode::Normal);
    if (cut) queue.popScissor();
}

}  // namespace lk::nodes
