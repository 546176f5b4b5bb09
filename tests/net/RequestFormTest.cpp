// The signature of a server form: the fields sorted by byte order, joined, the secret
// appended, non-ASCII folded to "?" in the digest only; duplicate fields refused.

#include <gtest/gtest.h>

#include "engine/base/Codec.h"
#include "net/RequestForm.h"
#include "net/WebApiProtocol.h"

namespace {

using net::RequestForm;

// Builds forms, signs them with a fixed secret and compares the signature with an MD5 digest of
// text written out by hand. Fields are added first and signing comes last, because the signature
// covers what has been added and is itself appended to the body. Sorting and folding affect only
// the digested text; the body keeps the order of adding and the full UTF-8.
constexpr std::string_view kSecret = "s3cret";

// An unsigned form gives an empty text, which can never equal an MD5 hex digest, so a missing
// signature fails the comparison.
std::string SignatureOf(const RequestForm& form) {
    for (const auto& [name, value] : form.Body().Fields())
        if (name == net::api::KeySignature) return value;
    return {};
}

TEST(RequestFormTest, SignsTheSortedFieldsWithTheSecret) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> fields;
        std::string signedText;  // what the digest is taken over
    };
    // Adding b, a, c gives "a=1&b=2&c=3" with the secret joined on directly, without a separator.
    // Byte order puts "B" (0x42) before "a" (0x61). An empty value still contributes its name and
    // equals sign.
    const Case cases[] = {
        {"sorted by name, not by order of adding", {{"b", "2"}, {"a", "1"}, {"c", "3"}}, "a=1&b=2&c=3s3cret"},
        {"upper case before lower case", {{"b", "x"}, {"B", "y"}, {"a", "z"}}, "B=y&a=z&b=xs3cret"},
        {"one field", {{"uid", ""}}, "uid=s3cret"},
        {"non-ASCII folds to one ? per character", {{"name", "caf\xc3\xa9 \xe5\x90\x8d"}}, "name=caf? ?s3cret"},
        {"beyond U+FFFF folds to two", {{"n", "\xf0\x9f\x98\x80"}}, "n=??s3cret"},
        {"a stray byte folds to one", {{"n", "a\xff" "b"}}, "n=a?bs3cret"},
    };
    for (const Case& c : cases) {
        RequestForm form;
        for (const auto& [name, value] : c.fields) ASSERT_TRUE(form.AddString(name, value)) << c.what;
        ASSERT_TRUE(form.Sign(kSecret)) << c.what;
        EXPECT_EQ(SignatureOf(form), engine::codec::Md5Hex(c.signedText)) << c.what;
    }
}

TEST(RequestFormTest, BodyKeepsUtf8AndTheOrderOfAdding) {
    RequestForm form;
    form.AddString("name", "caf\xc3\xa9");
    form.AddInt("amount", -42);
    form.AddInt("zero", 0);
    form.Sign(kSecret);
    const auto& fields = form.Body().Fields();
    // Three added fields plus the signature, which comes last.
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"name", "caf\xc3\xa9"}));
    EXPECT_EQ(fields[1].second, "-42");
    EXPECT_EQ(fields[2].second, "0");
    EXPECT_EQ(fields[3].first, net::api::KeySignature);
    EXPECT_EQ(form.Body().Encode().substr(0, 14), "name=caf%C3%A9");
    // The negative integer enters the signature as its decimal text.
    EXPECT_EQ(fields[3].second, engine::codec::Md5Hex("amount=-42&name=caf?&zero=0s3cret"));
    // The signature is in the body only, never among the recorded fields.
    EXPECT_FALSE(form.Fields().contains(net::api::KeySignature));
}

TEST(RequestFormTest, DuplicateFieldRefusesTheForm) {
    RequestForm form;
    EXPECT_TRUE(form.AddString("uid", "a"));
    // Only the name decides: an integer field clashes with a text field of the same name.
    EXPECT_FALSE(form.AddInt("uid", 5));
    EXPECT_TRUE(form.Refused());
    EXPECT_EQ(form.Fields().at("uid"), "a");
    EXPECT_FALSE(form.Sign(kSecret));
    // Neither the duplicate nor a signature got into the body; the first field is all it holds.
    EXPECT_EQ(form.Body().Fields().size(), 1u);
}

TEST(RequestFormTest, NothingToSignOrNoSecretSignsNothing) {
    RequestForm empty;
    EXPECT_FALSE(empty.Sign(kSecret));
    RequestForm form;
    form.AddString("a", "1");
    // Failing for lack of a secret does not use up the single signing, so the next call still
    // succeeds.
    EXPECT_FALSE(form.Sign(""));
    EXPECT_TRUE(form.Sign(kSecret));
    EXPECT_FALSE(form.Sign(kSecret));  // once only
    // The field and one signature: the refused second signing added nothing.
    EXPECT_EQ(form.Body().Fields().size(), 2u);
}

}  // namespace
