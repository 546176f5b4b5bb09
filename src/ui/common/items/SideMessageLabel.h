#pragma once
// One slot of the stack of short notices at the left edge of the screen (the side
// messages of UIUtil): Show slides it in at the bottom row, ShiftUp raises it a row, and
// it slides out by itself after its visible duration. It hides 100 units left of the
// screen's left edge and shows 90 units inside it, whatever the screen's shape.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
class Sprite;
class TweenPosition;
}  // namespace engine

namespace ui {

class SideMessageLabel : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SideMessageLabel";
    static constexpr std::string_view kFirstIcon = "plane";
    static constexpr std::string_view kSecondIcon = "food";

    engine::Ref<engine::Label> label;
    engine::Ref<engine::Sprite> sp_icon;
    std::string msg;
    float timeVisible = 0;
    bool bVisible = false;
    engine::Ref<engine::TweenPosition> ts;
    int32_t rowY = -100;
    int32_t hiddenX = -1000;
    int32_t shownX = -240;
    int32_t rowStep = 50;
    float visibleDuration = 30;
    // Labels visible now, over all side message labels.
    static inline int32_t visibleMsgCount = 0;

    // The edges for a screen of this aspect ratio (width / height) under a UI root of
    // this manual height: x0 = floor(h x aspect x -0.5 + 100), hidden x0 - 200, shown
    // x0 - 10.
    void PlaceForScreen(float manualHeight, float aspect);
    // Kind 1 shows the first icon, any other the second.
    void Show(std::string_view text, int32_t kind);
    void ShiftUp();
    void Hide();

    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Update() override;
    // Taken away while visible (the stack closed): it no longer counts as visible.
    void OnDestroy() override;

private:
    void Slide(float fromX, float toX, float y);
    std::string labelPath_, iconPath_, tweenPath_;
};

}  // namespace ui
