#pragma once
// The developer cheat panel (frame 1000): money, diamonds, the next company level, the
// next route, a pilot or an attendant, the next food of three categories, 100 flips of
// the flip board, and a route's
// exploration raised to its next threshold. It is not modal and needs no resource bar.
// Nothing in the game opens it; a developer opens it by its frame id.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/framework/frames/UiFrame.h"

namespace config {
struct PeopleConfig;
}
namespace model {
class CompanyController;
}

namespace devtools {

class DebugPanelFrame : public ui::UiFrame {
public:
    static constexpr int32_t kMoney = 100000;
    static constexpr int32_t kMoneyReason = 329;
    static constexpr int32_t kDiamonds = 10000;
    static constexpr int32_t kDiamondReason = 220;
    static constexpr int32_t kMaxReachedThresholds = 3;
    static constexpr int32_t kFlips = 100;
    static constexpr int32_t kPilot = 0;
    static constexpr int32_t kAttendant = 1;

    static constexpr std::string_view kTopLevelToast = "Debug: the company is at the top level";
    static constexpr std::string_view kNoRouteToast = "Debug: no further route";
    static constexpr std::string_view kNoHireToast = "Debug: nobody left to hire";
    static constexpr std::string_view kNoFoodToast = "Debug: no food left in this category";
    static constexpr std::string_view kExplorationToast = "Debug: exploration is at its top";
    static constexpr std::string_view kFlipsToast = "Debug: +100 flips asked of the server";
    static constexpr std::string_view kRefreshCities = "RefreshCities";

    explicit DebugPanelFrame(int32_t id);

    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    // The city list is filled each time the panel shows.
    void OnActivated() override;

    // The first candidate of grades 2, 1, 0 that `pick` yields, or null.
    static const config::PeopleConfig* PickHire(const std::function<const config::PeopleConfig*(int32_t grade)>& pick);
    // The threshold the exploration rises to: the first one not reached, or none when
    // more than three are reached or every one is.
    static std::optional<int32_t> NextExplorationThreshold(const std::vector<int32_t>& thresholds,
                                                           int32_t exploration);

    void CloseMsg(const ui::GuiMessage&);
    void DebugAddMoneyMsg(const ui::GuiMessage&);
    void DebugAddDiamondMsg(const ui::GuiMessage&);
    void DebugUpgradeMsg(const ui::GuiMessage&);
    void DebugAddRouteMsg(const ui::GuiMessage&);
    void DebugAddPilotMsg(const ui::GuiMessage&);
    void DebugAddHostressMsg(const ui::GuiMessage&);
    void DebugAddFood1Msg(const ui::GuiMessage&);
    void DebugAddFood2Msg(const ui::GuiMessage&);
    void DebugAddFood3Msg(const ui::GuiMessage&);
    // The flip board's server counter of flips gains 100 (the reply brings them).
    void DebugAddLotteryTicketMsg(const ui::GuiMessage&);
    void ClickCityItemMsg(const ui::GuiMessage&);

private:
    void Hire(int32_t kind);
    void ResearchNextFood(int32_t category);
    void ToView(std::string_view method);
    static model::CompanyController* Controller();
};

}  // namespace devtools
