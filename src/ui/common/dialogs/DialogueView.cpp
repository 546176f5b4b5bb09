/*
 * Presents a guide step: a mask with a hole over the target, a shine on the target, spoken lines
 * and an optional moving pointer. A kUpdateBgClip message starts the step in UpdateBgClip, which
 * measures the target before anything else is placed, because hole, shine and pointer share the
 * measured centre and size. Update then keeps the hole on a moving target and retries a missing
 * shine. A kSpeedUpDialog message completes a line still being typed or moves on to the next one.
 */
#include "ui/common/dialogs/DialogueView.h"

#include <cmath>
#include <memory>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "config/ScenarioCatalogue.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Atlas.h"
#include "engine/render/Image.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiRoot.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/MeshRenderer.h"
#include "services/util/TextUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/SimpleDialogueView.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/widgets/DelayedCall.h"
#include "ui/framework/widgets/GuideMask.h"
#include "ui/framework/widgets/TextureFlyTween.h"
#include "ui/framework/widgets/TypewriterLabel.h"

namespace ui {

namespace {
constexpr std::string_view kNoDialogueLog = "Guide overlay: scenario {0} has no lines";
// Moves smaller than this (in UI units, summed over centre and size) leave the hole be.
constexpr float kFollowThreshold = 0.5f;
constexpr std::string_view kNoSecondTargetLog = "Guide overlay: the step's second target has no name";
constexpr std::string_view kSecondTargetMissingLog = "Guide overlay: no object named {0} for the pointer";
constexpr std::string_view kTalkLog = "Guide overlay: scenario {0} line {1}";
constexpr std::string_view kNoLayerSetterLog = "Guide overlay: no layer setter behaviour; the shine's layer is set once";

// Gives an empty Ref when the child or its component is missing. The methods below test their Refs
// before use, so a template without one part loses only what that part does.
template <typename T>
engine::Ref<T> Find(engine::GameObject& root, std::string_view path) {
    engine::GameObject* child = root.FindChild(path);
    return engine::Ref<T>(child ? child->GetComponent<T>() : nullptr);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

engine::GameObject* ParentOf(engine::Behaviour* behaviour) {
    return behaviour ? behaviour->gameObject().Parent() : nullptr;
}
}  // namespace

void DialogueView::Awake() {
    engine::GameObject& root = gameObject();
    mask_ = SpotlightMask::Find(root, kMaskPath);
    if (engine::GameObject* mask = mask_.object.Get()) {
        // The collider blocks touches everywhere the mask is drawn.
        if (engine::TextureWidget* texture = mask_.texture.Get(); texture && mask_.collider)
            mask_.collider->size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height()), 0};
        engine::ButtonEvents::Get(*mask).onClick.Add(this, [this] {
            if (GuiManager* gui = GuiManager::Of(gameObject()))
                gui->Post(std::make_unique<GuiMessage>(InfoPopupFrame::kMaskClickMessage));
        });
    }
    dialogueGroup_ = engine::Ref<engine::GameObject>(root.FindChild(kGroupPath));
    roleLeft_ = Find<engine::Sprite>(root, kPortraitPath);
    avatarDialogDown_ = Find<engine::Label>(root, kLowerTextPath);
    avatarDialogUp_ = Find<engine::Label>(root, kUpperTextPath);
    // Sits on the same object as avatarDialogDown_. Without it, ShowAvatar sets the label's text
    // at once.
    dialogTyper_ = Find<TypewriterLabel>(root, kLowerTextPath);
    nameGroup_ = engine::Ref<engine::GameObject>(root.FindChild(kNamePath));
    SetActive(nameGroup_.Get(), false);
    clickHint_ = engine::Ref<engine::GameObject>(root.FindChild(kClickHintPath));
    SetActive(clickHint_.Get(), false);
}

bool DialogueView::ClickHintShown() const {
    const engine::GameObject* hint = clickHint_.Get();
    return hint && hint->ActiveSelf();
}

