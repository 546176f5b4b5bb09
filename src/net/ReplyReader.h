#pragma once
// Checked reads of a server reply. A reply is trusted for nothing: each read names the
// kind it expects (an integer in range, a text, an object, an array) and gives nothing
// when the key is missing or holds another kind, so a reply handler reads everything
// it needs first and changes the game only when all of it was there.
//
//   std::optional<ReplyObject> reply = ReplyObject::Parse(request.body);
//   std::optional<int32_t> code = reply ? reply->Int(api::KeyCode) : std::nullopt;

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace net {

class ReplyObject {
public:
    // The reply text as a JSON object; nothing when it does not parse, is not an object,
    // or is larger than kMaxReplyBytes.
    static std::optional<ReplyObject> Parse(std::string_view text);
    // A view of an object inside a reply (which must outlive the view).
    static std::optional<ReplyObject> Of(const engine::Json& value);

    // A JSON integer that fits the type (no decimals, no texts, no flags).
    std::optional<int32_t> Int(std::string_view key) const;
    std::optional<int64_t> Int64(std::string_view key) const;
    // A JSON number of any kind, as a 32-bit float (finite values only).
    std::optional<float> Float(std::string_view key) const;
    // A JSON string.
    std::optional<std::string> Text(std::string_view key) const;
    // A JSON integer, or a string holding a decimal integer (an optional minus sign and
    // digits only), as some replies give large numbers.
    std::optional<int64_t> IntOrDecimalText(std::string_view key) const;
    std::optional<ReplyObject> Object(std::string_view key) const;
    // The array under the key, or null.
    const engine::Json* Array(std::string_view key) const;
    bool Has(std::string_view key) const;

    const engine::Json& Json() const { return *value_; }

    static constexpr size_t kMaxReplyBytes = size_t{4} << 20;
    static constexpr int kMaxDepth = 64;

private:
    ReplyObject(std::shared_ptr<const engine::Json> owner, const engine::Json* value)
        : owner_(std::move(owner)), value_(value) {}
    const engine::Json* Member(std::string_view key) const;

    std::shared_ptr<const engine::Json> owner_;  // the parsed reply, when this owns it
    const engine::Json* value_;
};

// A JSON integer as a 64-bit value (unsigned ones only when they fit).
std::optional<int64_t> CheckedInt64(const engine::Json& value);
// A decimal integer text ("-5999"), without spaces, signs other than a leading minus,
// or digits beyond the 64-bit range.
std::optional<int64_t> ParseDecimalInt64(std::string_view text);

}  // namespace net
