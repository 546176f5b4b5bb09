// Feeds arbitrary text to the reply reader as a server reply's body. A reply that parses
// is walked whole: every member is read with every checked read and every object and
// array is entered, and each read must keep its promise (an Int fits 32 bits, a Float is
// finite, a Text is only ever a JSON string, a decimal text holds digits only).

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "net/ReplyReader.h"

namespace {

void Expect(bool condition) {
    if (!condition) std::abort();
}

bool IsDecimalText(std::string_view text) {
    if (!text.empty() && text[0] == '-') text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

void Walk(const net::ReplyObject& reply, int depth);

void WalkValue(const engine::Json& value, int depth) {
    // The reader refuses replies nested deeper than its limit.
    Expect(depth <= net::ReplyObject::kMaxDepth);
    if (value.is_object()) {
        std::optional<net::ReplyObject> inner = net::ReplyObject::Of(value);
        Expect(inner.has_value());
        Walk(*inner, depth);
    } else if (value.is_array()) {
        for (const engine::Json& element : value) WalkValue(element, depth + 1);
    } else {
        Expect(!net::ReplyObject::Of(value).has_value());
    }
}

void Walk(const net::ReplyObject& reply, int depth) {
    Expect(depth <= net::ReplyObject::kMaxDepth);
    for (const auto& [key, value] : reply.Json().items()) {
        Expect(reply.Has(key));
        if (std::optional<int32_t> v = reply.Int(key)) Expect(reply.Int64(key) == int64_t{*v});
        if (std::optional<int64_t> v = reply.Int64(key)) Expect(value.is_number_integer() && reply.IntOrDecimalText(key) == v);
        if (std::optional<float> v = reply.Float(key)) Expect(value.is_number() && std::isfinite(*v));
        if (std::optional<std::string> v = reply.Text(key)) {
            Expect(value.is_string());
            std::optional<int64_t> number = reply.IntOrDecimalText(key);
            Expect(number == net::ParseDecimalInt64(*v));
            if (number) Expect(IsDecimalText(*v));
        }
        if (std::optional<net::ReplyObject> inner = reply.Object(key)) {
            Expect(value.is_object());
            Walk(*inner, depth + 1);
        }
        if (const engine::Json* array = reply.Array(key)) {
            Expect(array->is_array());
            WalkValue(*array, depth + 1);
        }
    }
    // A key the reply does not hold reads as nothing.
    Expect(!reply.Int("\x01missing").has_value() && !reply.Text("\x01missing").has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (std::optional<net::ReplyObject> reply = net::ReplyObject::Parse(text)) {
        Expect(reply->Json().is_object());
        Walk(*reply, 1);
    }
    // The decimal reading on its own: digits in, the same number out.
    if (std::optional<int64_t> number = net::ParseDecimalInt64(text)) {
        Expect(IsDecimalText(text));
        std::string_view digits = text;
        if (!digits.empty() && digits[0] == '-') digits.remove_prefix(1);
        while (digits.size() > 1 && digits[0] == '0') digits.remove_prefix(1);
        const std::string written = std::to_string(*number);
        Expect(std::string_view(written).ends_with(digits));
    }
    return 0;
}
