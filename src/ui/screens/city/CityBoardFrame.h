#pragma once
// The city board (frame 31): the screen over the board world of a city the company
// flies to. The go button throws the die (one energy a throw) and the token walks the
// ring; the tile it stops on pays a small reward, offers to build or upgrade one of the
// city's investments, or opens a mini game; every move raises the route's exploration,
// whose thresholds unlock the city's four spots (2 diamonds each, and one more building
// of every kind). Holding go for longer than 1.5 s throws on by itself until energy runs
// out or the player taps go again. Remote dice choose the number; an advert refills the
// energy.
//
// The city and the route come from ui::ScreenLinks (set by whoever opens the board). The
// frame drives its view, CityBoardWrapper, by the view operations named below.

#include <cstdint>
#include <string_view>

#include "ui/framework/frames/UiFrame.h"
#include "ui/framework/widgets/ShowHideTweens.h"

namespace model {
class CompanyController;
class PBRoute;
}  // namespace model
namespace scene {
class CityBoardMap;
struct TileInfo;
}  // namespace scene

namespace city {

class CityBoardFrame : public ui::UiFrame, public ui::PanelResumeHost {
public:
    // ---- the view's operations ----
    static constexpr std::string_view kViewRefreshEnergy = "RefreshEnergy";
    static constexpr std::string_view kViewRefreshPercent = "RefreshPercent";
    static constexpr std::string_view kViewRefreshStatics = "RefreshStatics";
    static constexpr std::string_view kViewRefreshRemoteDice = "RefreshRemoteDice";
    static constexpr std::string_view kViewFoldRemoteDice = "FoldRemoteDice";
    static constexpr std::string_view kViewSwitchRemoteDice = "SwitchRemoteDice";
    static constexpr std::string_view kViewOnCashChange = "OnCashChange";
    static constexpr std::string_view kViewShowSpotDetail = "ShowSpotDetail";
    static constexpr std::string_view kViewHideSpotDetail = "HideSpotDetail";
    static constexpr std::string_view kViewShowCityItemDetail = "ShowCityItemDetail";
    static constexpr std::string_view kViewHideCityItemDetail = "HideCityItemDetail";
    static constexpr std::string_view kViewShowInvestDetail4Type = "ShowInvestDetail4Type";
    static constexpr std::string_view kViewHideInvestDetail = "HideInvestDetail";
    static constexpr std::string_view kViewOnChildUpgraded = "OnChildUpgraded";
    static constexpr std::string_view kViewShowAd2RecoverEnergy = "ShowAd2RecoverEnergy";
    static constexpr std::string_view kViewHideAd2RecoverEnergy = "HideAd2RecoverEnergy";
    static constexpr std::string_view kViewShowPromotionByAdvBtn = "ShowPromotionByAdvBtn";
    static constexpr std::string_view kViewEnableGoBtn = "EnableGoBtn";
    static constexpr std::string_view kViewOnStartHoldGoBtn = "OnStartHoldGoBtn";
    static constexpr std::string_view kViewOnEndHoldGoBtn = "OnEndHoldGoBtn";
    static constexpr std::string_view kViewOnStartAutoMove = "OnStartAutoMove";
    static constexpr std::string_view kViewOnEndAutoMove = "OnEndAutoMove";

    // ---- the messages it answers ----
    static constexpr std::string_view kCloseMsg = "CloseMsg";
    static constexpr std::string_view kCityGoMsg = "CityGoMsg";
    static constexpr std::string_view kHoldGoBtn = "HoldGoBtn";
    static constexpr std::string_view kReleaseGoBtn = "ReleaseGoBtn";
    static constexpr std::string_view kSwitchRemoteDiceMsg = "SwitchRemoteDiceMsg";
    static constexpr std::string_view kClickRemoteDiceMsg = "ClickRemoteDiceMsg";
    static constexpr std::string_view kClickEnergyMsg = "ClickEnergyMsg";
    static constexpr std::string_view kGetEnergyByAdvMsg = "GetEnergyByAdvMsg";
    static constexpr std::string_view kCloseGetEngergyMsg = "CloseGetEngergyMsg";
    static constexpr std::string_view kPromotionByAdvMsg = "PromotionByAdvMsg";
    static constexpr std::string_view kClickCitySpotMsg = "ClickCitySpotMsg";
    static constexpr std::string_view kHideCitySpotMsg = "HideCitySpotMsg";
    static constexpr std::string_view kClickCityItemMsg = "ClickCityItemMsg";
    static constexpr std::string_view kHideCityItemMsg = "HideCityItemMsg";
    static constexpr std::string_view kConfirmInvestMsg = "ConfirmInvestMsg";
    static constexpr std::string_view kCloseInvestDetailMsg = "CloseInvestDetailMsg";
    static constexpr std::string_view kCheckPassengerCountMsg = "CheckPassengerCountMsg";
    static constexpr std::string_view kCheckRouteDetailMsg = "CheckRouteDetailMsg";
    static constexpr std::string_view kClickLocationMsg = "ClickLocationMsg";
    static constexpr std::string_view kClickHintMsg = "ClickHintMsg";

