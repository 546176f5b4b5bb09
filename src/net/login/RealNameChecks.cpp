#include "net/login/RealNameChecks.h"

#include <array>

namespace net {

namespace {
constexpr std::array<int, 17> kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10X98765432";

// The next code point of a UTF-8 text; nothing for a byte sequence that is not UTF-8.
std::optional<char32_t> NextCodePoint(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                  : lead >= 0xF0 && lead <= 0xF4   ? 4 : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    char32_t code = length == 1 ? lead : lead & (0xFFu >> (length + 1));
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) return std::nullopt;
        code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    i += length;
    return code;
}
}  // namespace

bool RealNameChecks::IsValidName(std::string_view utf8) {
    size_t count = 0;
    for (size_t i = 0; i < utf8.size();) {
        std::optional<char32_t> code = NextCodePoint(utf8, i);
        // Both ends of the range are tested, so nothing below U+4E00 passes.
        if (!code || *code < kFirstNameCharacter || *code > kLastNameCharacter) return false;
        if (++count > 4) return false;
    }
    return count >= 2;
}

std::optional<char> RealNameChecks::CheckCharacter(std::string_view digits) {
    if (digits.size() != kWeights.size()) return std::nullopt;
    int sum = 0;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (digits[i] < '0' || digits[i] > '9') return std::nullopt;
        sum += (digits[i] - '0') * kWeights[i];
    }
    return kCheckCharacters[static_cast<size_t>(sum % 11)];
}

bool RealNameChecks::IsValidIdNumber(std::string_view text) {
    if (text.size() != 18) return false;
    std::optional<char> check = CheckCharacter(text.substr(0, 17));
    return check && *check == text[17];
}

}  // namespace net
