/*
 * Connects the game's host calls to desktop functions by filling the shared method registry with
 * lambdas keyed by class, name and signature, then installing one handler for links. Each lambda
 * unpacks its arguments by position, does its work through a small helper and answers with a
 * value, an empty one for void methods. Settings and the selected picture are read when a call
 * arrives, so later changes to them show without registering again. The analytics file and the id
 * file live in the writable directory, while photos go to the gallery folder. Failures are logged
 * or turned into an empty or zero answer.
 */
#include "desktop/desktop_host_methods.h"

#include <SDL2/SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>
#include <vector>

#include "app/creative_wrapper_listener.h"
#include "desktop/address_opener.h"
#include "desktop/gallery_copy.h"
#include "engine/base/log.h"
#include "engine/hostcall/static_method_registry.h"
#include "engine/hostcall/url_opener.h"
#include "engine/json/json.h"
#include "engine/storage/file_utils.h"
#include "host/host_bridge.h"
#include "scenes/catalogue/part_positions.h"
#include "scenes/custom_var.h"
#include "services/settings.h"

namespace lk::desktop {
namespace {

using hostcall::Arguments;
using hostcall::Value;
using storage::FileUtils;

const char* kTag = "host";

std::string text(const Arguments& arguments, size_t index) {
    // A missing argument and one of another type both give an empty string, so a handler can read
    // its arguments by position without checking the count first.
    const std::string* value =
        index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
    return value ? *value : std::string();
}

std::string signature(std::initializer_list<const char*> parameters, const char* returnCode) {
    // The parameter codes are joined without separators, so {S, S} with V gives "(" + S + S + ")"
    // + V. An empty list gives "()" before the return code.
    std::string result = "(";
    for (const char* code : parameters) result += code;
    return result + ")" + returnCode;
}

// A bare file name: no folder part and not "." or "..".
bool isBareName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// The photo under a name that reads well in a file manager, next to (never
// over) what the folder holds; the game's own photo name stays its own.
bool copyPhotoIntoGallery(const std::string& gallery, const std::string& fullPath, const std::string& name) {
    // The name is only checked here and never used for the copy, whose own name is built below
    // from the picture and the time.
    if (!isBareName(name)) {
        LK_LOGE(kTag, "refused a gallery copy under a name with a folder part");
        return false;
    }
    // An empty result stands for an unreadable file as well as an empty one; either way no gallery
    // file is made.
    std::vector<uint8_t> bytes = FileUtils::instance().readBytes(fullPath);
    if (bytes.empty()) return false;
    int picture = CustomVar::selected;
    // The range test keeps an unset or stale selection from indexing past the name table. Outside
    // 0 to kPictureCount - 1 the subject is empty and the file name carries just the time.
    std::string subject =
        picture >= 0 && picture < catalogue::kPictureCount ? catalogue::kProfessionNames[picture] : "";
    std::string used = copyIntoGallery(gallery, galleryBaseName(subject, std::time(nullptr)), bytes);
    if (used.empty()) return false;
    LK_LOGI(kTag, "photo copied into the gallery as %s", used.c_str());
    return true;
}

// Looks for one interface that is up, running and not loopback. This needs no network traffic and
// so returns quickly, but it tells only that a link exists, not that a server can be reached.
bool hasNetworkInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        // The address pointer may be null for an interface without an address, and such an entry
        // does not count. Loopback is left out because it is normally up even on a machine with no
        // network.
        found = entry->ifa_addr && (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING) &&
                !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}

// One analytics call as a JSON line: {"method": ..., "args": [...]}.
void appendAnalytics(const std::string& writable, const char* method, const Arguments& arguments) {
    // Only strings and 32-bit integers are carried over. An argument of another type is skipped,
    // so the ones after it move up one place in the array.
    lk::json::Value args = lk::json::Value::array();
    for (const Value& argument : arguments) {
        if (const auto* value = std::get_if<std::string>(&argument))
            args.push_back(*value);
        else if (const auto* number = std::get_if<int32_t>(&argument))
            args.push_back(*number);
    }
    lk::json::Value line = lk::json::Value::object();
    line["method"] = method;
    line["args"] = std::move(args);
    // Opened in append mode for each call, so lines from earlier calls and earlier runs stay in
    // place.
    std::ofstream out(FileUtils::joinPath(writable, "analytics.jsonl"), std::ios::app);
    out << lk::json::write(line) << '\n';
    if (!out) LK_LOGE(kTag, "cannot append to analytics.jsonl");
}

// Adds the scheme only when the setting lacks it, so both forms of the setting give one "mailto:"
// prefix.
std::string mailAddress() {
    std::string mail = Settings::instance().mailAddress();
    return mail.rfind("mailto:", 0) == 0 ? mail : "mailto:" + mail;
}

}  // namespace