void DialogueView::ShowClickHint() {
    engine::GameObject* hint = clickHint_.Get();
    // Hidden first, so the early returns below leave no pointer from an earlier step.
    SetActive(hint, false);
    if (!hint || !call_.step.clickHint) return;
    if (call_.step.nameTarget2.empty()) {
        engine::Log::Error(std::string(kNoSecondTargetLog));
        return;
    }
    engine::GameObject* second = engine::GameObject::Find(call_.step.nameTarget2);
    if (!second) {
        engine::Log::Error(services::TextUtil::Format(kSecondTargetMissingLog, {call_.step.nameTarget2}));
        return;
    }
    SetActive(hint, true);
    auto* tween = hint->GetComponent<engine::TweenPosition>();
    if (!tween) tween = hint->AddComponent<engine::TweenPosition>();
    const engine::Widget* widget = second->GetComponent<engine::Widget>();
    // Starts at the centre that UpdateBgClip has just measured, which is why the pointer comes
    // last there. The pointer runs from the first target to the second, over and over.
    tween->from = clipCenter_;
    tween->to = ToUiPosition(widget ? widget->transform() : second->transform());
    tween->style = engine::TweenStyle::Loop;
    tween->duration = kClickHintSeconds;
    tween->ignoreTimeScale = true;
    tween->ResetToBeginning();
    tween->PlayForward();
}

bool DialogueView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == InfoPopupFrame::kUpdateBgClip) {
        // A message with another payload type is still consumed, but changes nothing.
        if (const GuideOverlayCall* call = arg.Get<GuideOverlayCall>()) UpdateBgClip(*call);
        return true;
    }
    if (name == InfoPopupFrame::kSpeedUpDialog) {
        SpeedUpDialog();
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

bool DialogueView::MaskTakesClicks() const {
    const engine::BoxCollider* collider = mask_.collider.Get();
    return collider && collider->Enabled();
}

// Gives a target's place in the units of the UI root. A target below that root is converted
// through its transform, from the centre of the widget's rectangle, so the pivot does not shift
// the result. Anything else is projected through the main camera, or the current state's camera
// when there is none; with neither, the result is the origin.
engine::Vec3 DialogueView::ToUiPosition(const engine::Transform& target) {
    const engine::GameObject* uiRoot = UiServices::FindUiRoot();
    if (uiRoot && target.IsChildOf(&uiRoot->transform())) {
        engine::Vec3 local{};
        if (const auto* widget = target.gameObject().GetComponent<engine::Widget>()) {
            const engine::Rect rect = widget->LocalRect();
            local = {rect.Center().x, rect.Center().y, 0};
        }
        engine::Vec3 p = uiRoot->transform().InverseTransformPoint(target.TransformPoint(local));
        p.z = 0;
        return p;
    }
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) camera = UiServices::Host().CurrentStateCamera();
    if (!camera) return {};
    const engine::Vec3 viewport = camera->WorldToViewportPoint(target.Position());
    const auto* root = uiRoot ? uiRoot->GetComponent<engine::UiRoot>() : nullptr;
    const float h = static_cast<float>(root ? root->manualHeight : engine::UiRoot::kDefaultManualHeight);
    // The UI height is fixed and the width follows the screen's shape. With h = 720 on a 1920 x
    // 1080 screen, w is 1280, and viewport (0.75, 0.5) gives (960 - 640, 360 - 360) = (320, 0). A
    // screen height of 0 uses h as the width and avoids the division.
    const float w = engine::Camera::ScreenHeight() > 0
                        ? h * static_cast<float>(engine::Camera::ScreenWidth()) / static_cast<float>(engine::Camera::ScreenHeight())
                        : h;
    return {w * viewport.x - w * 0.5f, h * viewport.y - h * 0.5f, 0};
}

