/*
 * Builds a form in two stores: a sorted map that the signature is computed from, and the body that
 * is sent. AddString writes to both and Sign turns the map into a digest that it appends to the
 * body. All fields must be added before Sign, because the digest covers only what the map holds at
 * that moment.
 */
#include "net/RequestForm.h"

#include "engine/base/Codec.h"
#include "engine/base/Log.h"
#include "net/WebApiProtocol.h"
#include "services/util/TextUtil.h"

namespace net {

namespace {
constexpr std::string_view kDuplicateField = "Request form: field {0} added twice; the form will not be sent";

// Length of the UTF-8 sequence at `i` and its code point; 0 when the bytes there are
// not a valid sequence (stray continuation, overlong form, surrogate, beyond U+10FFFF).
size_t DecodeUtf8(std::string_view text, size_t i, uint32_t& code) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    size_t length = 0;
    uint32_t minimum = 0;
    // The lead byte ranges leave out 0xC0 and 0xC1, which could only begin overlong forms, and
    // 0xF5 upwards, which would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1Fu, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0Fu, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07u, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this also keeps the loop below inside
    // the text.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        unsigned char next = byte(i + k);
        if ((next & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (next & 0x3Fu);
    }
    // The minimum catches overlong forms the lead byte lets through, such as E0 80 80, which
    // decodes to 0.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}
}  // namespace

bool RequestForm::AddString(std::string_view name, std::string_view text) {
    if (fields_.contains(name)) {
        // Nothing resets this flag, so Sign fails from here on. The first value stays in both
        // stores.
        refused_ = true;
        engine::Log::Error(services::TextUtil::Format(kDuplicateField, {name}));
        return false;
    }
    fields_.emplace(std::string(name), std::string(text));
    body_.AddField(std::string(name), std::string(text));
    return true;
}

bool RequestForm::AddInt(std::string_view name, int32_t value) { return AddString(name, std::to_string(value)); }

bool RequestForm::Sign(std::string_view secret) {
    if (refused_ || signed_ || fields_.empty() || secret.empty()) return false;
    std::string text;
    // Map order makes the result independent of the order of adding: b=2 then a=1 with secret "k"
    // gives "a=1&b=2k".
    for (const auto& [name, value] : fields_) {
        text += name;
        text += kNameValueSeparator;
        text += value;
        text += kFieldSeparator;
    }
    // Removes one character, which relies on kFieldSeparator being one character long and on the
    // check above that fields_ is not empty.
    text.pop_back();  // the separator after the last field
    text += secret;
    body_.AddField(std::string(api::KeySignature), Md5Hex(text));
    signed_ = true;
    return true;
}

std::string RequestForm::Md5Hex(std::string_view text) { return engine::codec::Md5Hex(FoldToAscii(text)); }

std::string RequestForm::FoldToAscii(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            folded += static_cast<char>(lead);
            ++i;
            continue;
        }
        uint32_t code = 0;
        size_t length = DecodeUtf8(text, i, code);
        if (length == 0) {
            folded += '?';
            ++i;
            continue;
        }
        folded += code > 0xFFFF ? "??" : "?";
        i += length;
    }
    return folded;
}

}  // namespace net
