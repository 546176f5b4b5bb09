/*
 * Checks Base64 in both directions, and the MD5 and CRC-32 digests, against known values.
 */
#include "engine/base/Codec.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::codec;

TEST(CodecTest, Base64KnownVectors) {
    // One leftover byte pads with two signs, two with one, and full groups of three with none.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(std::string_view(plain)), encoded);
        auto decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
}

TEST(CodecTest, Base64RejectsMalformedText) {
    // In order: wrong length, too few bits for a byte, foreign character, leading padding, data
    // after padding, embedded space.
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "=Zm9", "Zg==Zg==", "Zm 9"})
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
}

TEST(CodecTest, DigestsMatchKnownValues) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);
}

}  // namespace
