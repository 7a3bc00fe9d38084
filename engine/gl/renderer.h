// The OpenGL ES 2 renderer: owns GL textures and offscreen targets and
// executes render queues. GLSL ES 1.00 only (Mesa hands out a newer context
// than asked; features are never decided from the version string).
//
// Drawing: one draw call per Triangles command, premultiplied alpha, normal
// (ONE, ONE_MINUS_SRC_ALPHA) and additive (ONE, ONE) blending. Clipping
// nests through the stencil buffer: a clip shape increments the stencil
// where its alpha passes the threshold; content draws where the stencil
// equals the clip depth; popping resets everything above the parent depth.
// Offscreen targets are an RGBA8 texture plus one GL_DEPTH24_STENCIL8_OES
// renderbuffer attached to both the depth and the stencil points.
//
// Create it with a current GL context; it installs itself as the current
// render device and uninstalls itself when destroyed. Main thread only.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/affine_transform.h"
#include "engine/base/rect.h"
#include "engine/render/render_device.h"
#include "engine/render/surface_drawer.h"

namespace lk::gl {

struct FrameStats {
    uint32_t drawCalls = 0;
    uint32_t vertices = 0;
    // Pixels rasterised (colour or stencil), when fill counting is on:
    // triangles clipped to the viewport and scissor, and the full-viewport
    // quads of clip pops. Clears are not counted.
    double filledPixels = 0;
};

// What the last drawFrame did: the deferred target work it carried out
// first and the scene itself.
struct FrameReport {
    FrameStats targets;
    FrameStats scene;
};

// The pixel storage this renderer has asked the driver for and not yet
// released: textures (4 bytes a pixel) and offscreen targets (their colour
// texture and depth-stencil buffer, 4 bytes a pixel each).
struct DeviceMemory {
    size_t textures = 0;
    size_t textureBytes = 0;
    size_t targets = 0;
    size_t targetBytes = 0;
};

class Renderer : public render::RenderDevice {
public:
    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // False when the shaders did not build (logged).
    bool valid() const { return program_ != 0; }

    // Executes the deferred queue, clears the default framebuffer of
    // width x height pixels to `clear`, draws `scene` through `view`
    // (world design units -> framebuffer pixels, y up), then runs the
    // completion steps (those of saves finished meanwhile first): the
    // host's one pump a frame. Returns what the scene queue drew.
    FrameStats drawFrame(render::RenderQueue& scene, const AffineTransform& view, int width, int height,
                         Color4F clear = Color4F(0, 0, 0, 1));
    // The same, with the scene drawn only inside `visible` (framebuffer
    // pixels, lower-left origin, rounded to whole pixels); the rest of the
    // framebuffer keeps `clear`. Offscreen targets drawn meanwhile are
    // not clipped.
    FrameStats drawFrame(render::RenderQueue& scene, const AffineTransform& view, int width, int height,
                         const Rect& visible, Color4F clear = Color4F(0, 0, 0, 1));
    // drawFrame (the whole framebuffer visible) into a default framebuffer of width x height pixels, as the
    // frame's surface (engine/platform/frame.h).
    render::SurfaceDrawer screen(int width, int height);
    // Executes one queue into the default framebuffer without clearing.
    FrameStats execute(render::RenderQueue& queue, const AffineTransform& view, int width, int height);
    // Fill counting costs a pass over each queue's triangles on the CPU,
    // so it is off unless a benchmark or test asks for it.
    void setCountFill(bool count) { countFill_ = count; }
    const FrameReport& lastFrame() const { return lastFrame_; }
    // Pixels of the default framebuffer, rows from the top.
    image::Image readFramebuffer(int x, int y, int width, int height);
    // Waits until the GL has carried out everything asked of it. A surface
    // that is never presented (a headless run) calls it once a frame, or a
    // software driver keeps every frame's drawing queued.
    void finish();

    render::TextureHandle createTexture(const image::Image& premultiplied) override;
    render::TextureHandle createTexture(int width, int height) override;
    bool updateTextureRows(render::TextureHandle texture, const image::Image& premultiplied, int firstRow,
                           int rowCount) override;
    void destroyTexture(render::TextureHandle texture) override;
    render::TargetHandle createTarget(int width, int height) override;
    void destroyTarget(render::TargetHandle target) override;
    render::TextureHandle targetTexture(render::TargetHandle target) const override;
    image::Image readTarget(render::TargetHandle target) override;
    void flushNow() override;

    DeviceMemory deviceMemory() const;

private:
    struct Target {
        unsigned framebuffer = 0;
        unsigned texture = 0;
        unsigned depthStencil = 0;
        int width = 0;
        int height = 0;
    };
    struct Pass {
        unsigned framebuffer = 0;
        int width = 0;
        int height = 0;
        AffineTransform view;
        std::vector<bool> clips;  // inverted flag per open clip
        Rect scissor;             // empty: the whole framebuffer, unless `cut`
        // Set while a pushed scissor holds: `scissor` then holds whole
        // pixels only, and empty means none at all.
        bool cut = false;
        std::vector<std::pair<Rect, bool>> outerScissors = {};  // scissor and cut under each push
        // Per open clip, the pixels its shape's triangles cover (whole
        // pixels, inside the viewport): all a plain clip's pop must reset.
        std::vector<Rect> clipBounds = {};
        bool shaping = false;  // between a PushClip and its BeginClipContent
    };

    void buildProgram();
    // A texture of width x height pixels, filled from `pixels` (rows from the top) unless null.
    render::TextureHandle makeTexture(int width, int height, const void* pixels);
    FrameStats runDeferred();
    // The pixels `command`'s triangles cover in the current pass.
    double triangleFill(const render::RenderQueue& queue, const render::Command& command) const;
    // Grows the shaping clip's bounds by `command`'s triangles.
    void addToClipBounds(const render::RenderQueue& queue, const render::Command& command);
    // The pixels the current pass's viewport quad covers (inside its scissor).
    double viewportFill() const;
    void beginPass(const Pass& pass);
    void applyScissor(const Pass& pass);
    void setProjection(const AffineTransform& view, int width, int height);
    void setBlend(render::BlendMode blend);
    void bindTexture(render::TextureHandle texture);
    void uploadGeometry(const render::RenderQueue& queue);
    // Fill counting: `scissored` is the area it is cut to (empty: the viewport's).
    void drawFullViewport(const Rect& scissored = Rect());
    void applyContentStencil(const Pass& pass);
    void pushClip(Pass& pass, float alphaThreshold, bool inverted);
    void beginClipContent(Pass& pass);
    void popClip(Pass& pass);
    void pushScissor(Pass& pass, const Rect& box);
    void popScissor(Pass& pass);
    // Whether the pass draws inside a scissor, and which whole pixels.
    static bool scissored(const Pass& pass) { return pass.cut || !pass.scissor.size.empty(); }
    static Rect scissorPixels(const Pass& pass);

    unsigned program_ = 0;
    int projectionLocation_ = -1;
    int thresholdLocation_ = -1;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned viewportQuad_ = 0;
    unsigned whiteTexture_ = 0;
    std::unordered_map<render::TargetHandle, Target> targets_;
    std::unordered_map<unsigned, size_t> textureBytes_;  // by GL name; our own white one too
    uint32_t nextTarget_ = 1;
    int blend_ = -1;
    unsigned boundTexture_ = ~0u;
    std::vector<Pass> passes_;
    Rect frameScissor_;  // given to the next execute's own pass
    bool countFill_ = false;
    double viewportFills_ = 0;  // full-viewport quads of the running execution
    FrameReport lastFrame_;
};

}  // namespace lk::gl
