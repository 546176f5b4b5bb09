/*
 * Implements the scene's small widgets on top of engine mesh renderers and tweens. The composite
 * widgets find their parts below themselves in Awake, and their later calls pass text or progress
 * down to those parts, skipping a part that is absent. The popup and the bubbles are built to be
 * shown again and again: each new showing restarts the motion or tween instead of needing a new
 * object.
 */
#include "scene/SceneWidgets.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/tween/UiTweens.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/MeshRenderer.h"
#include "scene/AirportSceneManager.h"
#include "scene/effects/MeshSprites.h"

namespace scene {

// The fill's width is read from its renderer before the first SetValue, which needs it to place
// the fill; without a renderer it stays 1. The bar starts empty.
void WorldProgressBar::Awake() {
    if (engine::GameObject* fill = gameObject().FindChild(kFillChild)) {
        fill_ = fill;
        if (auto* r = fill->GetComponent<engine::MeshRenderer>()) fullWidth_ = r->size.x;
    }
    SetValue(0);
}

void WorldProgressBar::SetValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    engine::GameObject* fill = fill_.Get();
    if (!fill) return;
    auto& t = fill->transform();
    engine::Vec3 scale = t.LocalScale();
    engine::Vec3 position = t.LocalPosition();
    // A tiny minimum keeps the scale from becoming zero at value 0.
    scale.x = std::max(value_, 0.001f);
    // Scaling works about the fill's centre, so the centre moves left by half the missing width to
    // hold the left edge still. With width 2 and value 0.25 the fill is 0.5 wide and centred at
    // -0.75, so it spans -1 to -0.5.
    position.x = -fullWidth_ * 0.5f * (1.0f - value_);
    t.SetLocalScale(scale);
    t.SetLocalPosition(position);
}

// Takes the first billboard among the renderers and keeps it. While none is found nothing is kept,
// so the next call searches again; callers must handle null.
engine::MeshRenderer* WorldTextLabel::Renderer() const {
    if (engine::MeshRenderer* r = renderer_.Get()) return r;
    for (auto* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (r->shape != engine::MeshRenderer::Shape::Billboard) continue;
        renderer_ = r;
        return r;
    }
    return nullptr;
}

void WorldTextLabel::Awake() {
    // Room for the longer texts a label takes later (a facility's service states, a
    // bubble's line), so that changing them in a busy frame needs no allocation.
    constexpr size_t kTextRoom = 64;
    if (auto* r = Renderer()) r->text.reserve(kTextRoom);
}

void WorldTextLabel::SetText(std::string_view text) {
    // Assigning in place reuses the room reserved in Awake.
    if (auto* r = Renderer()) r->text.assign(text);
}

std::string WorldTextLabel::Text() const {
    auto* r = Renderer();
    return r ? r->text : std::string();
}

void WorldTextLabel::SetWidth(float width) {
    if (auto* r = Renderer()) r->size.x = width;
}

float WorldTextLabel::Width() const {
    auto* r = Renderer();
    return r ? r->size.x : 0.0f;
}

void WorldPopup::Show(std::string_view text) {
    if (auto* label = gameObject().GetComponent<WorldTextLabel>()) label->SetText(text);
    // The start is recorded only when the popup is at rest. A second Show after 1 s finds it 0.6
    // units up, and recording that would make it climb higher with each call.
    if (!showing_) startPosition_ = transform().LocalPosition();
    transform().SetLocalPosition(startPosition_);
    shownFor_ = 0;
    showing_ = true;
    gameObject().SetActive(true);
}

void WorldPopup::Update() {
    if (!showing_) return;
    shownFor_ += engine::Time::deltaTime;
    // Computed from the start and the total time, so no frame-by-frame error builds up; the full
    // rise is about 1.5 * 0.6 = 0.9 units.
    transform().SetLocalPosition(startPosition_ + engine::Vec3{0, kRiseSpeed * shownFor_, 0});
    if (shownFor_ < kShowSeconds) return;
    showing_ = false;
    // Returns to the start before hiding, because the next Show records the position it finds
    // here.
    transform().SetLocalPosition(startPosition_);
    gameObject().SetActive(false);
}

// ---- ProductionLabel ----

void ProductionLabel::Awake() {
    // Only references still unset are searched for, so ones assigned beforehand are kept.
    if (!text) text = engine::Ref<WorldTextLabel>(gameObject().GetComponentInChildren<WorldTextLabel>(true));
    if (!productionSprite)
        productionSprite = engine::Ref<WorldProgressBar>(gameObject().GetComponentInChildren<WorldProgressBar>(true));
    if (!cameraObject)
        if (engine::Camera* camera = engine::Camera::Main()) cameraObject = engine::Ref<engine::GameObject>(&camera->gameObject());
}

