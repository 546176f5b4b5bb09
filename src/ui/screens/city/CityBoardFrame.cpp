/*
 * Runs the board screen of one city route: it takes the player's clicks as GUI messages, drives
 * the board in the world, and sends its own view messages about what to show. Active hooks
 * callbacks onto the board, and OnMoveFinished then decides what a landing brings: an event, a
 * newly opened spot or a tile reward. After an event or an opened spot, the board waits for
 * ContinueAfterEvent or HideCitySpotMsg to send it on. The selectedItem fields carry an offer from
 * OpenTileEvent to OfferPrice and ConfirmInvestMsg, so the landing has to come first. Route, board
 * and controller are looked up afresh and can be null.
 */
#include "ui/screens/city/CityBoardFrame.h"

#include <algorithm>
#include <utility>

#include "config/ConfigDatabase.h"
#include "config/WorldRecords.h"
#include "core/guides/GuideHost.h"
#include "core/guides/GuideManager.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/Kitchen.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "net/platform/AdManager.h"
#include "scene/AirportSceneManager.h"
#include "scene/CityBoardMap.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/ShopScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/effects/RewardEffects.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/city/CityBoardWrapper.h"
#include "ui/screens/city/ScenarioFrame.h"

namespace city {

using services::TextUtil;
using ui::FrameIdTable;

namespace {
namespace text {
constexpr std::string_view kNoRemoteDice = "cityboard.no_remote_dice";
constexpr std::string_view kEnergyFilled = "cityboard.energy_filled";
constexpr std::string_view kAlreadyPromoted = "cityboard.already_promoted";
constexpr std::string_view kFoodReward = "cityboard.food_reward";      // {0} count, {1} food
constexpr std::string_view kBuilt = "cityboard.invest_done";
constexpr std::string_view kNotBuilt = "cityboard.not_built";          // {0} kind
}  // namespace text

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
model::CompanyController* Controller() { return ui::UiServices::Company(); }

// Can be null. The helpers below settle what that means, so that their callers need no check of
// their own.
core::GuideManager* Guides() { return core::GuideServices::Host().WorldGuides(); }
bool IsGuiding() {
    const core::GuideManager* guides = Guides();
    return guides && guides->IsGuiding();
}
// With no guide manager, a guide counts as done. Callers start a guide when this is false, so none
// is started without a manager.
bool IsGuideDone(int32_t id) {
    const core::GuideManager* guides = Guides();
    return !guides || guides->IsGuideDone(id);
}
bool GuidesOn() {
    const core::GuideManager* guides = Guides();
    return guides && guides->guideEnabled;
}
void StartGuide(int32_t id) {
    if (core::GuideManager* guides = Guides()) guides->StartGuide(id);
}

using Handler = void (CityBoardFrame::*)(const ui::GuiMessage&);
// Pairs a message name with its handler. The name is hashed when the entry is registered or
// removed, so the table can stay readable.
struct Entry {
    std::string_view name;
    Handler handler;
};

// Both registering and unregistering expand this one list, so a handler added here is also removed
// again. A message missing from it never reaches its method through this frame's registration.
#define CITY_BOARD_TABLE                                                        \
    static const Entry table[] = {                                              \
        {kCloseMsg, &CityBoardFrame::CloseMsg},                                 \
        {kCityGoMsg, &CityBoardFrame::CityGoMsg},                               \
        {kHoldGoBtn, &CityBoardFrame::HoldGoBtn},                               \
        {kReleaseGoBtn, &CityBoardFrame::ReleaseGoBtn},                         \
        {kSwitchRemoteDiceMsg, &CityBoardFrame::SwitchRemoteDiceMsg},           \
        {kClickRemoteDiceMsg, &CityBoardFrame::ClickRemoteDiceMsg},             \
        {kClickEnergyMsg, &CityBoardFrame::ClickEnergyMsg},                     \
        {kGetEnergyByAdvMsg, &CityBoardFrame::GetEnergyByAdvMsg},               \
        {kCloseGetEngergyMsg, &CityBoardFrame::CloseGetEngergyMsg},             \
        {kPromotionByAdvMsg, &CityBoardFrame::PromotionByAdvMsg},               \
        {kClickCitySpotMsg, &CityBoardFrame::ClickCitySpotMsg},                 \
        {kHideCitySpotMsg, &CityBoardFrame::HideCitySpotMsg},                   \
        {kClickCityItemMsg, &CityBoardFrame::ClickCityItemMsg},                 \
        {kHideCityItemMsg, &CityBoardFrame::HideCityItemMsg},                   \
        {kConfirmInvestMsg, &CityBoardFrame::ConfirmInvestMsg},                 \
        {kCloseInvestDetailMsg, &CityBoardFrame::CloseInvestDetailMsg},         \
        {kCheckPassengerCountMsg, &CityBoardFrame::CheckPassengerCountMsg},     \
        {kCheckRouteDetailMsg, &CityBoardFrame::CheckRouteDetailMsg},           \
        {kClickLocationMsg, &CityBoardFrame::ClickLocationMsg},                 \
        {kClickHintMsg, &CityBoardFrame::ClickHintMsg},                         \
    }
}  // namespace

CityBoardFrame::CityBoardFrame(int32_t id) : UiFrame(id) { resBarMode = ui::ResBarMode::eNotNeed; }

void CityBoardFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    // The base class has had its turn by now, even with a null dispatcher; this guards the frame's
    // own entries.
    if (!dispatcher) return;
    CITY_BOARD_TABLE;
    for (const Entry& e : table)
        dispatcher->RegisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}

void CityBoardFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    CITY_BOARD_TABLE;
    for (const Entry& e : table)
        dispatcher->UnregisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}
#undef CITY_BOARD_TABLE

// The city, like the route type in Route, is a shared value of ScreenLinks that is read on each
// call. It has to be set before the board opens, and changing it while the board is open points
// the frame at another city.
int32_t CityBoardFrame::CityId() const { return ui::ScreenLinks::cityBoardCityId; }

model::PBRoute* CityBoardFrame::Route() const {
    model::CompanyController* controller = Controller();
    return controller ? controller->FindRoute(ui::ScreenLinks::cityBoardRouteType) : nullptr;
}

// Null while there is no scene manager or it has no board, so check the result at each use.
scene::CityBoardMap* CityBoardFrame::Board() {
    scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
    return manager ? manager->CityBoard() : nullptr;
}

// Messages sent while the frame has no root object are dropped, not queued. A view built later has
// to read the current state for itself.
void CityBoardFrame::ToView(std::string_view method, const engine::MessageArg& arg) {
    if (Root()) SendToRoot(method, arg);
}

// ---- opening and closing ---------------------------------------------------------------------

void CityBoardFrame::Active() {
    UiFrame::Active();
    // A spot left waiting or a button left pressed from the last opening must not act in this one.
    hasPendingSpot = false;
    isHoldingGo = false;
    ui::GuiManager* gui = Manager();
    // The root still being at its initial depth shows that the panels have not been raised yet.
    // Without that test, a second activation would raise them again.
    if (gui && RootPanelDepth() == InitialRootDepth() && gui->IsFrameOpen(FrameIdTable::RouteDetail)) {
        RaisePanelDepths(kOverRouteDetailDepth);
        // The route detail drops a raise of its own over an earlier board.
        if (ui::UiFrame* detail = gui->GetFrame(FrameIdTable::RouteDetail)) detail->RestorePanelDepths();
    }
    // Opened from a screen that did not show the board world (the route detail): the
    // board needs it to throw and walk.
    scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
    // showedBoard_ is set only when this frame itself turned the board world on. CloseMsg reads it
    // to know whether to hide that world again.
    if (Route() && manager && manager->cityBoardRoot && !manager->cityBoardRoot->ActiveSelf()) {
        manager->ShowCityBoard(true);
        showedBoard_ = true;
    }
    // Comes after the board world is shown, and runs at each activation, so the callbacks point at
    // this frame again.
    ConnectBoard();
    // The flag is set and saved on the first visit only; later openings skip the save.
    if (model::PBViewUser* user = model::ModelServices::User(); user && !user->bCityDetailEntered) {
        user->bCityDetailEntered = true;
        model::ModelServices::Saves().SaveUser();
    }
    model::CompanyController* controller = Controller();
    // At most one guide starts per opening. The remote dice guide waits until the board guide is
    // done, and neither starts while another guide is running.
    if (controller && !IsGuiding() && controller->Company().currentLevel > kGuidesFromLevel) {
        if (!IsGuideDone(kBoardGuide)) {
            StartGuide(kBoardGuide);
        } else if (!IsGuideDone(kRemoteDiceGuide)) {
            // The guide is about remote dice, so a player with none gets one first. The view is
            // refreshed before the guide starts, so that the new count is already on show.
            if (controller->Company().remoteDice == 0) {
                controller->AddRemoteDice(1);
                ToView(kViewRefreshRemoteDice);
            }
            StartGuide(kRemoteDiceGuide);
        }
    }
    ui::UIUtil::RefreshResbarBuyBtn();
}

