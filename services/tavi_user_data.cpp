#include "services/tavi_user_data.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/key_value_store.h"
#include "engine/zip/zip_reader.h"
#include "services/settings.h"

namespace {

constexpr const char* kTag = "TaviUserData";
constexpr const char* kFirstKeyAsset = "internal/data/aadt.tavi";
constexpr const char* kSecondKeyAsset = "internal/data/abdt.tavi";
constexpr const char* kJoinedKeyArchive = "tbbt.zip";
constexpr int kSeparatorLetters = 41;
constexpr size_t kFirstEntryKeyBytes = 100;
constexpr size_t kSecondEntryKeyBytes = 3;

std::string intText(int value) {
    // Room for the longest int, "-2147483648", and its terminator.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

// Reads like atoi (leading space, a sign, the leading digits; 0 when there
// are none), but a run of digits too long for an int gives the nearest int.
int intFromText(const std::string& text) {
    // strtoll itself stops at the limits of long long, and the clamp then narrows to int:
    // "3000000000" gives 2147483647.
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Reads like atof, narrowed to the nearest float.
float floatFromText(const std::string& text) {
    double value = std::strtod(text.c_str(), nullptr);
    // Handled before the clamp, which needs values that can be ordered.
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    // Converting a double beyond float's range is undefined, hence the clamp first; "1e300" and
    // "inf" both give FLT_MAX.
    return static_cast<float>(std::clamp<double>(value, -FLT_MAX, FLT_MAX));
}

// A stored character's number: its decimal digits, held at 255 (no stored
// character is above that) however many there are.
int characterCode(const std::string& digits) {
    int value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // Returning at once also keeps value from overflowing on a long run: "999999" stops at 999
        // and gives 255. No digits at all give 0.
        if (value > 255) return 255;
    }
    return value;
}

std::string floatText(float value) {
    // The largest float takes 39 digits, a point and 6 decimals, which fits with sign and
    // terminator. Six decimals are all that is kept, so 0.0000001 is stored as "0.000000".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(value));
    return buffer;
}

// How each stored type is written and read back.
template <typename T>
struct StoredType;

// Strings are their own text form, so every conversion passes the text through.
template <>
struct StoredType<std::string> {
    static std::string defaultText(const std::string& v) { return v; }
    static std::string valueText(const std::string& v) { return v; }
    static std::string fromText(const std::string& t) { return t; }
    static std::string plain(const std::string& k, const std::string& d) {
        return lk::storage::keyValueStore().getString(k, d);
    }
};

template <>
struct StoredType<int> {
    static std::string defaultText(int v) { return intText(v); }
    static std::string valueText(int v) { return intText(v); }
    static int fromText(const std::string& t) { return intFromText(t); }
    static int plain(const std::string& k, int d) { return lk::storage::keyValueStore().getInt(k, d); }
};

template <>
struct StoredType<float> {
    static std::string defaultText(float v) { return floatText(v); }
    static std::string valueText(float v) { return floatText(v); }
    static float fromText(const std::string& t) { return floatFromText(t); }
    static float plain(const std::string& k, float d) { return lk::storage::keyValueStore().getFloat(k, d); }
};

template <>
struct StoredType<bool> {
    static std::string defaultText(bool v) { return v ? "true" : "false"; }
    // Matches the word written twice by _EncryptBool, without its random fillers; it serves only
    // for the length and character check.
    static std::string valueText(bool v) { return v ? "truetrue" : "falsefalse"; }
    // Only the first four characters count, so the fillers and the repeated word are ignored. Any
    // other text, even an empty one, reads as false.
    static bool fromText(const std::string& t) { return t.compare(0, 4, "true") == 0; }
    static bool plain(const std::string& k, bool d) { return lk::storage::keyValueStore().getBool(k, d); }
};

}  // namespace

std::string TaviUserData::_raw;
const std::string TaviUserData::_alphabets = "QwErTyUiOpAsDfGhJkLzXcVbNmqWeRtYuIoPaSdFgHjKlZxCvBnM";

char TaviUserData::randomLetter() {
    // Both bounds are inclusive, giving indexes 0 to 40. Which letter comes out does not matter to
    // _DecryptString, which takes any non-digit as the end of a number.
    std::uniform_int_distribution<int> pick(0, kSeparatorLetters - 1);
    return _alphabets[static_cast<size_t>(pick(lk::sharedRandom()))];
}

std::string TaviUserData::fallbackKey() { return Settings::instance().fallbackKey(); }

void TaviUserData::init() { _setSuperKey(); }

void TaviUserData::_setKey() { _raw = fallbackKey(); }

void TaviUserData::_setSuperKey() {
    auto& files = lk::storage::FileUtils::instance();
    // Both halves are needed; with either one absent the fallback key is used.
    if (!files.exists(kFirstKeyAsset) || !files.exists(kSecondKeyAsset)) {
        _setKey();
        return;
    }
    // Each half of the key archive is some hundred bytes.
    constexpr size_t kMaxKeyHalfBytes = 64 * 1024;
    std::vector<uint8_t> joined = files.readBytes(kFirstKeyAsset, kMaxKeyHalfBytes);
    std::vector<uint8_t> second = files.readBytes(kSecondKeyAsset, kMaxKeyHalfBytes);
    // The second half goes after the first, since the joined bytes must form one zip archive.
    joined.insert(joined.end(), second.begin(), second.end());
    if (!files.writeBytes(kJoinedKeyArchive, joined)) {
        _setKey();
        return;
    }
    std::vector<lk::zip::ZipEntry> entries;
    if (auto reader = lk::zip::ZipReader::openFile(files.writablePath() + kJoinedKeyArchive)) {
        // The key's entries are some hundred bytes each.
        constexpr size_t kMaxKeyArchiveBytes = 64 * 1024;
        // The result is not tested here because the size checks below catch an archive that
        // yielded too little.
        reader->readAll(&entries, {}, kMaxKeyArchiveBytes);
        reader->close();
    }
    // An unreadable archive or entries too short for the key's 103
    // characters leave the fallback key, so the store stays usable.
    if (entries.size() < 2 || entries[0].data.size() < kFirstEntryKeyBytes ||
        entries[1].data.size() < kSecondEntryKeyBytes) {
        LK_LOGW(kTag, "key archive unusable, using the fallback key");
        _setKey();
        return;
    }
    _raw.clear();
    // Three characters of the second entry come first, then a hundred of the first. This order is
    // part of the stored format: another order would make existing entries unreadable. The
    // resulting 103 characters also limit the length of a name or value.
    _raw.append(entries[1].data.begin(), entries[1].data.begin() + kSecondEntryKeyBytes);
    _raw.append(entries[0].data.begin(), entries[0].data.begin() + kFirstEntryKeyBytes);
}

bool TaviUserData::_checkSuperKey() {
    if (_raw.size() > 4) return true;
    // The key is fetched for later calls, although the present one still fails.
    _setSuperKey();
    LK_LOGW(kTag, "WARNING : Key Belum di set di awal");
    // The call fails without an exception: loads give their default and
    // saves store nothing, so a store used too early never ends the game.
    LK_LOGE(kTag, "Belum di init");
    return false;
}

bool TaviUserData::fitsKey(const std::string& text, const char* what) {
    if (text.size() > _raw.size()) {
        LK_LOGE(kTag, "%s of %zu characters is longer than the key (%zu): refused", what, text.size(),
                _raw.size());
        return false;
    }
    for (unsigned char c : text) {
        if (c == 0 || c > 127) {
            LK_LOGE(kTag, "%s holds a character outside 7-bit ASCII or NUL: refused", what);
            return false;
        }
    }
    return true;
}

std::string TaviUserData::_EncryptString(const std::string& text, bool fixedSeparators) {
    std::string result;
    size_t count = std::min(text.size(), _raw.size());
    for (size_t i = 0; i < count; ++i) {
        // For example 'A' (65) against a key character 'k' (107) gives 42, written as "42" and a
        // separator. The numbers have one to three digits, so without separators they could not be
        // told apart.
        int mixed = static_cast<unsigned char>(text[i]) ^ static_cast<unsigned char>(_raw[i]);
        result += intText(mixed);
        result += fixedSeparators ? 'O' : randomLetter();
    }
    return result;
}

std::string TaviUserData::_DecryptString(const std::string& text) {
    std::string result;
    std::string number;
    size_t k = 0;
    // Undoes _EncryptString: digits collect until a non-digit ends the number, and "42O" against
    // 'k' gives 42 ^ 107 = 65, 'A' again. Digits with no separator after them are dropped.
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            number += c;
            continue;
        }
        if (k >= _raw.size()) break;  // more characters than key: the rest is not ours
        int value = characterCode(number);
        result += static_cast<char>(value ^ static_cast<unsigned char>(_raw[k]));
        ++k;
        number.clear();
    }
    return result;
}

