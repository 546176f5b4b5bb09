/*
 * Shows a tooltip at the pointer and fades it in and out. The static calls act on one registered
 * instance and do nothing without it. SetTooltipText sets text, size and place at once and raises
 * target_ to 1; Step then moves current_ towards target_, and alpha, scale and position follow
 * from current_. Step also starts the fade-out when the event system's tooltip object is no longer
 * the one remembered with the text.
 */
#include "ui/framework/widgets/TooltipWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/input/UiEventSystem.h"
#include "engine/render/Atlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace ui {

namespace {
constexpr float kSnap = 0.001f;
constexpr float kHiddenScale = 1.5f;
TooltipWindow* gInstance = nullptr;

float Round(float v) { return std::nearbyint(v); }

void UpdateAnchorsBelow(engine::GameObject& object) {
    for (engine::Widget* w : object.GetComponentsInChildren<engine::Widget>(true)) w->UpdateAnchors();
}
}  // namespace

void TooltipWindow::ShowTooltipText(std::string_view t) {
    if (gInstance) gInstance->SetTooltipText(t);
}

void TooltipWindow::ShowTooltip(std::string_view c, std::string_view t) {
    if (!gInstance) return;
    gInstance->SetTooltipText(t);
    gInstance->SetTooltipCaption(c);
}

void TooltipWindow::HideTooltip() {
    if (!gInstance) return;
    gInstance->tooltipObject_.Reset();
    // Only the target changes, so the window fades out over the next steps and does not vanish at
    // once.
    gInstance->target_ = 0;
}

bool TooltipWindow::IsTooltipVisible() { return gInstance && gInstance->target_ == 1; }

void TooltipWindow::Awake() { gInstance = this; }

void TooltipWindow::OnDestroy() {
    // The check keeps a newer window registered when an older one is destroyed after it.
    if (gInstance == this) gInstance = nullptr;
}

void TooltipWindow::Start() {
    widgets_.clear();
    for (engine::Widget* w : gameObject().GetComponentsInChildren<engine::Widget>(true)) widgets_.emplace_back(w);
    position_ = transform().LocalPosition();
    SetTooltipAlpha(0);
}

void TooltipWindow::SetTooltipCaption(std::string_view c) {
    engine::Label* l = caption.Get();
    // An empty caption is ignored, and the label keeps its former text.
    if (l && !c.empty()) l->SetText(std::string(c));
}

void TooltipWindow::SetTooltipAlpha(float a) {
    for (auto& r : widgets_)
        if (engine::Widget* w = r.Get()) w->SetAlpha(a);
}

void TooltipWindow::SetTooltipText(std::string_view t) {
    engine::Label* label = text.Get();
    if (!label || t.empty()) {
        tooltipObject_.Reset();
        target_ = 0;
        return;
    }
    target_ = 1;
    tooltipObject_ = engine::Ref<engine::GameObject>(engine::UiEventSystem::TooltipObject());
    label->SetText(std::string(t));

    // The pointer and the screen in UI units; the position is the window's top-left.
    const engine::UiRoot* root = engine::UiRoot::Of(gameObject());
    const float ppu = root ? root->PixelsPerUnit() : 1.0f;
    // Pixels become UI units: 1920 pixels at 2 per unit are 960. Without a usable ratio, 1 is
    // taken, which also avoids dividing by zero.
    const engine::Vec2 screen = engine::UiRoot::ScreenSize() / (ppu > 0 ? ppu : 1.0f);
    const engine::Vec2 pointer = engine::UiEventSystem::LastEventPosition() / (ppu > 0 ? ppu : 1.0f);
    position_ = {pointer.x, pointer.y, 0};

    const engine::Vec2 printed = label->PrintedSize();
    const engine::Vec3 scale = label->transform().LocalScale();
    size_ = {printed.x * scale.x, printed.y * scale.y, 0};
    if (engine::Sprite* bg = background.Get()) {
        const engine::SpriteData* d = bg->GetSpriteData();
        const float left = d ? static_cast<float>(d->borderLeft) : 0, right = d ? static_cast<float>(d->borderRight) : 0;
        const float top = d ? static_cast<float>(d->borderTop) : 0, bottom = d ? static_cast<float>(d->borderBottom) : 0;
        const engine::Vec3 o = label->transform().LocalPosition();
        // The label's offset beyond the border is added on both sides. With borders of 10, a label
        // at x 12 and text 100 wide, the width is 100 + 20 + 4 = 124. The label's y is negated
        // below because it lies under the window's top edge.
        size_.x += left + right + (o.x - left) * 2;
        size_.y += bottom + top + (-o.y - bottom) * 2;
        bg->SetDimensions(static_cast<int>(Round(size_.x)), static_cast<int>(Round(size_.y)));
    }
    // Kept on the screen: the right edge inside, the bottom edge above the screen's.
    if (position_.x + size_.x > screen.x) position_.x = screen.x - size_.x;
    // y counts upwards from the bottom of the screen, so the lower edge is y minus the height.
    if (position_.y - size_.y < 0) position_.y = size_.y;
    // The origin moves from the screen's corner to its centre: on a screen 960 wide, x 760 becomes
    // 280.
    position_.x -= screen.x * 0.5f;
    position_.y -= screen.y * 0.5f;
    transform().SetLocalPosition(position_);

    // Anchors are updated last, after the background has its new size; without a root, the label's
    // own object is used.
    engine::GameObject* anchored = tooltipRoot.Get() ? tooltipRoot.Get() : &label->gameObject();
    UpdateAnchorsBelow(*anchored);
}

void TooltipWindow::Step(float dt) {
    if (tooltipObject_.Get() != engine::UiEventSystem::TooltipObject()) {
        tooltipObject_.Reset();
        target_ = 0;
    }
    if (current_ == target_) return;
    // Each step covers a share of the distance left, so the motion slows near its end. The clamp
    // keeps a long frame from overshooting.
    current_ += (target_ - current_) * std::clamp(dt * appearSpeed, 0.0f, 1.0f);
    // Steps that shrink with the distance might never quite arrive, so the last 0.001 is skipped
    // and the early return above can take effect.
    if (std::fabs(current_ - target_) < kSnap) current_ = target_;
    // Squaring holds the alpha back at first: halfway it is 0.25.
    SetTooltipAlpha(current_ * current_);
    if (!scalingTransitions) return;
    const float k = std::clamp(current_, 0.0f, 1.0f);
    // The quarter-size shift offsets the scale of 1.5 about the top-left corner and keeps the
    // centre still. A window 200 wide spans -50 to 250 at first and 0 to 200 at rest.
    const engine::Vec3 from{position_.x - size_.x * 0.25f, position_.y + size_.y * 0.25f, position_.z};
    transform().SetLocalPosition(engine::Vec3::Lerp(from, position_, k));
    const float s = kHiddenScale - 0.5f * current_;
    transform().SetLocalScale({s, s, s});
}

void TooltipWindow::Update() { Step(engine::Time::unscaledDeltaTime); }

}  // namespace ui
