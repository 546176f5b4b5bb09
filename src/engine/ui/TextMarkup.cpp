/*
 * Turns tagged label text into coloured pieces ready to draw. Parsing first separates the text
 * into plain bytes and a list of colour changes, each holding a byte index into the plain text.
 * Layout then works on byte ranges of that plain text: it wraps them into lines, drops lines over
 * the limits and cuts the rest where the colour changes. Tags therefore take no width and never
 * affect wrapping. The buffers in the layout's scratch carry over between calls.
 */
#include "engine/ui/TextMarkup.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/render/RenderHooks.h"

namespace engine {
namespace {

// Gives -1 for a character that is no hex digit, which ParseColorTag uses to reject the tag.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length test comes first, so a "[-" at the very end of the text is not read past.
bool IsPopTag(std::string_view text, size_t pos) {
    return pos + 2 < text.size() && text[pos] == '[' && text[pos + 1] == '-' && text[pos + 2] == ']';
}

// Length in bytes of the UTF-8 sequence that starts with this byte (1 for stray bytes).
size_t CodePointLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

float Measure(const std::string& plain, size_t begin, size_t end, int size) {
    if (end <= begin) return 0;
    return TextMetrics::Measure(std::string_view(plain).substr(begin, end - begin), size).x;
}

using LineRange = std::pair<size_t, size_t>;  // begin, end

// Greedy word wrapping of plain[begin, end) (no line breaks inside) into lines.
void WrapParagraph(const std::string& plain, size_t begin, size_t end, float maxWidth, int size, std::vector<LineRange>& lines) {
    size_t cur = begin;
    while (true) {
        // The whole rest is tried first, which also gives an empty paragraph its one empty line,
        // so blank lines keep their height.
        if (maxWidth <= 0 || Measure(plain, cur, end, size) <= maxWidth) {
            lines.push_back({cur, end});
            return;
        }
        // Grow the line word by word while it fits.
        size_t fit = cur, pos = cur;
        // Each step takes the spaces before a word together with the word, and measures from the
        // line's start. With room for five characters, "aa bb cc" stops at byte 5, and the next
        // line starts at byte 6.
        while (pos < end) {
            size_t wordEnd = pos;
            while (wordEnd < end && plain[wordEnd] == ' ') ++wordEnd;
            while (wordEnd < end && plain[wordEnd] != ' ') ++wordEnd;
            if (Measure(plain, cur, wordEnd, size) > maxWidth) break;
            fit = wordEnd;
            pos = wordEnd;
        }
        // Taking at least one character, even if it is wider than the line, is what makes the
        // outer loop advance and end.
        if (fit == cur) {
            // One word wider than the line: break it between characters (at least one).
            fit = cur + std::min(CodePointLength(static_cast<unsigned char>(plain[cur])), end - cur);
            while (fit < end) {
                // Steps by whole UTF-8 sequences so that none is split; the minimum stops a
                // sequence cut off by the end of the range from running past it.
                size_t next = fit + std::min(CodePointLength(static_cast<unsigned char>(plain[fit])), end - fit);
                if (Measure(plain, cur, next, size) > maxWidth) break;
                fit = next;
            }
        }
        // Spaces at the break belong to neither line: they are trimmed here and skipped below. If
        // only spaces remain, no further line is added.
        size_t lineEnd = fit;
        while (lineEnd > cur && plain[lineEnd - 1] == ' ') --lineEnd;
        lines.push_back({cur, lineEnd});
        cur = fit;
        while (cur < end && plain[cur] == ' ') ++cur;
        if (cur >= end) return;
    }
}

}  // namespace

// Writes color and length only on success. For "[ff8000]" the closing bracket is found 7 bytes
// after pos, the values are 255, 128 and 0 with alpha left at 255, and length is 8.
bool ParseColorTag(std::string_view text, size_t pos, Color& color, size_t& length) {
    if (pos >= text.size() || text[pos] != '[') return false;
    for (size_t digits : {size_t(6), size_t(8)}) {
        size_t close = pos + 1 + digits;
        // Once the closing bracket is known to lie inside the text, the digits before it do too,
        // so the loop below needs no bounds checks.
        if (close >= text.size() || text[close] != ']') continue;
        int v[4] = {0, 0, 0, 255};
        bool ok = true;
        for (size_t i = 0; i < digits / 2 && ok; ++i) {
            int hi = Hex(text[pos + 1 + i * 2]), lo = Hex(text[pos + 2 + i * 2]);
            ok = hi >= 0 && lo >= 0;
            v[i] = hi * 16 + lo;
        }
        if (!ok) continue;
        color = Color::Rgb255(v[0], v[1], v[2], v[3]);
        length = digits + 2;
        return true;
    }
    return false;
}

ParsedText ParseMarkup(std::string_view text, bool parseTags) {
    ParsedText out;
    std::vector<Color> stack;
    ParseMarkupInto(text, parseTags, out, stack);
    return out;
}

// Clears the outputs before reading, so text must not be a view of out.plain. Changes are appended
// in ascending byte order, which LayoutText relies on.
void ParseMarkupInto(std::string_view text, bool parseTags, ParsedText& out, std::vector<Color>& stack) {
    out.plain.clear();
    out.changes.clear();
    stack.clear();
    out.plain.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (parseTags && text[i] == '[') {
            if (IsPopTag(text, i)) {
                if (!stack.empty()) stack.pop_back();
                // A pop is recorded even when the stack was already empty, as a return to the
                // label's own colour. "[ff0000]a[-]b" gives the plain text "ab" with a tagged
                // change at 0 and an untagged one at 1.
                ColorChange change{out.plain.size(), stack.empty() ? Color{} : stack.back(), !stack.empty()};
                out.changes.push_back(change);
                i += 3;
                continue;
            }
            Color c;
            size_t len = 0;
            if (ParseColorTag(text, i, c, len)) {
                stack.push_back(c);
                out.changes.push_back({out.plain.size(), c, true});
                i += len;
                continue;
            }
        }
        // An unrecognised bracket is copied as a single byte and scanning resumes right after it,
        // so "[[-]" shows one bracket and then pops.
        out.plain.push_back(text[i]);
        ++i;
    }
}