void DialogueView::UpdateBgClip(const GuideOverlayCall& call) {
    call_ = call;
    SetActive(clickHint_.Get(), false);
    target_ = engine::Ref<engine::GameObject>(call.target ? &call.target->gameObject() : nullptr);
    // A step starts with the mask taking clicks, and DoUpdateBgClip releases them unless the step
    // only talks. A watch-only step returns before that, so the mask keeps them.
    if (engine::BoxCollider* collider = mask_.collider.Get()) collider->SetEnabled(true);
    talkIndex_ = 1;
    textClosed_ = false;
    // Cleared first, so a step with scenario 0 does not keep the lines of the step before.
    dialogue_ = nullptr;
    if (call.step.scenarioId != 0) dialogue_ = config::ConfigDatabase::Shared().scenarioCatalogue().GetScenario(call.step.scenarioId);
    // Stops Update from moving the hole until DoUpdateBgClip has started a flight to the new
    // target.
    following_ = false;
    if (call.step.watchOnly) return;
    if (engine::GameObject* target = target_.Get()) MeasureTarget(*target);
    else {
        hasWidget_ = false;
        clipCenter_ = {};
        clipSize_ = {kBareTargetSize, kBareTargetSize};
    }
    // Needs the measuring above: hasWidget_ decides whether a talking step gets a shine, and
    // clipSize_ sizes the shine when there is no widget.
    AttachShineFx();
    DoUpdateBgClip();
    NextTalk();
    ShowClickHint();
}

// The object's own widget wins. Children are searched only below the UI root, so a scene object
// that merely has widgets under it is measured as a bare target.
const engine::Widget* DialogueView::TargetWidget(const engine::GameObject& target) {
    if (const auto* widget = target.GetComponent<engine::Widget>()) return widget;
    const engine::GameObject* uiRoot = UiServices::FindUiRoot();
    if (!uiRoot || !target.transform().IsChildOf(&uiRoot->transform())) return nullptr;
    return target.GetComponentInChildren<engine::Widget>();
}

void DialogueView::MeasureTarget(const engine::GameObject& target) {
    const engine::Widget* widget = TargetWidget(target);
    hasWidget_ = widget != nullptr;
    clipCenter_ = ToUiPosition(widget ? widget->transform() : target.transform());
    clipSize_ = widget ? engine::Vec2{static_cast<float>(widget->Width()), static_cast<float>(widget->Height())}
                       : BareTargetSize(target);
}

// Quads and billboards are measured from their drawn size, scaled to UI units. Other targets get a
// fixed size, a wide one for the object named kWideTargetName.
engine::Vec2 DialogueView::BareTargetSize(const engine::GameObject& target) {
    const auto* renderer = target.GetComponent<engine::MeshRenderer>();
    if (renderer && (renderer->shape == engine::MeshRenderer::Shape::Quad ||
                     renderer->shape == engine::MeshRenderer::Shape::Billboard))
        return {renderer->size.x * kSpriteUnitsToUi, renderer->size.y * kSpriteUnitsToUi};
    if (target.Name() == kWideTargetName) return {kWideTargetWidth, kWideTargetHeight};
    return {kBareTargetSize, kBareTargetSize};
}

void DialogueView::Update() {
    // Tried each frame while there is no shine, so one destroyed along with its target is
    // replaced. shineFxLoading_ keeps a second load from starting beside the first.
    if (!shineFx_ && !shineFxLoading_) AttachShineFx();
    if (!following_) return;
    engine::GameObject* target = target_.Get();
    TextureFlyTween* tween = mask_.tween.Get();
    if (!target || !tween) return;
    const engine::Vec3 centre = clipCenter_;
    const engine::Vec2 size = clipSize_;
    MeasureTarget(*target);
    // The changes are added up: a shift of 0.3 in x and 0.4 in y makes 0.7, which passes the
    // threshold of 0.5 though neither does alone.
    const float moved = std::abs(clipCenter_.x - centre.x) + std::abs(clipCenter_.y - centre.y) +
                        std::abs(clipSize_.x - size.x) + std::abs(clipSize_.y - size.y);
    if (moved > kFollowThreshold) tween->Follow(clipCenter_, clipSize_);
}

void DialogueView::DoUpdateBgClip() {
    // Only a talking step keeps the clicks: under any other the target takes them.
    if (!call_.step.talkOnly)
        if (engine::BoxCollider* collider = mask_.collider.Get()) collider->SetEnabled(false);
    // Without a dark screen no flight starts and following_ stays false, so Update does not
    // measure the target again.
    if (!call_.step.bDarkScreen) return;
    if (TextureFlyTween* tween = mask_.tween.Get()) {
        tween->FlyTo(clipCenter_, clipSize_);
        following_ = true;
    }
}

