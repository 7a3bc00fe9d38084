// The frame's steps and the services' lifetime, seen through probes that
// write what happens to them into one log.
#include <gtest/gtest.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/image/image_decoder.h"
#include "engine/image/png_codec.h"
#include "engine/net/recording_http_client.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/texture_cache.h"
#include "engine/platform/frame.h"
#include "engine/platform/services.h"
#include "engine/scene/scene.h"
#include "engine/sound/recording_sound_service.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/ui/message_box.h"

using namespace lk;

namespace {

// Checks the order of a frame's steps and of the services' teardown by comparing this log with a
// list of expected entries. The probe services append to it from their methods and destructors,
// and probes() hands their makers to platform::Services. The log, the director and the current
// services are shared by the whole process, so tests clear the log just before the action they
// measure. The later tests look at errors, textures and memory instead of the log.
std::vector<std::string> happened;

struct ProbeBox : ui::MessageBox {
    void show(const std::string&, const std::string&) override {}
    void showPending() override { happened.push_back("boxes"); }
    ~ProbeBox() override { happened.push_back("box gone"); }
};
// Shutting down and being destroyed are logged apart, so a test can see that the first comes
// before the second.
struct ProbeSound : sound::RecordingSoundService {
    void shutdown() override { happened.push_back("sound shut"); }
    ~ProbeSound() override { happened.push_back("sound gone"); }
};
struct ProbeStore : storage::MemoryKeyValueStore {
    ~ProbeStore() override { happened.push_back("store gone"); }
};
struct ProbeHttp : net::RecordingHttpClient {
    void shutdown(long) override { happened.push_back("http shut"); }
    ~ProbeHttp() override { happened.push_back("http gone"); }
};

// Hands over makers, not finished objects, so that Services decides when a probe comes into being
// and when it ends.
platform::ServicesDesc probes() {
    platform::ServicesDesc desc;
    desc.sound = [] { return std::make_unique<ProbeSound>(); };
    desc.store = [] { return std::make_unique<ProbeStore>(); };
    desc.http = [] { return std::make_unique<ProbeHttp>(); };
    desc.messageBox = [] { return std::make_unique<ProbeBox>(); };
    return desc;
}

}  // namespace

TEST(Frame, RunsRepliesThenTimeThenDrawingThenMessageBoxes) {
    happened.clear();
    platform::Services services(probes());
    // Sending only queues the request here; the callback runs when a frame delivers replies, which
    // is why "reply" appears in the log of the first run.
    net::httpClient().send(
        {"http://example.invalid/", "", 1, 1, [](const net::HttpResponse&) { happened.push_back("reply"); }});
    auto scene = scene::Scene::create();
    scene->schedule([](float) { happened.push_back("step"); }, 0, "probe");
    director::Director::instance().runWithScene(scene.get());
    // Stands in for real drawing. The 7 it returns as the vertex count must turn up both in the
    // frame's stats and in the director.
    platform::Frame frame({[](render::RenderQueue&, const AffineTransform&) {
        happened.push_back("draw");
        return uint32_t{7};
    }});
    director::Director::instance().step(0);  // the scene becomes the running one
    happened.clear();

    platform::FrameStats stats = frame.run(1 / 60.0f);
    EXPECT_EQ(happened, (std::vector<std::string>{"reply", "step", "draw", "boxes"}));
    EXPECT_EQ(stats.vertices, 7u);
    EXPECT_EQ(director::Director::instance().getVerticesDrawnLastFrame(), 7u);

    happened.clear();
    // Drawing alone repeats the picture without letting time pass, delivering replies or showing
    // boxes.
    frame.draw();
    EXPECT_EQ(happened, (std::vector<std::string>{"draw"}));
    happened.clear();
    // With no draw function and false as the second value, neither drawing nor boxes are logged,
    // yet time still steps. No reply is expected because the single request was answered in the
    // first frame.
    platform::Frame({nullptr, false}).run(1 / 60.0f);
    EXPECT_EQ(happened, (std::vector<std::string>{"step"}));

    happened.clear();
    director::Director::instance().stopAnimation();
    EXPECT_FALSE(frame.runWhileAnimating(1 / 60.0f).ran);
    director::Director::instance().startAnimation();
    EXPECT_TRUE(happened.empty()) << "a stopped loop makes no frame";
    EXPECT_TRUE(frame.runWhileAnimating(1 / 60.0f).ran);
    // The director outlives this test and would otherwise keep the probe scene, whose scheduled
    // step writes to the log, for the tests that follow.
    director::Director::instance().reset();
}

