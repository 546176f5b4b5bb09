/*
 * Converts bytes to and from Base64 text and computes MD5 and CRC-32 digests, using OpenSSL for
 * MD5 and zlib for the checksum. The functions share no state and can be called in any order.
 * Base64 works in groups of three bytes to four characters, with a 24-bit integer as the step
 * between them.
 */
#include "engine/base/Codec.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>

namespace engine::codec {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int DecodeChar(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string Base64Encode(const void* data, size_t size) {
    const auto* in = static_cast<const uint8_t*>(data);
    std::string out;
    // Rounds up to whole groups: 4 bytes need 8 characters.
    out.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for sizes 0 and 1.
    for (; i + 2 < size; i += 3) {
        // "Man" is 4d 61 6e (hex), which splits into the 6-bit values 19, 22, 5, 46 and gives
        // "TWFu".
        uint32_t v = (uint32_t(in[i]) << 16) | (uint32_t(in[i + 1]) << 8) | in[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One byte left fills two characters, the second padded with four zero bits: "M" gives "TQ==".
    if (size - i == 1) {
        uint32_t v = uint32_t(in[i]) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (size - i == 2) {
        // Two bytes left fill three characters: "Ma" gives "TWE=".
        uint32_t v = (uint32_t(in[i]) << 16) | (uint32_t(in[i + 1]) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    // Empty text passes and decodes to an empty vector, which differs from nullopt.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        int v[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            char c = text[i + k];
            if (c == '=') {
                // Padding only at the very end, in the last one or two places.
                if (i + 4 != text.size() || k < 2) return std::nullopt;
                v[k] = 0;
                ++padding;
            } else {
                // A normal character after '=' in the same group is an error, as in "TQ=A".
                if (padding) return std::nullopt;
                v[k] = DecodeChar(c);
                if (v[k] < 0) return std::nullopt;
            }
        }
        uint32_t n = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        out.push_back(uint8_t(n >> 16));
        // Each '=' stands for one byte less, so "TQ==" yields one byte and "TWE=" two.
        if (padding < 2) out.push_back(uint8_t(n >> 8));
        if (padding < 1) out.push_back(uint8_t(n));
    }
    return out;
}

std::string Md5Hex(const void* data, size_t size) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(data, size, digest.data(), &length, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so byte 3f is written "3f".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

uint32_t Crc32(const void* data, size_t size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto* bytes = static_cast<const Bytef*>(data);
    while (size > 0) {
        // zlib takes the length as uInt, which can be narrower than size_t, so large input goes in
        // pieces of at most 2^30 bytes. The running crc carries over, giving the same result as a
        // single pass.
        uInt chunk = static_cast<uInt>(std::min<size_t>(size, 1u << 30));
        crc = crc32(crc, bytes, chunk);
        bytes += chunk;
        size -= chunk;
    }
    return static_cast<uint32_t>(crc);
}

}  // namespace engine::codec