// Takes what stands between the first underscore and the next "." or "@". For "de_DE@euro" the
// underscore is at 2 and the end at 5, so substr(3, 2) gives "DE"; "pt_BR" has no end mark and the
// rest of the string is taken. "C" has no underscore and gives "".
std::string countryOfLocale(const std::string& locale) {
    size_t underscore = locale.find('_');
    if (underscore == std::string::npos) return std::string();
    size_t end = locale.find_first_of(".@", underscore);
    return locale.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
}

// An Ogg stream read from memory, so a sound inside a resource archive has
// its length too.
struct OggBytes {
    std::vector<uint8_t> bytes;
    // Read position, kept between 0 and bytes.size() by the callbacks; oggRead relies on that,
    // since its unsigned subtraction would wrap otherwise.
    size_t at = 0;
};
// Follows the fread contract that vorbisfile expects: it returns the number of whole items, fewer
// near the end and 0 at the end of the data.
size_t oggRead(void* out, size_t size, size_t count, void* source) {
    auto* ogg = static_cast<OggBytes*>(source);
    const size_t wanted = size * count;
    const size_t n = std::min(wanted, ogg->bytes.size() - ogg->at);
    std::memcpy(out, ogg->bytes.data() + ogg->at, n);
    ogg->at += n;
    return size ? n / size : 0;
}
// Follows fseek: a target before the start or past the end returns -1 and leaves the position
// alone. The end itself is allowed, because vorbisfile seeks there to learn the stream's size.
int oggSeek(void* source, ogg_int64_t offset, int whence) {
    auto* ogg = static_cast<OggBytes*>(source);
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(ogg->at)
                                                  : static_cast<ogg_int64_t>(ogg->bytes.size());
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(ogg->bytes.size())) return -1;
    ogg->at = static_cast<size_t>(to);
    return 0;
}
long oggTell(void* source) { return static_cast<long>(static_cast<OggBytes*>(source)->at); }

float oggDuration(const std::string& path) {
    OggBytes ogg;
    std::string error;
    if (!FileUtils::instance().readFile(path, ogg.bytes, &error)) return 0.0f;
    OggVorbis_File file;
    // No close callback is given, since the bytes belong to the local OggBytes. That object is
    // declared before the decoder state and has to outlive it.
    const ov_callbacks callbacks{oggRead, oggSeek, nullptr, oggTell};
    if (ov_open_callbacks(&ogg, &file, nullptr, 0, callbacks) != 0) return 0.0f;
    // Index -1 asks for the length of the whole stream, all chained parts together. An error comes
    // back as a negative number, which the test below turns into 0.
    double seconds = ov_time_total(&file, -1);
    ov_clear(&file);
    return seconds > 0 ? static_cast<float>(seconds) : 0.0f;
}

// Length is the only check on a kept id: a file of exactly 36 characters is returned as it is, and
// anything else is replaced by a new id.
std::string desktopUuid(const std::string& writable) {
    auto& files = FileUtils::instance();
    std::string path = FileUtils::joinPath(writable, "uuid");
    std::string kept = files.exists(path) ? files.readText(path) : std::string();
    if (kept.size() == 36) return kept;
    std::random_device device;
    std::uniform_int_distribution<int> hex(0, 15);
    std::string id;
    for (int k = 0; k < 36; ++k) {
        // Hyphens at 8, 13, 18 and 23 give the 8-4-4-4-12 grouping. Position 19 holds the variant
        // digit, limited to 8, 9, a or b by keeping two bits: a draw of 13 gives 13 & 3 = 1, so
        // '9'.
        if (k == 8 || k == 13 || k == 18 || k == 23)
            id += '-';
        else if (k == 14)
            id += '4';  // a random (version 4) id
        else if (k == 19)
            id += "89ab"[hex(device) & 3];
        else
            id += "0123456789abcdef"[hex(device)];
    }
    // A failed write still returns the id, but the next call finds no valid file and makes a
    // different one.
    if (!files.writeText(path, id)) LK_LOGE(kTag, "cannot keep the id in the writable directory");
    return id;
}

