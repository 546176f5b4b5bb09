#pragma once
// The one floating window of a scene that shows a text (and a caption) next to the
// pointer, sized to its text, kept on screen, and faded and scaled in and out. It shows
// a tooltip only for the object the UI event system currently shows a tooltip for, and
// hides as soon as that object changes. The static calls reach the window in use:
//
//   void OnTooltip(bool show) { show ? TooltipWindow::ShowTooltip("Coins", "Spent on staff") : TooltipWindow::HideTooltip(); }

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace ui {

class TooltipWindow : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "TooltipWindow";

    engine::Ref<engine::Label> text;
    engine::Ref<engine::Label> caption;
    engine::Ref<engine::GameObject> tooltipRoot;
    engine::Ref<engine::Sprite> background;
    float appearSpeed = 10;
    bool scalingTransitions = true;

    static void ShowTooltipText(std::string_view text);
    static void ShowTooltip(std::string_view caption, std::string_view text);
    static void HideTooltip();
    static bool IsTooltipVisible();

    void SetTooltipText(std::string_view text);
    void SetTooltipCaption(std::string_view caption);
    void SetTooltipAlpha(float alpha);
    // One frame of the fade, by an unscaled frame time.
    void Step(float unscaledDeltaTime);

    float Target() const { return target_; }
    float Current() const { return current_; }
    engine::Vec3 RestingPosition() const { return position_; }
    engine::Vec3 Size() const { return size_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> tooltipObject_;
    float target_ = 0;
    float current_ = 0;
    engine::Vec3 position_;
    engine::Vec3 size_;
    std::vector<engine::Ref<engine::Widget>> widgets_;
};

}  // namespace ui