void CityBoardFrame::DeActive() {
    UiFrame::DeActive();
    // The cash listener is tied to this frame and has to go, even if the invest detail was still
    // open when the board closed.
    ListenToCash(false);
    isHoldingGo = false;
    ui::UiServices::Host().SelectOnWorldMap(CityId());
    if (model::CompanyController* controller = Controller()) controller->Company().TryLevelUp();
}

// Assigning replaces the earlier callbacks, so opening the board again does not stack them. The
// callbacks hold a plain pointer to this frame, which must therefore live as long as the board can
// call them.
void CityBoardFrame::ConnectBoard() {
    scene::CityBoardMap* board = Board();
    if (!board) return;
    board->onNoEnergy = [this] { OnOutOfEnergy(); };
    board->onGo = [this] { DisableGoButton(); };
    board->onMoveDone = [this] { OnMoveFinished(); };
    board->onScenario = [this](int32_t scenario) {
        // The scenario frame takes its id from this static, so it is set before the frame opens.
        ScenarioFrame::scenarioId = scenario;
        if (ui::GuiManager* gui = Manager()) gui->OpenFrame(FrameIdTable::Scenario);
    };
}

void CityBoardFrame::CloseMsg(const ui::GuiMessage&) {
    // The screens opened over the board (the scenario, the mini games) close with the
    // same message: it is theirs while they are on top.
    if (!isActive || !IsTopFrame()) return;
    // Automatic moves would otherwise go on throwing on a board whose screen is closed.
    StopAutoMove();
    ui::GuiManager* gui = Manager();
    if (gui) gui->CloseFrame(frameId);
    scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
    const bool onMap = ui::UiServices::Host().CurrentStateId() == kWorldMapState;
    // The board world goes with the board; on the world map the city map comes back.
    if (manager && (onMap || showedBoard_)) manager->ShowCityBoard(false);
    // Cleared so that the next opening decides afresh whether it had to show the board world.
    showedBoard_ = false;
    if (onMap && gui) gui->OpenFrame(FrameIdTable::CityMap);
}

void CityBoardFrame::StopAutoMoveAndTell() {
    StopAutoMove();
    ToView(kViewOnEndAutoMove);
}

// Leaves the view untold. Callers whose screen stays open send kViewOnEndAutoMove themselves;
// CloseMsg has no need to.
void CityBoardFrame::StopAutoMove() {
    if (scene::CityBoardMap* board = Board()) board->ConsumeAutoMove();
}

// ---- the go button ---------------------------------------------------------------------------

void CityBoardFrame::CityGoMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    scene::CityBoardMap* board = Board();
    if (!board) return;
    // The release of the hold that started the automatic moves ends in a click too; that
    // click is the end of the hold, not a tap that stops them.
    if (std::exchange(goClickEndsHold_, false)) return;
    // ConsumeAutoMove ends a run of automatic moves and returns whether there was one. A tap
    // during a run therefore only stops it and throws nothing.
    if (board->ConsumeAutoMove()) {
        ToView(kViewOnEndAutoMove);
        return;
    }
    // 0 names no face of the die. A throw with a chosen number comes from ClickRemoteDiceMsg,
    // which passes 1 to kDieFaces.
    board->RollDice(0);
    ToView(kViewFoldRemoteDice);
}

void CityBoardFrame::HoldGoBtn(const ui::GuiMessage&) {
    if (!isActive || IsGuiding()) return;
    // A new press clears the mark of an earlier hold. If the click of that hold never arrived, the
    // mark would otherwise swallow the next real tap.
    goClickEndsHold_ = false;
    model::CompanyController* controller = Controller();
    // Without energy the hold does not begin, so automatic moves cannot be started this way.
    if (!controller || !controller->HasEnergy()) return;
    goHoldTime = 0;
    isHoldingGo = true;
    ToView(kViewOnStartHoldGoBtn);
}

void CityBoardFrame::ReleaseGoBtn(const ui::GuiMessage&) {
    if (!isActive || IsGuiding()) return;
    // A release before kHoldSeconds ends the count here, and the click that follows reaches
    // CityGoMsg as an ordinary tap.
    isHoldingGo = false;
    ToView(kViewOnEndHoldGoBtn);
}

