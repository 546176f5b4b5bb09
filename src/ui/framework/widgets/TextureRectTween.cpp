/*
 * Tweens the clip rectangle of a square cover between rect_start and rect_end, in either direction
 * and with a chosen ease. The play methods only set the direction and reset the clock; Update
 * moves the rectangle on unscaled time. When the time is up, the fade frame is closed if that was
 * asked for, and the scene cover's renderer is switched to suit the direction. Start writes the
 * resting rectangle, and Update repeats that until a widget has taken it.
 */
#include "ui/framework/widgets/TextureRectTween.h"

#include <algorithm>

#include "engine/base/Json.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/TextureWidget.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/MeshRenderer.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace ui {

namespace {
engine::Rect Lerp(const engine::Rect& a, const engine::Rect& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.width + (b.width - a.width) * t,
            a.height + (b.height - a.height) * t};
}

engine::Rect ReadRect(const engine::Json& f, std::string_view key, engine::Rect fallback) {
    const engine::Json& v = engine::json::Member(f, key);
    // The array must hold exactly four numbers; otherwise the whole fallback is used, never a
    // mixture of both.
    if (!v.is_array() || v.size() != 4) return fallback;
    float n[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!v[i].is_number()) return fallback;
        n[i] = v[i].get<float>();
    }
    return {n[0], n[1], n[2], n[3]};
}
}  // namespace

// A screen 1920 wide gives 2320, while one 800 wide is raised to 1136 first and gives 1536.
int TextureRectTween::CoverSide(int screenWidth) { return std::max(screenWidth, kMinScreenWidth) + kCoverMargin; }

void TextureRectTween::Configure(const engine::Json& f) {
    duration = engine::json::GetFloat(f, "duration", duration);
    engine::EaseType ease;
    // The local is copied only when parsing succeeds, so an unknown name keeps the present ease
    // and the unset local is not read.
    if (engine::ParseEaseType(engine::json::GetString(f, "easeType"), ease)) easeType = ease;
    rect_start = ReadRect(f, "rect_start", rect_start);
    rect_end = ReadRect(f, "rect_end", rect_end);
    darkScreen = engine::json::GetBool(f, "darkScreen", darkScreen);
}

engine::TextureWidget* TextureRectTween::Texture() {
    if (!uiTexture) uiTexture = engine::Ref<engine::TextureWidget>(gameObject().GetComponent<engine::TextureWidget>());
    return uiTexture.Get();
}

void TextureRectTween::Awake() {
    if (engine::TextureWidget* texture = Texture()) {
        // A cover without art of its own is a flat sheet in the widget's colour.
        static const auto kSheet = std::make_shared<engine::Image>(4, 4, engine::Rgba8{255, 255, 255, 255});
        // The sheet is built once and shared by the covers that have no texture; a cover with its
        // own art keeps it.
        if (!texture->HasTexture()) texture->SetImage(kSheet);
        const int side = CoverSide(engine::Camera::ScreenWidth());
        texture->SetDimensions(side, side);
    }
}

bool TextureRectTween::ApplyClipRect(const engine::Rect& rect) {
    engine::TextureWidget* texture = Texture();
    if (!texture) return false;
    texture->SetClipRect(rect, engine::TextureClip::Inside);
    return true;
}

void TextureRectTween::Start() {
    // With the default rectangles, rect_start covers the whole widget and rect_end is an empty one
    // at its centre, which draws nothing.
    current_ = darkScreen ? rect_start : rect_end;
    if (ApplyClipRect(current_)) {
        applied_ = true;
        // If a closing was asked for before Start, the scene cover is left alone until that
        // closing ends.
        if (!backward_) SetSceneCoverVisible(false);
    }
}

void TextureRectTween::Update() {
    if (!applied_ && ApplyClipRect(current_)) {
        applied_ = true;
        if (!backward_) SetSceneCoverVisible(false);
    }
    if (!playing_) return;
    elapsed_ += engine::Time::unscaledDeltaTime;
    const float t = duration > 0 ? std::clamp(elapsed_ / duration, 0.0f, 1.0f) : 1.0f;
    const float eased = engine::Ease(easeType, t);
    // Backward play swaps the ends and does not reverse the time, so the ease has the same shape
    // both ways. At an eased value of 0.5 the default rectangles give x and y 0.25 with width and
    // height 0.5.
    current_ = backward_ ? Lerp(rect_end, rect_start, eased) : Lerp(rect_start, rect_end, eased);
    UpdateSwitchTween(current_);
    if (t >= 1) OnTweenComplete();
}

void TextureRectTween::PlayForward(bool closeFrame) { Play(false, closeFrame); }
void TextureRectTween::PlayBackward(bool closeFrame) { Play(true, closeFrame); }

// Nothing is drawn here. A call during a running tween restarts it from the first rectangle of the
// new direction, not from the one now shown.
void TextureRectTween::Play(bool backward, bool closeFrame) {
    backward_ = backward;
    closeFrame_ = closeFrame;
    elapsed_ = 0;
    playing_ = true;
}

void TextureRectTween::OnTweenComplete() {
    playing_ = false;
    if (closeFrame_)
        if (GuiManager* gui = GuiManager::OfUiRoot()) gui->CloseFrame(FrameIdTable::ScreenFade);
    SetSceneCoverVisible(backward_);
}

// A scene without a main camera, cover child or renderer is left as it is. Only the renderer is
// switched, so the child object itself stays active.
void TextureRectTween::SetSceneCoverVisible(bool visible) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::Transform* child = camera->transform().Find(kSceneCoverName);
    if (!child) return;
    if (auto* renderer = child->gameObject().GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(visible);
}

}  // namespace ui