TEST(Services, TearDownGoesInReverseWithTheStoreLastAndOnlyOnce) {
    happened.clear();
    {
        platform::Services services(probes());
        // Each of the four services is used once so that it exists when shutdown comes; the
        // destructor entries expected below need an object to destroy.
        storage::keyValueStore().setInt("n", 1);
        sound::service().playEffect("a.ogg");
        net::httpClient();
        ui::messageBox();
        happened.clear();
        services.shutdown();
        // Sound and http are told to shut down before they are destroyed, and the store goes last,
        // so it is still there while the others end.
        EXPECT_EQ(happened, (std::vector<std::string>{"box gone", "http shut", "http gone", "sound shut",
                                                      "sound gone", "store gone"}));
        happened.clear();
    }
    EXPECT_TRUE(happened.empty()) << "the destructor after shutdown() does nothing more";
    // The makers went with them: the next use gets the fallback.
    EXPECT_EQ(dynamic_cast<ProbeSound*>(&sound::service()), nullptr);
    // Clears the fallback that the check above brought into being, so it does not carry over into
    // later tests.
    sound::setService(nullptr);
}

TEST(Services, ServicesMadeBeforeAreReplacedByTheNewBackends) {
    // Puts a plain store in place first; the casts below would give null if it stayed current
    // after Services was made.
    storage::setKeyValueStore(std::make_unique<storage::MemoryKeyValueStore>());
    platform::Services services(probes());
    EXPECT_NE(dynamic_cast<ProbeStore*>(&storage::keyValueStore()), nullptr);
    EXPECT_NE(dynamic_cast<ProbeSound*>(&sound::service()), nullptr);
}

TEST(Services, AWritableFolderThatCannotBeUsedIsReported) {
    platform::ServicesDesc desc;
    // Folders cannot be created under /proc even by root, so the failure does not depend on who
    // runs the test. It is reported through ok() and error(), with the path in the message.
    desc.writablePath = "/proc/no-such-folder/data";
    platform::Services services(desc);
    EXPECT_FALSE(services.ok());
    EXPECT_NE(services.error().find("/proc/no-such-folder/data"), std::string::npos);
}

TEST(Services, TexturesOnlyAReplacedSceneUsedGoWithIt) {
    platform::Services services(probes());
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lk_services_release_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto picture = [&](const char* name) {
        const std::string path = (dir / name).string();
        EXPECT_TRUE(
            image::writeFileAtomically(path, image::encodePng(image::Image(4, 4, Color4B(1, 2, 3, 255)))));
        return path;
    };
    const std::string oldOnly = picture("old.png"), shared = picture("shared.png");
    // The sprites are held by their scene alone, so a texture stays in use just as long as some
    // scene shows it.
    auto sceneWith = [](const std::vector<std::string>& paths) {
        RefPtr<scene::Scene> made = scene::Scene::create();
        for (const std::string& path : paths) made->addChild(nodes::Sprite::create(path).get());
        return made;
    };
    director::Director& director = director::Director::instance();
    director.runWithScene(sceneWith({oldOnly, shared}).get());
    director.replaceScene(sceneWith({shared}).get());
    // The replacement takes effect in this step: the old scene goes, and with it the texture that
    // no sprite uses any more. The shared picture stays because the new scene's sprite already
    // holds it.
    director.step(1.0f / 60);
    nodes::TextureCache& cache = nodes::TextureCache::shared();
    EXPECT_FALSE(cache.getTextureForKey(oldOnly));
    EXPECT_TRUE(cache.getTextureForKey(shared));
    services.shutdown();
    std::filesystem::remove_all(dir);
}

// Sanitizers bring their own allocator, which glibc's settings do not reach.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define LK_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// The inner #if stands on its own because a compiler without __has_feature could not parse the
// call, even behind a defined() test in the same condition.
#define LK_SANITIZER_ALLOCATOR 1
#endif
#endif

#if defined(__GLIBC__) && !defined(LK_SANITIZER_ALLOCATOR)
// A large block freed does not make later large blocks come from the heap,
// where what they leave would stay resident after a screen has gone.
TEST(Services, LargeBlocksAreMappedOnTheirOwnAfterALargerOneWasFreed) {
    // Must exist before the first malloc, though nothing below calls it. By default glibc raises
    // its mapping threshold when a mapped block is freed, so after the 16 MB block a 3 MB one
    // would come from the heap.
    platform::Services services(probes());
    auto mapped = [] { return mallinfo2().hblkhd; };
    // Writing through a volatile pointer keeps the compiler from leaving out the allocation as
    // unused.
    auto touch = [](volatile char* block, size_t bytes) { block[0] = block[bytes - 1] = 1; };
    const size_t large = 16u << 20, picture = 3u << 20, small = platform::kOwnMappingBytes;
    char* freedFirst = static_cast<char*>(std::malloc(large));
    touch(freedFirst, large);
    std::free(freedFirst);
    for (size_t bytes : {picture, small}) {
        SCOPED_TRACE(bytes);
        const size_t before = mapped();
        char* block = static_cast<char*>(std::malloc(bytes));
        ASSERT_NE(block, nullptr);
        touch(block, bytes);
        // hblkhd counts the bytes in blocks mapped on their own. It may grow by more than was
        // asked, since a mapping is rounded up to whole pages, so the check is a lower bound.
        // `small` tests the threshold itself.
        EXPECT_GE(mapped(), before + bytes);
        std::free(block);
        EXPECT_LT(mapped(), before + bytes);
    }
}
#endif
