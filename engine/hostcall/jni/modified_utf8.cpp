/*
 * Converts text one character at a time: decode reads a code point and moves the position, and
 * append writes it out as UTF-8 bytes. Both conversions share these helpers and differ in the
 * decode flag and in how they treat NUL and surrogates. decode moves at least one byte on each
 * call, so both loops end on any input.
 */
#include "engine/hostcall/jni/modified_utf8.h"

#include <cstdint>

namespace lk::hostcall::jni {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
bool isSurrogate(uint32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Decodes the character at `at` and moves past it; an invalid sequence
// gives U+FFFD and moves one byte. `modified`: C0 80 is NUL and surrogate
// halves are taken as they come (the caller pairs them).
uint32_t decode(const std::string& text, size_t& at, bool modified) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const size_t left = text.size() - at;
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // 0 marks a byte that cannot lead a sequence: a stray continuation byte, 80 to BF.
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || length > left || lead > 0xF4) {
        ++at;
        return kReplacement;
    }
    // Keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    uint32_t c = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if (!isContinuation(byte(k))) {
            ++at;
            return kReplacement;
        }
        c = (c << 6) | (byte(k) & 0x3F);
    }
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool modifiedNul = modified && length == 2 && c == 0;
    // Refuses a value written longer than needed: C1 81 would give 0x41, below 0x80, and becomes
    // two U+FFFD, one for each byte.
    if ((c < kSmallest[length] && !modifiedNul) || c > 0x10FFFF || (isSurrogate(c) && !modified)) {
        ++at;
        return kReplacement;
    }
    at += length;
    return c;
}

void append(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string toModifiedUtf8(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size() + 8);
    for (size_t at = 0; at < utf8.size();) {
        uint32_t c = decode(utf8, at, false);
        if (c == 0) {
            out += "\xC0\x80";
        } else if (c >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into D83D and DE00; append writes each half as
            // three bytes.
            c -= 0x10000;
            append(out, 0xD800 + (c >> 10));
            append(out, 0xDC00 + (c & 0x3FF));
        } else {
            append(out, c);
        }
    }
    return out;
}

std::string fromModifiedUtf8(const std::string& modified) {
    std::string out;
    out.reserve(modified.size());
    for (size_t at = 0; at < modified.size();) {
        uint32_t c = decode(modified, at, true);
        if (c >= 0xD800 && c <= 0xDBFF) {
            // Looks ahead with a copy of the position, so a high half without its low half gives
            // one U+FFFD and the character after it is decoded again on its own.
            size_t next = at;
            uint32_t low = next < modified.size() ? decode(modified, next, true) : 0;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                at = next;
            } else {
                c = kReplacement;
            }
        } else if (isSurrogate(c)) {
            c = kReplacement;
        }
        append(out, c);
    }
    return out;
}

}  // namespace lk::hostcall::jni
