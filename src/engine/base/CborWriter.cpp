/*
 * Encodes values as CBOR by appending to the caller's buffer. Integers, text, arrays and maps go
 * through Head, which packs the major type and a number into the shortest form; nothing checks
 * that the announced items follow.
 */
#include "engine/base/CborWriter.h"

#include <bit>

namespace engine {
namespace {

void PutBigEndian(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

}  // namespace

// The type fills the top three bits, and the low five hold the argument or a code for its width.
// For type 0, 23 gives 17, 24 gives 18 18 and 500 gives 19 01 f4 (hex).
void CborWriter::Head(uint8_t major, uint64_t argument) {
    const auto type = static_cast<uint8_t>(major << 5);
    if (argument < 24) {
        out_.push_back(static_cast<uint8_t>(type | argument));
    } else if (argument <= 0xff) {
        out_.push_back(type | 24);
        PutBigEndian(out_, argument, 1);
    } else if (argument <= 0xffff) {
        out_.push_back(type | 25);
        PutBigEndian(out_, argument, 2);
    } else if (argument <= 0xffffffff) {
        out_.push_back(type | 26);
        PutBigEndian(out_, argument, 4);
    } else {
        out_.push_back(type | 27);
        PutBigEndian(out_, argument, 8);
    }
}

void CborWriter::Int(int64_t value) {
    if (value >= 0) {
        Head(0, static_cast<uint64_t>(value));
    } else {
        // -1 - value never overflows, even for the smallest int64.
        Head(1, static_cast<uint64_t>(-(value + 1)));
    }
}

void CborWriter::Float(float value) {
    out_.push_back(0xfa);
    PutBigEndian(out_, std::bit_cast<uint32_t>(value), 4);
}

void CborWriter::Text(std::string_view text) {
    // The length counts bytes, not characters.
    Head(3, text.size());
    out_.insert(out_.end(), text.begin(), text.end());
}

}  // namespace engine
