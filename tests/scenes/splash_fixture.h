// The splash on the game fixture, with the recording HTTP client in place
// (a test may put another in) and the host's package name at hand.
#pragma once

#include <memory>
#include <string>

#include "engine/director/director.h"
#include "engine/hostcall/static_method_registry.h"
#include "engine/net/http_client.h"
#include "engine/net/recording_http_client.h"
#include "host/host_bridge.h"
#include "scenes/start/scene_splash.h"
#include "tests/support/game_fixture.h"

inline const std::string kKey = "0123456789abcdef0123456789abcdef";  // the fixture's settings

class SplashFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto client = std::make_unique<lk::net::RecordingHttpClient>();
        http = client.get();
        lk::net::setHttpClient(std::move(client));
    }
    void TearDown() override {
        lk::hostcall::StaticMethodRegistry::instance().clear();
        lk::net::setHttpClient(nullptr);
        GameFixture::TearDown();
    }
    void hostPackageName(const std::string& name) {
        lk::hostcall::StaticMethodRegistry::instance().define(
            bridge::kWrapperClass, "getPackageName", "()Ljava/lang/String;",
            [name](const lk::hostcall::Arguments&) -> lk::hostcall::Value { return name; });
    }
    void runSplash() { lk::director::Director::instance().runWithScene(SceneSplash::scene().get()); }
    template <typename T>
    T* running() const {
        return dynamic_cast<T*>(runningLayer());
    }
    lk::net::RecordingHttpClient* http = nullptr;
};
