/*
 * Draws render queues with GL ES 2 and creates the textures and offscreen targets they use.
 * drawFrame() runs the deferred queue, clears the screen, executes the scene and then runs the
 * completions; flushNow() runs only the deferred queue and the completions. execute() uploads a
 * queue's geometry once and walks its commands in order over a stack of passes, each with its own
 * framebuffer, view, scissors and clips. Clips live in the stencil buffer as a nesting depth that
 * content must equal. The bound texture and blend mode are cached, so code that changes them in GL
 * must keep boundTexture_ and blend_ in step.
 */
#include "engine/gl/renderer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/base/log.h"

namespace lk::gl {
namespace {

const char* kTag = "gl";

const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    v_texCoord = a_texCoord;
    v_color = a_color;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// u_alphaThreshold < 0 draws everything; a clip shape discards alpha <= threshold.
const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    if (color.a <= u_alphaThreshold) discard;
    gl_FragColor = color;
}
)";

enum Attribute : GLuint { kPosition = 0, kTexCoord = 1, kColor = 2 };

GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log - 1, nullptr, log);
        LK_LOGE(kTag, "shader does not compile: %s", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The pointers refer to the array buffer bound at the time of the call, so it has to be repeated
// after each change of that binding. Colour bytes are normalised: 255 reaches the shader as 1.0.
void pointAttributes() {
    using render::Vertex;
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
}

image::Image readBound(int x, int y, int width, int height) {
    image::Image image(width, height);
    if (image.empty()) return image;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes().data());
    image.flipRows();  // GL rows come bottom-up
    return image;
}

}  // namespace

// Needs a current GL context. When the program cannot be built, the buffers and the white texture
// are still made, and execute() then draws nothing.
Renderer::Renderer() {
    buildProgram();
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // A quad covering the viewport in clip space, drawn with an identity projection.
    render::Vertex quad[4];
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) quad[i].x = corners[i][0], quad[i].y = corners[i][1];
    glGenBuffers(1, &viewportQuad_);
    glBindBuffer(GL_ARRAY_BUFFER, viewportQuad_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    // Draws without a texture sample this one white texel: the shader multiplies texture by vertex
    // colour, so the vertex colour comes out unchanged.
    image::Image white(1, 1, Color4B(255, 255, 255, 255));
    whiteTexture_ = createTexture(white).value();
    // Depth is not tested, so the order of the commands decides what covers what. Blending stays
    // on; setBlend() changes only its function.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    render::setRenderDevice(this);
}

Renderer::~Renderer() {
    if (&render::renderDevice() == this) render::setRenderDevice(nullptr);
    for (auto& entry : targets_) {
        glDeleteFramebuffers(1, &entry.second.framebuffer);
        glDeleteRenderbuffers(1, &entry.second.depthStencil);
        glDeleteTextures(1, &entry.second.texture);
    }
    glDeleteTextures(1, &whiteTexture_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &viewportQuad_);
    if (program_) glDeleteProgram(program_);
}

void Renderer::buildProgram() {
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vertex || !fragment) return;
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute locations take effect at the next link, so they are bound before glLinkProgram.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kColor, "a_color");
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        LK_LOGE(kTag, "shader program does not link");
        glDeleteProgram(program);
        return;
    }
    program_ = program;
    projectionLocation_ = glGetUniformLocation(program, "u_projection");
    thresholdLocation_ = glGetUniformLocation(program, "u_alphaThreshold");
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    glUniform1f(thresholdLocation_, -1.0f);
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!extensions || !std::strstr(extensions, "GL_OES_element_index_uint"))
        LK_LOGE(kTag, "GL_OES_element_index_uint missing: large batches will not draw");
}

render::TextureHandle Renderer::createTexture(const image::Image& premultiplied) {
    if (premultiplied.empty()) return render::TextureHandle();
    return makeTexture(premultiplied.width(), premultiplied.height(), premultiplied.bytes().data());
}

// The null pixels reserve storage only; the contents are undefined until something writes them.
render::TextureHandle Renderer::createTexture(int width, int height) {
    if (width <= 0 || height <= 0) return render::TextureHandle();
    return makeTexture(width, height, nullptr);
}

