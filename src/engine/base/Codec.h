#pragma once
// Byte codecs: standard Base64 (RFC 4648, with padding), MD5 and CRC-32.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::codec {

std::string Base64Encode(const void* data, size_t size);
inline std::string Base64Encode(std::string_view text) { return Base64Encode(text.data(), text.size()); }
inline std::string Base64Encode(const std::vector<uint8_t>& bytes) { return Base64Encode(bytes.data(), bytes.size()); }
// nullopt on characters outside the alphabet or a bad length/padding.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

// MD5 digest as 32 lower-case hex digits.
std::string Md5Hex(const void* data, size_t size);
inline std::string Md5Hex(std::string_view text) { return Md5Hex(text.data(), text.size()); }

uint32_t Crc32(const void* data, size_t size);

}  // namespace engine::codec
