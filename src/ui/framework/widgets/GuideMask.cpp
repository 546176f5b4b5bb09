/*
 * Moves a spotlight over the screen from one hint target to the next. A message carrying the call
 * stores target and text and clears the old hint; after a short wait the hole flies to the target,
 * and after the flight the text appears beside it. Both waits run as tasks of this behaviour and
 * compare a call number, so a newer call silently cancels the steps of an older one. Clicks on the
 * mask go the other way, as a message posted to the GUI manager.
 */
#include "ui/framework/widgets/GuideMask.h"

#include "engine/render/Image.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/HintFrame.h"
#include "ui/framework/widgets/DelayedCall.h"
#include "ui/framework/widgets/TextureFlyTween.h"

namespace ui {

namespace {
// The mask's colour: the game dimmed, still seen beneath.
constexpr engine::Rgba8 kMaskColour{8, 12, 24, 178};
constexpr int kMaskImageSize = 4;
}  // namespace

std::shared_ptr<const engine::Image> GuideMask::MaskImage() {
    // Built on first use and then shared by each mask that asks, so callers get a pointer to const
    // and must not expect a private copy.
    static const std::shared_ptr<const engine::Image> image =
        std::make_shared<engine::Image>(kMaskImageSize, kMaskImageSize, kMaskColour);
    return image;
}

engine::Vec3 GuideMask::UiRootPosition(const engine::Transform& target) {
    if (const auto* widget = target.gameObject().GetComponent<engine::Widget>()) {
        // The rectangle's centre is used because a widget's own position depends on its pivot.
        const engine::Rect rect = widget->RootRect();
        return {rect.Center().x, rect.Center().y, 0};
    }
    const engine::UiRoot* root = engine::UiRoot::Of(target.gameObject());
    // Without a UI root above the target, its local position is the best available answer.
    engine::Vec3 p = root ? root->ToUiMatrix(target).MultiplyPoint({}) : target.LocalPosition();
    p.z = 0;
    return p;
}

engine::Vec3 GuideMask::LabelPosition(engine::Vec3 target, engine::Vec2 targetSize, engine::Vec2 labelSize, float gap,
                                      int uiHeight) {
    // Integer division: a height of 721 gives a half of 360.
    const float half = static_cast<float>(uiHeight / 2);
    engine::Vec3 p = target;
    // Centre-to-centre distance. With a gap of 10, a label 40 high and a target 60 high it is 10 +
    // 20 + 30 = 60, so in a UI 720 high a target at y 300 (above 260) gets its label at y 240.
    const float vertical = gap + labelSize.y / 2 + targetSize.y / 2;
    const float horizontal = gap + labelSize.x / 2 + targetSize.x / 2;
    if (target.y > half - kEdgeBand) p.y = target.y - vertical;
    else if (target.y < kEdgeBand - half) p.y = target.y + vertical;
    else if (target.x >= 0) p.x = target.x - horizontal;
    else p.x = target.x + horizontal;
    return p;
}

SpotlightMask SpotlightMask::Find(engine::GameObject& root, std::string_view path) {
    SpotlightMask mask;
    engine::GameObject* object = root.FindChild(path);
    // A wrong path gives a mask whose references are all empty, which is why users test each part.
    if (!object) return mask;
    mask.object = engine::Ref<engine::GameObject>(object);
    mask.texture = engine::Ref<engine::TextureWidget>(object->GetComponent<engine::TextureWidget>());
    mask.collider = engine::Ref<engine::BoxCollider>(object->GetComponent<engine::BoxCollider>());
    mask.tween = engine::Ref<TextureFlyTween>(object->GetComponent<TextureFlyTween>());
    if (engine::TextureWidget* texture = mask.texture.Get()) texture->SetImage(GuideMask::MaskImage());
    return mask;
}

void GuideMask::Awake() {
    engine::GameObject& root = gameObject();
    mask_ = SpotlightMask::Find(root, kMaskPath);
    if (engine::GameObject* mask = mask_.object.Get()) {
        engine::ButtonEvents::Get(*mask).onClick.Add(this, [this] {
            if (GuiManager* gui = GuiManager::Of(gameObject()))
                gui->Post(std::make_unique<GuiMessage>(HintFrame::kNextHintMessage));
        });
        // Nothing to point at yet.
        mask->SetActive(false);
    }
    if (engine::GameObject* label = root.FindChild(kLabelPath))
        hintLabel_ = engine::Ref<engine::Label>(label->GetComponent<engine::Label>());
}

bool GuideMask::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == HintFrame::kUpdateBgClip) {
        // The message counts as handled even when its argument is of another type; nothing happens
        // then.
        if (const HintMaskCall* call = arg.Get<HintMaskCall>()) UpdateBgClip(*call);
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

bool GuideMask::MaskActive() const {
    const engine::GameObject* mask = mask_.object.Get();
    return mask && mask->ActiveSelf();
}

void GuideMask::UpdateBgClip(const HintMaskCall& call) {
    target_ = engine::Ref<engine::GameObject>(call.target ? &call.target->gameObject() : nullptr);
    engine::GameObject* target = target_.Get();
    targetWidget_ = engine::Ref<engine::Widget>(target ? target->GetComponent<engine::Widget>() : nullptr);
    text_ = call.text;
    // The old hint goes until the hole reaches the new target.
    if (engine::Label* label = hintLabel_.Get()) label->SetText({});
    // A target with only a collider turns the mask on too, though no hole flies to it later.
    // Without a target the mask keeps the state it had.
    if (target && (targetWidget_ || target->GetComponent<engine::BoxCollider>()))
        if (engine::GameObject* mask = mask_.object.Get()) mask->SetActive(true);
    // If call 2 arrives during the wait of call 1, the step of call 1 finds 2 in call_ and does
    // nothing.
    const int callNumber = ++call_;
    StartTask(DelayedCall::WaitThenCall([self = engine::Ref<GuideMask>(this), callNumber] {
        if (GuideMask* view = self.Get(); view && view->call_ == callNumber) view->DoUpdateBgClip();
    }, kStartDelay));
}

void GuideMask::DoUpdateBgClip() {
    engine::TextureWidget* texture = mask_.texture.Get();
    // The collider follows the texture's size before the target is tested, so the mask takes
    // touches over its whole area even without a hole.
    if (engine::BoxCollider* collider = mask_.collider.Get(); collider && texture)
        collider->size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height()), 0};
    engine::GameObject* target = target_.Get();
    const engine::Widget* widget = targetWidget_.Get();
    // A target without a widget gets neither hole nor hint.
    if (!target || !widget) return;
    const engine::Vec3 position = UiRootPosition(target->transform());
    const engine::Vec2 size{static_cast<float>(widget->Width()), static_cast<float>(widget->Height())};
    TextureFlyTween* tween = mask_.tween.Get();
    if (tween) tween->FlyTo(position, size);
    const engine::Label* label = hintLabel_.Get();
    const engine::Vec2 labelSize = label ? engine::Vec2{static_cast<float>(label->Width()), static_cast<float>(label->Height())}
                                         : engine::Vec2{};
    const GuiManager* gui = GuiManager::Of(gameObject());
    // Worked out now and kept for the delayed step; without a tween the gap is 0 and the label
    // shows on the next frame.
    labelPosition_ = LabelPosition(position, size, labelSize, tween ? tween->padding : 0, gui ? gui->UiHeight() : 0);
    const int callNumber = call_;
    StartTask(DelayedCall::WaitThenCall([self = engine::Ref<GuideMask>(this), callNumber] {
        if (GuideMask* view = self.Get(); view && view->call_ == callNumber) view->PendingShowHintLabel();
    }, tween ? tween->duration : 0));
}

void GuideMask::PendingShowHintLabel() {
    engine::Label* label = hintLabel_.Get();
    if (!label) return;
    label->SetText(text_);
    label->transform().SetLocalPosition(labelPosition_);
}

}  // namespace ui
