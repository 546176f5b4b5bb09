#pragma once
// The slot machine's frame (60): it hands its game kind to the panel on its root as the
// goal item, remembers whether a spin was started, asks before a started game is left by
// the close button, and on closing after a spin hands the reels' result to the staff
// list when that list is open. Nothing in the game opens it or sets its game kind: it
// opens by id.

#include <cstdint>
#include <string_view>

#include "ui/framework/frames/UiFrame.h"

namespace training {

class SlotMachineFrame : public ui::UiFrame {
public:
    static constexpr std::string_view kSpinStartedMsg = "SpinStartedMsg";
    static constexpr std::string_view kCloseRequestMsg = "CloseRequestMsg";
    static constexpr std::string_view kQuitWarningKey = "slot.quit.warning";

    // The first slot machine frame made, through which the panel and the staff list reach
    // the game kind and the result.
    static SlotMachineFrame* Instance() { return instance_; }

    explicit SlotMachineFrame(int32_t frameId);
    ~SlotMachineFrame() override;

    void Active() override;
    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    void ConfirmClose();

    // The goal item of the game; 12003 and 12004 are the two training books.
    int32_t gameKind = 0;
    // Reels that stopped on the goal item in the last spin.
    int32_t matchCount = 0;
    bool spinStarted = false;

private:
    void SpinStartedMsg(const ui::GuiMessage& message);
    void CloseRequestMsg(const ui::GuiMessage& message);

    static inline SlotMachineFrame* instance_ = nullptr;
};

}  // namespace training
