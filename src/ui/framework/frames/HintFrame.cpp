/*
 * Keeps the text and target of the current hint and sends both to the view while the frame is up.
 * ShowHint stores them and then either refreshes the view or opens the frame, in which case Active
 * sends the stored pair. A next-hint message goes to the manager's hint player, which comes back
 * through ShowHint or CloseHintFrame.
 */
#include "ui/framework/frames/HintFrame.h"

#include "engine/scene/GameObject.h"
#include "services/util/TextUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/framework/frames/HintSequence.h"

namespace ui {

namespace {
int32_t NextHintId() { return services::TextUtil::HashName(HintFrame::kNextHintMessage); }
}  // namespace

HintFrame::HintFrame(int32_t id) : UiFrame(id) {
    isModal = false;
    resBarMode = ResBarMode::eNotNeed;
}

HintFrame* HintFrame::Of(GuiManager* gui) {
    return gui ? dynamic_cast<HintFrame*>(gui->GetFrame(FrameIdTable::Hint)) : nullptr;
}

// Resolved from the reference on each call; when that yields no object the result is null and
// RefreshUI sends nothing.
engine::Transform* HintFrame::HintTarget() const {
    engine::GameObject* object = hintTarget_.Get();
    return object ? &object->transform() : nullptr;
}

void HintFrame::ShowHint(engine::Transform& target, std::string text) {
    // Both fields are set before the frame is opened, since Active takes no arguments and reads
    // the hint from them.
    hintText_ = std::move(text);
    hintTarget_ = engine::Ref<engine::GameObject>(&target.gameObject());
    if (!Manager()) return;
    if (Manager()->IsFrameOpen(frameId) && isActive) RefreshUI(&target);
    else Manager()->OpenFrame(frameId);
}

void HintFrame::CloseHintFrame() {
    if (Manager()) Manager()->CloseFrame(frameId);
}

void HintFrame::Active() {
    UiFrame::Active();
    RefreshUI(HintTarget());
}

void HintFrame::RefreshUI(engine::Transform* target) {
    if (!target) return;
    SendToRoot(kUpdateBgClip, HintMaskCall{target, hintText_});
}

void HintFrame::NextHintMsg(const GuiMessage& message) {
    (void)message;
    // A message that arrives while the frame is inactive must not advance the sequence.
    if (!isActive || !Manager()) return;
    Manager()->HintPlayer().NextHintStep();
}

void HintFrame::RegisterHandlers(GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (dispatcher) dispatcher->RegisterHandler(NextHintId(), GUIMsgHandler::Bind(this, &HintFrame::NextHintMsg));
}

void HintFrame::UnRegisterHandlers(GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    // Binding the same object and method again gives an equal handler, so the one from
    // RegisterHandlers need not be kept.
    if (dispatcher) dispatcher->UnregisterHandler(NextHintId(), GUIMsgHandler::Bind(this, &HintFrame::NextHintMsg));
}

}  // namespace ui