void DialogueView::OnDisable() {
    // The shine hangs below the target, not below this view, so it could outlast the view if it
    // were not destroyed here.
    if (engine::GameObject* shine = shineFx_.Get()) engine::Destroy(shine);
    shineFx_ = {};
    shineLayerSetter_ = {};
}

void DialogueView::AttachShineFx() {
    if (call_.step.talkOnly && !hasWidget_) return;
    engine::GameObject* target = target_.Get();
    if (!target) {
        // The target went (a list rebuilt its rows): the frame looks for the step's object again.
        InfoPopupFrame* frame = InfoPopupFrame::Of(GuiManager::Of(gameObject()));
        engine::Transform* found = nullptr;
        if (frame) {
            frame->ResolveTarget(true);
            found = frame->Target();
        }
        if (found) target_ = engine::Ref<engine::GameObject>(&found->gameObject());
        target = target_.Get();
    }
    if (!target || (hasWidget_ && !target->Parent())) return;
    // A live shine is moved to the current target instead of being loaded again.
    if (shineFx_) {
        PlaceShineFx();
        return;
    }
    shineFxLoading_ = true;
    StartTask(LoadShineFx(std::string(call_.step.sceneTarget ? kSceneShineTemplate : kShineTemplate)));
}

// The name is taken by value so that the coroutine owns it; the caller's temporary string is gone
// once the load has to wait.
engine::Task DialogueView::LoadShineFx(std::string templateName) {
    // The task ends with the view, so the view is alive whenever the load completes.
    const bool loaded = co_await UiServices::Host().LoadTemplate(templateName);
    shineFxLoading_ = false;
    // A failed load leaves no shine: the next frame tries again.
    if (!loaded) co_return;
    // Read after the wait, since a new step may have changed the target during the load.
    engine::GameObject* target = target_.Get();
    shineFx_ = engine::Ref<engine::GameObject>(engine::Templates::Instantiate(templateName, target));
    PlaceShineFx();
}

void DialogueView::PlaceShineFx() {
    engine::GameObject* target = target_.Get();
    engine::GameObject* shine = shineFx_.Get();
    if (!target || !shine) return;
    engine::Transform& t = shine->transform();
    t.SetParent(&target->transform(), false);
    // Placement is set in full each time, so a shine carried over from another target or step
    // keeps nothing of its old position, scale or angle.
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    int32_t layer = kUiShineLayer;
    float size = 0;
    if (call_.step.sceneTarget) {
        t.SetLocalEulerAngles(kSceneShineEuler);
        layer = kSceneShineLayer;
        size = kSceneShineSize;
    } else {
        t.SetLocalEulerAngles({0, 0, 0});
        const engine::Widget* widget = TargetWidget(*target);
        size = ShineSize(widget ? static_cast<float>(widget->Width()) : clipSize_.x);
    }
    const auto systems = shine->GetComponentsInChildren<engine::ParticleSystem>();
    for (engine::ParticleSystem* system : systems) system->startSize = size;
    const bool onUi = target->GetComponent<engine::Widget>() || engine::UiRoot::Of(*target);
    // Overrides the scene layer chosen above: a scene step whose target is on the UI gets the UI
    // layer when its shine has particles.
    if (!systems.empty() && onUi) layer = kUiShineLayer;
    engine::Behaviour* setter = shineLayerSetter_.Get();
    // A setter serves one shine object. When the Ref is empty or its setter sits on another
    // object, a new setter is added; Configure then runs at each placing, so the layer follows the
    // step.
    if (!setter || &setter->gameObject() != shine) {
        std::unique_ptr<engine::Behaviour> made = engine::BehaviourRegistry::Create(kLayerSetterType);
        if (!made) {
            engine::Log::Warning(std::string(kNoLayerSetterLog));
            shine->SetLayerRecursive(layer);
            return;
        }
        setter = shine->AddBehaviour(std::move(made));
        shineLayerSetter_ = engine::Ref<engine::Behaviour>(setter);
    }
    setter->Configure(engine::Json{{"layerId", layer}});
}

void DialogueView::CloseClip() {
    // With the flag still up, Update could send the hole back to the target after the reset.
    following_ = false;
    if (TextureFlyTween* tween = mask_.tween.Get()) tween->ResetRect();
}

