// The scrambled value store: typed values kept in the engine's key-value
// store so that neither names nor values can be read or edited in its file.
// A value's text is XOR-combined with the key character by character and
// written as decimal numbers, each followed by a separator letter; names use
// the fixed separator "O" so they scramble the same way every time, values a
// random letter from the shared generator. Plain entries written without
// this class are picked up on loading and saved scrambled.
//
// The key comes from two key assets joined into the zip "tbbt.zip" in the
// writable directory, or from the fallback key of the settings file.
// Static members only; main thread.
#pragma once

#include <string>

class TaviUserData {
public:
    // The key: character i scrambles character i of every name and value.
    static std::string _raw;
    // 52 letters; the first 41 serve as random separators and fillers.
    static const std::string _alphabets;

    static void init();

    static void SaveStringData(std::string name, std::string value);
    static void SaveIntData(std::string name, int value);
    static void SaveBoolData(std::string name, bool value);
    static void SaveFloatData(std::string name, float value);

    static std::string LoadStringData(std::string name, std::string defaultValue);
    static int LoadIntData(std::string name, int defaultValue);
    static bool LoadBoolData(std::string name, bool defaultValue);
    static float LoadFloatData(std::string name, float defaultValue);

    static void _setSuperKey();
    static void _setKey();
    // False, with the warning and "Belum di init" logged, when used before
    // init(); the calling save or load then does nothing or gives its
    // default. Never throws.
    static bool _checkSuperKey();

    static std::string _EncryptString(const std::string& text, bool fixedSeparators);
    static std::string _DecryptString(const std::string& text);
    static std::string _EncryptInt(int value);
    static std::string _EncryptFloat(float value);
    static std::string _EncryptBool(bool value);
    static int _DecryptInt(const std::string& text);
    static float _DecryptFloat(const std::string& text);
    static bool _DecryptBool(const std::string& text);

private:
    // The fixed fallback key, read from the settings file.
    static std::string fallbackKey();
    // True when every character has a key character and is 7-bit, non-NUL.
    static bool fitsKey(const std::string& text, const char* what);
    static char randomLetter();
    static void save(const std::string& name, const std::string& scrambledValue);
    template <typename T>
    static void store(const std::string& name, T value);
    // Steps shared by the typed loads: the scrambled entry, else the plain
    // one (migrated when it differs from the default), else the default.
    template <typename T>
    static T load(const std::string& name, T defaultValue);
};