    // ---- rules ----
    static constexpr float kHoldSeconds = 1.5f;
    static constexpr int32_t kSpotRewardMana = 2;
    static constexpr int32_t kCashPercent = 95;
    static constexpr int32_t kPromotionButtonPercent = 50;
    static constexpr int32_t kPromotionButtonLevel = 3;
    static constexpr int32_t kGuidesFromLevel = 3;  // guides start above it
    static constexpr int32_t kMaxItemLevel = 3;
    static constexpr int32_t kHelpDialogue = 1107;
    static constexpr int32_t kEnergyGuide = 51003;
    static constexpr int32_t kInvestGuide = 52008;
    static constexpr int32_t kInvestNextGuide = 52009;
    static constexpr int32_t kBoardGuide = 52010;
    static constexpr int32_t kRemoteDiceGuide = 52011;
    static constexpr int32_t kPromotedStatus = 2;
    static constexpr int32_t kWorldMapState = 7;
    // Opened from the route detail, the board shows above it.
    static constexpr int kOverRouteDetailDepth = 10;
    static constexpr std::string_view kInvestSound = "sfx_invest";
    static constexpr std::string_view kSpotSound = "sfx_level_up";
    static constexpr std::string_view kTrendPrefix = "cityboard.trend.";

    explicit CityBoardFrame(int32_t frameId);

    void Active() override;
    void DeActive() override;
    void Update() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // The city and route shown.
    int32_t CityId() const;
    model::PBRoute* Route() const;
    // The board of the board world, or null.
    static scene::CityBoardMap* Board();

    // ---- called by other parts ----
    void ContinueAfterEvent();
    void OnMoveFinished();
    void DisableGoButton();
    void OnOutOfEnergy();
    void OnEnergyAdReward();
    void OnCashChange();
    void RefreshPromotion();
    void FoldRemoteDice();
    void RefreshEnergy();
    void RefreshPercent();
    void OnEndAutoMove();
    void EnableGoBtn(bool on);
    // The company ends the automatic move (a new route or food completed).
    void StopAutoMoveAndTell();
    // A detail panel's close animation ended.
    void ResumeAfterPanel() override { ContinueAfterEvent(); }

    // ---- the move's parts (the move result calls them; tests too) ----
    // Opens the tile's event; true when one opened.
    bool OpenTileEvent(const scene::TileInfo& tile);
    void GiveTileReward();
    void UnlockSpot(int32_t spot);
    // The price of the offer on screen (build or upgrade), or -1 when none is priced.
    int32_t OfferPrice() const;
    // Items of the kind built on the route, and the number of the one on the tile (0 none).
    static int32_t BuiltCount(const model::PBRoute& route, int32_t kind);
    static int32_t ItemOnTile(const model::PBRoute& route, int32_t kind, int32_t tile);
    // The investment kind a tile type offers (0 for none).
    static int32_t KindOfTileType(int32_t type);

    bool hasPendingSpot = false;
    int32_t pendingSpotIndex = 0;
    float goHoldTime = 0;
    bool isHoldingGo = false;
    int32_t selectedItemType = 0;
    int32_t selectedItemNo = 0;
    int32_t selectedItemLevel = 0;

private:
    void CloseMsg(const ui::GuiMessage& message);
    void CityGoMsg(const ui::GuiMessage& message);
    void HoldGoBtn(const ui::GuiMessage& message);
    void ReleaseGoBtn(const ui::GuiMessage& message);
    void SwitchRemoteDiceMsg(const ui::GuiMessage& message);
    void ClickRemoteDiceMsg(const ui::GuiMessage& message);
    void ClickEnergyMsg(const ui::GuiMessage& message);
    void GetEnergyByAdvMsg(const ui::GuiMessage& message);
    void CloseGetEngergyMsg(const ui::GuiMessage& message);
    void PromotionByAdvMsg(const ui::GuiMessage& message);
    void ClickCitySpotMsg(const ui::GuiMessage& message);
    void HideCitySpotMsg(const ui::GuiMessage& message);
    void ClickCityItemMsg(const ui::GuiMessage& message);
    void HideCityItemMsg(const ui::GuiMessage& message);
    void ConfirmInvestMsg(const ui::GuiMessage& message);
    void CloseInvestDetailMsg(const ui::GuiMessage& message);
    void CheckPassengerCountMsg(const ui::GuiMessage& message);
    void CheckRouteDetailMsg(const ui::GuiMessage& message);
    void ClickLocationMsg(const ui::GuiMessage& message);
    void ClickHintMsg(const ui::GuiMessage& message);

    void ConnectBoard();
    void StopAutoMove();
    void ListenToCash(bool on);
    void ToView(std::string_view method, const engine::MessageArg& arg = {});
    bool BlockedByDialog() const;
    int32_t TokenTile() const;
    // The board world was shown by this frame (opened from the route detail).
    bool showedBoard_ = false;
    // The go button's coming click ends the hold that started the automatic moves.
    bool goClickEndsHold_ = false;
};

}  // namespace city
