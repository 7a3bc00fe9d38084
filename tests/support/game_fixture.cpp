/*
 * Gives each test a fresh set of engine services and known game globals, and drives the game by
 * hand from there. SetUp builds the services with in-memory doubles and keeps borrowed pointers to
 * them in store and sound. A test then sends touches and keys straight to the director singleton,
 * moves time with step, and reads the outcome through played and runningLayer. The director,
 * settings and game globals outlive a single test, so SetUp sets them again each time and TearDown
 * leaves them alone.
 */
#include "tests/support/game_fixture.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/base/random.h"
#include "engine/director/director.h"
#include "engine/input/key_code.h"
#include "engine/platform/services.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "services/global_var.h"
#include "services/settings.h"
#include "services/tavi_res.h"
#include "services/tavi_user_data.h"

namespace fs = std::filesystem;

namespace {

const char* kTestSettings = R"({
  "contentBase": "https://content.lukira.example",
  "apiKey": "0123456789abcdef0123456789abcdef",
  "storeListingPrefix": "https://store.lukira.example/details?id=",
  "facebookUrl": "https://facebook.lukira.example/page",
  "twitterUrl": "https://twitter.lukira.example/page",
  "googlePlusUrl": "https://plus.lukira.example/page",
  "instagramUrl": "https://instagram.lukira.example/page",
  "websiteUrl": "https://www.lukira.example",
  "mailAddress": "halo@lukira.example",
  "moreAppsUrl": "https://apps.lukira.example/more",
  "archivePasswordPiece": "0123456789abcdef",
  "archiveMarker": "MARKER",
  "melodyFile": "sfx/melodi/melodi.json",
  "fallbackKey": "qwertyuiopasdfghjklzxcvbnmqwertyuiopasdfghjklzxcvbnmqwertyuiopasdfghjklzxcvbnmqwertyuiopasdfghjklzxcvbnmqwertyuiopasdfghjk",
  "displayTitle": "Lukira",
  "packageName": "org.lukira.game"
})";

}  // namespace

// The environment variable counts only if its path exists, so callers need to check for nothing
// but an empty result.
std::string GameFixture::resourceFolder() {
    const char* env = std::getenv("LUKIRA_RESOURCES");
    if (env && fs::exists(env)) return env;
    return std::string();
}

// After a failed ASSERT here gtest skips the test body but still runs TearDown, which copes with
// services that were never created.
void GameFixture::SetUp() {
    static int counter = 0;
    // The process id keeps parallel test processes apart, and the counter keeps the tests of one
    // process apart.
    dir = fs::temp_directory_path() /
          ("lukira-game-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a folder left by an interrupted run may already have this name.
    fs::remove_all(dir);
    lk::platform::ServicesDesc desc;
    if (!resourceFolder().empty()) desc.searchPaths.push_back(resourceFolder());
    desc.writablePath = (dir / "data").string();
    desc.store = [] { return std::make_unique<lk::storage::MemoryKeyValueStore>(); };
    desc.sound = [] { return std::make_unique<lk::sound::RecordingSoundService>(); };
    services.emplace(std::move(desc));
    ASSERT_TRUE(services->ok()) << services->error();
    // Borrowed from the services, so both pointers must not be used after TearDown resets them.
    store = dynamic_cast<lk::storage::MemoryKeyValueStore*>(&lk::storage::keyValueStore());
    sound = dynamic_cast<lk::sound::RecordingSoundService*>(&lk::sound::service());

    std::string error;
    ASSERT_TRUE(Settings::instance().loadFromText(kTestSettings, "test settings", &error)) << error;

    lk::director::Director::instance().reset();
    lk::director::Director::instance().setFrameSize(1024, 768);
    lk::setRandomSeed(1);
    TaviRes::respath.clear();
    TaviUserData::init();
    GlobalVar::winSize = {1024, 768};
    GlobalVar::relativeSize = {0, 0};
    GlobalVar::language = 0;
}

void GameFixture::TearDown() {
    // The services go first because their writable path lies inside dir.
    services.reset();
    fs::remove_all(dir);
}

void GameFixture::step(float seconds) {
    const float frameLength = 1.0f / 60.0f;
    // For 0.04 s this runs two frames of 1/60 s and one of about 0.0067 s. The small threshold
    // stops a rounding remainder from causing an extra frame, and zero or negative time runs none.
    while (seconds > 1e-6f) {
        float dt = seconds < frameLength ? seconds : frameLength;
        loop.run(dt);
        seconds -= dt;
    }
}

std::vector<std::string> GameFixture::played(lk::sound::SoundEvent::Kind kind) const {
    std::vector<std::string> paths;
    for (const auto& event : sound->eventsOf(kind)) paths.push_back(event.path);
    return paths;
}

lk::scene::Node* GameFixture::runningLayer() const {
    auto* scene = lk::director::Director::instance().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return scene->getChildren().front().get();
}

namespace {
// Design units (y up) to framebuffer pixels (y down) at 1024 x 768.
lk::Vec2 toPixels(float x, float y) { return {x, 768.0f - y}; }
}  // namespace

// Takes design units with y up, so (100, 700) reaches the director as pixel (100, 68). The flip
// relies on the 768 high frame set in SetUp.
void GameFixture::touchDown(float x, float y, int id) {
    lk::director::Director::instance().handleTouchesBegan({id}, {toPixels(x, y)});
}
void GameFixture::touchMove(float x, float y, int id) {
    lk::director::Director::instance().handleTouchesMoved({id}, {toPixels(x, y)});
}
void GameFixture::touchUp(float x, float y, int id) {
    lk::director::Director::instance().handleTouchesEnded({id}, {toPixels(x, y)});
}
void GameFixture::tap(float x, float y) {
    touchDown(x, y);
    touchUp(x, y);
}
void GameFixture::backKey() {
    lk::director::Director::instance().handleKey(lk::input::kKeyBack, true);
    lk::director::Director::instance().handleKey(lk::input::kKeyBack, false);
}

void GameFixture::useOwnResources() {
    fs::create_directories(dir / "res");
    lk::storage::FileUtils::instance().setSearchPaths({(dir / "res").string()});
}

// The path must be relative, since joining an absolute one would discard dir/res. Call
// useOwnResources as well, or the search path won't include the file.
void GameFixture::writeResource(const std::string& path, const std::string& text) {
    fs::path file = dir / "res" / path;
    fs::create_directories(file.parent_path());
    lk::storage::FileUtils::instance().writeText(file.string(), text);
}
