/*
 * Escapes label markup and counts UTF-8 characters, both byte by byte.
 */
#include "ui/common/util/TextSafety.h"

namespace ui {

namespace {
// The UTF-8 bytes of U+200B.
constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";
}

std::string TextSafety::EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        out.push_back(c);
        if (c == '[') out.append(kZeroWidthSpace);
    }
    return out;
}

size_t TextSafety::CharacterCount(std::string_view text) {
    size_t count = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "é" counts once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace ui
