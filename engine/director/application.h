// Application: what the host drives. The game derives one application
// object; the host creates it, asks for the context attributes before making
// the rendering surface, calls applicationDidFinishLaunching() once the
// surface exists, and the background and foreground hooks as the
// application loses and regains the foreground. Main thread only.
#pragma once

namespace lk::director {

// Bits per channel of the rendering surface the application wants.
struct ContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

class Application {
public:
    // The most recently constructed application (nullptr when none lives).
    static Application* instance();
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual ContextAttributes initContextAttributes() { return {}; }
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // The process is about to end (its window closed, a stop signal, the
    // host's end): start whatever must reach the disk first.
    virtual void applicationWillTerminate() {}
    // True while what applicationWillTerminate started is under way; the
    // host goes on making frames until it is false or its bounded wait ends.
    virtual bool isFinishingBeforeExit() { return false; }
};

}  // namespace lk::director
