/*
 * Brings up EGL in steps (display, config, pbuffer surface, context) and takes it down in the
 * destructor. The display is stored as soon as it is initialised, so when a later step fails the
 * destructor still terminates it; the surface, context and size are stored only once the context
 * is current.
 */
#include "engine/gl/headless_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/base/log.h"

namespace lk::gl {

// Nothing is released when no display was initialised. The context is made non-current first,
// because EGL puts off destroying a context or surface while it is current.
HeadlessContext::~HeadlessContext() {
    if (!display_) return;
    EGLDisplay display = static_cast<EGLDisplay>(display_);
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display, static_cast<EGLContext>(context_));
    if (surface_) eglDestroySurface(display, static_cast<EGLSurface>(surface_));
    eglTerminate(display);
}

bool HeadlessContext::create(int width, int height) {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // The surfaceless platform is reached through an extension function looked up at run time;
    // when the lookup gives null, the default display is used.
    EGLDisplay display = getPlatformDisplay
                             ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                             : eglGetDisplay(EGL_DEFAULT_DISPLAY);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        LK_LOGE("gl", "no EGL display");
        return false;
    }
    display_ = display;
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_DEPTH_SIZE,
                                       24,
                                       EGL_STENCIL_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // A call that succeeds can still find no matching config, so the count is tested too.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) {
        LK_LOGE("gl", "no EGL config with RGBA8, depth 24, stencil 8");
        return false;
    }
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    // Chooses the API that the next eglCreateContext makes a context for.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (surface == EGL_NO_SURFACE || context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(display, surface, surface, context)) {
        // The error is read before the destroy calls, since each EGL call replaces the stored
        // error code.
        LK_LOGE("gl", "cannot create a headless GL ES 2 context (EGL error 0x%x)", eglGetError());
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        return false;
    }
    surface_ = surface;
    context_ = context;
    width_ = width;
    height_ = height;
    return true;
}

}  // namespace lk::gl
