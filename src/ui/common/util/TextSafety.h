#pragma once
// Text from outside the game (server messages, mail titles, player names) shown in labels
// that read inline colour tags: escaped so that a "[ff0000]" in it shows as typed and
// cannot recolour the rest of the label. And the length of a text in characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

class TextSafety {
public:
    // Puts an invisible zero-width space after every '[' so that no tag starts there.
    static std::string EscapeMarkup(std::string_view text);
    // Characters (UTF-8 code points) of a text; stray bytes count one each.
    static size_t CharacterCount(std::string_view text);
};

}  // namespace ui