void DialogueView::HideDialogue() { SetActive(dialogueGroup_.Get(), false); }

void DialogueView::NextTalk() {
    if (call_.step.scenarioId == 0) {
        HideDialogue();
        return;
    }
    if (!dialogue_) {
        engine::Log::Error(services::TextUtil::Format(kNoDialogueLog, {call_.step.scenarioId}));
        HideDialogue();
        return;
    }
    engine::Log::Info(services::TextUtil::Format(kTalkLog, {call_.step.scenarioId, talkIndex_}));
    auto line = dialogue_->lines.find(talkIndex_);
    if (line != dialogue_->lines.end()) {
        ShowAvatar(line->second.roleId, line->second.GetText(), line->second.leftSide < 2, line->second.dialogType);
        return;
    }
    // Past the last line: a talking step is over; any other keeps its last line up while
    // it waits for its target.
    if (!call_.step.talkOnly) return;
    CloseClip();
    // A further NextTalk in the same step then takes the branch without lines above and does not
    // post the done message again.
    dialogue_ = nullptr;
    if (GuiManager* gui = GuiManager::Of(gameObject())) gui->Post(std::make_unique<GuiMessage>(kTalkDoneMessage));
}

void DialogueView::ShowAvatar(int32_t roleId, const std::string& text, bool left, int32_t dialogType) {
    SetActive(dialogueGroup_.Get(), true);
    // The portrait changes only for a left-side speaker whose role is known and whose sprite is in
    // the atlas; otherwise the previous picture stays.
    if (engine::Sprite* portrait = roleLeft_.Get(); portrait && left && roleId >= 0) {
        if (const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(roleId)) {
            const std::string name = person->GetAvatarName();
            if (engine::Atlases::FindSprite(engine::art::kCharacterAtlas, name))
                portrait->Set(engine::art::kCharacterAtlas, name);
        }
    }
    engine::GameObject* lowerBox = ParentOf(avatarDialogDown_.Get());
    engine::GameObject* upperBox = ParentOf(avatarDialogUp_.Get());
    // An empty line closes both text boxes but leaves the group itself shown.
    if (text.empty()) {
        SetActive(lowerBox, false);
        SetActive(upperBox, false);
        return;
    }
    // The data's ordinary lines carry type 0 or 1: both are typed in the lower box.
    if (dialogType != 0 && dialogType != 1) return;
    SetActive(upperBox, false);
    SetActive(lowerBox, true);
    // Lowered for the new line, because SpeedUpDialog goes on to the next one only when this is
    // set.
    textClosed_ = false;
    if (engine::Sprite* portrait = roleLeft_.Get(); portrait && left) SimpleDialogueView::SlideIn(&portrait->gameObject());
    if (TypewriterLabel* typer = dialogTyper_.Get()) {
        typer->Reset();
        typer->SetText(text, [this] { PendingCloseCurrentDialogText(); });
    } else if (engine::Label* label = avatarDialogDown_.Get()) {
        label->SetText(text);
        // A plain label shows the whole line at once, so the next click may already move on.
        textClosed_ = true;
    }
}

void DialogueView::SpeedUpDialog() {
    engine::Label* label = avatarDialogDown_.Get();
    if (!label || !label->gameObject().ActiveSelf()) return;
    TypewriterLabel* typer = dialogTyper_.Get();
    // A click on a line still being typed only brings up the rest of it; going on takes another
    // click.
    if (!label->Text().empty() && typer && !typer->IsFinished()) {
        typer->ShowAll();
        StartTask(DelayedCall::WaitThenCall([self = engine::Ref<DialogueView>(this)] {
            if (DialogueView* view = self.Get()) view->PendingCloseCurrentDialogText();
        }, kClickDelay));
        return;
    }
    if (textClosed_) ScheduleNextTalk();
}

void DialogueView::ScheduleNextTalk() {
    StartTask(DelayedCall::WaitThenCall([self = engine::Ref<DialogueView>(this)] {
        if (DialogueView* view = self.Get()) view->PendingDoNextTalk();
    }, kClickDelay));
}

void DialogueView::PendingDoNextTalk() {
    ++talkIndex_;
    NextTalk();
}

}  // namespace ui
