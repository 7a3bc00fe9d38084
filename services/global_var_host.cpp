// GlobalVar's host wrappers: the host bridge, the open-URL service and the
// maker's page addresses from the settings file.
#include "engine/director/director.h"
#include "engine/hostcall/url_opener.h"
#include "engine/storage/file_utils.h"
#include "host/host_bridge.h"
#include "services/global_var.h"
#include "services/settings.h"
#include "services/tavi_audio.h"

void GlobalVar::jniShowMail() { bridge::showMail(); }
void GlobalVar::jniShowRate() { bridge::showRate(); }
void GlobalVar::jniShowMore() { bridge::showMore(); }
bool GlobalVar::jniIsTablet() { return bridge::isTablet(); }

// The name is relative to the writable folder; the bridge gets both the full path and the bare
// name.
void GlobalVar::jniCopyScreenshot(const std::string& name) {
    bridge::copyScreenshot(lk::storage::FileUtils::instance().writablePath() + name, name);
}

void GlobalVar::jniShareUrl(const std::string& text) { bridge::shareUrl(text); }
void GlobalVar::jniShowUrl(const std::string& url) { lk::hostcall::openUrl(url); }
// This and the three other page wrappers take their address from Settings. Those keys are not
// among the ones loading insists on, so an absent one reaches jniShowUrl as an empty string.
void GlobalVar::jniShowFB() { jniShowUrl(Settings::instance().facebookUrl()); }
void GlobalVar::jniShowTwitter() { jniShowUrl(Settings::instance().twitterUrl()); }
void GlobalVar::jniShowGooglePlus() { jniShowUrl(Settings::instance().googlePlusUrl()); }
void GlobalVar::jniShowInstagram() { jniShowUrl(Settings::instance().instagramUrl()); }
void GlobalVar::jniOpenOtherApps(const std::string& packageName) { bridge::openOtherApps(packageName); }
void GlobalVar::jniDisplayToast(const std::string& text, int length) { bridge::displayToast(text, length); }

void GlobalVar::jniShowLoadingDialog(const std::string& title, const std::string& message) {
    bridge::showLoadingDialog(title, message);
}

void GlobalVar::jniHideLoadingDialog() { bridge::hideLoadingDialog(); }
int GlobalVar::jniGetDeviceCapabilityCode() { return bridge::getDeviceCapabilityCode(); }
// Same bridge call as jniGetAndroidSDKVersion, so the two agree.
int GlobalVar::jniGetSDKVersionInt() { return bridge::getVersionSDK(); }
int GlobalVar::jniGetAndroidSDKVersion() { return bridge::getVersionSDK(); }
bool GlobalVar::jniHasInternet() { return bridge::isInternetAvailable(); }
std::string GlobalVar::jniGetUUID() { return bridge::getUUID(); }
std::string GlobalVar::jniGetCountry() { return bridge::getCountry(); }
std::string GlobalVar::jniGetStringFromURL(const std::string& url) { return bridge::getStringFromURL(url); }
std::string GlobalVar::jniGetPackageName() { return bridge::getPackageName(); }
// Gives an empty string without asking the bridge, so callers can't tell anything from it.
std::string GlobalVar::jniGetName() { return std::string(); }
// Fixed when the program is built, unlike the package name, which comes from the bridge at run
// time.
std::string GlobalVar::jniGetVersion() { return LUKIRA_VERSION; }

// Joins the prefix and the package name with nothing between them, so the setting must already end
// where the name starts. The name is the bridge's, not Settings::packageName().
void GlobalVar::jniShareApp() {
    bridge::shareApp(Settings::instance().storeListingPrefix() + jniGetPackageName());
}

void GlobalVar::jniExitApp() {
    // The sound service goes down first, while the director has not yet been told to end; keep
    // later sound calls out of the shutdown path.
    TaviAudio::end();
    lk::director::Director::instance().end();
}