render::TextureHandle Renderer::makeTexture(int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    boundTexture_ = texture;
    // ES 2 samples textures whose sides are not powers of two only with edge clamping and without
    // mipmaps. The default minifying filter expects mipmaps, so without these settings a texture
    // would read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Four bytes per RGBA pixel: 64 x 32 gives 8192. updateTextureRows() checks against this
    // figure and deviceMemory() sums it.
    textureBytes_[texture] = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    return render::TextureHandle(texture);
}

// Overwrites a band of rows with the same rows of the image and leaves the rest as it is. The
// image must have as many bytes as the texture was made with. Target textures are refused because
// they are not in textureBytes_, the shared white texture by name.
bool Renderer::updateTextureRows(render::TextureHandle texture, const image::Image& premultiplied,
                                 int firstRow, int rowCount) {
    GLuint name = texture.value();
    auto held = textureBytes_.find(name);
    const size_t rowBytes = static_cast<size_t>(premultiplied.width()) * 4;
    if (name == whiteTexture_ || held == textureBytes_.end() ||
        held->second != rowBytes * static_cast<size_t>(premultiplied.height()))
        return false;
    // Subtracting avoids an overflow of firstRow + rowCount. With 10 rows and firstRow 8, a count
    // of 3 is refused since 3 > 2; a firstRow past the end makes the difference negative and is
    // refused too.
    if (firstRow < 0 || rowCount <= 0 || rowCount > premultiplied.height() - firstRow) return false;
    glBindTexture(GL_TEXTURE_2D, name);
    boundTexture_ = name;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Image rows from the top are texture rows from t = 0, as createTexture(image) lays them.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, premultiplied.width(), rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.bytes().data() + rowBytes * static_cast<size_t>(firstRow));
    return true;
}

void Renderer::destroyTexture(render::TextureHandle texture) {
    GLuint name = texture.value();
    if (name == 0 || name == whiteTexture_) return;
    glDeleteTextures(1, &name);
    textureBytes_.erase(name);
    // GL unbinds a deleted texture and may hand out its name again. The value ~0u makes the next
    // bindTexture() really bind instead of relying on the cache.
    if (boundTexture_ == name) boundTexture_ = ~0u;
}

render::TargetHandle Renderer::createTarget(int width, int height) {
    if (width <= 0 || height <= 0) return render::TargetHandle();
    Target target;
    target.width = width;
    target.height = height;
    // A target may be created while a pass is being drawn, so the bound framebuffer is remembered
    // and put back at the end.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    boundTexture_ = target.texture;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &target.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    // GLES 2 has no combined depth-stencil point: the one buffer goes to both.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depthStencil);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depthStencil);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // New storage has undefined contents. A complete target starts as transparent black with depth
    // 1 and stencil 0.
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        glDisable(GL_SCISSOR_TEST);  // a frame being drawn may clip the screen
        glViewport(0, 0, width, height);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClearDepthf(1.0f);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!passes_.empty()) {
        glViewport(0, 0, passes_.back().width, passes_.back().height);
        applyScissor(passes_.back());
    }
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        LK_LOGE(kTag, "offscreen target %dx%d incomplete (0x%x)", width, height, status);
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteRenderbuffers(1, &target.depthStencil);
        glDeleteTextures(1, &target.texture);
        return render::TargetHandle();
    }
    // Handles come from a counter, not from GL names, which GL reuses: the handle of a destroyed
    // target finds nothing rather than a newer target.
    render::TargetHandle handle(nextTarget_++);
    targets_[handle] = target;
    return handle;
}

void Renderer::destroyTarget(render::TargetHandle handle) {
    auto found = targets_.find(handle);
    if (found == targets_.end()) return;
    glDeleteFramebuffers(1, &found->second.framebuffer);
    glDeleteRenderbuffers(1, &found->second.depthStencil);
    glDeleteTextures(1, &found->second.texture);
    if (boundTexture_ == found->second.texture) boundTexture_ = ~0u;
    targets_.erase(found);
}

// Target pixels take 8 bytes, 4 of colour and 4 of packed depth and stencil, so 100 x 50 counts as
// 40000. Target textures are not in textureBytes_ and so are not counted twice; the white texture
// is, with 4 bytes.
DeviceMemory Renderer::deviceMemory() const {
    DeviceMemory memory;
    memory.textures = textureBytes_.size();
    for (const auto& entry : textureBytes_) memory.textureBytes += entry.second;
    memory.targets = targets_.size();
    for (const auto& entry : targets_)
        memory.targetBytes +=
            static_cast<size_t>(entry.second.width) * static_cast<size_t>(entry.second.height) * 8;
    return memory;
}

