/*
 * Picks a class for each frame id and has the manager's loader build the frames group by group.
 * Two constant tables hold id, log name and default factory; a map holds factories set at run
 * time, which win over the tables. The group methods hand their table to one coroutine that awaits
 * BuildFrame row by row. A factory must be set before the build that should use it, because a
 * later change does not touch frames already built.
 */
#include "ui/framework/frames/UiBuilder.h"

#include <map>

#include "engine/base/Log.h"
#include "services/util/TextUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/HintFrame.h"
#include "ui/framework/frames/PlaceholderFrames.h"
#include "ui/framework/frames/ScreenFadeFrame.h"

namespace ui {

namespace {
using F = FrameIdTable;

constexpr std::string_view kGroupStarted = "UI builder: {0} started";
constexpr std::string_view kGroupDone = "UI builder: {0} done, {1} frames built";
constexpr std::string_view kFrameBuilt = "UI builder: frame {0} {1} built";
constexpr std::string_view kUndeadGroup = "never-destroyed frames";
constexpr std::string_view kGlobalGroup = "global frames";
constexpr std::string_view kBuildingGroup = "screen frames";

// The return type is the base pointer for every T, so each instance fits the one function pointer
// type in Step. T needs a constructor that takes the id.
template <typename T>
std::unique_ptr<UiFrame> Make(int32_t id) {
    return std::unique_ptr<UiFrame>(new T(id));
}

struct Step {
    int32_t id;
    const char* name;
    std::unique_ptr<UiFrame> (*make)(int32_t);
};

// The never-destroyed frames; the screen fade joins them, so fades work in every state.
constexpr Step kUndead[] = {
    {F::Login, "LoginFrame", &Make<placeholder::LoginFrame>},
    {F::LoadingTip, "LoadingTipFrame", &Make<placeholder::LoadingTipFrame>},
    {F::ScreenFade, "ScreenFadeFrame", &Make<ScreenFadeFrame>},
};

// The airport screens, then the frames the table leaves unbuilt but other screens open
// (hints, the simple pop-up, activities, the item shop) or close (the battle frame).
// Screens with a real frame class put it in place at start (SetFrameClass); until they
// do, a bare stand-in opens their template.
constexpr Step kBuilding[] = {
    {F::InfoPopup, "InfoPopupFrame", &Make<PlaceholderFrame>},
    {F::MainHud, "MainHudFrame", &Make<placeholder::MainHudFrame>},
    {F::Setting, "SettingFrame", &Make<PlaceholderFrame>},
    {F::StaffShop, "StaffShopFrame", &Make<PlaceholderFrame>},
    {F::FreeDiamond, "FreeDiamondFrame", &Make<placeholder::FreeDiamondFrame>},
    {F::Dialogue, "DialogueFrame", &Make<PlaceholderFrame>},
    {F::Scenario, "ScenarioFrame", &Make<PlaceholderFrame>},
    {F::PendingClose, "PendingCloseFrame", &Make<PlaceholderFrame>},
    {F::FacilityDetail, "FacilityDetailFrame", &Make<PlaceholderFrame>},
    {F::RouteList, "RouteListFrame", &Make<placeholder::RouteListFrame>},
    {F::RouteDetail, "RouteDetailFrame", &Make<placeholder::RouteDetailFrame>},
    {F::Decoration, "DecorationFrame", &Make<PlaceholderFrame>},
    {F::StaffList, "StaffListFrame", &Make<placeholder::StaffListFrame>},
    {F::CityMap, "CityMapFrame", &Make<PlaceholderFrame>},
    {F::Food, "FoodFrame", &Make<PlaceholderFrame>},
    {F::Review, "ReviewFrame", &Make<PlaceholderFrame>},
    {F::TaskReward, "TaskRewardFrame", &Make<PlaceholderFrame>},
    {F::CityBoard, "CityBoardFrame", &Make<PlaceholderFrame>},
    {F::SlotMachine, "SlotMachineFrame", &Make<PlaceholderFrame>},
    {F::CardGame, "CardGameFrame", &Make<PlaceholderFrame>},
    {F::EscapeGame, "EscapeGameFrame", &Make<PlaceholderFrame>},
    {F::Lottery, "LotteryFrame", &Make<PlaceholderFrame>},
    {F::PairGame, "PairGameFrame", &Make<PlaceholderFrame>},
    {F::Promotion, "PromotionFrame", &Make<PlaceholderFrame>},
    {F::FlightList, "FlightListFrame", &Make<PlaceholderFrame>},
    {F::CompanyLevel, "CompanyLevelFrame", &Make<PlaceholderFrame>},
    {F::DailyReport, "DailyReportFrame", &Make<PlaceholderFrame>},
    {F::StaffDetail, "StaffDetailFrame", &Make<placeholder::StaffDetailFrame>},
    {F::Empty, "EmptyFrame", &Make<PlaceholderFrame>},
    {F::RewardClaim, "RewardClaimFrame", &Make<PlaceholderFrame>},
    {F::TaskTicket, "TaskTicketFrame", &Make<placeholder::TaskTicketFrame>},
    {F::FlipBoard, "FlipBoardFrame", &Make<placeholder::FlipBoardFrame>},
    {F::Recruit, "RecruitFrame", &Make<PlaceholderFrame>},
    {F::Mail, "MailFrame", &Make<placeholder::MailFrame>},
    {F::Hint, "HintFrame", &Make<HintFrame>},
    {F::SimplePopup, "SimplePopupFrame", &Make<PlaceholderFrame>},
    {F::Activity, "ActivityFrame", &Make<PlaceholderFrame>},
    {F::ItemShop, "ItemShopFrame", &Make<placeholder::ItemShopFrame>},
    {F::Battle, "BattleFrame", &Make<placeholder::BattleFrame>},
#ifdef AIRPORT_DEV_TOOLS
    {F::DebugPanel, "DebugPanelFrame", &Make<PlaceholderFrame>},
#endif
};

// The map lives inside the function, so it is ready on first use, even when a class is registered
// during static initialisation.
std::map<int32_t, FrameFactory>& Overrides() {
    static std::map<int32_t, FrameFactory> overrides;
    return overrides;
}

// Returns a pointer into the constant tables, valid for the whole run, or null for an id in
// neither. kUndead is searched first and would win if an id stood in both.
const Step* FindStep(int32_t id) {
    for (const Step& s : kUndead)
        if (s.id == id) return &s;
    for (const Step& s : kBuilding)
        if (s.id == id) return &s;
    return nullptr;
}

template <size_t N>
std::vector<int32_t> Ids(const Step (&steps)[N]) {
    std::vector<int32_t> ids;
    for (const Step& s : steps) ids.push_back(s.id);
    return ids;
}

// The coroutine holds the manager and the table by reference. The tables are constants, but the
// manager must outlive the returned task.
template <size_t N>
engine::Task BuildGroup(GuiManager& manager, std::string_view group, const Step (&steps)[N]) {
    engine::Log::Info(services::TextUtil::Format(kGroupStarted, {group}));
    // The final log reports the growth of the manager's frame count, not the table length: with
    // three rows, one already known and two added, it says 2.
    const size_t before = manager.FrameCount();
    for (const Step& s : steps) co_await UiBuilder::BuildFrame(manager, s.id);
    engine::Log::Info(services::TextUtil::Format(kGroupDone, {group, manager.FrameCount() - before}));
}
}  // namespace

engine::Task UiBuilder::BuildFrame(GuiManager& manager, int32_t frameId) {
    FrameFactory factory;
    // The factory is copied out of the map, not moved, so the same id can be built again with its
    // override. An id found in neither place reaches the loader with an empty factory.
    if (auto it = Overrides().find(frameId); it != Overrides().end()) factory = it->second;
    else if (const Step* step = FindStep(frameId)) factory = step->make;
    // Read before the await, so the log line appears only when this call added the frame.
    const bool known = manager.HasFrame(frameId);
    co_await manager.Loader().BuildGuiFrame(frameId, std::move(factory));
    if (!known && manager.HasFrame(frameId))
        engine::Log::Info(services::TextUtil::Format(kFrameBuilt, {frameId, FrameName(frameId)}));
}

engine::Task UiBuilder::BuildUndeadGUI(GuiManager& manager) { return BuildGroup(manager, kUndeadGroup, kUndead); }

engine::Task UiBuilder::BuildGlobalUI(GuiManager& manager) {
    (void)manager;
    engine::Log::Info(services::TextUtil::Format(kGroupStarted, {kGlobalGroup}));
    co_return;
}

engine::Task UiBuilder::BuildBuildingUI(GuiManager& manager) { return BuildGroup(manager, kBuildingGroup, kBuilding); }

const std::vector<int32_t>& UiBuilder::UndeadGroup() {
    static const std::vector<int32_t> ids = Ids(kUndead);
    return ids;
}

const std::vector<int32_t>& UiBuilder::BuildingGroup() {
    static const std::vector<int32_t> ids = Ids(kBuilding);
    return ids;
}

void UiBuilder::SetFrameClass(int32_t frameId, FrameFactory factory) {
    // An empty factory drops the override, and the id falls back to its table row. If it were
    // stored, BuildFrame would find it and never look at the table.
    if (factory) Overrides()[frameId] = std::move(factory);
    else Overrides().erase(frameId);
}

void UiBuilder::ResetFrameClasses() { Overrides().clear(); }

std::string_view UiBuilder::FrameName(int32_t frameId) {
    // The name comes from the table row even when an override supplies the class.
    const Step* step = FindStep(frameId);
    return step ? step->name : "frame";
}

}  // namespace ui
