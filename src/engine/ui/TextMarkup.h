#pragma once
// Label text: inline colour tags and line layout. "[rrggbb]" (or "[rrggbbaa]") starts a
// colour, "[-]" returns to the previous one; anything else in brackets, and a tag that is
// cut off by the end of the text, is shown as it stands. Layout wraps words to a width
// (long words break between characters) and honours explicit line breaks.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// Reads a colour tag starting at text[pos] == '['. Never reads past the text.
bool ParseColorTag(std::string_view text, size_t pos, Color& color, size_t& length);
// The text without its colour tags.
std::string StripColorTags(std::string_view text);

struct ColorChange {
    size_t at = 0;        // byte index in the plain text
    Color color;          // the tag's colour (when tagged)
    bool tagged = false;  // false: back to the label's own colour
};

struct ParsedText {
    std::string plain;
    std::vector<ColorChange> changes;
};
ParsedText ParseMarkup(std::string_view text, bool parseTags);
// The same into `out`, keeping its room; `tags` is the colour stack's room.
void ParseMarkupInto(std::string_view text, bool parseTags, ParsedText& out, std::vector<Color>& tags);

// One run of same-coloured text on a line; x in UI units from the line's start.
struct TextPiece {
    std::string text;
    float x = 0;
    int line = 0;
    Color color;
    bool tagged = false;
};

struct TextLayout {
    std::vector<TextPiece> pieces;
    std::vector<float> lineWidths;
    Vec2 size;             // printed size
    float lineHeight = 0;  // one line, without the spacing
    int fontSize = 0;      // the size actually used (shrinking labels may use less)
    bool truncated = false;

    // Room kept from one layout to the next, so that a label whose text changes every
    // frame lays it out without allocating.
    struct Scratch {
        ParsedText parsed;
        std::vector<Color> tags;
        std::vector<std::pair<size_t, size_t>> lines;  // byte ranges of the plain text
        std::vector<std::string> texts;                 // the pieces' strings of the last layout
    } scratch;
};

struct TextLayoutOptions {
    int fontSize = 20;
    int lineSpacing = 0;    // extra UI units between lines
    float maxWidth = 0;     // 0: no wrapping
    int maxLines = 0;       // 0: no limit
    float maxHeight = 0;    // 0: no limit; lines that do not fit are dropped
    bool parseTags = true;
};

void LayoutText(std::string_view text, const TextLayoutOptions& options, TextLayout& out);

}  // namespace engine
