/*
 * Keeps the current guide step and a reference to the object it points at, and sends both to the
 * view in one call whenever the frame is activated or the step changes. PointAt stores the pair
 * first, then refreshes an open frame or opens a closed one, whose activation runs the same
 * refresh. Two messages come back, the mask's click and the end of the talk, and each either goes
 * on to the view or moves the guide on through the manager's hook. The object can vanish at any
 * time, so it is looked up through the reference on each use.
 */
#include "ui/common/dialogs/InfoPopupFrame.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "services/util/StateIds.h"
#include "services/util/TextUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/DialogHost.h"
#include "ui/common/dialogs/DialogueView.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/framework/frames/UiBuilder.h"

namespace ui {

namespace {
constexpr std::string_view kNoTargetLog = "Guide frame: the step's target is gone";
constexpr std::string_view kTargetNotFoundLog = "Guide frame: the object the step names was not found";
// The dispatcher is keyed by the hash of a message's name, so the poster and this frame have to
// share the same name constant.
int32_t MaskClickId() { return services::TextUtil::HashName(InfoPopupFrame::kMaskClickMessage); }
int32_t TalkDoneId() { return services::TextUtil::HashName(DialogueView::kTalkDoneMessage); }
}  // namespace

InfoPopupFrame::InfoPopupFrame(int32_t id) : UiFrame(id) { isModal = false; }

void InfoPopupFrame::Register() { UiBuilder::SetFrameClass<InfoPopupFrame>(FrameIdTable::InfoPopup); }

InfoPopupFrame* InfoPopupFrame::Of(GuiManager* gui) {
    return gui ? dynamic_cast<InfoPopupFrame*>(gui->GetFrame(FrameIdTable::InfoPopup)) : nullptr;
}

void InfoPopupFrame::PointAt(engine::Transform& target, const GuidePointing& step) {
    // Target and step are both stored before the refresh or the opening below, because RefreshUI
    // reads them.
    target_ = engine::Ref<engine::GameObject>(&target.gameObject());
    step_ = step;
    // Each new step may log its own missing target once.
    targetMissingLogged_ = false;
    if (isActive) {
        // Already on screen (the next step points elsewhere): the view starts again.
        RefreshUI();
        return;
    }
    if (Manager()) Manager()->OpenFrame(frameId);
}

void InfoPopupFrame::HideGuide() {
    if (Manager()) Manager()->CloseFrame(frameId);
}

engine::Transform* InfoPopupFrame::Target() const {
    engine::GameObject* object = target_.Get();
    return object ? &object->transform() : nullptr;
}

void InfoPopupFrame::ResolveTarget(bool force) {
    // A forced lookup that finds nothing keeps the old reference: target_ is replaced only on
    // success.
    if (target_.Get() && !force) return;
    if (!step_.findTarget) return;
    if (engine::Transform* found = step_.findTarget()) {
        target_ = engine::Ref<engine::GameObject>(&found->gameObject());
        targetMissingLogged_ = false;
    } else if (!targetMissingLogged_) {
        // The overlay asks again every frame while the object is away: one line is enough.
        engine::Log::Error(std::string(kTargetNotFoundLog));
        targetMissingLogged_ = true;
    }
}

void InfoPopupFrame::Active() {
    UiFrame::Active();
    RefreshUI();
}

void InfoPopupFrame::RefreshUI() {
    // The gameplay state runs under a watching step and holds still under any other; a
    // step of another state leaves it alone.
    if (step_.gameStateId == core::StateIds::kScene && UiServices::Host().CurrentStateId() == core::StateIds::kScene) {
        if (step_.watchOnly) DialogHost::ResumeGameplay();
        else DialogHost::PauseGameplay(DialogPause::SetPaused);
    }
    // Resolving comes before the read, so an object destroyed since PointAt gets one more lookup
    // through the step before the refresh gives up.
    ResolveTarget(false);
    engine::Transform* target = Target();
    if (!target) {
        engine::Log::Warning(std::string(kNoTargetLog));
        return;
    }
    SendToRoot(kUpdateBgClip, GuideOverlayCall{target, step_});
}

void InfoPopupFrame::DeActive() {
    UiFrame::DeActive();
    // The step is not asked here: gameplay resumes whatever the step wanted, provided the gameplay
    // state is the current one.
    if (UiServices::Host().CurrentStateId() == core::StateIds::kScene) DialogHost::ResumeGameplay();
}

void InfoPopupFrame::OnGuideMaskClick(const GuiMessage& message) {
    (void)message;
    // A click that arrives while the frame is closed is dropped.
    if (!isActive) return;
    // A replayed step with scenarioId 0 has no scenario lines to hurry, so the click itself moves
    // on. With scenarioId 12, or outside a replay, the same click goes to the view.
    if (step_.replayOnDemand && step_.scenarioId == 0) {
        AdvanceGuide();
        return;
    }
    SendToRoot(kSpeedUpDialog);
}

void InfoPopupFrame::AdvanceGuide() {
    if (!Manager()) return;
    GuiHooks& hooks = Manager()->Hooks();
    // The hook is optional; while it is unset the guide stays on its step.
    if (hooks.advanceGuide) hooks.advanceGuide();
}

void InfoPopupFrame::OnTalkDone(const GuiMessage& message) {
    (void)message;
    if (isActive) AdvanceGuide();
}

void InfoPopupFrame::RegisterHandlers(GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (!dispatcher) return;
    dispatcher->RegisterHandler(MaskClickId(), GUIMsgHandler::Bind(this, &InfoPopupFrame::OnGuideMaskClick));
    dispatcher->RegisterHandler(TalkDoneId(), GUIMsgHandler::Bind(this, &InfoPopupFrame::OnTalkDone));
}

// Mirrors RegisterHandlers: the same ids and the same bound methods, so a handler added there
// needs its line here too.
void InfoPopupFrame::UnRegisterHandlers(GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    dispatcher->UnregisterHandler(MaskClickId(), GUIMsgHandler::Bind(this, &InfoPopupFrame::OnGuideMaskClick));
    dispatcher->UnregisterHandler(TalkDoneId(), GUIMsgHandler::Bind(this, &InfoPopupFrame::OnTalkDone));
}

}  // namespace ui
