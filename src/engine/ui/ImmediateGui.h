#pragma once
// A small immediate-mode GUI drawn over the frame: each registered drawer is called once
// per drawn frame and lays out its labels and buttons as it calls them, top to bottom
// from the top-left corner, or side by side inside a horizontal group. A button answers
// true in the frame a press that began on it is released on it. Nothing is kept between
// frames but the pointer.
//
//   int id = ImmediateGui::Add([](ImmediateGui& gui) {
//       gui.Label("Build 42");
//       gui.BeginHorizontal();
//       gui.Label("Server");
//       if (gui.Button("Reconnect")) Reconnect();
//       gui.EndHorizontal();
//   });
//   ImmediateGui::Remove(id);

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

class Canvas;
class Image;

// What an item of the GUI shows: an image, a text and a tooltip.
struct GuiContent {
    const Image* image = nullptr;
    std::string text;
    std::string tooltip;
};

class ImmediateGui {
public:
    using Drawer = std::function<void(ImmediateGui&)>;
    static constexpr int kFontSize = 18;
    static constexpr float kMargin = 8;
    static constexpr float kSpacing = 6;
    static constexpr float kButtonPadding = 8;

    // Registers a drawer (its pass joins the overlay while any drawer is registered);
    // returns an id for Remove.
    static int Add(Drawer drawer);
    static void Remove(int id);
    static int DrawerCount();
    // The pointer in canvas pixels (top-left origin) and whether it is pressed.
    static void SetPointer(Vec2 pixels, bool down);
    // Runs every drawer onto the canvas (the overlay pass does this each frame).
    static void DrawAll(Canvas& canvas);

    void Label(std::string_view text);
    bool Button(std::string_view text);
    // At a fixed place, outside the flow: a label in the given size and colour (no
    // backing), and a button.
    void LabelAt(Rect rect, std::string_view text, int fontSize, Color color);
    bool ButtonAt(Rect rect, std::string_view text);
    void BeginHorizontal();
    void EndHorizontal();
    // Where the last label or button was drawn (canvas pixels).
    Rect LastRect() const { return last_; }

private:
    explicit ImmediateGui(Canvas& canvas) : canvas_(canvas) {}
    // The next item's rectangle for a content size, and the cursor moved past it.
    Rect Place(Vec2 size);

    Canvas& canvas_;
    Vec2 cursor_{kMargin, kMargin};
    bool horizontal_ = false;
    float rowStartX_ = kMargin;
    float rowHeight_ = 0;
    Rect last_;
};

}  // namespace engine
