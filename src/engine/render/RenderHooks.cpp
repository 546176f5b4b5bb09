/*
 * Keeps the passes in one list sorted by order, so a frame is a plain walk from front to back, and
 * measures text through the installed function or, without one, a per-line estimate. The list and
 * the measurer are shared by the whole program and have no lock.
 */
#include "engine/render/RenderHooks.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Entry {
    int id;
    int order;
    RenderHooks::Pass pass;
};

std::vector<Entry>& Passes() {
    static std::vector<Entry> passes;
    return passes;
}
int gNextId = 1;
TextMetrics::Measurer gMeasurer;

size_t CountCodePoints(std::string_view utf8) {
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte letter counts once.
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

int RenderHooks::Add(int order, Pass pass) {
    auto& passes = Passes();
    Entry e{gNextId++, order, std::move(pass)};
    // The upper bound lands after equal orders, so passes of the same order run as registered.
    auto at = std::upper_bound(passes.begin(), passes.end(), order,
                               [](int o, const Entry& x) { return o < x.order; });
    passes.insert(at, std::move(e));
    return passes.empty() ? 0 : gNextId - 1;
}

void RenderHooks::Remove(int id) {
    std::erase_if(Passes(), [id](const Entry& e) { return e.id == id; });
}

void RenderHooks::Render(Canvas& canvas) {
    // Index loop: a pass may register or remove passes (they apply next frame).
    auto& passes = Passes();
    for (size_t i = 0; i < passes.size(); ++i) passes[i].pass(canvas);
}

void RenderHooks::Clear() { Passes().clear(); }

void TextMetrics::SetMeasurer(Measurer measurer) { gMeasurer = std::move(measurer); }

Vec2 TextMetrics::Measure(std::string_view utf8, int pixelSize) {
    if (gMeasurer) return gMeasurer(utf8, pixelSize);
    // Estimate, line by line.
    float widest = 0;
    int lines = 1;
    size_t start = 0;
    // Runs one past the end to close the last line: "ab\nabcd" at size 20 gives width 44 and
    // height 48.
    for (size_t i = 0; i <= utf8.size(); ++i) {
        if (i == utf8.size() || utf8[i] == '\n') {
            widest = std::max(widest, 0.55f * pixelSize * CountCodePoints(utf8.substr(start, i - start)));
            if (i < utf8.size()) ++lines;
            start = i + 1;
        }
    }
    return {widest, 1.2f * pixelSize * lines};
}

}  // namespace engine