// Counts how long the button is held and starts the automatic moves once the time is above
// kHoldSeconds. Clearing isHoldingGo makes this happen once per press, however long the finger
// stays down.
void CityBoardFrame::Update() {
    if (!isActive || !isHoldingGo) return;
    goHoldTime += engine::Time::deltaTime;
    if (goHoldTime <= kHoldSeconds) return;
    isHoldingGo = false;
    // The finger is still on the button. This mark tells CityGoMsg to ignore the click its release
    // will bring, which would otherwise stop the moves just started.
    goClickEndsHold_ = true;
    if (scene::CityBoardMap* board = Board()) board->StartAutoMove();
    ToView(kViewOnEndHoldGoBtn);
    ToView(kViewOnStartAutoMove);
}

// ---- remote dice, energy and adverts ---------------------------------------------------------

void CityBoardFrame::SwitchRemoteDiceMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::CompanyController* controller = Controller();
    if (controller && controller->Company().remoteDice >= 1) {
        ToView(kViewSwitchRemoteDice);
        return;
    }
    ui::GuiManager* gui = Manager();
    // The dialog's callback takes copies of the manager pointer and the frame id instead of this,
    // so it does not read the frame when it runs later.
    const int32_t board = frameId;
    ui::UIUtil::ShowCommonDialog(Text(text::kNoRemoteDice), [gui, board] {
        // The shop opens on the page that sells remote dice, in place of the board's
        // screen (whose widgets would show through it), which comes back when it closes.
        if (const auto& toItems = ui::ShopScreenLinks::Shared().switchToItemsPage) toItems();
        if (gui) gui->OpenFrameInPlaceOf(FrameIdTable::StaffShop, board);
    });
}

void CityBoardFrame::ClickRemoteDiceMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    scene::CityBoardMap* board = Board();
    model::CompanyController* controller = Controller();
    if (!board || !controller) return;
    // As with the go button, a click during automatic moves only stops them; no die is spent.
    if (board->ConsumeAutoMove()) return;
    const int32_t number = ui::NumberOf(message);
    // A number off the die is not thrown, and costs nothing.
    if (number < 1 || number > scene::CityBoardMap::kDieFaces) return;
    // The last check before paying: a click while the token walks must not cost a die.
    if (board->moving) return;
    model::PBViewCompany& company = controller->Company();
    company.remoteDice = std::max(company.remoteDice - 1, 0);
    ToView(kViewSwitchRemoteDice);
    board->RollDice(number);
}

void CityBoardFrame::ClickEnergyMsg(const ui::GuiMessage&) {
    if (!isActive || IsGuiding()) return;
    // With guides enabled, the offer stays shut until the energy guide has been done. With guides
    // off or no manager, it opens at once.
    if (GuidesOn() && !IsGuideDone(kEnergyGuide)) return;
    ToView(kViewShowAd2RecoverEnergy);
}

void CityBoardFrame::GetEnergyByAdvMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // This only asks for the advert. The energy is filled in OnEnergyAdReward, and the offer is
    // hidden without waiting for the outcome.
    net::AdManager::Instance().ShowRewardedAd(net::AdPlacements::kCityBoard);
    ToView(kViewHideAd2RecoverEnergy);
}

void CityBoardFrame::CloseGetEngergyMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    ToView(kViewHideAd2RecoverEnergy);
}

void CityBoardFrame::PromotionByAdvMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (model::CompanyController* controller = Controller()) controller->ShowPromotionAdvertDialog();
    ToView(kViewShowPromotionByAdvBtn, false);
}

void CityBoardFrame::OnEnergyAdReward() {
    if (!isActive) return;
    // The refill comes before RefreshEnergy, so the view is told once the new amount is in place.
    if (model::CompanyController* controller = Controller()) controller->RefillEnergy();
    RefreshEnergy();
    ui::UIUtil::ShowToast(Text(text::kEnergyFilled));
}

void CityBoardFrame::OnOutOfEnergy() {
    if (!isActive) return;
    // The moves are stopped before the offer appears, so the board does not keep trying to throw
    // behind it.
    StopAutoMove();
    ToView(kViewOnEndAutoMove);
    // The player is told by the energy offer.
    ToView(kViewShowAd2RecoverEnergy);
}

