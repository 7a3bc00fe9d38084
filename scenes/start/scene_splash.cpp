#include "scenes/start/scene_splash.h"

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "engine/storage/key_value_store.h"
#include "scenes/scene_pictures.h"
#include "scenes/screen_protocol.h"
#include "scenes/start/scene_menu.h"
#include "services/global_var.h"
#include "services/settings.h"
#include "services/tavi_audio.h"
#include "services/tavi_res.h"

using namespace lk::actions;

namespace {

constexpr const char* kInstallHead = "/api/app_install?key=";
constexpr const char* kOpenHead = "/api/app_open?key=";
constexpr int kLineCount = 9;

// Hands a GET to the engine's HTTP client and forgets it. The address
// carries the API key, so only the path reaches the log.
void sendReport(const std::string& head) {
    std::string path = head;
    path.resize(path.find('?'));
    LK_LOGI("SceneSplash", "launch report %s", path.c_str());
    lk::net::HttpRequest request;
    request.url = SceneSplash::launchReportAddress(head);
    lk::net::httpClient().send(std::move(request));
}

}  // namespace

lk::RefPtr<lk::scene::Scene> SceneSplash::scene() { return screen::makeScene<SceneSplash>(); }

std::string SceneSplash::launchReportAddress(const std::string& head) {
    const Settings& settings = Settings::instance();
    return settings.contentBase() + head + settings.apiKey() +
           "&platform=android&package=" + GlobalVar::jniGetPackageName();
}

void SceneSplash::sendLaunchReports() {
    // An empty address is how a family or a packager switches the reports off.
    if (Settings::instance().contentBase().empty()) {
        LK_LOGI("SceneSplash", "no content-service address in the settings: no launch reports are sent");
        return;
    }
    auto& store = lk::storage::keyValueStore();
    if (store.getBool("f_st", true)) {
        // Stored first, so a failed install report is never repeated.
        store.setBool("f_st", false);
        sendReport(kInstallHead);
    }
    sendReport(kOpenHead);
}

bool SceneSplash::init() {
    if (!Layer::init()) return false;
    TaviAudio::preloadEffect("sfx/tavimedia", false);
    sendLaunchReports();
    TaviRes::loadTexturePack("SceneSplash");

    auto background = pictures::file("gfx/SceneSplash/splash.jpg");
    background->setPosition(512, 384);
    lk::RefPtr<lk::nodes::Sprite> lines[kLineCount];
    for (auto& line : lines) {
        line = pictures::sheet("SceneSplash/Line.png");
        line->setPosition(-350, static_cast<float>(GlobalVar::getRandom(100, 650)));
    }
    auto stroke = pictures::sheet("SceneSplash/Stroke.png");
    stroke->setPosition(512, 384);
    stroke->setOpacity(0);
    auto makerName = pictures::sheet("SceneSplash/TextTaviMedia.png");
    makerName->setPosition(517, 318);
    makerName->setScale(0.9f);
    makerName->setOpacity(0);
    auto webAddress = pictures::sheet("SceneSplash/TextLink.png");
    webAddress->setPosition(512, 310);
    webAddress->setVisible(false);
    auto logoM = pictures::sheet("SceneSplash/LogoM.png");
    logoM->setPosition(512, 394);
    logoM->setOpacity(0);
    auto logoT = pictures::sheet("SceneSplash/LogoT.png");
    logoT->setPosition(512, 428);
    logoT->setOpacity(0);

    addChild(background, 0);
    for (int k = 0; k < kLineCount; ++k) {
        // Waits of zero or less start at once.
        float wait = 1.5f - 0.4f * static_cast<float>(k);
        lines[k]->runAction(
            Sequence::create(DelayTime::create(wait > 0 ? wait : 0), MoveBy::create(0.4f, {1700, 0})));
        addChild(lines[k], 0);
    }
    addChild(stroke, 0);
    addChild(makerName, 0);
    addChild(webAddress, 0);
    addChild(logoM, 0);
    addChild(logoT, 0);

    logoT->runAction(
        Spawn::create(Sequence::create(MoveBy::create(0.3f, {0, 50}), MoveBy::create(0.3f, {0, -50})),
                      FadeIn::create(0.6f)));
    logoM->runAction(
        Spawn::create(Sequence::create(MoveBy::create(0.3f, {0, -50}), MoveBy::create(0.3f, {0, 50})),
                      FadeIn::create(0.6f)));
    stroke->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { playTaviMedia(); }),
                                       FadeIn::create(0.4f)));
    webAddress->runAction(
        Sequence::create(DelayTime::create(0.9f), Show::create(), MoveBy::create(0.6f, {0, -50})));
    makerName->runAction(Sequence::create(DelayTime::create(0.9f), FadeIn::create(0.6f),
                                          DelayTime::create(3.0f), CallFunc::create([this] { finish(); })));
    return true;
}

void SceneSplash::playTaviMedia() { TaviAudio::playEffect("sfx/tavimedia"); }

void SceneSplash::finish() {
    TaviAudio::unloadEffect("sfx/tavimedia", false);
    TaviRes::unloadTexturePack("SceneSplash");
    screen::replaceWith(SceneMenu::scene(), 0.5f);
}