std::string TaviUserData::_EncryptInt(int value) { return _EncryptString(intText(value), false); }
std::string TaviUserData::_EncryptFloat(float value) { return _EncryptString(floatText(value), false); }

std::string TaviUserData::_EncryptBool(bool value) {
    std::string word = value ? "true" : "false";
    std::string text = word;
    // Random letters in the middle and the word on both sides give 11 characters for true and 13
    // for false, for example "true", three letters, "true".
    for (int i = 0; i < 3; ++i) text += randomLetter();
    text += word;
    return _EncryptString(text, false);
}

int TaviUserData::_DecryptInt(const std::string& text) {
    return StoredType<int>::fromText(_DecryptString(text));
}
float TaviUserData::_DecryptFloat(const std::string& text) {
    return StoredType<float>::fromText(_DecryptString(text));
}
bool TaviUserData::_DecryptBool(const std::string& text) {
    return StoredType<bool>::fromText(_DecryptString(text));
}

void TaviUserData::save(const std::string& name, const std::string& scrambledValue) {
    lk::storage::keyValueStore().setString(_EncryptString(name, true), scrambledValue);
}

namespace {

// These overloads must be declared before the templates below: for int, float and bool, a call
// inside a template finds only functions already declared at that point.
std::string scrambled(const std::string& v) { return TaviUserData::_EncryptString(v, false); }
std::string scrambled(int v) { return TaviUserData::_EncryptInt(v); }
std::string scrambled(float v) { return TaviUserData::_EncryptFloat(v); }
std::string scrambled(bool v) { return TaviUserData::_EncryptBool(v); }

}  // namespace