render::TextureHandle Renderer::targetTexture(render::TargetHandle handle) const {
    auto found = targets_.find(handle);
    return found == targets_.end() ? render::TextureHandle() : render::TextureHandle(found->second.texture);
}

// The earlier binding is restored, so a read in the middle of a pass leaves drawing aimed at the
// same framebuffer. An unknown handle gives an empty image.
image::Image Renderer::readTarget(render::TargetHandle handle) {
    auto found = targets_.find(handle);
    if (found == targets_.end()) return {};
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, found->second.framebuffer);
    image::Image image = readBound(0, 0, found->second.width, found->second.height);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return image;
}

// Reads the screen's framebuffer and leaves it bound, unlike readTarget().
image::Image Renderer::readFramebuffer(int x, int y, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return readBound(x, y, width, height);
}

void Renderer::finish() { glFinish(); }

void Renderer::flushNow() {
    runDeferred();
    runCompletions();
}

FrameStats Renderer::runDeferred() {
    if (deferred_.commands().empty()) return {};
    // Work queued while this runs goes to the next execution.
    render::RenderQueue queue;
    std::swap(queue, deferred_);
    // The queue starts in the framebuffer now bound, at the size of its viewport. The initial 1 x
    // 1 keeps setProjection() from dividing by zero if the query writes nothing.
    GLint viewport[4] = {0, 0, 1, 1};
    glGetIntegerv(GL_VIEWPORT, viewport);
    return execute(queue, AffineTransform(), viewport[2], viewport[3]);
}

// The returned function holds a bare pointer to this renderer and must not be called after the
// renderer is gone.
render::SurfaceDrawer Renderer::screen(int width, int height) {
    return [this, width, height](render::RenderQueue& queue, const AffineTransform& view) {
        return drawFrame(queue, view, width, height).vertices;
    };
}

FrameStats Renderer::drawFrame(render::RenderQueue& scene, const AffineTransform& view, int width, int height,
                               Color4F clear) {
    return drawFrame(scene, view, width, height, Rect(), clear);
}

FrameStats Renderer::drawFrame(render::RenderQueue& scene, const AffineTransform& view, int width, int height,
                               const Rect& visible, Color4F clear) {
    // runDeferred() takes its framebuffer and size from GL's current state, so the screen is set
    // before it. execute() puts back the framebuffer but not the viewport, so both are set again
    // afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    lastFrame_.targets = runDeferred();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClearStencil(0);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Set after the clear, so the clear colour fills the whole framebuffer, bars included, and
    // only the scene's drawing is limited to the visible area.
    frameScissor_ = visible;
    FrameStats stats = execute(scene, view, width, height);
    lastFrame_.scene = stats;
    // execute() returns before using up the scissor when there is nothing to draw; without this
    // reset it would limit the next execution.
    frameScissor_ = Rect();
    runCompletions();
    return stats;
}

// Combines the view with the mapping of pixels to clip space, column by column as GL expects. With
// width 800, sx is 0.0025, so x = 0 lands at -1, 400 at 0 and 800 at 1; y works alike, upwards.
void Renderer::setProjection(const AffineTransform& v, int width, int height) {
    float sx = 2.0f / static_cast<float>(width), sy = 2.0f / static_cast<float>(height);
    const float m[16] = {v.a * sx, v.b * sy, 0, 0, v.c * sx,         v.d * sy,         0, 0,
                         0,        0,        1, 0, v.tx * sx - 1.0f, v.ty * sy - 1.0f, 0, 1};
    glUniformMatrix4fv(projectionLocation_, 1, GL_FALSE, m);
}

// Colours are premultiplied by alpha, so the source factor is one in both modes; additive keeps
// the destination in full, the other mode dims it by the source's alpha.
void Renderer::setBlend(render::BlendMode blend) {
    if (blend_ == static_cast<int>(blend)) return;
    blend_ = static_cast<int>(blend);
    if (blend == render::BlendMode::Additive)
        glBlendFunc(GL_ONE, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::bindTexture(render::TextureHandle texture) {
    GLuint name = texture ? texture.value() : whiteTexture_;
    if (boundTexture_ == name) return;
    glBindTexture(GL_TEXTURE_2D, name);
    boundTexture_ = name;
}

void Renderer::uploadGeometry(const render::RenderQueue& queue) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(queue.vertices().size() * sizeof(render::Vertex)),
                 queue.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(queue.indices().size() * sizeof(uint32_t)),
                 queue.indices().data(), GL_STREAM_DRAW);
    pointAttributes();
}