void ProductionLabel::SetText(std::string_view value) {
    WorldTextLabel* label = text.Get();
    if (!label) return;
    // Both the label component and its object can be off, and either would hide the text.
    if (!label->Enabled()) label->SetEnabled(true);
    if (!label->gameObject().ActiveSelf()) label->gameObject().SetActive(true);
    label->SetText(value);
}

void ProductionLabel::SetProgress(float amount) {
    if (WorldProgressBar* bar = productionSprite.Get()) bar->SetValue(amount);
}

void ProductionLabel::LateUpdate() {
    const engine::GameObject* camera = cameraObject.Get();
    if (!camera) return;
    const engine::Vec3 at = transform().Position();
    // Looks along the camera's direction rather than at the camera itself, so labels across the
    // screen stay parallel instead of each tilting towards one point.
    transform().LookAt(at + camera->transform().Forward());
}

// ---- SpeechBubble ----

void SpeechBubble::Awake() {
    if (!lb_dialog) lb_dialog = engine::Ref<WorldTextLabel>(gameObject().GetComponentInChildren<WorldTextLabel>(true));
    if (!ts_bg) ts_bg = engine::Ref<engine::Tweener>(gameObject().GetComponentInChildren<engine::TweenScale>(true));
}

// Replays the pop-in, replaces the text and changes whom the bubble follows. Passing null also
// ends an earlier following, since charTrans is overwritten.
void SpeechBubble::Say(std::string_view text, engine::GameObject* follow) {
    if (engine::Tweener* tween = ts_bg.Get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    if (WorldTextLabel* label = lb_dialog.Get()) label->SetText(text);
    charTrans = engine::Ref<engine::GameObject>(follow);
    offset = kFollowOffset;
    // Placed at once, so the bubble need not wait for LateUpdate to leave its former spot.
    if (follow) transform().SetPosition(follow->transform().Position() + offset);
    // The camera is looked up only while an airport scene manager exists, and again on later calls
    // until one is found. Until then the bubble keeps its rotation.
    if (!cameraTrans && AirportSceneManager::Instance())
        if (engine::Camera* camera = engine::Camera::Main()) cameraTrans = engine::Ref<engine::GameObject>(&camera->gameObject());
}

void SpeechBubble::LateUpdate() {
    // Turning before moving is harmless: the target is the bubble's own position plus a direction,
    // so only the direction matters.
    if (const engine::GameObject* camera = cameraTrans.Get())
        transform().LookAt(transform().Position() + camera->transform().Forward());
    if (const engine::GameObject* followed = charTrans.Get()) transform().SetPosition(followed->transform().Position() + offset);
}

// ---- DialogueBubble ----

void DialogueBubble::Awake() {
    if (!lb_dialog) lb_dialog = engine::Ref<WorldTextLabel>(gameObject().GetComponentInChildren<WorldTextLabel>(true));
    if (!ts_bg) ts_bg = engine::Ref<engine::Tweener>(gameObject().GetComponentInChildren<engine::TweenScale>(true));
    if (!sp_avatar) sp_avatar = engine::Ref<SpriteInfo>(gameObject().GetComponentInChildren<SpriteInfo>(true));
}

// Each part is optional: a bubble without a tween, label or avatar still shows the rest. The
// sprite name is taken by value so that it can be moved on.
void DialogueBubble::ShowDialogue(std::string_view text, std::string avatarSprite) {
    if (engine::Tweener* tween = ts_bg.Get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    if (WorldTextLabel* label = lb_dialog.Get()) label->SetText(text);
    if (SpriteInfo* avatar = sp_avatar.Get()) avatar->SetSpriteName(std::move(avatarSprite));
}

// Each widget is registered under its own kTypeName; a new widget type needs a line here before
// templates can create it by name.
void RegisterSceneWidgets() {
    engine::BehaviourRegistry::Register<DialogueBubble>(std::string(DialogueBubble::kTypeName));
    engine::BehaviourRegistry::Register<SpeechBubble>(std::string(SpeechBubble::kTypeName));
    engine::BehaviourRegistry::Register<ProductionLabel>(std::string(ProductionLabel::kTypeName));
    engine::BehaviourRegistry::Register<WorldProgressBar>(std::string(WorldProgressBar::kTypeName));
    engine::BehaviourRegistry::Register<WorldTextLabel>(std::string(WorldTextLabel::kTypeName));
    engine::BehaviourRegistry::Register<WorldPopup>(std::string(WorldPopup::kTypeName));
}

}  // namespace scene