// ---- spots and items -------------------------------------------------------------------------

bool CityBoardFrame::BlockedByDialog() const {
    // Spots and items are objects of the board, so a click on them is ignored while a dialog or
    // the company level screen is open.
    ui::GuiManager* gui = Manager();
    return ui::UIUtil::IsAnyDialog() || (gui && gui->IsFrameOpen(FrameIdTable::CompanyLevel));
}

void CityBoardFrame::ClickCitySpotMsg(const ui::GuiMessage& message) {
    if (!isActive || BlockedByDialog()) return;
    const model::PBRoute* route = Route();
    const int32_t spot = ui::NumberOf(message);
    // Spots count from 0 and the level is the number opened: at level 3 the spots 0, 1 and 2 show
    // their detail, and spot 3 does nothing.
    if (route && spot >= 0 && spot < route->GetExplorationLevel()) ToView(kViewShowSpotDetail, spot);
}

void CityBoardFrame::HideCitySpotMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    ToView(kViewHideSpotDetail);
    // After UnlockSpot the board is still waiting with its move unfinished; closing the detail is
    // what lets it go on.
    if (scene::CityBoardMap* board = Board()) board->OnMoveDoneEventCompleted();
}

// Finds which plot of a kind stands on a tile. The position counts only for a plot with a
// sub-level above 0, so an unbuilt plot never matches whatever position it holds. Plots are
// numbered from 1, which leaves 0 free to mean none.
int32_t CityBoardFrame::ItemOnTile(const model::PBRoute& route, int32_t kind, int32_t tile) {
    for (int32_t number = 1; number <= scene::CityBoardMap::kPlots; ++number)
        if (route.GetCityItemSubLevel(kind, number) > 0 && route.GetCityItemPos(kind, number) == tile) return number;
    return 0;
}

int32_t CityBoardFrame::BuiltCount(const model::PBRoute& route, int32_t kind) { return route.GetCityGroupLevel(kind); }

void CityBoardFrame::ClickCityItemMsg(const ui::GuiMessage& message) {
    if (!isActive || BlockedByDialog()) return;
    const model::PBRoute* route = Route();
    if (!route) return;
    // The message carries two numbers: the kind as its main number and the tile in floatValue.
    // Without a data part, the tile is taken as 0.
    const ui::GuiDataMessage* data = message.AsData();
    const int32_t kind = ui::NumberOf(message);
    const int32_t tile = data ? static_cast<int32_t>(data->floatValue) : 0;
    const int32_t number = ItemOnTile(*route, kind, tile);
    if (number > 0) {
        // The row is found by kind and plot number, not by the plot's sub-level, so the detail is
        // the same however far the plot is upgraded.
        if (const config::ObjectLevelConfig* row = config::ConfigDatabase::Shared().GetObjectLevel(kind, number))
            ToView(kViewShowCityItemDetail, row->id);
        return;
    }
    // A kind without its record says nothing.
    if (const config::ObjectConfig* object = config::ConfigDatabase::Shared().GetObject(kind))
        ui::UIUtil::ShowToast(TextUtil::Format(Text(text::kNotBuilt), {object->GetName()}));
}

void CityBoardFrame::HideCityItemMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    ToView(kViewHideCityItemDetail);
}

// ---- the move result -------------------------------------------------------------------------

int32_t CityBoardFrame::TokenTile() const {
    // Falls back to tile 0 when there is no board.
    const scene::CityBoardMap* board = Board();
    return board ? board->currentPlayerTile : 0;
}

