#pragma once
// The common dialog: the game's general message box with a caption, a message and one
// button (acknowledge) or two (confirm and cancel), optionally with a coin and mana
// cost. Its buttons close the dialog first, then run the caller's callback.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/dialogs/DialogCallbacks.h"
#include "ui/common/dialogs/DialogView.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {

// What a common dialog shows and what its buttons do.
struct CommonDialogState {
    std::string message;
    std::string caption;
    std::string confirmText;
    std::string cancelText;
    ProcessConfirm confirm;
    ProcessCancel cancel;
    bool twoButtons = false;
};

class CommonDialog : public DialogView {
public:
    static constexpr const char* kTypeName = "CommonDialog";
    // Background heights by message length, and the message's font size then.
    static constexpr int kShortBackground = 250;
    static constexpr int kMediumBackground = 500;
    static constexpr int kLongBackground = 700;
    static constexpr int kFittedFontSize = 20;

    engine::Ref<engine::GameObject> oneBtnGrp;
    engine::Ref<engine::GameObject> twoBtnGrp;
    engine::Ref<engine::Label> lb_Caption;
    engine::Ref<engine::Label> lb_Message;
    engine::Ref<engine::Label> lb_Confirm;
    engine::Ref<engine::Label> lb_Confirm4OneBtn;
    engine::Ref<engine::Label> lb_Cancel;
    ProcessConfirm proccessConfirm;
    ProcessCancel proccessCancel;
    engine::Ref<engine::Sprite> dialogBg;
    engine::Ref<engine::GameObject> costGroup;
    engine::Ref<engine::Label> lb_coin;
    engine::Ref<engine::Label> lb_mana;

    void InitOneButton(std::string_view message, std::string_view caption, ProcessConfirm onConfirm);
    void InitTwoButtons(std::string_view message, std::string_view caption, ProcessConfirm onConfirm,
                        ProcessCancel onCancel);
    void InitWithButtonTexts(std::string_view message, std::string_view caption, std::string_view strConfirm,
                             std::string_view strCancel, ProcessConfirm onConfirm, ProcessCancel onCancel);
    void InitCost(std::string_view message, std::string_view caption, int32_t coin, int32_t mana,
                  std::string_view strConfirm, std::string_view strCancel, ProcessConfirm onConfirm,
                  ProcessCancel onCancel);
    // Fits the background's height to the message's length in characters.
    void FitBackground(std::string_view message);

    // The template's buttons call these on click.
    void OnConfirm();
    void OnCancel();
    void OnShowFinished() override;

    const CommonDialogState& State() const { return state_; }

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void ResolveFields() override;
    std::vector<engine::Widget*> TweenLabels() const override;

private:
    void ShowButtonGroup(bool twoButtons);
    void SetCaptionAndMessage(std::string_view caption, std::string_view message);
    void StoreButtons(std::string_view strConfirm, std::string_view strCancel, ProcessConfirm onConfirm,
                      ProcessCancel onCancel);

    CommonDialogState state_;
    // Paths of the fields below the root, from the template.
    std::string oneBtnGrpPath_, twoBtnGrpPath_, captionPath_, messagePath_, confirmPath_, confirmOnePath_,
        cancelPath_, backgroundPath_, costGroupPath_, coinPath_, manaPath_;
};

// Texts of the common dialogs.
struct CommonDialogTexts {
    static std::string StandardCaption();
    static std::string StandardConfirm();
    static std::string StandardCancel();
};

}  // namespace ui
