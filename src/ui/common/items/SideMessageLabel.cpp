/*
 * Slides one notice in from the left edge, times it and slides it out again. Awake finds the parts
 * and works out the two x positions, Show starts the slide and the clock, and Update calls Hide
 * when the time is up. The count of visible labels is shared by all instances: it rises when a
 * hidden label is shown and falls in Hide or OnDestroy, with `bVisible` telling whether this label
 * is counted.
 */
#include "ui/common/items/SideMessageLabel.h"

#include <cmath>

#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "ui/common/UiHost.h"
#include "ui/common/util/ObjectPath.h"

namespace ui {

namespace {
constexpr float kEdgeInset = 100;
constexpr int32_t kHiddenOffset = 200;
constexpr int32_t kShownOffset = 10;

}  // namespace

void SideMessageLabel::Configure(const engine::Json& f) {
    labelPath_ = engine::json::GetString(f, "label", labelPath_);
    iconPath_ = engine::json::GetString(f, "sp_icon", iconPath_);
    tweenPath_ = engine::json::GetString(f, "ts", tweenPath_);
    visibleDuration = engine::json::GetFloat(f, "visibleDuration", visibleDuration);
    rowY = engine::json::GetInt(f, "rowY", rowY);
    rowStep = engine::json::GetInt(f, "rowStep", rowStep);
}

void SideMessageLabel::Awake() {
    // References that are already set are kept; only empty ones are looked up.
    if (!label) label = ObjectPath::ComponentAt<engine::Label>(gameObject(), labelPath_);
    if (!sp_icon) sp_icon = ObjectPath::ComponentAt<engine::Sprite>(gameObject(), iconPath_);
    if (!ts) ts = engine::Ref<engine::TweenPosition>(gameObject().GetOrAddComponent<engine::TweenPosition>());
    engine::GameObject* rootObject = UiServices::FindUiRoot();
    const engine::UiRoot* root = rootObject ? rootObject->GetComponent<engine::UiRoot>() : nullptr;
    const engine::Vec2 screen = engine::UiRoot::ScreenSize();
    // Without a UI root or a screen height the default positions stay; the height test also guards
    // the division.
    if (root && screen.y > 0) PlaceForScreen(root->Height(), screen.x / screen.y);
}

void SideMessageLabel::PlaceForScreen(float manualHeight, float aspect) {
    // For height 640 and aspect 1.5 the screen's left edge is at -480, so x0 is -380, hidden -580
    // and shown -390. Floor rounds a fraction to the left: -380.5 becomes -381.
    const auto x0 = static_cast<int32_t>(std::floor(manualHeight * aspect * -0.5f + kEdgeInset));
    hiddenX = x0 - kHiddenOffset;
    shownX = x0 - kShownOffset;
}

void SideMessageLabel::Slide(float fromX, float toX, float y) {
    engine::TweenPosition* tween = ts.Get();
    // Without a tween the label jumps straight to its end position.
    if (!tween) {
        transform().SetLocalPosition({toX, y, 0});
        return;
    }
    tween->from = {fromX, y, 0};
    tween->to = {toX, y, 0};
    tween->SetEnabled(true);
    tween->PlayForward();
    tween->ResetToBeginning();
    // Puts the label at the start of the slide now, not only at the tween's next step.
    transform().SetLocalPosition(tween->from);
}

void SideMessageLabel::Show(std::string_view text, int32_t kind) {
    msg = std::string(text);
    if (engine::Label* l = label.Get()) l->SetText(msg);
    if (engine::Sprite* icon = sp_icon.Get()) icon->SetSpriteName(std::string(kind == 1 ? kFirstIcon : kSecondIcon));
    // A label shown again gets its full duration anew.
    timeVisible = 0;
    // A label shown again while it shows already (the stack is full) is still one.
    if (!bVisible) ++visibleMsgCount;
    bVisible = true;
    // Always enters at the bottom row, even if the label had been raised before.
    Slide(static_cast<float>(hiddenX), static_cast<float>(shownX), static_cast<float>(rowY));
}

void SideMessageLabel::ShiftUp() {
    // A slide still running ends at once; a finished one is left alone (its end is the
    // row it slid into, not the one it has been raised to since).
    if (engine::TweenPosition* tween = ts.Get(); tween && tween->Enabled()) tween->SetToEndAndDisable();
    // Read after a running slide has been ended, so x is the slide's final x. Shifts add up: with
    // a step of 50, a label at -100 goes to -50, then to 0.
    const engine::Vec3 p = transform().LocalPosition();
    transform().SetLocalPosition({p.x, p.y + static_cast<float>(rowStep), 0});
}

// Meant for a visible label, as the count drops without a look at `bVisible`. It leaves from its
// present y, the row it was raised to.
void SideMessageLabel::Hide() {
    bVisible = false;
    Slide(static_cast<float>(shownX), static_cast<float>(hiddenX), transform().LocalPosition().y);
    --visibleMsgCount;
}

void SideMessageLabel::OnDestroy() {
    // A hidden label was already taken off the count by Hide.
    if (!bVisible) return;
    bVisible = false;
    --visibleMsgCount;
}

void SideMessageLabel::Update() {
    if (!bVisible) return;
    timeVisible += engine::Time::deltaTime;
    if (timeVisible >= visibleDuration) Hide();
}

}  // namespace ui