std::string StripColorTags(std::string_view text) { return ParseMarkup(text, true).plain; }

// The text must not view strings held in out, because they are moved and overwritten during the
// call.
void LayoutText(std::string_view text, const TextLayoutOptions& o, TextLayout& out) {
    // The last layout's strings go back to the spare room, to be written over.
    auto& texts = out.scratch.texts;
    for (TextPiece& p : out.pieces) texts.push_back(std::move(p.text));
    out.pieces.clear();
    out.lineWidths.clear();
    out.truncated = false;
    out.fontSize = o.fontSize;
    ParsedText& parsed = out.scratch.parsed;
    ParseMarkupInto(text, o.parseTags, parsed, out.scratch.tags);
    const std::string& plain = parsed.plain;
    int size = std::max(1, o.fontSize);
    out.lineHeight = TextMetrics::Measure("Ag", size).y;

    std::vector<LineRange>& lines = out.scratch.lines;
    lines.clear();
    size_t start = 0;
    while (true) {
        // Each line break ends a paragraph, so a trailing one adds an empty last line, and empty
        // text still gives one line.
        size_t nl = plain.find('\n', start);
        size_t end = nl == std::string::npos ? plain.size() : nl;
        WrapParagraph(plain, start, end, o.maxWidth, size, lines);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    // Limits on the number of lines and on the height.
    size_t keep = lines.size();
    if (o.maxLines > 0) keep = std::min(keep, static_cast<size_t>(o.maxLines));
    if (o.maxHeight > 0) {
        // n lines need n heights and n - 1 spacings, hence the spacing added to the limit. With a
        // limit of 50, height 20 and spacing 5, 55 / 25 gives 2 lines. One line is kept even if it
        // is too tall.
        size_t fit = static_cast<size_t>(std::floor((o.maxHeight + o.lineSpacing) / (out.lineHeight + o.lineSpacing)));
        keep = std::min(keep, std::max<size_t>(1, fit));
    }
    if (keep < lines.size()) {
        out.truncated = true;
        lines.resize(keep);
    }

    // Split each line into pieces at the colour changes.
    float widest = 0;
    size_t change = 0;
    // The current colour and the change index carry over from line to line, so a colour continues
    // across a wrap. Changes that fall in the gap between two lines are taken up at the start of
    // the next.
    ColorChange current{0, Color{}, false};
    for (size_t li = 0; li < lines.size(); ++li) {
        // Plain copies: structured bindings cannot be captured by the lambda below on every compiler.
        const size_t begin = lines[li].first;
        const size_t end = lines[li].second;
        while (change < parsed.changes.size() && parsed.changes[change].at <= begin) current = parsed.changes[change++];
        size_t pieceStart = begin;
        // Reads pieceStart and current as they are at the call, so it must run before either moves
        // on. Tags in a row give empty ranges, which make no piece.
        auto flush = [&](size_t pieceEnd) {
            if (pieceEnd <= pieceStart) return;
            TextPiece p;
            if (!texts.empty()) {
                p.text = std::move(texts.back());
                texts.pop_back();
            }
            p.text.assign(plain, pieceStart, pieceEnd - pieceStart);
            // Measured over the whole text before the piece, not by adding up the widths of
            // earlier pieces.
            p.x = Measure(plain, begin, pieceStart, size);
            p.line = static_cast<int>(li);
            p.color = current.color;
            p.tagged = current.tagged;
            out.pieces.push_back(std::move(p));
        };
        while (change < parsed.changes.size() && parsed.changes[change].at < end) {
            flush(parsed.changes[change].at);
            pieceStart = parsed.changes[change].at;
            current = parsed.changes[change++];
        }
        flush(end);
        float w = Measure(plain, begin, end, size);
        // Empty lines add a width of 0 although they have no pieces, so a piece's line number also
        // indexes lineWidths.
        out.lineWidths.push_back(w);
        widest = std::max(widest, w);
    }
    // At least 1, since n - 1 is unsigned and would wrap round at 0. Three lines of height 20 with
    // spacing 4 give 68.
    size_t n = std::max<size_t>(1, lines.size());
    out.size = {widest, n * out.lineHeight + (n - 1) * static_cast<float>(o.lineSpacing)};
}

}  // namespace engine
