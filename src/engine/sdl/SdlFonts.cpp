/*
 * Finds one font file and keeps it open at several pixel sizes, in a list ordered by last use.
 * Open must succeed before text can be measured: it sets path_, which every later size is opened
 * from and which IsOpen tests. Measuring, warming and line heights all get their handle through
 * Font, so each of them can reorder the list or push a size out of it. Close ends SDL2_ttf as
 * well, after which Open may be called again.
 */
#include "engine/sdl/SdlFonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/render/FontWarmup.h"
#include "engine/render/RenderHooks.h"

namespace engine {
namespace {

constexpr const char* kFontDirs[] = {
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/dejavu",
    "/usr/share/fonts/TTF",
    "/usr/local/share/fonts/truetype/dejavu",
    "/usr/local/share/fonts",
};

bool IsFile(const std::string& path) {
    // The error_code overload keeps an unreadable or missing path from throwing; it just counts as
    // no file.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

SdlFonts& SdlFonts::Instance() {
    static SdlFonts fonts;
    return fonts;
}

std::string SdlFonts::FindFontFile() {
    // A variable that is set but names no regular file is passed over, and the search goes on
    // through kFontDirs in order.
    if (const char* env = std::getenv("AIRPORT_FONT"); env && IsFile(env)) return env;
    for (const char* dir : kFontDirs) {
        std::string candidate = std::string(dir) + "/" + kFontFileName;
        if (IsFile(candidate)) return candidate;
    }
    return {};
}

bool SdlFonts::Open(std::string* error) {
    if (IsOpen()) return true;
    std::string path = FindFontFile();
    if (path.empty()) {
        std::string places;
        for (const char* dir : kFontDirs) places += std::string(" ") + dir;
        if (error)
            *error = std::string("font ") + kFontFileName + " not found (looked in $AIRPORT_FONT and" + places +
                     "); install the Debian package fonts-dejavu-core";
        return false;
    }
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        if (error) *error = std::string("SDL2_ttf failed to start: ") + TTF_GetError();
        return false;
    }
    // Open one size now, so a damaged font file is reported here and not at the first text.
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
    if (!probe) {
        if (error) *error = "font " + path + " could not be opened: " + TTF_GetError();
        // path_ is still empty here, so IsOpen stays false and a later Open tries everything
        // again.
        TTF_Quit();
        return false;
    }
    path_ = path;
    // The probe is kept as the first cached size, so the first request for 16 pixels opens
    // nothing.
    fonts_.emplace_front(16, probe);
    return true;
}

void SdlFonts::Close() {
    // Fonts have to be closed while SDL2_ttf is still running. Clearing path_ at the end makes a
    // second Close, such as the one from the destructor, do nothing.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    if (!path_.empty()) TTF_Quit();
    path_.clear();
}

int SdlFonts::ClampSize(int pixelSize) { return std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize); }

// The pointer stays owned by the cache. It is valid until Close or until enough other sizes are
// requested to push it out, so callers should ask again instead of storing it.
TTF_Font* SdlFonts::Font(int pixelSize) {
    if (!IsOpen()) return nullptr;
    int size = ClampSize(pixelSize);
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it) {
        if (it->first != size) continue;
        // splice relinks the node without copying it, which keeps the list in order of use.
        if (it != fonts_.begin()) fonts_.splice(fonts_.begin(), fonts_, it);
        return fonts_.front().second;
    }
    TTF_Font* font = TTF_OpenFont(path_.c_str(), size);
    if (!font) {
        Log::Error("text: font " + path_ + " at size " + std::to_string(size) + " failed: " + TTF_GetError());
        return nullptr;
    }
    // With 24 sizes open, a 25th closes the one at the back. The new font was opened before this
    // point, so a failed open costs no cached size.
    if (fonts_.size() >= kMaxOpenSizes) {
        // The least recently used size makes room; its list node is reused.
        TTF_CloseFont(fonts_.back().second);
        fonts_.splice(fonts_.begin(), fonts_, std::prev(fonts_.end()));
        fonts_.front() = {size, font};
        return font;
    }
    fonts_.emplace_front(size, font);
    return font;
}

int SdlFonts::LineSkip(int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    return font ? TTF_FontLineSkip(font) : 0;
}

// An empty line adds height but no width: "ab\n\ncd" is three lines high and as wide as the wider
// of "ab" and "cd". Empty text still counts as one line.
Vec2 SdlFonts::Measure(std::string_view utf8, int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    if (!font) return {};
    int widest = 0, lines = 0;
    std::string& line = scratch_;
    ForEachLine(utf8, [&](std::string_view text) {
        ++lines;
        if (text.empty()) return;
        // A string_view need not end in a zero byte, which TTF_SizeUTF8 needs, so each line is
        // copied into the reused buffer.
        line.assign(text);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    });
    return {static_cast<float>(widest), static_cast<float>(lines * TTF_FontLineSkip(font))};
}

void SdlFonts::InstallMeasurer() {
    TextMetrics::SetMeasurer([](std::string_view utf8, int pixelSize) { return Instance().Measure(utf8, pixelSize); });
    FontWarmup::SetWarmer([](std::string_view utf8, int pixelSize) { return Instance().WarmGlyphs(utf8, pixelSize); });
}

Vec2 SdlFonts::WarmGlyphs(std::string_view utf8, int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    if (!font) return {0, 0};
    // Asking for each glyph's metrics loads it into SDL2_ttf's glyph cache.
    int width = 0;
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many continuation bytes follow. For the bytes C3 A9, extra is 1,
        // the mask 0x3F >> 1 leaves 3, and (3 << 6) | 0x29 gives 0xE9.
        size_t extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        // A sequence cut short by the end of the text must not read past it, so its lead byte is
        // taken alone.
        if (i + extra >= utf8.size()) extra = 0;
        uint32_t cp = extra == 0 ? b : (b & (0x3Fu >> extra));
        for (size_t k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        i += extra + 1;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (cp >= 0x20 && TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) width += advance;
    }
    return {static_cast<float>(width), static_cast<float>(LineSkip(pixelSize))};
}

}  // namespace engine
