#include "scenes/start/scene_more.h"

#include "engine/actions/call_func.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/repeat_forever.h"
#include "engine/actions/sequence.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/input/key_code.h"
#include "engine/nodes/layer_color.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/sprite.h"
#include "engine/ui/message_box.h"
#include "engine/ui/web_view_factory.h"
#include "host/tavi_analytics.h"
#include "scenes/screen_protocol.h"
#include "scenes/start/scene_menu.h"
#include "services/global_var.h"
#include "services/settings.h"
#include "services/tavi_audio.h"
#include "services/tavi_res.h"

using lk::actions::CallFunc;
using lk::actions::DelayTime;
using lk::actions::RepeatForever;
using lk::actions::Sequence;

namespace {

bool hasExitMarker(const std::string& url) { return url.find(SceneMore::kExitMarker) != std::string::npos; }

// A rectangle of design units in the director's framebuffer pixels.
lk::Rect designToPixels(lk::Rect design) {
    return lk::director::Director::instance().getViewTransform().applyRect(design);
}

}  // namespace

lk::RefPtr<lk::scene::Scene> SceneMore::scene() {
    return screen::makeScene<SceneMore>(lk::scene::Node::kInvalidTag);
}

std::string SceneMore::pageAddressFor(int language) {
    std::string address = Settings::instance().moreAppsUrl();
    return language == 0 ? address : address + "?lang=en";
}

SceneMore::~SceneMore() { removeWebView(); }

bool SceneMore::init() {
    if (!Layer::init()) return false;
    TaviAnalytics::logScreen("SceneMore");
    screen::listenToKeys(this);
    freeze = false;
    loaded_ = 0;

    addChild(lk::nodes::LayerColor::create({255, 255, 255, 255}));

    url_ = pageAddressFor(GlobalVar::language);

    lk::Size visible = lk::director::Director::instance().getVisibleSize();
    const float vw = visible.width, vh = visible.height;

    lk::RefPtr<lk::nodes::Sprite> loader = lk::nodes::Sprite::create("internal/Loader.png");
    if (!loader) loader = lk::nodes::Sprite::create();  // a missing picture still turns
    loader_ = loader.get();
    loader_->setColor({255, 102, 0});
    loader_->setPosition(vw / 2, vh / 2);
    loader_->setScale(0.75f);
    addChild(loader_, 10);
    lk::nodes::Sprite* spinning = loader_;
    loader_->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.075f),
        CallFunc::create([spinning] { spinning->setRotation(spinning->getRotation() + 30); }))));

    // The way back besides the back key: a close button in a bar above the
    // page, which the web view (a window of its own) would cover.
    auto close = TaviRes::createButton(
        "gfx/ButtonClose1.png", [this](lk::scene::Node*) { callClose(); }, 0, 1);
    close->setPosition(60, vh - kCloseBarHeight / 2);
    closeButton_ = close.get();
    auto menu = lk::nodes::Menu::create({close.get()});
    menu->setPosition(0, 0);
    addChild(menu, 20);

    webView_ = lk::ui::createWebView();
    lk::Rect frame = designToPixels({0, 0, vw, vh - kCloseBarHeight});
    webView_->setPosition({frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2});
    webView_->setSize(frame.size);
    webView_->setScalesPageToFit(true);
    webView_->setVisible(false);
    webView_->loadURL(url_);
    lk::ui::WebView* view = webView_.get();
    webView_->setOnShouldStartLoading(
        [this, view](const std::string& url) { return onWebViewShouldStartLoading(view, url); });
    webView_->setOnDidFinishLoading(
        [this, view](const std::string& url) { onWebViewDidFinishLoading(view, url); });
    webView_->setOnDidFailLoading(
        [this, view](const std::string& url) { onWebViewDidFailLoading(view, url); });
    return true;
}

void SceneMore::onKeyPressed(int keyCode) {
    if (keyCode != lk::input::kKeyBack) return;
    callClose();
}

bool SceneMore::onWebViewShouldStartLoading(lk::ui::WebView*, const std::string& url) {
    if (hasExitMarker(url)) {
        callClose();
        return false;
    }
    if (loaded_ == 1) {
        // The list is on screen and the player followed a link.
        // The host decides what it opens (a desktop only secure web pages).
        GlobalVar::jniShowUrl(url);
        loaded_ = 0;
        screen::replaceWith(SceneMore::scene(), 0);
        return true;
    }
    webView_->setVisible(false);
    loader_->setVisible(true);
    return true;
}

void SceneMore::onWebViewDidFinishLoading(lk::ui::WebView*, const std::string& url) {
    if (hasExitMarker(url)) {
        callClose();
        return;
    }
    loader_->setVisible(false);
    webView_->setVisible(true);
    loaded_ = 1;
}

void SceneMore::onWebViewDidFailLoading(lk::ui::WebView*, const std::string&) {
    loader_->setVisible(true);
    webView_->setVisible(false);
    lk::ui::messageBox().show("Could not connect to server.\nCheck your internet connection",
                              "Connection Failed");
}

void SceneMore::callClose() {
    if (freeze) return;
    freeze = true;
    TaviAudio::playEffect("sfx/touch");
    removeWebView();
    screen::replaceWith(SceneMenu::scene(), 0.25f);
}

void SceneMore::callReload() {
    loaded_ = 0;
    TaviAudio::playEffect("sfx/touch");
    if (webView_) webView_->loadURL(url_);
}

void SceneMore::removeWebView() {
    if (!webView_) return;
    // Events still on their way from the view go nowhere.
    webView_->setOnShouldStartLoading(nullptr);
    webView_->setOnDidFinishLoading(nullptr);
    webView_->setOnDidFailLoading(nullptr);
    webView_->setVisible(false);
    webView_.reset();
}