template <typename T>
void TaviUserData::store(const std::string& name, T value) {
    // The key check comes first because fitsKey measures against the key's length.
    if (!_checkSuperKey()) return;
    // valueText is the longest plain form the value takes (a bool's adds
    // three random letters, which always fit).
    if (!fitsKey(name, "name") || !fitsKey(StoredType<T>::valueText(value), "value")) return;
    save(name, scrambled(value));
}

template <typename T>
T TaviUserData::load(const std::string& name, T defaultValue) {
    if (!_checkSuperKey()) return defaultValue;
    if (!fitsKey(name, "name")) return defaultValue;
    std::string defaultText = StoredType<T>::defaultText(defaultValue);
    // The default's text doubles as the sign that no scrambled entry exists. For numbers and bools
    // it cannot be mistaken for one: scrambled text has digits and ends in a letter, unlike "5" or
    // "true".
    std::string stored = lk::storage::keyValueStore().getString(_EncryptString(name, true), defaultText);
    if (stored != defaultText) return StoredType<T>::fromText(_DecryptString(stored));
    T plain = StoredType<T>::plain(name, defaultValue);
    // A plain entry equal to the default cannot be told from a missing one, so nothing is saved
    // for it.
    if (plain == defaultValue) return defaultValue;
    if (!fitsKey(StoredType<T>::valueText(plain), "value")) return defaultValue;
    // The plain entry itself stays in the store, but later loads find the scrambled one first.
    save(name, scrambled(plain));
    return plain;
}

void TaviUserData::SaveStringData(std::string name, std::string value) { store(name, value); }
void TaviUserData::SaveIntData(std::string name, int value) { store(name, value); }
void TaviUserData::SaveBoolData(std::string name, bool value) { store(name, value); }
void TaviUserData::SaveFloatData(std::string name, float value) { store(name, value); }

// The type of the default decides how the entry is decoded, since no type is stored with it. An
// entry saved as the int 1 and loaded as a bool decrypts to "1" and reads as false.
std::string TaviUserData::LoadStringData(std::string name, std::string defaultValue) {
    return load(name, defaultValue);
}
int TaviUserData::LoadIntData(std::string name, int defaultValue) { return load(name, defaultValue); }
bool TaviUserData::LoadBoolData(std::string name, bool defaultValue) { return load(name, defaultValue); }
float TaviUserData::LoadFloatData(std::string name, float defaultValue) { return load(name, defaultValue); }
