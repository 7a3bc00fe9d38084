// The bridge to the host's static methods: one plain function per host
// operation, named after it. Each call looks its method up afresh by class
// path, method name and signature (built by concatenation of type codes),
// calls it, and returns the operation's default (false, 0, an empty text)
// when the host does not have it; the host-call registry logs the miss.
//
// The host behind the bridge is the installed static-method service: the
// registry that the desktop host and tests fill, or the JNI service that a
// native library on a Java VM installs at load time. Main thread only.
#pragma once

#include <string>

namespace bridge {

// Java class paths of the host.
inline constexpr const char* kWrapperClass = "com/tavimedia/wrapper/CreativeWrapper";
inline constexpr const char* kLibraryWrapperClass = "com/tavimedia/library/CreativeWrapper";
inline constexpr const char* kAnalyticsClass = "com/tavimedia/library/FirebaseWrapper";

// Type codes from which signatures are built.
inline constexpr const char* kStringCode = "Ljava/lang/String;";
inline constexpr const char* kIntCode = "I";
inline constexpr const char* kBoolCode = "Z";
inline constexpr const char* kVoidCode = "V";
inline constexpr const char* kFloatCode = "F";

void showMail();
void showRate();
void showMore();
bool isTablet();
// Asks the host to copy `fullPath` into the photo gallery under `fileName`.
void copyScreenshot(const std::string& fullPath, const std::string& fileName);
void openOtherApps(const std::string& packageName);
void displayToast(const std::string& text, int length);
void showLoadingDialog(const std::string& title, const std::string& message);
void hideLoadingDialog();
int getDeviceCapabilityCode();
int getVersionSDK();
bool isInternetAvailable();
std::string getUUID();
std::string getCountry();
std::string getStringFromURL(const std::string& url);
std::string getPackageName();
// The device wrapper's shareText: shares the game's store listing.
void shareApp(const std::string& text);
// The library wrapper's shareText: shares any text.
void shareUrl(const std::string& text);
// Length of a sound file in seconds; 0 when the host cannot tell.
float getSoundDuration(const std::string& path);

// Analytics methods of the host.
void analyticsLogScreen(const std::string& screenName);
void analyticsLogEvent(const std::string& category, const std::string& action);
void analyticsLogCustom(const std::string& eventName);
void analyticsAddToBundle(const std::string& key, const std::string& value);
void analyticsAddToBundle(const std::string& key, int value);

}  // namespace bridge