void CityBoardFrame::OnMoveFinished() {
    // Undoes DisableGoButton, which the board called when the throw began.
    EnableGoBtn(true);
    RefreshEnergy();
    model::PBRoute* route = Route();
    scene::CityBoardMap* board = Board();
    if (!route || !board) return;
    // The level is read on both sides of the increase to see whether this move opened a spot.
    // Going from 2 to 3 opens spot 2, so the old level is also the index of the new spot.
    const int32_t before = route->GetExplorationLevel();
    route->IncreaseExploration();
    const int32_t after = route->GetExplorationLevel();
    RefreshPercent();
    // A tile that is not found counts as one without an event, so the move still ends in a spot or
    // a reward.
    const scene::TileInfo* tile = board->FindTile(board->currentPlayerTile);
    const bool opened = tile && OpenTileEvent(*tile);
    hasPendingSpot = false;
    if (!opened) {
        // A new spot takes the place of the tile reward; one landing does not give both.
        if (after > before) UnlockSpot(before);
        else GiveTileReward();
    } else if (after > before) {
        // The event's screen is already opening, so the spot is kept for ContinueAfterEvent and
        // not shown on top of it.
        hasPendingSpot = true;
        pendingSpotIndex = before;
    }
    model::CompanyController* controller = Controller();
    // The promotion button needs the company level, at least one route with hotnessStatus 0 and a
    // lucky roll. If any of these fails, no message is sent and the button stays as it was.
    if (controller && controller->Company().currentLevel >= kPromotionButtonLevel) {
        const auto& routes = controller->Company().allRoutes;
        const bool anyPlain = std::any_of(routes.begin(), routes.end(), [](const auto& r) { return r && r->hotnessStatus == 0; });
        if (anyPlain && TextUtil::RollPercent(kPromotionButtonPercent))
            ToView(kViewShowPromotionByAdvBtn, ui::UiServices::Host().IsAdReady(net::AdPlacements::kRouteHotness));
    }
}

// Gives the item kind for the tile types that hold buildings. The kinds do not follow the order of
// the types, so they cannot be worked out by adding an offset. 0 means that the tile has no kind.
int32_t CityBoardFrame::KindOfTileType(int32_t type) {
    switch (type) {
        case 2: return 13004;
        case 3: return 13001;
        case 4: return 13002;
        default: return 0;
    }
}

// Returns true when the landing is taken up by an event, after which OnMoveFinished gives no
// reward. False lets it go on to the new spot or the tile reward.
bool CityBoardFrame::OpenTileEvent(const scene::TileInfo& tile) {
    ui::GuiManager* gui = Manager();
    model::PBRoute* route = Route();
    switch (tile.type) {
        case 5:
            if (gui) gui->OpenFrame(FrameIdTable::Lottery);
            return true;
        case 6:
            if (gui) gui->OpenFrame(FrameIdTable::EscapeGame);
            return true;
        case 8:
            if (gui) gui->OpenFrame(FrameIdTable::CardGame);
            return true;
        case 7:
            // A route already promoted has nothing to gain here, so the player gets a toast and
            // the ordinary result of the landing.
            if (route && route->hotnessStatus == kPromotedStatus) {
                ui::UIUtil::ShowToast(Text(text::kAlreadyPromoted));
                return false;
            }
            if (gui) gui->OpenFrame(FrameIdTable::Promotion);
            return true;
        default: break;
    }
    const int32_t kind = KindOfTileType(tile.type);
    if (kind == 0 || !route) return false;
    const int32_t built = BuiltCount(*route, kind);
    // A built plot on this tile is offered for upgrade; any other tile of the kind is offered for
    // building.
    if (const int32_t number = ItemOnTile(*route, kind, tile.idx); number > 0 && number <= built) {
        const int32_t level = route->GetCityItemSubLevel(kind, number);
        // A plot at the top level has no next step, so the landing pays a reward like a plain
        // tile.
        if (level >= kMaxItemLevel) return false;
        selectedItemType = kind;
        selectedItemNo = number;
        selectedItemLevel = level;
    } else {
        // Exploration limits building: with 2 plots built the route needs level 2 or more for the
        // third, and at level 1 the landing pays a reward.
        if (route->GetExplorationLevel() < built) return false;
        selectedItemType = kind;
        // For a build, this holds the count already built, not the plot to come: with 2 built it
        // is 2, and plot 3 is on offer. Level 0 is what marks the offer as a build in OfferPrice
        // and ConfirmInvestMsg.
        selectedItemNo = built;
        selectedItemLevel = 0;
    }
    ToView(kViewShowInvestDetail4Type, kind);
    // While the offer is open, the view hears of cash changes. The listener stays until
    // CloseInvestDetailMsg or DeActive removes it.
    ListenToCash(true);
    return true;
}

