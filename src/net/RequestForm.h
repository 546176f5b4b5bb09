#pragma once
// A form for the game's server: remembers every field it is given (name and text) and,
// just before it is posted, adds a signature over them (Sign). Each name may be added
// once; a second add of the same name is refused and marks the whole form refused, so
// it is never sent.
//
// The signature: the field names sorted by byte order, joined as name=text&name=text,
// then the shared secret, then the MD5 digest of that text with every character outside
// ASCII folded to "?" (32 lower-case hex digits). The body itself carries the texts as
// UTF-8.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/net/HttpForm.h"

namespace net {

class RequestForm {
public:
    // Records the field and adds it to the body. False (and the form refused) when the
    // name was added before.
    bool AddString(std::string_view name, std::string_view text);
    // The integer as decimal text, with a minus sign for negatives.
    bool AddInt(std::string_view name, int32_t value);

    // Adds the signature field over the recorded fields to the body. False, with nothing
    // added, when there is no field, no secret, the form is refused or already signed.
    bool Sign(std::string_view secret);

    // The digest text the signature uses.
    static std::string Md5Hex(std::string_view text);
    // The text as 7-bit ASCII: each character outside ASCII (each UTF-16 unit of it, so
    // two for characters beyond U+FFFF) becomes "?", as does each byte that is not
    // valid UTF-8.
    static std::string FoldToAscii(std::string_view text);

    bool Refused() const { return refused_; }
    bool Signed() const { return signed_; }
    const std::map<std::string, std::string, std::less<>>& Fields() const { return fields_; }
    // The body as it will be sent: the fields in the order added, then the signature.
    const engine::net::HttpForm& Body() const { return body_; }

    // The separators of the signed text.
    static constexpr std::string_view kNameValueSeparator = "=";
    static constexpr std::string_view kFieldSeparator = "&";

private:
    // Byte order of the names, which for the ASCII names of the protocol is ordinal order.
    std::map<std::string, std::string, std::less<>> fields_;
    engine::net::HttpForm body_;
    bool refused_ = false;
    bool signed_ = false;
};

}  // namespace net
