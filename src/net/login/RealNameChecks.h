#pragma once
// The checks of the real-name entry of the minors' play-time limit, made before anything
// is sent: a person's name of 2 to 4 characters, each a CJK unified ideograph from
// U+4E00 to U+9FBB, and an 18-character identity number whose last character is the
// check character of the first 17 digits (GB 11643-1999, ISO 7064 MOD 11-2).

#include <optional>
#include <string_view>

namespace net {

struct RealNameChecks {
    static constexpr char32_t kFirstNameCharacter = 0x4E00;
    static constexpr char32_t kLastNameCharacter = 0x9FBB;

    static bool IsValidName(std::string_view utf8);
    // The comparison is exact: a lower-case x is refused where the check character is X.
    static bool IsValidIdNumber(std::string_view text);
    // The check character of 17 digits, or nothing when `digits` is not 17 digits.
    static std::optional<char> CheckCharacter(std::string_view digits);
};

}  // namespace net
