/*
 * Checks an address against the settings or the https scheme, then hands it to the desktop's
 * opener. Both openers run their own test first and share launch, which either logs the address or
 * starts a child process. The strict test is also the fallback of the looser one, so whatever
 * openAddress accepts, openLink accepts too.
 */
#include "desktop/address_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/base/log.h"
#include "services/settings.h"

extern char** environ;

namespace lk::desktop {
namespace {

const char* kTag = "host";

// An empty head matches nothing; otherwise an empty store prefix would let every https: address
// through.
bool startsWith(const std::string& text, const std::string& head) {
    return !head.empty() && text.compare(0, head.size(), head) == 0;
}

// The part before the first ':', for the log; "(none)" when there is none.
std::string schemeOf(const std::string& url) {
    size_t colon = url.find(':');
    if (colon == std::string::npos || colon > 32) return "(none)";
    return url.substr(0, colon);
}

bool launch(const std::string& url, bool headless) {
    if (headless) {
        LK_LOGI(kTag, "headless: would open %s", url.c_str());
        return true;
    }
    // argv needs writable char pointers, so both strings are local copies that live through the
    // spawn call.
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself. Zero means that the child was started, not
    // that a page opened.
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

}  // namespace

bool isSettingsAddress(const std::string& url) {
    if (!startsWith(url, "https:") && !startsWith(url, "mailto:")) return false;
    const Settings& settings = Settings::instance();
    for (const std::string& known :
         {settings.facebookUrl(), settings.twitterUrl(), settings.googlePlusUrl(), settings.instagramUrl(),
          settings.websiteUrl(), settings.moreAppsUrl()}) {
        if (!known.empty() && url == known) return true;
    }
    // The setting may be written with or without mailto:, but url must carry a scheme to get past
    // the first check.
    std::string mail = settings.mailAddress();
    if (!mail.empty() && (url == mail || url == "mailto:" + mail)) return true;
    return startsWith(url, settings.storeListingPrefix()) && startsWith(url, "https:");
}

bool isOpenableLink(const std::string& url) {
    std::string scheme = url.substr(0, 8);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (scheme == "https://" && url.size() > 8) || isSettingsAddress(url);
}

bool openAddress(const std::string& url, bool headless) {
    if (!isSettingsAddress(url)) {
        LK_LOGW(kTag, "refused to open an address that is not in the settings file");
        return false;
    }
    return launch(url, headless);
}

bool openLink(const std::string& url, bool headless) {
    if (!isOpenableLink(url)) {
        LK_LOGW(kTag, "a link of scheme %s is not opened outside the game", schemeOf(url).c_str());
        return false;
    }
    return launch(url, headless);
}

}  // namespace lk::desktop
