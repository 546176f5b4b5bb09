/*
 * Parses a server reply once and hands out typed views into the resulting tree. Parse checks size
 * and nesting before the parser runs, and the typed reads go through Member, so a missing key and
 * a value of the wrong kind both come back as nothing. A parsed reply shares ownership of the tree
 * with the objects taken from it, while a view made by Of owns nothing.
 */
#include "net/ReplyReader.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace net {

std::optional<int64_t> CheckedInt64(const engine::Json& value) {
    // The unsigned test comes first because is_number_integer() is also true for unsigned values.
    // Without it, 9223372036854775808 would be converted with no range check and come out
    // negative.
    if (value.is_number_unsigned()) {
        auto u = value.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(u);
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    return std::nullopt;
}

std::optional<int64_t> ParseDecimalInt64(std::string_view text) {
    if (text.empty()) return std::nullopt;
    size_t start = text[0] == '-' ? 1 : 0;
    // A lone "-" has no digits and ends here.
    if (start == text.size()) return std::nullopt;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The digits may still overflow: "9223372036854775808" is reported as out of range, while
    // "-9223372036854775808" is read. Leading zeros are accepted, so "007" gives 7.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<ReplyObject> ReplyObject::Parse(std::string_view text) {
    if (text.size() > kMaxReplyBytes) return std::nullopt;
    // Exactly kMaxDepth levels pass, one more is refused before the parser sees the text.
    if (engine::json::NestingDepth(text, kMaxDepth) > kMaxDepth) return std::nullopt;
    std::optional<engine::Json> parsed = engine::json::Parse(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    auto owner = std::make_shared<const engine::Json>(std::move(*parsed));
    // Taken before the move below empties `owner`; the tree itself stays where it is on the heap.
    const engine::Json* value = owner.get();
    return ReplyObject(std::move(owner), value);
}

std::optional<ReplyObject> ReplyObject::Of(const engine::Json& value) {
    if (!value.is_object()) return std::nullopt;
    // With a null owner, objects taken from this view through Object() depend on the caller's
    // value as well.
    return ReplyObject(nullptr, &value);
}

const engine::Json* ReplyObject::Member(std::string_view key) const {
    auto it = value_->find(key);
    return it == value_->end() ? nullptr : &*it;
}

bool ReplyObject::Has(std::string_view key) const { return Member(key) != nullptr; }

std::optional<int64_t> ReplyObject::Int64(std::string_view key) const {
    const engine::Json* v = Member(key);
    return v ? CheckedInt64(*v) : std::nullopt;
}

std::optional<int32_t> ReplyObject::Int(std::string_view key) const {
    std::optional<int64_t> v = Int64(key);
    // 2147483648 passes Int64 but is refused here instead of being cut to 32 bits.
    if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*v);
}

std::optional<float> ReplyObject::Float(std::string_view key) const {
    const engine::Json* v = Member(key);
    if (!v || !v->is_number()) return std::nullopt;
    double d = v->get<double>();
    // Checked before narrowing, since converting a double outside the float range is undefined.
    // 1e39 gives nothing.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<std::string> ReplyObject::Text(std::string_view key) const {
    const engine::Json* v = Member(key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::optional<int64_t> ReplyObject::IntOrDecimalText(std::string_view key) const {
    const engine::Json* v = Member(key);
    if (!v) return std::nullopt;
    if (v->is_string()) return ParseDecimalInt64(v->get_ref<const std::string&>());
    return CheckedInt64(*v);
}

std::optional<ReplyObject> ReplyObject::Object(std::string_view key) const {
    const engine::Json* v = Member(key);
    if (!v || !v->is_object()) return std::nullopt;
    // Sharing owner_ keeps a nested object of a parsed reply valid after its parent is gone.
    return ReplyObject(owner_, v);
}

const engine::Json* ReplyObject::Array(std::string_view key) const {
    const engine::Json* v = Member(key);
    // A bare pointer keeps nothing alive, so the reply has to outlive its use.
    return v && v->is_array() ? v : nullptr;
}

}  // namespace net
