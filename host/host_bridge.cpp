/*
 * Turns each public function into one call of a static method on the host. A public function
 * supplies the method name, the parameter codes and the arguments; a helper chosen by return type
 * adds the return code, has signature() join the text and passes everything to callStatic(). The
 * helpers that return something then read the expected type out of the Value and fall back to a
 * default. Parameter codes and arguments are written separately, so they must agree in number,
 * order and type.
 */
#include "host/host_bridge.h"

#include "engine/hostcall/static_method_service.h"

namespace bridge {
namespace {

using lk::hostcall::Arguments;
using lk::hostcall::Value;

// "(" + parameter codes + ")" + return code.
std::string signature(std::initializer_list<const char*> parameters, const char* returnCode) {
    // Codes are joined without separators: {kStringCode, kIntCode} with kVoidCode gives
    // "(Ljava/lang/String;I)V", and an empty list with kBoolCode gives "()Z".
    std::string text = "(";
    for (const char* code : parameters) text += code;
    text += ")";
    text += returnCode;
    return text;
}

// Looks the method up and calls it; an empty value when it is missing.
Value callStatic(const char* classPath, const char* method, const std::string& methodSignature,
                 const Arguments& arguments) {
    return lk::hostcall::staticMethods().call(classPath, method, methodSignature, arguments);
}

// Takes the class path as a parameter because the analytics and library calls use it too, while
// the typed helpers below are fixed to kWrapperClass.
void callVoid(const char* classPath, const char* method, std::initializer_list<const char*> parameters,
              const Arguments& arguments) {
    // The result is dropped, so callers cannot tell a missing method from one that ran.
    callStatic(classPath, method, signature(parameters, kVoidCode), arguments);
}

bool callBool(const char* method) {
    Value result = callStatic(kWrapperClass, method, signature({}, kBoolCode), {});
    // get_if gives null when the Value holds another type, so an empty result and a wrongly typed
    // one both end as false, without the exception std::get would throw.
    const bool* value = std::get_if<bool>(&result);
    return value != nullptr && *value;
}

int callInt(const char* method) {
    Value result = callStatic(kWrapperClass, method, signature({}, kIntCode), {});
    // Asks for int32_t, the type that goes with kIntCode here. A 0 may be the host's own answer or
    // the fallback.
    const int32_t* value = std::get_if<int32_t>(&result);
    return value != nullptr ? *value : 0;
}

std::string callString(const char* method, std::initializer_list<const char*> parameters,
                       const Arguments& arguments) {
    Value result = callStatic(kWrapperClass, method, signature(parameters, kStringCode), arguments);
    const std::string* value = std::get_if<std::string>(&result);
    // The pointer looks into the local result, so the text is copied out before that goes away.
    return value != nullptr ? *value : std::string();
}

}  // namespace

void showMail() { callVoid(kWrapperClass, "showMail", {}, {}); }
void showRate() { callVoid(kWrapperClass, "showRate", {}, {}); }
void showMore() { callVoid(kWrapperClass, "showMore", {}, {}); }
bool isTablet() { return callBool("isTablet"); }

void copyScreenshot(const std::string& fullPath, const std::string& fileName) {
    // The host's method name differs from the function's; the quoted name is the one looked up.
    callVoid(kWrapperClass, "copyFileToSD", {kStringCode, kStringCode}, {fullPath, fileName});
}

void openOtherApps(const std::string& packageName) {
    callVoid(kWrapperClass, "openOtherApp", {kStringCode}, {packageName});
}

void displayToast(const std::string& text, int length) {
    // The braces make the argument exactly an int32_t, to match kIntCode.
    callVoid(kWrapperClass, "showToast", {kStringCode, kIntCode}, {text, int32_t{length}});
}

void showLoadingDialog(const std::string& title, const std::string& message) {
    callVoid(kWrapperClass, "showLoadingDialog", {kStringCode, kStringCode}, {title, message});
}

void hideLoadingDialog() { callVoid(kWrapperClass, "hideLoadingDialog", {}, {}); }
int getDeviceCapabilityCode() { return callInt("getDeviceCapabilityCode"); }
int getVersionSDK() { return callInt("getVersionSDK"); }
bool isInternetAvailable() { return callBool("hasInternetAccess"); }
std::string getUUID() { return callString("getUUID", {}, {}); }
std::string getCountry() { return callString("getCountry", {}, {}); }
std::string getStringFromURL(const std::string& url) {
    return callString("getStringFromURL", {kStringCode}, {url});
}
std::string getPackageName() { return callString("getPackageName", {}, {}); }

void shareApp(const std::string& text) { callVoid(kWrapperClass, "shareText", {kStringCode}, {text}); }
// Same method name and signature as in shareApp(); only the class path separates the two.
void shareUrl(const std::string& text) { callVoid(kLibraryWrapperClass, "shareText", {kStringCode}, {text}); }

float getSoundDuration(const std::string& path) {
    Value result =
        callStatic(kWrapperClass, "getSoundDuration", signature({kStringCode}, kFloatCode), {path});
    // Must ask for float, not double, to match kFloatCode.
    const float* value = std::get_if<float>(&result);
    return value != nullptr ? *value : 0.0f;
}

void analyticsLogScreen(const std::string& screenName) {
    callVoid(kAnalyticsClass, "logScreen", {kStringCode}, {screenName});
}

void analyticsLogEvent(const std::string& category, const std::string& action) {
    callVoid(kAnalyticsClass, "logEvent", {kStringCode, kStringCode}, {category, action});
}

void analyticsLogCustom(const std::string& eventName) {
    callVoid(kAnalyticsClass, "logCustom", {kStringCode}, {eventName});
}

void analyticsAddToBundle(const std::string& key, const std::string& value) {
    callVoid(kAnalyticsClass, "addToBundle", {kStringCode, kStringCode}, {key, value});
}

void analyticsAddToBundle(const std::string& key, int value) {
    // The "I" in the signature makes this a different host method from the text overload, though
    // the name is the same.
    callVoid(kAnalyticsClass, "addToBundle", {kStringCode, kIntCode}, {key, int32_t{value}});
}

}  // namespace bridge
