/*
 * Parsing reads the text twice: a first pass checks syntax and nesting without building values,
 * and only text that passes is built into a tree. The accessors then test a value's type and range
 * before converting, and leave the output untouched when they refuse.
 */
#include "engine/json/json.h"

#include <climits>
#include <cmath>

namespace lk::json {
namespace {

// Walks the text without building anything, stopping at the first level
// deeper than the limit.
class DepthCheck : public nlohmann::json_sax<Value> {
public:
    explicit DepthCheck(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) override {
        message_ = "not valid JSON at offset " + std::to_string(position) + ": " + e.what();
        // Returning false stops the parser, here and in enter().
        return false;
    }

    const std::string& message() const { return message_; }

private:
    bool enter() {
        // With a limit of 2, [[1]] passes, while [[[1]]] stops at the third bracket.
        if (++depth_ <= maxDepth_) return true;
        message_ = "nested deeper than " + std::to_string(maxDepth_) + " levels";
        return false;
    }
    bool leave() {
        --depth_;
        return true;
    }

    int maxDepth_;
    int depth_ = 0;
    std::string message_;
};

}  // namespace

bool parse(const std::string& text, Value& out, std::string* error, int maxDepth) {
    // Cleared first, so a failed parse leaves null rather than the caller's old value.
    out = Value();
    DepthCheck check(maxDepth);
    // The last two arguments refuse text after the first value and refuse comments.
    if (!Value::sax_parse(text, &check, nlohmann::detail::input_format_t::json, true, false)) {
        if (error) *error = check.message().empty() ? "not valid JSON" : check.message();
        return false;
    }
    // With exceptions turned off, a failure comes back as a discarded value, which is turned into
    // null below.
    out = Value::parse(text, nullptr, false);
    if (out.is_discarded()) {
        out = Value();
        if (error) *error = "not valid JSON";
        return false;
    }
    return true;
}

const Value* member(const Value& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

bool number(const Value& value, double& out) {
    if (!value.is_number()) return false;
    double v = value.get<double>();
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

bool integer(const Value& value, int& out) {
    // Must come before the signed test, which also accepts unsigned values: 18446744073709551615
    // read as signed would become -1 and pass the range check.
    if (value.is_number_unsigned()) {
        auto v = value.get<Value::number_unsigned_t>();
        if (v > static_cast<Value::number_unsigned_t>(INT_MAX)) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (value.is_number_integer()) {
        auto v = value.get<Value::number_integer_t>();
        if (v < INT_MIN || v > INT_MAX) return false;
        out = static_cast<int>(v);
        return true;
    }
    // Numbers written with a fraction or exponent are stored as floating point, so 5.0 is refused
    // as well.
    return false;
}

std::string write(const Value& value) { return value.dump(-1, ' ', false, Value::error_handler_t::replace); }

}  // namespace lk::json