void CityBoardFrame::GiveTileReward() {
    model::CompanyController* controller = Controller();
    scene::CityBoardMap* board = Board();
    if (!controller) return;
    // Food can only be the reward if some route has a food id above 0. Without one, the test below
    // goes straight to cash and skips the roll.
    const auto& routes = controller->Company().allRoutes;
    const bool anyFood = std::any_of(routes.begin(), routes.end(), [](const auto& route) {
        return route && std::any_of(route->foodIds.begin(), route->foodIds.end(), [](int32_t id) { return id > 0; });
    });
    if (!anyFood || TextUtil::RollPercent(kCashPercent)) {
        const int32_t amount = controller->RandomMoneyReward();
        controller->EarnCash(amount, config::CoinIncomeReason::CityBoardAndTask);
        // The effect starts at the token, or at the zero position if there is no token.
        const engine::Vec3 at = board && board->player ? board->player->transform().Position() : engine::Vec3{};
        ui::UIUtil::ShowGetMoneyVfx(amount, at);
    } else {
        int32_t foodId = 0, count = 0;
        controller->PickCityFoodDemand(foodId, count);
        // The id and count come back through the two references. An id without a food record gives
        // neither toast nor food.
        if (const config::FoodConfig* food = config::ConfigDatabase::Shared().GetFood(foodId)) {
            ui::UIUtil::ShowToast(TextUtil::Format(Text(text::kFoodReward), {count, food->GetName()}));
            controller->Storage().AddFoodToStorage(foodId, count);
        }
    }
    // There is no screen to close after a reward, so the board is sent on from here.
    if (board) board->ContinueLater();
}

void CityBoardFrame::UnlockSpot(int32_t spot) {
    ui::UIUtil::ShowFireworks(true);
    ui::UiServices::Host().PlaySound(kSpotSound);
    ToView(kViewShowSpotDetail, spot);
    ToView(kViewRefreshStatics);
    if (model::CompanyController* controller = Controller()) {
        // The callback can run once the frame is closed, hence its own check of isActive before it
        // shows the effect.
        controller->AddDataChanged([this] {
            if (isActive) ui::UIUtil::ShowGetRewardVfx(ui::RewardEffects::kMana, kSpotRewardMana, {}, false);
        });
        controller->GrantDiamonds(kSpotRewardMana, config::DiamondChangeReason::CityBoardReward);
    }
    // The spot is dealt with, so a later ContinueAfterEvent must not unlock and pay for it again.
    hasPendingSpot = false;
    if (scene::CityBoardMap* board = Board()) board->SetSpotTexture(spot);
}

void CityBoardFrame::ContinueAfterEvent() {
    if (!isActive) return;
    // The board is released by one path only. With a spot waiting, UnlockSpot shows its detail and
    // HideCitySpotMsg releases the board later; otherwise it is released here.
    if (hasPendingSpot) UnlockSpot(pendingSpotIndex);
    else if (scene::CityBoardMap* board = Board()) board->OnMoveDoneEventCompleted();
    ToView(kViewRefreshRemoteDice);
}

void CityBoardFrame::DisableGoButton() { EnableGoBtn(false); }

// ---- building and upgrading ------------------------------------------------------------------

int32_t CityBoardFrame::OfferPrice() const {
    const model::PBRoute* route = Route();
    // -1 means that there is no price to show: no route, no offer yet, or no config row for the
    // next step.
    if (!route || selectedItemType == 0) return -1;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    const config::ObjectLevelConfig* row = nullptr;
    if (selectedItemLevel == 0) {
        // Checks that the kind has a next plot at all. With every plot built there is no such row,
        // so there is nothing to offer.
        if (!db.GetObjectLevel(selectedItemType, selectedItemNo + 1)) return -1;
        // Rows for single plots are keyed by kind times ten plus the plot number. For kind 13004
        // with 2 plots built, the key is 130040 + 2 + 1 = 130043, read at level 0.
        row = db.GetObjectLevel(selectedItemType * 10 + selectedItemNo + 1, 0);
    } else {
        // For an upgrade, selectedItemNo is the plot itself, so nothing is added: plot 2 of kind
        // 13001 has the key 130012. The row of the present level holds the cost of leaving it.
        row = db.GetObjectLevel(selectedItemType * 10 + selectedItemNo, selectedItemLevel);
    }
    return row ? model::CompanyController::CityItemPrice(route->GetRouteIndex(), row->upgradeCost) : -1;
}

