#pragma once
// DejaVu Sans through SDL2_ttf, opened once per pixel size and shared by every canvas;
// also the text measurer installed into TextMetrics.

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFonts {
public:
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 256;
    static constexpr size_t kMaxOpenSizes = 24;
    static constexpr const char* kFontFileName = "DejaVuSans.ttf";

    static SdlFonts& Instance();

    // Finds DejaVu Sans and starts SDL2_ttf. False with a message naming the places
    // looked in (and the package that provides the font) when it is missing.
    bool Open(std::string* error);
    bool IsOpen() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }
    // Closes every font (and SDL2_ttf).
    void Close();

    // The font at a pixel size (clamped into the supported range), or null when closed.
    TTF_Font* Font(int pixelSize);
    static int ClampSize(int pixelSize);
    // The height of one line at this size.
    int LineSkip(int pixelSize);
    // Width of the widest line and height of all lines ('\n' separates lines).
    Vec2 Measure(std::string_view utf8, int pixelSize);

    // Installs Measure as the engine's text measurer and WarmGlyphs as its font warmer.
    void InstallMeasurer();
    // Loads every glyph of the text at the size into the glyph cache; returns the width
    // of all glyphs side by side and the line height.
    Vec2 WarmGlyphs(std::string_view utf8, int pixelSize);

    // The font file to use: $AIRPORT_FONT when it names a file, else the first of the
    // usual system places that holds DejaVuSans.ttf; empty when none does.
    static std::string FindFontFile();

private:
    SdlFonts() = default;
    ~SdlFonts() { Close(); }
    std::string path_;
    std::string scratch_;  // a line as a C string for SDL2_ttf, reused
    // Most recently used first.
    std::list<std::pair<int, TTF_Font*>> fonts_;
};

// Calls `fn(line)` for each '\n'-separated line of `text`.
template <typename Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        fn(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

}  // namespace engine
