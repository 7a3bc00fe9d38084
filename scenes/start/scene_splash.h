// SceneSplash: the first screen. The maker's animated logo with its jingle
// for 4.5 s, then the title screen behind a 0.5 s fade. While it builds it
// reports the launch to the maker's content service (the install report
// once per installation, the open report every launch), fire and forget.
// It takes no input. Main thread only.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

class SceneSplash : public lk::scene::Layer {
public:
    static lk::RefPtr<lk::scene::Scene> scene();
    bool init() override;

    // A report address: the content base, `head` ("/api/app_install?key="
    // or "/api/app_open?key="), the API key, then the platform and package.
    static std::string launchReportAddress(const std::string& head);

private:
    void playTaviMedia();
    void finish();
    static void sendLaunchReports();
};
