// The positional formatter of TextUtil.

#include <charconv>
#include <cmath>

#include "services/util/TextUtil.h"

namespace services {

// A char argument's text_ views its own charText_, so a plain memberwise copy would go on viewing
// the source object and dangle once that is gone.
FormatArg::FormatArg(const FormatArg& other)
    : kind_(other.kind_),
      signed_(other.signed_),
      unsigned_(other.unsigned_),
      float_(other.float_),
      double_(other.double_),
      bool_(other.bool_),
      text_(other.text_),
      charText_(other.charText_) {
    // Comparing addresses singles out that case; views of outside text are copied as they are.
    if (other.text_.data() == &other.charText_) text_ = std::string_view(&charText_, 1);
}

namespace {

template <typename T>
void AppendNumber(std::string& out, T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec == std::errc()) out.append(buffer, end);
}

// Instantiated for float and double separately, because the shortest exact form depends on the
// type: 0.1f gives "0.1", but widened to double first it would give "0.10000000149011612".
template <typename F>
void AppendDecimal(std::string& out, F value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    AppendNumber(out, value);
}

// Reads a plain decimal index of at most six digits.
bool ParseIndex(std::string_view text, size_t& index) {
    // The six-digit cap keeps the sum far from overflow; a longer run of digits is no index, so
    // Format leaves it as written.
    if (text.empty() || text.size() > 6) return false;
    size_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<size_t>(c - '0');
    }
    index = value;
    return true;
}

}  // namespace

void FormatArg::AppendTo(std::string& out) const {
    switch (kind_) {
        case Kind::Signed: AppendNumber(out, signed_); break;
        case Kind::Unsigned: AppendNumber(out, unsigned_); break;
        case Kind::Float: AppendDecimal(out, float_); break;
        case Kind::Double: AppendDecimal(out, double_); break;
        case Kind::Bool: out += bool_ ? "True" : "False"; break;
        case Kind::Text: out += text_; break;
    }
}

// Works in one pass from left to right and never rescans inserted text, so braces inside an
// argument stay plain characters.
std::string TextUtil::Format(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and not the first
        // argument.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c == '{') {
            const size_t close = format.find('}', i + 1);
            size_t index = 0;
            if (close != std::string_view::npos && ParseIndex(format.substr(i + 1, close - i - 1), index) &&
                index < args.size()) {
                (args.begin() + index)->AppendTo(out);
                i = close + 1;
                continue;
            }
        }
        // A brace that opens no usable placeholder also lands here: only the brace is copied, and
        // scanning resumes right after it.
        out += c;
        ++i;
    }
    return out;
}

}  // namespace services