// Used on entering a pass and on coming back to it after EndTarget. The clip depth comes from
// pass.clips, so nesting goes on where it stopped.
void Renderer::beginPass(const Pass& pass) {
    glBindFramebuffer(GL_FRAMEBUFFER, pass.framebuffer);
    glViewport(0, 0, pass.width, pass.height);
    applyScissor(pass);
    setProjection(pass.view, pass.width, pass.height);
    applyContentStencil(pass);
}

// Rounds the edges rather than the size, so neighbouring rectangles meet without gap or overlap.
// From 10.4 to 20.6 gives 10 to 21, a width of 11, where rounding the width alone would give 10.
Rect Renderer::scissorPixels(const Pass& pass) {
    if (pass.scissor.size.empty()) return Rect();
    const float x0 = static_cast<float>(std::lround(pass.scissor.minX()));
    const float y0 = static_cast<float>(std::lround(pass.scissor.minY()));
    return Rect(x0, y0, static_cast<float>(std::lround(pass.scissor.maxX())) - x0,
                static_cast<float>(std::lround(pass.scissor.maxY())) - y0);
}

void Renderer::applyScissor(const Pass& pass) {
    if (!scissored(pass)) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    const Rect pixels = scissorPixels(pass);
    glScissor(static_cast<GLint>(pixels.minX()), static_cast<GLint>(pixels.minY()),
              static_cast<GLsizei>(pixels.size.width), static_cast<GLsizei>(pixels.size.height));
}

// The current scissor is saved, so boxes nest: each result lies inside the one before. With a view
// scale of 1.5, a box from 3 to 5 maps to 4.5 to 7.5 and widens to 4 to 8.
void Renderer::pushScissor(Pass& pass, const Rect& box) {
    pass.outerScissors.emplace_back(pass.scissor, pass.cut);
    // The box through the pass's view, widened to whole pixels, inside the
    // viewport and the scissor already there.
    Rect pixels;
    if (!box.size.empty()) {
        const Rect mapped = pass.view.applyRect(box);
        float x0 = mapped.minX(), y0 = mapped.minY(), x1 = mapped.maxX(), y1 = mapped.maxY();
        x0 = std::floor(x0), y0 = std::floor(y0), x1 = std::ceil(x1), y1 = std::ceil(y1);
        Rect within(0, 0, static_cast<float>(pass.width), static_cast<float>(pass.height));
        if (scissored(pass)) within = scissorPixels(pass);
        pixels = Rect(x0, y0, x1 - x0, y1 - y0).intersection(within);
    }
    pass.scissor = pixels;
    pass.cut = true;
    applyScissor(pass);
}

void Renderer::popScissor(Pass& pass) {
    if (pass.outerScissors.empty()) return;
    pass.scissor = pass.outerScissors.back().first;
    pass.cut = pass.outerScissors.back().second;
    pass.outerScissors.pop_back();
    applyScissor(pass);
}

// Covers the viewport under the stencil and scissor state set by the caller; clips use it to
// change stencil values in bulk. The argument only feeds the fill count: empty counts the whole
// pass area, otherwise the given rectangle counts.
void Renderer::drawFullViewport(const Rect& scissored) {
    static const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glBindBuffer(GL_ARRAY_BUFFER, viewportQuad_);
    pointAttributes();
    glUniformMatrix4fv(projectionLocation_, 1, GL_FALSE, identity);
    glUniform1f(thresholdLocation_, -1.0f);
    bindTexture(render::TextureHandle());
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    if (countFill_)
        viewportFills_ += scissored.size.empty()
                              ? viewportFill()
                              : static_cast<double>(scissored.size.width) * scissored.size.height;
    // Triangle draws expect the queue's vertices and the pass's projection, so both are put back.
    // The alpha threshold stays at -1; callers end with applyContentStencil(), which sets the same
    // value.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    pointAttributes();
    const Pass& pass = passes_.back();
    setProjection(pass.view, pass.width, pass.height);
}

