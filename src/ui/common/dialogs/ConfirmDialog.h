#pragma once
// The count-down dialog: a caption, confirm and cancel, and five seconds counted down
// on a label; when they run out the dialog cancels itself. It has no closing flag and
// closes at once.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/dialogs/DialogCallbacks.h"
#include "ui/common/dialogs/DialogView.h"

namespace engine {
class Label;
}

namespace ui {

class ConfirmDialog : public DialogView {
public:
    static constexpr const char* kTypeName = "ConfirmDialog";
    static constexpr float kCountDownSeconds = 5;

    engine::Ref<engine::Label> lb_CountDown;
    engine::Ref<engine::Label> lb_Caption;
    ProcessConfirm proccessConfirm;
    ProcessCancel proccessCancel;
    float timeLeft = 0;

    void InitCountDown(std::string_view caption, ProcessConfirm onConfirm, ProcessCancel onCancel);
    void OnConfirm();
    void OnCancel();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void Update() override;
    void ResolveFields() override;
    std::vector<engine::Widget*> TweenLabels() const override;

private:
    bool counting_ = false;
    std::string countDownPath_, captionPath_;
};

}  // namespace ui
