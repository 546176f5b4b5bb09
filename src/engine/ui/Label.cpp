/*
 * Keeps a text layout in step with the label's text, font settings and box, and draws from it.
 * Setters that affect the layout mark it dirty, and ProcessText rebuilds it when it is next
 * needed, by a draw or by one of the size queries, so several changes in a row cost one layout.
 * Depending on the overflow mode, the layout either follows the widget's size or sets it.
 * Alignment, colour and shake are applied while drawing and need no new layout.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/ui/UiDraw.h"

namespace engine {
namespace {

constexpr int kMinShrinkSize = 6;
constexpr float kShakeAmplitude = 1.5f;  // UI units

}  // namespace

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    Invalidate();
}

// Equal text returns early, so setting the same string every frame causes no layout.
void Label::SetText(std::string&& text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Label::SetFontSize(int size) {
    size = std::max(1, size);
    if (size == fontSize_) return;
    fontSize_ = size;
    Invalidate();
}

void Label::SetLineSpacing(int spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    Invalidate();
}

void Label::SetOverflow(LabelOverflow overflow) {
    if (overflow == overflow_) return;
    overflow_ = overflow;
    Invalidate();
}

void Label::SetSupportEncoding(bool on) {
    if (on == supportEncoding_) return;
    supportEncoding_ = on;
    Invalidate();
}

// Clamped before the comparison, so a negative count on a label that already has 0 changes
// nothing.
void Label::SetMaxLineCount(int lines) {
    lines = std::max(0, lines);
    if (lines == maxLineCount_) return;
    maxLineCount_ = lines;
    Invalidate();
}

// ProcessText itself resizes the widget while processing_ is set. Without that test a ResizeHeight
// label would be dirty again after each layout and would be laid out anew at every draw.
void Label::OnSizeChanged() {
    // A width change re-wraps; a resizing label's own size change does not.
    if (!processing_ && overflow_ != LabelOverflow::ResizeFreely) dirty_ = true;
}

void Label::ProcessText() {
    if (!dirty_) return;
    dirty_ = false;
    processing_ = true;
    TextLayoutOptions o;
    o.fontSize = fontSize_;
    o.lineSpacing = lineSpacing_;
    o.maxLines = maxLineCount_;
    o.parseTags = supportEncoding_;
    bool wraps = overflow_ != LabelOverflow::ResizeFreely;
    // A width of 0 stands for no wrapping, so a freely resizing label is not bound by its previous
    // width.
    o.maxWidth = wraps ? static_cast<float>(Width()) : 0;
    switch (overflow_) {
        case LabelOverflow::ResizeFreely:
            LayoutText(text_, o, layout_);
            // Rounded up, so that the whole-unit box is never smaller than the text: a width of
            // 40.2 becomes 41.
            SetDimensions(static_cast<int>(std::ceil(layout_.size.x)), static_cast<int>(std::ceil(layout_.size.y)));
            break;
        case LabelOverflow::ResizeHeight:
            LayoutText(text_, o, layout_);
            SetHeight(static_cast<int>(std::ceil(layout_.size.y)));
            break;
        case LabelOverflow::ClampContent:
            o.maxHeight = static_cast<float>(Height());
            LayoutText(text_, o, layout_);
            break;
        case LabelOverflow::ShrinkContent:
            LayoutText(text_, o, layout_);
            // Each step lowers the size by one and lays out the whole text again, so a label of
            // size 20 may need 14 more layouts to reach 6. Text that is still too large at 6 stays
            // that way, and a label set to 6 or less is not shrunk. fontSize_ keeps the requested
            // size, so a larger box lets the text grow back.
            while (o.fontSize > kMinShrinkSize && (layout_.size.y > Height() || layout_.size.x > Width())) {
                --o.fontSize;
                LayoutText(text_, o, layout_);
            }
            break;
    }
    processing_ = false;
}

// Processes first, so that the answer includes changes made since the last draw. This may resize
// the widget.
Vec2 Label::PrintedSize() {
    ProcessText();
    return layout_.size;
}

const TextLayout& Label::Layout() {
    ProcessText();
    return layout_;
}

int Label::PrintedFontSize() {
    ProcessText();
    return layout_.fontSize;
}

float Label::AlignOffset(float lineWidth, float boxWidth) const {
    LabelAlignment a = alignment_;
    if (a == LabelAlignment::Automatic) {
        float fx = PivotFraction(GetPivot()).x;
        a = fx < 0.25f ? LabelAlignment::Left : fx > 0.75f ? LabelAlignment::Right : LabelAlignment::Center;
    }
    if (a == LabelAlignment::Left) return 0;
    if (a == LabelAlignment::Right) return boxWidth - lineWidth;
    return (boxWidth - lineWidth) / 2;
}

void Label::OnDraw(UiDrawContext& c) {
    // Comes before the early return, so an invisible label still brings its size up to date.
    ProcessText();
    if (layout_.pieces.empty() || c.alpha <= 0) return;
    Rect box = LocalRect();
    Color base = GetColor();
    float scale = c.ScaleY() * c.pixelsPerUnit;
    // The layout is in UI units; only the glyph size is converted to whole pixels, and it never
    // drops below 1.
    int pixelSize = std::max(1, RoundToInt(layout_.fontSize * scale));
    Vec2 shake;
    if (effect_ == LabelEffect::Shake) {
        // Kept in double, because a float would lose the fine steps of the sine's argument as the
        // time grows. The whole text shares one offset.
        double t = Time::unscaledTime;
        shake = {kShakeAmplitude * static_cast<float>(std::sin(t * 47.0)), kShakeAmplitude * static_cast<float>(std::cos(t * 53.0))};
    }
    // y grows upwards, so each line is subtracted from the top: with a step of 24 the third line,
    // index 2, starts 48 lower.
    float step = layout_.lineHeight + lineSpacing_;
    // Text that overflows a fixed box starts at the top; a shorter text is centred by the pivot.
    float top = box.YMax() - std::max(0.0f, (box.height - layout_.size.y)) * (1 - PivotFraction(GetPivot()).y);
    for (const TextPiece& p : layout_.pieces) {
        float lineWidth = layout_.lineWidths[static_cast<size_t>(p.line)];
        float x = box.x + AlignOffset(lineWidth, box.width) + p.x + shake.x;
        float y = top - p.line * step + shake.y;
        // A tag's colour is tinted by the label's colour but keeps its own alpha. The alpha of the
        // label's colour is not read here; fading comes through c.alpha.
        Color col = p.tagged ? Color{p.color.r * base.r, p.color.g * base.g, p.color.b * base.b, p.color.a} : Color{base.r, base.g, base.b, 1};
        col.a *= c.alpha;
        c.canvas->DrawText(p.text, c.ToPixels(x, y), pixelSize, col);
    }
}

// Writes the fields directly and marks the layout dirty once at the end, after the base class has
// read its own fields. Unknown names for effect, overflow and alignment keep the current value.
void Label::Configure(const Json& f) {
    text_ = json::GetString(f, "text", text_);
    fontSize_ = std::max(1, json::GetInt(f, "fontSize", fontSize_));
    lineSpacing_ = json::GetInt(f, "lineSpacing", lineSpacing_);
    maxLineCount_ = std::max(0, json::GetInt(f, "maxLines", maxLineCount_));
    supportEncoding_ = json::GetBool(f, "encoding", supportEncoding_);
    std::string effect = json::GetString(f, "effect");
    if (effect == "Shake") effect_ = LabelEffect::Shake;
    else if (effect == "None") effect_ = LabelEffect::None;
    std::string overflow = json::GetString(f, "overflow");
    if (overflow == "ShrinkContent") overflow_ = LabelOverflow::ShrinkContent;
    else if (overflow == "ClampContent") overflow_ = LabelOverflow::ClampContent;
    else if (overflow == "ResizeFreely") overflow_ = LabelOverflow::ResizeFreely;
    else if (overflow == "ResizeHeight") overflow_ = LabelOverflow::ResizeHeight;
    std::string align = json::GetString(f, "alignment");
    if (align == "Left") alignment_ = LabelAlignment::Left;
    else if (align == "Center") alignment_ = LabelAlignment::Center;
    else if (align == "Right") alignment_ = LabelAlignment::Right;
    Widget::Configure(f);
    dirty_ = true;
}

}  // namespace engine