// Content passes only where the stencil equals the number of open clips: with two nested clips,
// where it is 2. Keeping the stencil unchanged lets any number of content draws share the mask.
void Renderer::applyContentStencil(const Pass& pass) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glUniform1f(thresholdLocation_, -1.0f);
    if (pass.clips.empty()) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(pass.clips.size()), 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::pushClip(Pass& pass, float alphaThreshold, bool inverted) {
    GLint parentDepth = static_cast<GLint>(pass.clips.size());
    // Inverted clips park pixels at 255 - depth. At depth 127 that is 128, above the real depths;
    // at depth 128 it would be 127, itself a real depth. The excess is only logged.
    if (parentDepth >= 127) LK_LOGE(kTag, "clips nested deeper than the stencil holds");
    pass.clips.push_back(inverted);
    pass.clipBounds.push_back(Rect());
    // While this is set, execute() adds each triangle draw to the bounds just pushed, which
    // popClip() uses to reset no more than the shape could touch.
    pass.shaping = true;
    // The shape raises the stencil from the parent's depth where it passes.
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, parentDepth, 0xFF);
    // A pixel that has been raised no longer equals the parent's depth, so overlapping triangles
    // of one shape raise it only once.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    // Without an alpha test (threshold 1 or more) the shape still never
    // counts where it draws nothing at all: a stroke's round caps are
    // transparent corners of textured quads, and only the disc they show
    // may pass.
    glUniform1f(thresholdLocation_, alphaThreshold >= 1.0f ? 0.0f : alphaThreshold);
}

void Renderer::beginClipContent(Pass& pass) {
    if (pass.clips.empty()) return;
    pass.shaping = false;
    if (pass.clips.back()) {
        // Inverted: the shape's pixels are parked at 255 - depth (bitwise
        // invert; never a depth while clips nest under 128) and the rest of
        // the parent's area rises to this depth.
        GLint depth = static_cast<GLint>(pass.clips.size());
        // The order matters: shape pixels must leave this depth before the rest rises to it. For a
        // first clip the shape's 1 becomes 254, then the remaining 0 becomes 1, and content passes
        // on 1. Colour writes are still off from pushClip().
        glStencilFunc(GL_EQUAL, depth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
        drawFullViewport();
        glStencilFunc(GL_EQUAL, depth - 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        drawFullViewport();
    }
    applyContentStencil(pass);
}

void Renderer::popClip(Pass& pass) {
    if (pass.clips.empty()) return;
    GLint parentDepth = static_cast<GLint>(pass.clips.size()) - 1;
    pass.shaping = false;
    // Every pixel above the parent's depth goes back to it. A plain clip
    // raised only pixels its shape covered, so only those are reset (and
    // none when the shape drew nothing); an inverted one raised the rest
    // of the parent's area too.
    const bool inverted = pass.clips.back();
    Rect bounds = pass.clipBounds.back();
    // The glScissor below replaces the pass's own scissor instead of adding to it, so the two are
    // intersected here.
    if (!inverted && scissored(pass)) bounds = bounds.intersection(scissorPixels(pass));
    if (inverted || !bounds.size.empty()) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // GL_LESS passes where the reference is below the stored value. With parent depth 0, both
        // a raised 1 and a parked 254 go back to 0.
        glStencilFunc(GL_LESS, parentDepth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        if (!inverted) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(bounds.minX()), static_cast<GLint>(bounds.minY()),
                      static_cast<GLsizei>(bounds.size.width), static_cast<GLsizei>(bounds.size.height));
        }
        drawFullViewport(inverted ? Rect() : bounds);
        if (!inverted) applyScissor(pass);
    }
    pass.clips.pop_back();
    pass.clipBounds.pop_back();
    applyContentStencil(pass);
}

