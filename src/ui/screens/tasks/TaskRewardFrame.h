#pragma once
// The main task panel (frame 30): up to four current main tasks, the progress towards the
// accumulated reward (every tenth claimed main task pays 5 mana) and, for a building
// task shown while the building list is open, the upgrade of the facility it asks for.

#include <cstdint>
#include <string_view>

#include "engine/scene/Task.h"
#include "ui/framework/frames/UiFrame.h"

namespace tasks {

class TaskRewardFrame : public ui::UiFrame {
public:
    static constexpr std::string_view kCloseMsg = "CloseMsg";
    static constexpr std::string_view kTryGetAccumulateMsg = "TryGetAcculumateRewardMsg";
    static constexpr std::string_view kTaskItemMsg = "TaskItem";
    static constexpr std::string_view kViewRefresh = "Refresh";
    static constexpr std::string_view kViewRefreshAccumulate = "RefreshAccumulateReward";

    explicit TaskRewardFrame(int32_t frameId);
    ~TaskRewardFrame() override;

    static TaskRewardFrame* Instance() { return instance_; }

    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // While open, the view shows the accumulated counter anew.
    void RefreshAccumulateReward();
    // Builds the next level of the facility type a task asks for, step by step: refused
    // (nothing changes) while the panel is closed, at the type's top level or short of
    // cash; otherwise paid and saved, then built in the airport, after which the
    // building list closes.
    engine::Task UpgradeFromTask(int32_t objectType);
    // An upgrade is under way (a second tap waits for it to end).
    bool Upgrading() const { return !upgrade_.Done(); }

private:
    void CloseMsg(const ui::GuiMessage& message);
    void TryGetAcculumateRewardMsg(const ui::GuiMessage& message);
    void TaskItemMsg(const ui::GuiMessage& message);

    engine::Task upgrade_;

    static inline TaskRewardFrame* instance_ = nullptr;
};

}  // namespace tasks
