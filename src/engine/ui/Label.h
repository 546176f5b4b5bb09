#pragma once
// A text widget: the text (with inline colour tags), font size, line spacing, wrapping
// to the widget's width, an effect (none or a shake) and the printed size. The text is
// laid out once after each change ("process text") and drawn from that layout.

#include <string>
#include <string_view>

#include "engine/ui/TextMarkup.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class LabelEffect { None, Shake };
// ResizeFreely: one line per line break, the widget takes the printed size.
// ResizeHeight: wraps to the width, the height follows. ClampContent: wraps and drops
// what does not fit the height. ShrinkContent: wraps and lowers the font size to fit.
enum class LabelOverflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
// Automatic follows the pivot (left pivots align left, ...).
enum class LabelAlignment { Automatic, Left, Center, Right };

class Label : public Widget {
public:
    const std::string& Text() const { return text_; }
    // A view is copied into the label's own room, which a steady label (a counter, typed
    // text) has from its first longer text on; a string handed over is taken as it is.
    void SetText(std::string_view text);
    void SetText(std::string&& text);
    void SetText(const char* text) { SetText(text ? std::string_view(text) : std::string_view()); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    int LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(int spacing);
    LabelEffect Effect() const { return effect_; }
    void SetEffect(LabelEffect effect) { effect_ = effect; }
    LabelOverflow Overflow() const { return overflow_; }
    void SetOverflow(LabelOverflow overflow);
    LabelAlignment Alignment() const { return alignment_; }
    void SetAlignment(LabelAlignment a) { alignment_ = a; }
    bool SupportEncoding() const { return supportEncoding_; }
    void SetSupportEncoding(bool on);
    int MaxLineCount() const { return maxLineCount_; }
    void SetMaxLineCount(int lines);

    // Lays the text out now when it changed (sizes of resizing labels update too).
    void ProcessText();
    // The size of the laid-out text, in UI units.
    Vec2 PrintedSize();
    const TextLayout& Layout();
    // The font size the layout uses (below FontSize for a shrunk label).
    int PrintedFontSize();

    void OnDraw(UiDrawContext& context) override;
    void Configure(const Json& fields) override;

protected:
    void OnSizeChanged() override;

private:
    void Invalidate() { dirty_ = true; MarkChanged(); }
    float AlignOffset(float lineWidth, float boxWidth) const;

    std::string text_;
    int fontSize_ = 20;
    int lineSpacing_ = 0;
    int maxLineCount_ = 0;
    LabelEffect effect_ = LabelEffect::None;
    LabelOverflow overflow_ = LabelOverflow::ResizeFreely;
    LabelAlignment alignment_ = LabelAlignment::Automatic;
    bool supportEncoding_ = true;
    bool dirty_ = true;
    bool processing_ = false;
    TextLayout layout_;
};

}  // namespace engine
