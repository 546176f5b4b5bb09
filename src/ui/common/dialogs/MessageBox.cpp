/*
 * SimplePopupFrame finds and opens the frame by its id, while MessageBox owns the label and the
 * stored action; they meet only through the kInitMsgBox message and its MsgBoxParam. The confirm
 * button comes back as a message too, matched by name in HandleMessage. One action is held at a
 * time, and it is given up as it runs.
 */
#include "ui/common/dialogs/MessageBox.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "ui/common/dialogs/CommonDialog.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/UiBuilder.h"

namespace ui {

namespace {
constexpr std::string_view kConfirmCall = "OnConfirmClick";
constexpr std::string_view kConfirmLabelPath = "Window/Confirm/Label";
}

SimplePopupFrame::SimplePopupFrame(int32_t id) : UiFrame(id) { isModal = true; }

void SimplePopupFrame::Register() { UiBuilder::SetFrameClass<SimplePopupFrame>(FrameIdTable::SimplePopup); }

bool SimplePopupFrame::ShowMsgBox(GuiManager& gui, const MsgBoxParam& param) {
    auto* frame = dynamic_cast<SimplePopupFrame*>(gui.GetFrame(FrameIdTable::SimplePopup));
    if (!frame) return false;
    // The view is filled before the frame opens, so an earlier text is not what the player sees
    // first.
    frame->SendToRoot(kInitMsgBox, param);
    gui.OpenFrame(FrameIdTable::SimplePopup);
    return true;
}

void MessageBox::Awake() {
    if (engine::GameObject* label = gameObject().FindChild(kTextPath))
        text_ = engine::Ref<engine::Label>(label->GetComponent<engine::Label>());
    if (engine::GameObject* confirm = gameObject().FindChild(kConfirmLabelPath))
        if (auto* label = confirm->GetComponent<engine::Label>()) label->SetText(CommonDialogTexts::StandardConfirm());
}

const std::string& MessageBox::ShownText() const {
    // A static string gives the returned reference something lasting to point at when the label is
    // gone.
    static const std::string kNone;
    const engine::Label* label = text_.Get();
    return label ? label->Text() : kNone;
}

void MessageBox::InitMsgBox(const MsgBoxParam& param) {
    if (engine::Label* label = text_.Get()) label->SetText(param.text);
    OnConfirm = param.onConfirm;
}

void MessageBox::OnConfirmClick() {
    // Closing comes before the action; the other way round, a box shown again by the action would
    // be closed at once.
    if (GuiManager* gui = GuiManager::Of(gameObject())) gui->CloseFrame(FrameIdTable::SimplePopup);
    // Taken first: the action may show the box again with an action of its own.
    MsgBoxEventHandler handler = std::move(OnConfirm);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly and a
    // second confirm runs nothing.
    OnConfirm = nullptr;
    if (handler) handler();
}

bool MessageBox::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == SimplePopupFrame::kInitMsgBox) {
        if (const MsgBoxParam* param = arg.Get<MsgBoxParam>()) InitMsgBox(*param);
        return true;
    }
    if (name == kConfirmCall) {
        OnConfirmClick();
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