void CityBoardFrame::ConfirmInvestMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::CompanyController* controller = Controller();
    model::PBRoute* route = Route();
    if (!controller || !route) return;
    // Kept in a variable because the plot number and the texture below both depend on which of the
    // two was done.
    const bool build = selectedItemLevel == 0;
    const bool done = build ? controller->UpgradeRoutePart(*route, selectedItemType, TokenTile(), true)
                            : controller->UpgradeCityItemSubLevel(*route, selectedItemType, selectedItemNo,
                                                                  selectedItemLevel, TokenTile());
    // When the controller refuses, nothing is shown, changed or saved here, and the detail stays
    // open.
    if (!done) return;
    ui::UIUtil::ShowToast(Text(text::kBuilt));
    ui::UiServices::Host().PlaySound(kInvestSound);
    // Until now the number was the count before the build; the new plot is one higher. It has to
    // be raised before SetItemTexture, which would otherwise draw the plot before it.
    if (build) selectedItemNo += 1;
    if (scene::CityBoardMap* board = Board()) board->SetItemTexture(selectedItemType, selectedItemNo, build);
    ToView(kViewOnChildUpgraded, selectedItemType);
    model::ModelServices::Saves().SaveUser();
    const bool leveledUp = controller->Company().TryLevelUp();
    // The next guide starts only when this purchase did not raise the company's level, and only
    // between the two invest guides.
    if (!leveledUp && IsGuideDone(kInvestGuide) && !IsGuideDone(kInvestNextGuide)) StartGuide(kInvestNextGuide);
}

void CityBoardFrame::CloseInvestDetailMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    ListenToCash(false);
    ToView(kViewHideInvestDetail);
}

void CityBoardFrame::ListenToCash(bool on) {
    model::CompanyController* controller = Controller();
    if (!controller) return;
    // Removing first keeps at most one listener per frame, even when several landings turn
    // listening on in a row.
    controller->Company().OnCashChange.RemoveAll(this);
    if (on) controller->Company().OnCashChange.Add(this, [this] { OnCashChange(); });
}

void CityBoardFrame::OnCashChange() {
    if (isActive) ToView(kViewOnCashChange);
}

// ---- route, location, hints ------------------------------------------------------------------

void CityBoardFrame::CheckPassengerCountMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    const model::PBRoute* route = Route();
    if (!route) return;
    const config::RouteConfig* config = route->GetRouteConfig();
    const std::string name = config ? config->GetName() : std::string();
    // The text key is the prefix with the hotness status added as a number, so each status needs a
    // text of its own.
    const std::string format = Text(std::string(kTrendPrefix) + std::to_string(route->hotnessStatus));
    const int32_t count = route->GetDailyPassengerPool();
    // Status 0 has no duration to tell, so its text gets two values; the others get the duration
    // as a third, {2}.
    const std::string line = route->hotnessStatus == 0
                                 ? TextUtil::Format(format, {name, count})
                                 : TextUtil::Format(format, {name, count, route->hotnessDuration});
    ui::UIUtil::ShowNPCDialog(line, 0, {}, 0, false);
    // The dialog needs the player's attention, so the board does not go on throwing behind it.
    StopAutoMove();
    ToView(kViewOnEndAutoMove);
}

void CityBoardFrame::CheckRouteDetailMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    ui::ScreenLinks::OpenRouteDetail(ui::ScreenLinks::cityBoardRouteType);
}

void CityBoardFrame::ClickLocationMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    const model::PBRoute* route = Route();
    const config::CityConfig* city = route ? route->GetDestinationCity() : nullptr;
    if (!city) return;
    ui::UIUtil::ShowNPCDialog(Text(CityBoardWrapper::LocationName(*city)), 0, {}, 0, false);
}

void CityBoardFrame::ClickHintMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    StopAutoMove();
    ToView(kViewOnEndAutoMove);
    ui::UIUtil::ShowNPCDialog(kHelpDialogue, 0, {}, 0, false);
}

// ---- forwarded to the view -------------------------------------------------------------------

void CityBoardFrame::RefreshPromotion() {
    if (!isActive) return;
    // Hides the button without asking whether an advert is ready; only a later move in
    // OnMoveFinished can offer it again.
    ToView(kViewShowPromotionByAdvBtn, false);
    RefreshPercent();
}

void CityBoardFrame::FoldRemoteDice() {
    if (isActive) ToView(kViewFoldRemoteDice);
}

// These forwarders do not look at isActive; ToView's check for a root is their only guard.
void CityBoardFrame::RefreshEnergy() { ToView(kViewRefreshEnergy); }
void CityBoardFrame::RefreshPercent() { ToView(kViewRefreshPercent); }
void CityBoardFrame::OnEndAutoMove() { ToView(kViewOnEndAutoMove); }
void CityBoardFrame::EnableGoBtn(bool on) { ToView(kViewEnableGoBtn, on); }

}  // namespace city
