#pragma once
// The staff detail (frame 33): one employee with its parameter, salary, mood, route and
// duty, pending crew change, skills and bond partner, and what the player can do with
// it: chat, raise the salary, give a bonus, train, fire, cancel a pending crew change
// and browse to the previous or next employee. Every action that spends books, drinks
// or diamonds checks them again when it is confirmed.

#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/framework/frames/UiFrame.h"

namespace model {
class PBViewEmployee;
}

namespace staff {

class StaffDetailFrame : public ui::UiFrame {
public:
    // The close message of this frame; the staff list hears it too.
    static constexpr std::string_view kCloseMessage = "CloseStaffDetailMsg";
    static constexpr int32_t kInfoScenario = 1101;
    static constexpr int32_t kChatMoodChance = 10;
    static constexpr int32_t kBonusDiamonds = 2;
    static constexpr int32_t kSalaryRaiseMaxMood = 5;
    // How far the frame's panels go up when it opens over the route detail.
    static constexpr int kOverRouteDetailDepth = 20;

    // What the view is asked to do, by name.
    struct View {
        static constexpr std::string_view kRefresh = "Refresh";
        static constexpr std::string_view kRefreshStars = "RefreshStars";
        static constexpr std::string_view kRefreshMood = "RefreshMood";
        static constexpr std::string_view kRefreshTrainBook = "RefreshTrainBook";
        static constexpr std::string_view kRefreshJobChange = "RefreshJobChange";
        static constexpr std::string_view kShowLinkDetail = "ShowLinkDetail";
        static constexpr std::string_view kOnClickBg = "OnClickBg";
    };

    static StaffDetailFrame* Instance();

    explicit StaffDetailFrame(int32_t frameId);
    ~StaffDetailFrame() override;

    void Active() override;
    void OnActivated() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // The employee shown, by character id (employees are owned by the company); set by
    // the opener and by browsing. 0 takes the route detail's choice when the frame opens.
    int32_t shownEmployee = 0;
    // Set after training, a bonus or a firing: the staff list rebuilds when this closes.
    bool listNeedsRefresh = false;

    model::PBViewEmployee* Employee() const;

    // The employee before (step -1) or after (+1) the one shown in the company's list,
    // wrapping; from one no longer in the list, -1 goes to the last and +1 to the
    // second (the first when there is only one). 0 without employees.
    static int32_t BrowseTarget(int32_t shownCharacterId, int step);

    // ---- the confirmed actions (each checks its resource again) ----
    void ChatDone();
    void RaiseSalary();
    void UseDrinkBonus();
    void UseDiamondBonus();
    void TrainEmployee();
    void FireConfirmed();
    void CancelCrewChangeConfirmed();

private:
    void CloseMsg(const ui::GuiMessage& message);
    void ClickStaffDetailMsg(const ui::GuiMessage& message);
    void SalaryStaffMsg(const ui::GuiMessage& message);
    void BonusStaffMsg(const ui::GuiMessage& message);
    void TrainStaffMsg(const ui::GuiMessage& message);
    void FireStaffMsg(const ui::GuiMessage& message);
    void CancelJobChangeMsg(const ui::GuiMessage& message);
    void ClickLinkMsg(const ui::GuiMessage& message);
    void ClickStaffDetailInfoMsg(const ui::GuiMessage& message);
    void ClickBgMsg(const ui::GuiMessage& message);
    void PrevMsg(const ui::GuiMessage& message);
    void NextMsg(const ui::GuiMessage& message);

    void GiveBonus();
    // The employee says a line of the context; the confirm runs once it is closed.
    void Speak(int32_t context, std::function<void()> confirm) const;
    void ToView(std::string_view call, const engine::MessageArg& arg = {});
};

}  // namespace staff
