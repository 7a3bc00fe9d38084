// Every GlobalVar host wrapper and TaviAnalytics call, with the host call it
// makes as the desktop/test Host (TableHost) records it, its result when
// the host answers from kHostAnswers, and its result without the host
// classes. "{w}" in a call stands for the writable directory.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/hostcall/static_method_registry.h"
#include "host/tavi_analytics.h"
#include "services/global_var.h"
#include "services/tavi_audio.h"

namespace lukira_jni {

using lk::hostcall::Value;

// One wrapper under test. A test runs call, compares its result with answered or fallback, and
// compares the recorded host calls with hostCalls. Wrappers without a result carry an empty Value
// in both columns, so the same comparison works for each row.
struct HostRow {
    // A label for failure messages; nothing is looked up by it.
    const char* wrapper;
    // Returns a Value so that rows with boolean, number, text and no result fit one type. The type
    // is compared along with the content, which is why the rows cast integers to int32_t.
    std::function<Value()> call;
    // The host calls made, in order, one a line; "" for none.
    std::string hostCalls;
    // The text from kHostAnswers after conversion to the wrapper's return type: "33" becomes
    // int32_t 33, "true" a boolean, "2.5" a float.
    Value answered;
    // False, zero or empty text, depending on the return type. It equals answered for wrappers
    // that never ask the host, such as jniGetVersion.
    Value fallback;
};

// Must match the storeListingPrefix setting while the table is checked, because the jniShareApp
// row expects it directly in front of the package name.
inline constexpr const char* kListingPrefix = "https://store.example/details?id=";

// TableHost's answers: method, answer as text.
inline const std::vector<std::pair<std::string, std::string>> kHostAnswers = {
    {"isTablet", "true"},
    {"getDeviceCapabilityCode", "2"},
    {"getVersionSDK", "33"},
    {"hasInternetAccess", "true"},
    {"getUUID", "0f8fad5b-d9cb-469f-a165-70867728950e"},
    {"getCountry", "ID"},
    {"getStringFromURL", "isi halaman"},
    {"getPackageName", "com.tavimedia.lukira"},
    {"getSoundDuration", "2.5"},
};

// Builds the rows anew on each call. A line in hostCalls reads "class method signature
// (arguments)", with the arguments joined by a comma and a space and "()" when there are none.
// Texts are not quoted, so "(Halo, Kakak!, 1)" holds two arguments, not three; lines can be
// compared but not split back into arguments.
inline std::vector<HostRow> hostTable() {
    // The space at the end of these three separates the class from the method name appended in the
    // rows.
    const std::string w = "com/tavimedia/wrapper/CreativeWrapper ";
    const std::string lib = "com/tavimedia/library/CreativeWrapper ";
    const std::string fb = "com/tavimedia/library/FirebaseWrapper ";
    // Includes the closing semicolon, so signatures are made by plain joining: "(" + S + "I)V"
    // takes a text and a number.
    const std::string S = "Ljava/lang/String;";
    // Turns a wrapper that returns nothing into one that returns an empty Value, so it fits
    // HostRow::call.
    auto none = [](std::function<void()> call) {
        // Captured by copy, because the returned function outlives this parameter.
        return [call] {
            call();
            return Value();
        };
    };
    // Some rows need care when edited. jniShareApp makes two calls, and the order matters: the
    // package name answered by the first is part of the text sent by the second. The two SDK
    // version wrappers share one host method, so their rows must change together.
    // TaviAudio::getDuration is given "sfx/touch" and the host receives it with ".ogg" added. Rows
    // with empty hostCalls state that the host must not be called at all.
    return {
        {"jniShowMail", none(GlobalVar::jniShowMail), w + "showMail ()V ()", {}, {}},
        {"jniShowRate", none(GlobalVar::jniShowRate), w + "showRate ()V ()", {}, {}},
        {"jniShowMore", none(GlobalVar::jniShowMore), w + "showMore ()V ()", {}, {}},
        {"jniIsTablet", [] { return Value(GlobalVar::jniIsTablet()); }, w + "isTablet ()Z ()", true, false},
        {"jniCopyScreenshot",
         none([] { GlobalVar::jniCopyScreenshot("OmbiraLukira-7.png"); }),
         w + "copyFileToSD (" + S + S + ")V ({w}OmbiraLukira-7.png, OmbiraLukira-7.png)",
         {},
         {}},
        {"jniShareUrl",
         none([] { GlobalVar::jniShareUrl("https://lukira.example/halo"); }),
         lib + "shareText (" + S + ")V (https://lukira.example/halo)",
         {},
         {}},
        {"jniShowUrl", none([] { GlobalVar::jniShowUrl("https://lukira.example/"); }), "", {}, {}},
        {"jniShowFB", none(GlobalVar::jniShowFB), "", {}, {}},
        {"jniShowTwitter", none(GlobalVar::jniShowTwitter), "", {}, {}},
        {"jniShowGooglePlus", none(GlobalVar::jniShowGooglePlus), "", {}, {}},
        {"jniShowInstagram", none(GlobalVar::jniShowInstagram), "", {}, {}},
        {"jniOpenOtherApps",
         none([] { GlobalVar::jniOpenOtherApps("com.tavimedia.lain"); }),
         w + "openOtherApp (" + S + ")V (com.tavimedia.lain)",
         {},
         {}},
        {"jniDisplayToast",
         none([] { GlobalVar::jniDisplayToast("Halo, Kakak!", 1); }),
         w + "showToast (" + S + "I)V (Halo, Kakak!, 1)",
         {},
         {}},
        {"jniShowLoadingDialog",
         none([] { GlobalVar::jniShowLoadingDialog("Tunggu", "Sedang memuat"); }),
         w + "showLoadingDialog (" + S + S + ")V (Tunggu, Sedang memuat)",
         {},
         {}},
        {"jniHideLoadingDialog",
         none(GlobalVar::jniHideLoadingDialog),
         w + "hideLoadingDialog ()V ()",
         {},
         {}},
        {"jniGetDeviceCapabilityCode", [] { return Value(int32_t(GlobalVar::jniGetDeviceCapabilityCode())); },
         w + "getDeviceCapabilityCode ()I ()", int32_t{2}, int32_t{0}},
        {"jniGetSDKVersionInt", [] { return Value(int32_t(GlobalVar::jniGetSDKVersionInt())); },
         w + "getVersionSDK ()I ()", int32_t{33}, int32_t{0}},
        {"jniGetAndroidSDKVersion", [] { return Value(int32_t(GlobalVar::jniGetAndroidSDKVersion())); },
         w + "getVersionSDK ()I ()", int32_t{33}, int32_t{0}},
        {"jniHasInternet", [] { return Value(GlobalVar::jniHasInternet()); }, w + "hasInternetAccess ()Z ()",
         true, false},
        {"jniGetUUID", [] { return Value(GlobalVar::jniGetUUID()); }, w + "getUUID ()" + S + " ()",
         std::string("0f8fad5b-d9cb-469f-a165-70867728950e"), std::string()},
        {"jniGetCountry", [] { return Value(GlobalVar::jniGetCountry()); }, w + "getCountry ()" + S + " ()",
         std::string("ID"), std::string()},
        {"jniGetStringFromURL",
         [] { return Value(GlobalVar::jniGetStringFromURL("https://lukira.example/teks")); },
         w + "getStringFromURL (" + S + ")" + S + " (https://lukira.example/teks)",
         std::string("isi halaman"), std::string()},
        {"jniGetPackageName", [] { return Value(GlobalVar::jniGetPackageName()); },
         w + "getPackageName ()" + S + " ()", std::string("com.tavimedia.lukira"), std::string()},
        {"jniGetName", [] { return Value(GlobalVar::jniGetName()); }, "", std::string(), std::string()},
        {"jniGetVersion", [] { return Value(GlobalVar::jniGetVersion()); }, "", std::string(LUKIRA_VERSION),
         std::string(LUKIRA_VERSION)},
        {"jniShareApp",
         none(GlobalVar::jniShareApp),
         w + "getPackageName ()" + S + " ()\n" + w + "shareText (" + S + ")V (" + kListingPrefix +
             "com.tavimedia.lukira)",
         {},
         {}},
        {"TaviAudio::getDuration", [] { return Value(TaviAudio::getDuration("sfx/touch")); },
         w + "getSoundDuration (" + S + ")F (sfx/touch.ogg)", 2.5f, 0.0f},
        {"TaviAnalytics::logScreen",
         none([] { TaviAnalytics::logScreen("SceneMenu"); }),
         fb + "logScreen (" + S + ")V (SceneMenu)",
         {},
         {}},
        {"TaviAnalytics::logAction",
         none([] { TaviAnalytics::logAction("tombol", "main"); }),
         fb + "logEvent (" + S + S + ")V (tombol, main)",
         {},
         {}},
        {"TaviAnalytics::logEvent",
         none([] { TaviAnalytics::logEvent("mulai"); }),
         fb + "logCustom (" + S + ")V (mulai)",
         {},
         {}},
        {"TaviAnalytics::addEvent text",
         none([] { TaviAnalytics::addEvent("warna", "merah"); }),
         fb + "addToBundle (" + S + S + ")V (warna, merah)",
         {},
         {}},
        {"TaviAnalytics::addEvent int",
         none([] { TaviAnalytics::addEvent("halaman", 3); }),
         fb + "addToBundle (" + S + "I)V (halaman, 3)",
         {},
         {}},
    };
}

// "class method signature" of each host call in a row's lines, as the
// bridge logs a missing one.
inline std::vector<std::string> missLines(const std::string& hostCalls) {
    // Keeps the order and any repeats, one entry per host call; a row without host calls gives an
    // empty list.
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < hostCalls.size()) {
        size_t end = hostCalls.find('\n', at);
        // Newlines stand only between calls, so the last line has none and takes the rest of the
        // text.
        std::string line = hostCalls.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // Cuts off the argument list, which starts at the last " (". Searching from the front
        // would stop at the signature instead: "showToast (Ljava/lang/String;I)V (Halo, Kakak!,
        // 1)" must keep everything up to the V. An argument that itself contains " (" would break
        // this.
        lines.push_back("Failed to find static method id of " + line.substr(0, line.rfind(" (")));
        // After the last line, at must be moved to the end by hand: npos + 1 wraps to 0 and the
        // loop would start over.
        at = end == std::string::npos ? hostCalls.size() : end + 1;
    }
    return lines;
}

}  // namespace lukira_jni
