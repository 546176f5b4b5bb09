#pragma once
// Appends CBOR items (RFC 8949) to a byte buffer, each head in its shortest form: the
// bytes nlohmann-json's CBOR writer produces for the same values, so a save written with
// this writer reads and compares like one written through a JSON document. Writing into
// a buffer that has room allocates nothing.

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class CborWriter {
public:
    explicit CborWriter(std::vector<uint8_t>& out) : out_(out) {}

    void Null() { out_.push_back(0xf6); }
    void Bool(bool value) { out_.push_back(value ? 0xf5 : 0xf4); }
    // Non-negative values as unsigned integers (major type 0), negative ones as -1 - n
    // (major type 1).
    void Int(int64_t value);
    void Unsigned(uint64_t value) { Head(0, value); }
    // A single-precision float (0xfa and four bytes), as the JSON writer stores every
    // value that a float holds exactly.
    void Float(float value);
    void Text(std::string_view text);
    // The item counts come first: a map of n pairs is followed by 2n items.
    void BeginArray(uint64_t items) { Head(4, items); }
    void BeginMap(uint64_t pairs) { Head(5, pairs); }

private:
    void Head(uint8_t major, uint64_t argument);
    std::vector<uint8_t>& out_;
};

}  // namespace engine