// The lambdas stay in the registry after this function returns, so they capture the paths and the
// headless flag by value. Capturing the `paths` reference by reference would tie them to the
// caller's object.
void registerDesktopHostMethods(const DesktopPaths& paths, bool headless) {
    auto& registry = hostcall::StaticMethodRegistry::instance();
    const char* wrapper = bridge::kWrapperClass;
    const char* analytics = bridge::kAnalyticsClass;
    const char* S = bridge::kStringCode;
    const char* V = bridge::kVoidCode;
    auto open = [headless](const std::string& url) { return openAddress(url, headless); };

    // Argument 0 is the photo's full path and argument 1 its name. The success callback runs
    // inside this call, before it returns; after a failure the game gets no callback, just a log
    // line.
    registry.define(wrapper, "copyFileToSD", signature({S, S}, V), [paths](const Arguments& a) -> Value {
        if (copyPhotoIntoGallery(paths.gallery, text(a, 0), text(a, 1))) {
            CreativeWrapperListener::onCopyFileToSDSuccess(kGalleryConfirmation);
        } else {
            LK_LOGE(kTag, "the photo was not copied into the gallery");
        }
        return {};
    });
    registry.define(wrapper, "showMail", signature({}, V), [open](const Arguments&) -> Value {
        open(mailAddress());
        return {};
    });
    registry.define(wrapper, "showRate", signature({}, V), [open](const Arguments&) -> Value {
        open(Settings::instance().storeListingPrefix() + Settings::instance().packageName());
        return {};
    });
    registry.define(wrapper, "showMore", signature({}, V), [open](const Arguments&) -> Value {
        open(Settings::instance().moreAppsUrl());
        return {};
    });
    registry.define(wrapper, "openOtherApp", signature({S}, V), [open](const Arguments& a) -> Value {
        open(Settings::instance().storeListingPrefix() + text(a, 0));
        return {};
    });
    // Both wrappers share through the clipboard.
    for (const char* sharer : {wrapper, bridge::kLibraryWrapperClass}) {
        registry.define(sharer, "shareText", signature({S}, V), [](const Arguments& a) -> Value {
            if (SDL_SetClipboardText(text(a, 0).c_str()) != 0)
                LK_LOGW(kTag, "no clipboard: %s", SDL_GetError());
            return {};
        });
    }
    // There is no toast on screen; the text goes to the log and the integer argument is ignored.
    registry.define(wrapper, "showToast", signature({S, bridge::kIntCode}, V),
                    [](const Arguments& a) -> Value {
                        LK_LOGI(kTag, "toast: %s", text(a, 0).c_str());
                        return {};
                    });
    registry.define(wrapper, "showLoadingDialog", signature({S, S}, V), [](const Arguments& a) -> Value {
        LK_LOGI(kTag, "loading: %s: %s", text(a, 0).c_str(), text(a, 1).c_str());
        return {};
    });
    registry.define(wrapper, "hideLoadingDialog", signature({}, V),
                    [](const Arguments&) -> Value { return {}; });
    registry.define(wrapper, "isTablet", signature({}, bridge::kBoolCode),
                    [](const Arguments&) -> Value { return false; });
    registry.define(wrapper, "getDeviceCapabilityCode", signature({}, bridge::kIntCode),
                    [](const Arguments&) -> Value { return int32_t{0}; });
    registry.define(wrapper, "getVersionSDK", signature({}, bridge::kIntCode),
                    [](const Arguments&) -> Value { return int32_t{0}; });
    registry.define(wrapper, "hasInternetAccess", signature({}, bridge::kBoolCode),
                    [](const Arguments&) -> Value { return hasNetworkInterface(); });
    registry.define(wrapper, "getUUID", signature({}, S),
                    [paths](const Arguments&) -> Value { return desktopUuid(paths.writable); });
    registry.define(wrapper, "getCountry", signature({}, S), [](const Arguments&) -> Value {
        // The first variable that is set and not empty decides, even when it names no country:
        // with LC_ALL=C the answer is "" although LANG may be "id_ID.UTF-8".
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            if (value && *value) return countryOfLocale(value);
        }
        return std::string();
    });
    // A blocking fetch would stall the frame loop; the desktop offers none.
    registry.define(wrapper, "getStringFromURL", signature({S}, S), [](const Arguments&) -> Value {
        LK_LOGW(kTag, "getStringFromURL is not offered on the desktop");
        return std::string();
    });
    registry.define(wrapper, "getPackageName", signature({}, S),
                    [](const Arguments&) -> Value { return Settings::instance().packageName(); });
    registry.define(wrapper, "getSoundDuration", signature({S}, bridge::kFloatCode),
                    [](const Arguments& a) -> Value { return oggDuration(text(a, 0)); });

    struct AnalyticsMethod {
        const char* name;
        std::string signature;
    };
    // addToBundle appears twice because the registry tells overloads apart by signature, one with
    // a string value and one with an integer. Both write lines under the same method name.
    const AnalyticsMethod methods[] = {
        {"logScreen", signature({S}, V)},
        {"logEvent", signature({S, S}, V)},
        {"logCustom", signature({S}, V)},
        {"addToBundle", signature({S, S}, V)},
        {"addToBundle", signature({S, bridge::kIntCode}, V)},
    };
    for (const AnalyticsMethod& method : methods) {
        // Points at a string literal, so the copy held by the lambda stays valid after the local
        // table is gone.
        const char* name = method.name;
        registry.define(analytics, name, method.signature, [paths, name](const Arguments& a) -> Value {
            appendAnalytics(paths.writable, name, a);
            return {};
        });
    }
    // Links the game opens by itself take this separate route through openLink, while the menu
    // methods above use openAddress.
    hostcall::setUrlHandler([headless](const std::string& url) { return openLink(url, headless); });
}

}  // namespace lk::desktop
