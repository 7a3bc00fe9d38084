// The one JSON reader and writer of the engine and the game. Objects keep
// their members in file order. Parsing never throws: text that is not JSON,
// or that nests arrays and objects deeper than the limit, gives false and a
// message with the offset and the reason. Values are read through the
// checked accessors below, which refuse numbers outside the asked type
// instead of converting them. Any thread.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace lk::json {

using Value = nlohmann::ordered_json;

// Far deeper than any of our files nest (at most five levels).
constexpr int kMaxDepth = 64;

bool parse(const std::string& text, Value& out, std::string* error = nullptr, int maxDepth = kMaxDepth);

// The member `key` of an object, or null when `object` is not an object or
// has no such member.
const Value* member(const Value& object, const char* key);
// A finite number, or false.
bool number(const Value& value, double& out);
// An integer within int's range (a number with no fraction), or false.
bool integer(const Value& value, int& out);

// Compact text of `value`; invalid UTF-8 in strings is replaced, never thrown.
std::string write(const Value& value);

}  // namespace lk::json
