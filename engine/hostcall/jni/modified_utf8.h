// Texts between the game (UTF-8) and a Java VM ("modified UTF-8", as JNI's
// NewStringUTF and GetStringUTFChars speak it). The two differ in two
// places: NUL is the two bytes C0 80, and a character outside the Basic
// Multilingual Plane is its UTF-16 surrogate pair, each half as three
// bytes. Bytes that are not valid become U+FFFD. Pure functions; any thread.
#pragma once

#include <string>

namespace lk::hostcall::jni {

std::string toModifiedUtf8(const std::string& utf8);
std::string fromModifiedUtf8(const std::string& modified);

}  // namespace lk::hostcall::jni