namespace {

// The area of triangle (a, b, c) inside the rectangle [x0, x1] x [y0, y1]:
// the triangle clipped edge by edge, then the polygon's area.
double clippedTriangleArea(const Vec2 corners[3], float x0, float y0, float x1, float y1) {
    // Each of the four edges can add at most one corner to a convex polygon, so the 3 + 4 = 7
    // possible corners fit.
    Vec2 polygon[9], next[9];
    int count = 3;
    for (int k = 0; k < 3; ++k) polygon[k] = corners[k];
    // Inside tests for the four edges: x >= x0, x <= x1, y >= y0, y <= y1.
    for (int edge = 0; edge < 4 && count > 0; ++edge) {
        auto distance = [edge, x0, y0, x1, y1](Vec2 p) {
            switch (edge) {
                case 0:
                    return p.x - x0;
                case 1:
                    return x1 - p.x;
                case 2:
                    return p.y - y0;
                default:
                    return y1 - p.y;
            }
        };
        int kept = 0;
        for (int k = 0; k < count; ++k) {
            Vec2 from = polygon[k], to = polygon[(k + 1) % count];
            float dFrom = distance(from), dTo = distance(to);
            if (dFrom >= 0) next[kept++] = from;
            if ((dFrom >= 0) != (dTo >= 0)) {
                // The distances lie on different sides here, so the divisor is never zero. With
                // distances 3 and -1, t is 0.75: the crossing lies three quarters of the way
                // along.
                float t = dFrom / (dFrom - dTo);
                next[kept++] = Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            }
        }
        count = kept;
        for (int k = 0; k < count; ++k) polygon[k] = next[k];
    }
    // The cross products add up to twice the signed area, and fabs makes the winding irrelevant.
    // Corners (0,0), (4,0), (0,3) give 12 and an area of 6.
    double twice = 0;
    for (int k = 0; k < count; ++k) {
        const Vec2 p = polygon[k], q = polygon[(k + 1) % count];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::fabs(twice) / 2;
}

}  // namespace

double Renderer::viewportFill() const {
    const Pass& pass = passes_.back();
    Rect area(0, 0, static_cast<float>(pass.width), static_cast<float>(pass.height));
    if (scissored(pass)) area = scissorPixels(pass);
    return static_cast<double>(area.size.width) * area.size.height;
}

// Grows the innermost clip's bounds by the box around the command's vertices in framebuffer
// pixels. Rounding outwards keeps the pixels at the shape's edges inside: 10.2 to 19.5 becomes 10
// to 20. The scissor is not applied here; popClip() does that.
void Renderer::addToClipBounds(const render::RenderQueue& queue, const render::Command& command) {
    Pass& pass = passes_.back();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    const std::vector<uint32_t>& indices = queue.indices();
    const std::vector<render::Vertex>& vertices = queue.vertices();
    for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
        const render::Vertex& v = vertices[indices[i]];
        const Vec2 p = pass.view.apply(Vec2(v.x, v.y));
        if (!any) {
            x0 = x1 = p.x, y0 = y1 = p.y;
            any = true;
        }
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    if (!any) return;
    // Whole pixels, outwards, inside the viewport.
    x0 = std::max(0.0f, std::floor(x0)), y0 = std::max(0.0f, std::floor(y0));
    x1 = std::min(static_cast<float>(pass.width), std::ceil(x1));
    y1 = std::min(static_cast<float>(pass.height), std::ceil(y1));
    if (x1 <= x0 || y1 <= y0) return;
    Rect& bounds = pass.clipBounds.back();
    const Rect area(x0, y0, x1 - x0, y1 - y0);
    // Empty bounds mean that nothing was drawn yet, so the first box replaces them instead of
    // joining them.
    bounds = bounds.size.empty() ? area : bounds.unionWith(area);
}

// Estimates shaded pixels as the triangles' area inside viewport and scissor. Overlaps count each
// time, and pixels that the stencil or alpha test rejects still count.
double Renderer::triangleFill(const render::RenderQueue& queue, const render::Command& command) const {
    const Pass& pass = passes_.back();
    float x0 = 0, y0 = 0, x1 = static_cast<float>(pass.width), y1 = static_cast<float>(pass.height);
    if (scissored(pass)) {
        const Rect pixels = scissorPixels(pass);
        x0 = std::max(x0, pixels.minX());
        y0 = std::max(y0, pixels.minY());
        x1 = std::min(x1, pixels.maxX());
        y1 = std::min(y1, pixels.maxY());
        if (x1 <= x0 || y1 <= y0) return 0;
    }
    const std::vector<uint32_t>& indices = queue.indices();
    const std::vector<render::Vertex>& vertices = queue.vertices();
    double area = 0;
    // Stops before an incomplete last triple: 7 indices give two triangles.
    for (uint32_t i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount; i += 3) {
        Vec2 corners[3];
        for (int k = 0; k < 3; ++k) {
            const render::Vertex& v = vertices[indices[i + static_cast<uint32_t>(k)]];
            corners[k] = pass.view.apply(Vec2(v.x, v.y));
        }
        area += clippedTriangleArea(corners, x0, y0, x1, y1);
    }
    return area;
}

FrameStats Renderer::execute(render::RenderQueue& queue, const AffineTransform& view, int width, int height) {
    FrameStats stats;
    stats.vertices = queue.vertexCount();
    if (!program_ || queue.commands().empty()) return stats;
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    uploadGeometry(queue);
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kTexCoord);
    glEnableVertexAttribArray(kColor);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // An execution may run inside another's callback. This mark separates its passes from the
    // outer one's, and the fill count starts afresh for the same reason.
    size_t baseDepth = passes_.size();
    const double outerViewportFills = viewportFills_;
    viewportFills_ = 0;
    passes_.push_back(Pass{static_cast<unsigned>(previous), width, height, view, {}, frameScissor_});
    frameScissor_ = Rect();  // callbacks' own executions are not clipped
    beginPass(passes_.back());
    // Stands for an unknown blend function, so the first draw sets it whatever GL held before.
    blend_ = -1;
    for (const render::Command& command : queue.commands()) {
        using Kind = render::Command::Kind;
        switch (command.kind) {
            case Kind::Triangles:
                setBlend(command.blend);
                bindTexture(command.texture);
                // The last argument is a byte offset into the index buffer, 4 bytes an index:
                // firstIndex 6 starts at byte 24.
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(static_cast<uintptr_t>(command.firstIndex) * 4));
                ++stats.drawCalls;
                if (countFill_) stats.filledPixels += triangleFill(queue, command);
                if (passes_.back().shaping) addToClipBounds(queue, command);
                break;
            case Kind::PushClip:
                pushClip(passes_.back(), command.alphaThreshold, command.inverted);
                break;
            case Kind::BeginClipContent:
                beginClipContent(passes_.back());
                break;
            case Kind::PopClip:
                popClip(passes_.back());
                break;
            case Kind::BeginTarget: {
                auto found = targets_.find(command.target);
                if (found == targets_.end()) {
                    LK_LOGE(kTag, "drawing into unknown target %u", command.target.value());
                    passes_.push_back(passes_.back());  // keeps EndTarget balanced; draws on
                    break;
                }
                const Target& target = found->second;
                passes_.push_back(
                    Pass{target.framebuffer, target.width, target.height, command.targetView, {}, {}});
                // Has to come before the clear, which acts on the bound framebuffer and obeys the
                // scissor and colour mask set here.
                beginPass(passes_.back());
                // The stencil is cleared on every entry because the new pass starts with no clips,
                // so its depths count from 0. Colour and depth are kept unless the command asks
                // for their clearing.
                GLbitfield mask = GL_STENCIL_BUFFER_BIT;
                glClearStencil(0);
                if (command.clearColor) {
                    glClearColor(command.clearValue.r, command.clearValue.g, command.clearValue.b,
                                 command.clearValue.a);
                    mask |= GL_COLOR_BUFFER_BIT;
                }
                if (command.clearDepthStencil) {
                    glClearDepthf(1.0f);
                    mask |= GL_DEPTH_BUFFER_BIT;
                }
                glClear(mask);
                break;
            }
            case Kind::EndTarget:
                // This execution's first pass stays, so an EndTarget without its BeginTarget does
                // nothing.
                if (passes_.size() > baseDepth + 1) {
                    passes_.pop_back();
                    beginPass(passes_.back());
                }
                break;
            case Kind::Callback:
                queue.callbacks()[command.callbackIndex]();
                break;
            case Kind::PushScissor:
                pushScissor(passes_.back(), command.box);
                break;
            case Kind::PopScissor:
                popScissor(passes_.back());
                break;
        }
    }
    while (passes_.size() > baseDepth + 1) passes_.pop_back();
    passes_.pop_back();
    // The full-viewport stencil draws join the triangles' fill, and the count of an outer
    // execution is put back.
    stats.filledPixels += viewportFills_;
    viewportFills_ = outerViewportFills;
    glDisable(GL_STENCIL_TEST);
    if (passes_.empty())
        glDisable(GL_SCISSOR_TEST);
    else
        applyScissor(passes_.back());  // an execution run from a callback of another
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return stats;
}

}  // namespace lk::gl
