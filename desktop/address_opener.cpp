#include "desktop/address_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/base/log.h"
#include "services/settings.h"

extern char** environ;

namespace lk::desktop {
namespace {

const char* kTag = "host";

bool startsWith(const std::string& text, const std::string& head) {
    return !head.empty() && text.compare(0, head.size(), head) == 0;
}

}  // namespace

bool isSettingsAddress(const std::string& url) {
    if (!startsWith(url, "https:") && !startsWith(url, "mailto:")) return false;
    const Settings& settings = Settings::instance();
    for (const std::string& known : {settings.facebookUrl(), settings.twitterUrl(), settings.googlePlusUrl(),
                                     settings.instagramUrl(), settings.websiteUrl(), settings.moreAppsUrl()}) {
        if (!known.empty() && url == known) return true;
    }
    std::string mail = settings.mailAddress();
    if (!mail.empty() && (url == mail || url == "mailto:" + mail)) return true;
    return startsWith(url, settings.storeListingPrefix()) && startsWith(url, "https:");
}

bool openAddress(const std::string& url, bool headless) {
    if (!isSettingsAddress(url)) {
        LK_LOGW(kTag, "refused to open an address that is not in the settings file");
        return false;
    }
    if (headless) {
        LK_LOGI(kTag, "headless: would open %s", url.c_str());
        return true;
    }
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    int failed = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
    if (failed != 0) {
        LK_LOGE(kTag, "cannot start xdg-open (error %d)", failed);
        return false;
    }
    // Reap the child without holding up the frame loop.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

}  // namespace lk::desktop
