#include <gtest/gtest.h>

#include "services/util/TextUtil.h"

using services::TextUtil;

namespace {

TEST(TextUtilFormat, PositionalArgumentsOfEveryKind) {
    const std::string name = "Kim";
    EXPECT_EQ(TextUtil::Format("{0} has {1} coins", {name, 250}), "Kim has 250 coins");
    EXPECT_EQ(TextUtil::Format("{1}-{0}-{1}", {"a", "b"}), "b-a-b");
    EXPECT_EQ(TextUtil::Format("{0} {1} {2} {3}", {1.5f, 0.1, true, 'x'}), "1.5 0.1 True x");
    EXPECT_EQ(TextUtil::Format("{0}", {int64_t{-9000000000}}), "-9000000000");
    EXPECT_EQ(TextUtil::Format("{0}", {uint32_t{4000000000u}}), "4000000000");
}

TEST(TextUtilFormat, DataSuppliedFormatsNeverBreakIt) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // The argument list is always ("A", 2).
    const Case cases[] = {
        {"{2} missing", "{2} missing"},       // an index with no argument stays as written
        {"{0} only", "A only"},               // extra arguments are ignored
        {"%s %d %n", "%s %d %n"},             // printf directives are plain text
        {"{{0}} is {0}", "{0} is A"},         // doubled braces escape
        {"{", "{"},
        {"}", "}"},
        {"{x}{-1}{ 0}", "{x}{-1}{ 0}"},       // not a plain index
        {"{0:N2}", "{0:N2}"},                 // no format specifiers
        {"{99999999999}", "{99999999999}"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TextUtil::Format(c.format, {"A", 2}), c.expected) << c.format;
}

}  // namespace
