// The real-name entry's checks: the name's length and character range, and the
// identity number's check character (GB 11643-1999).

#include <gtest/gtest.h>

#include "net/login/RealNameChecks.h"

namespace {

using net::RealNameChecks;

// Runs the two validators over tables of inputs, where each row names its case for the failure
// message. A name passes with two to four characters that all lie between U+4E00 and U+9FBB; an
// identity number passes with 17 digits and the check character that follows from them.
TEST(RealNameChecksTest, Names) {
    struct Case {
        const char* what;
        std::string name;
        bool valid;
    };
    // Both ends of the length and of the range are tried together with their nearest neighbour
    // outside. The range rows pair the probed character with a valid U+4E00, so the length is
    // never what refuses them. In the last row the first character lacks its third byte.
    const Case cases[] = {
        {"two characters", "\xe7\x8e\x8b\xe4\xba\x94", true},                               // 王五
        {"four characters", "\xe6\xac\xa7\xe9\x98\xb3\xe5\xb0\x8f\xe6\x98\x8e", true},      // 欧阳小明
        {"one character", "\xe7\x8e\x8b", false},
        {"five characters", "\xe6\xac\xa7\xe9\x98\xb3\xe5\xb0\x8f\xe6\x98\x8e\xe4\xba\x94", false},
        {"empty", "", false},
        {"a Latin letter", "\xe7\x8e\x8b" "a", false},
        {"Latin only", "Li", false},
        {"a space", "\xe7\x8e\x8b \xe4\xba\x94", false},
        {"U+4E00, the first of the range", "\xe4\xb8\x80\xe4\xb8\x80", true},
        {"U+4DFF, just below it", "\xe4\xb7\xbf\xe4\xb8\x80", false},
        {"U+9FBB, the last of the range", "\xe9\xbe\xbb\xe4\xb8\x80", true},
        {"U+9FBC, just above it", "\xe9\xbe\xbc\xe4\xb8\x80", false},
        {"a character beyond U+FFFF", "\xf0\xa0\x80\x80\xe4\xb8\x80", false},
        {"not UTF-8", "\xe7\x8e\xe4\xba\x94", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RealNameChecks::IsValidName(c.name), c.valid) << c.what;
}

TEST(RealNameChecksTest, IdentityNumbers) {
    struct Case {
        const char* what;
        std::string number;
        bool valid;
    };
    // For 11010519491231002 the weighted digit sum is 167, and 167 mod 11 is 2, which stands for
    // X. For 44052418800101001 it is 195, remainder 8, which stands for 4; hence 5 or X in that
    // place is refused.
    const Case cases[] = {
        {"check character X", "11010519491231002X", true},
        {"check digit", "440524188001010014", true},
        {"lower-case x where X is due", "11010519491231002x", false},
        {"a wrong check digit", "440524188001010015", false},
        {"X where a digit is due", "44052418800101001X", false},
        {"17 characters", "11010519491231002", false},
        {"19 characters", "11010519491231002X0", false},
        {"a letter among the first 17", "1101051949123100AX", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RealNameChecks::IsValidIdNumber(c.number), c.valid) << c.what;
    EXPECT_EQ(RealNameChecks::CheckCharacter("11010519491231002"), 'X');
    // Sixteen digits give no value at all, and not a character computed from too few digits.
    EXPECT_EQ(RealNameChecks::CheckCharacter("1101051949123100"), std::nullopt);
}

}  // namespace
