/*
 * Builds the body of a URL-encoded form: each name and value goes through FormEncode, so a '&' or
 * '=' inside them cannot be mistaken for a separator.
 */
#include "engine/net/HttpForm.h"

namespace engine::net {

namespace {

bool KeptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
           c == '.' || c == '_';
}

}  // namespace

std::string FormEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (KeptAsIs(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            // The byte's high and low halves become two digits: '&' is 0x26 and gives "%26".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0f];
        }
    }
    return out;
}

std::string HttpForm::Encode() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        // Even an empty pair adds '=', so body is empty only before the first.
        if (!body.empty()) body += '&';
        body += FormEncode(name);
        body += '=';
        body += FormEncode(value);
    }
    return body;
}

}  // namespace engine::net
