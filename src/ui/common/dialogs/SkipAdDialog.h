#pragma once
// The skip-advert dialog: before a rewarded advert plays for a player who holds skip
// tickets, it tells how many there are and offers to use one instead. Confirm uses a
// ticket (the reward comes at once), cancel watches the advert. Drawn above the other
// dialogs.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Ref.h"
#include "ui/common/dialogs/DialogCallbacks.h"
#include "ui/common/dialogs/DialogView.h"

namespace engine {
class Label;
}

namespace ui {

class SkipAdDialog : public DialogView {
public:
    static constexpr const char* kTypeName = "SkipAdDialog";
    static constexpr int kPanelDepth = 110;
    static constexpr std::string_view kTicketCountKey = "ui.skipAd.ticketCount";

    engine::Ref<engine::Label> lb_Caption;
    engine::Ref<engine::Label> lb_ticketCount;
    ProcessConfirm proccessConfirm;
    ProcessCancel proccessCancel;

    // `category` is not used.
    void InitSkipAd(int32_t category, ProcessConfirm onConfirm, ProcessCancel onCancel);
    void OnConfirm();
    void OnCancel();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void ResolveFields() override;
    std::vector<engine::Widget*> TweenLabels() const override;
    int PanelDepth() const override { return kPanelDepth; }

private:
    void CloseThenRun(const std::function<void()>& callback);
    engine::Json paths_;
};

}  // namespace ui
