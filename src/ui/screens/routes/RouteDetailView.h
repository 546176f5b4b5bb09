#pragma once
// The view of the route detail: the route header and figures, the flight rows, the six
// configuration child buttons with the selected child's page (upgrade, crew, food), the
// recruit panel, the crew and food choice lists, the flight adjustment panel and the two
// popups. The frame drives it by calls by name on its root; it reads the frame's one
// instance and the company directly.
//
// Its widgets are named in the template ("widgets": field name -> child path, or a list
// of paths for the widget arrays; "localizedLabels"; the list item templates). The class
// is split over RouteDetailView.cpp (set-up, header and figures, flights, children,
// popups) and RouteDetailViewCrew.cpp (crew page, food page, choice lists, recruiting).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
}
namespace config {
struct ObjectLevelConfig;
struct RouteConfig;
}  // namespace config
namespace model {
class CompanyController;
class PBRoute;
class PBViewEmployee;
}  // namespace model

namespace routes {

class RouteDetailFrame;

class RouteDetailView : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "RouteDetailView";
    static constexpr int kChildCount = 6;
    static constexpr int kFlightSlots = 5;
    static constexpr int kFoodSlots = 3;
    static constexpr int kStarCount = 6;
    static constexpr int kDetailPages = 4;
    static constexpr float kRecruitSeconds = 3;
    static constexpr float kExplainSeconds = 4;
    static constexpr float kFlightFadeSeconds = 0.3f;
    static constexpr float kFlightFadeStep = 0.15f;
    static constexpr float kGridTopMargin = 15;
    // The x of the explanation popup for parameters 1 to 4 (0 for any other).
    static constexpr std::array<float, 4> kExplainX{0, 140, 280, 400};
    static constexpr int32_t kDetailPageUpgrade = 0;
    static constexpr int32_t kDetailPageCrew = 1;
    static constexpr int32_t kDetailPageFood = 2;
    // How a child's levels are shown: crew pages, the food page, or the upgrade page.
    static constexpr int32_t kKindPlain = 10;
    static constexpr int32_t kKindPilots = 11;
    static constexpr int32_t kKindAttendants = 12;
    static constexpr int32_t kKindFood = 13;

    using Object = engine::Ref<engine::GameObject>;

    // One crew's card: the filled card, or the empty one with its job's placeholder.
    struct CrewCard {
        Object crewInfoGroup, validCrewDetail, onDuty, sp_crewMood, ta_crewInfo, tp_crewInfo, invalidCrewDetail,
            invalidCrew1Tex, invalidCrew2Tex, lb_warning_noCrewInDetail, lb_changeJob, ts_crewPhoto, sp_crewPhoto,
            lb_crewEffect;
        std::array<Object, 4> lb_crewInfo;
        std::array<Object, kStarCount> stars;
    };

    // ---- widgets ----
    Object lb_name, lb_level, sp_levelExp, lb_boardingGate, lb_checkInDesk, sp_weather, lb_weather, sp_location,
        lb_distance, lb_flightCount, lb_takeOffCount, lb_totalPassengerCount, newFlightPrice, lb_desc, lb_hot,
        lb_passengerPerDay, lb_flightCapacity, lb_notEnoughFlight, newFlightBtn, flightGrid, lb_ticketPrice,
        lb_incomePerHour, lb_safety, lb_satisfication;
    std::array<Object, kChildCount> configItems;
    Object lb_confightAvgLeve, lb_selected_childName, lb_selected_currentLevelName, lb_selected_nextLevelName;
    Object oneEffectGroup, lb_selected_upgrade_effect, twoEffectGroup, threeEffectGroup, lb_selected_upgrade_effect1,
        lb_selected_upgrade_effect2, lb_selected_upgrade_effect1_3effects, lb_selected_upgrade_effect2_3effects,
        lb_selected_upgrade_effect3, lb_selected_upgrade_effect4;
    Object childUpgradePrice, chiildUpgradeBtn, childUpradeFreeBtn;
    Object tp_current_detail, tp_next_detail, ta_current_detail, ta_next_detail;
    Object lb_warning_noCrew;
    std::array<Object, kDetailPages> detailGroup;
    Object sp_detail, sp_nextlv_detail, sp_arrow2Right, sp_max_level_detai, lb_max_level_detail;
    Object effectExplainGo;
    std::array<CrewCard, 2> crewCards;
    std::array<Object, 2> sp_crewTabs;
    Object sp_crewBg;
    Object recruitPrice, recruitGroup, recruitInProgressGroup, ts_recruitInProgress, recruitResultGroup,
        pb_recruiting, lb_cancelRecruiting, recruitOptionsGroup, recruitResultGroupGo, recruitResult;
    Object crew2ChooseGroup, crew2ChooseGrid, lb_noCrew2ChooseWarning;
    Object foodInfoGroup, lb_foodEffect;
    std::array<Object, kFoodSlots> foodSlotItems;
    Object foodStorage2ChooseGroup, foodStorage2ChooseGrid, lb_noFoodWarning;
    Object adjustFlightsGroup, lb_totalPassengerPerDay_flightAdjust, lb_totalCapacity_flightAdjust;
    std::array<Object, kFlightSlots> flightItems;
    Object itemDetailGroup, sp_itemDetail, lb_itemDetailName, lb_itemDetailDesc, lb_itemDetailEffect,
        lb_itemDetailCaption, ts_itemDetail, ts_itemDetailCaption, ps_itemDetail;
    Object explainGroup, lb_explain, ts_explain;
    std::vector<Object> lb_localizations;
    // The list items: a template's name, or a template written out.
    engine::Json flightPrefab, crew2ChooseItemPrefab, foodStoragePrefab;

    // ---- state ----
    const config::RouteConfig* routeConfig = nullptr;
    std::vector<Object> allFlgihtItems;
    std::vector<Object> crewChoiceItems;
    std::vector<Object> foodChoiceItems;
    bool recruitRunning = false;
    float recruitDuration = kRecruitSeconds;
    float recruitElapsed = 0;
    int32_t shownExplain = 0;

    // ---- requests of the frame ----
    void Init();
    void RefreshFlight();
    void ShowAdjustsFlight();
    void RefreshAdjustFlightStrings();
    void SelectChild(int32_t childId);
    void OnChildUpgraded(int32_t childId);
    void ShowItemDetail(bool nextLevel);
    void HideItemDetail();
    void RefreshTicketPrice();
    void RefreshNoCrewWarning();
    void SwitchCrewTab();
    void RefreshSelectedCrew();
    void RefreshJobChange(const model::PBViewEmployee* employee);
    void ShowCrew2Choose();
    void HideCrew2Choose();
    void ShowFoodStorage2Choose();
    void HideFoodStorage2Choose();
    void RefreshFoodStorage();
    void RefreshSelectedFood();
    void ShowRecruitOption();
    void ShowRecruitProgress();
    void CloseRecruit();
    void RefreshRecruitPrice();
    void HideFreeUpgradeBtn();
    void OnCashChange();
    void ShowExplain(int32_t number);

    // ---- parts the requests share ----
    void InitLocalizationLabels();
    void RefreshRouteTotals();
    void RefreshFlightCount();
    void RefreshPassengerFigures();
    void RefreshWeather();
    void BuildFlightList();
    void RefreshUpgradeButton();
    void FinishRouteRecruit();

    // The level a child's button shows: airplane, seats and entertainment by the route,
    // the crew and food children 1.
    static int32_t ButtonLevel(const model::PBRoute& route, int32_t childId);
    // The display kind of a child's levels (by the child: its rows may not say).
    static int32_t DisplayKind(int32_t childId, const config::ObjectLevelConfig* level);
    // The character ids of the crew choice list in order, the empty entry (-1) last.
    std::vector<int32_t> CrewChoiceIds() const;
    // The food ids of the food choice list of the frame's slot, the empty entry (0) last.
    std::vector<int32_t> FoodChoiceIds() const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    RouteDetailFrame* Frame() const;
    model::PBRoute* Route() const;
    model::CompanyController* Company() const;
    Object ResolveWidget(std::string_view field) const;
    void ResolveWidgets();
    void InitChildButtons(const model::PBRoute& route);
    void RefreshFacilities();
    void ShowDetailPage(int32_t page);
    void ShowEffectGroups(const config::ObjectLevelConfig& level);
    void ShowMaxLevel(int32_t childId, int32_t level, const config::ObjectLevelConfig& current);
    void ShowUpgradeStep(int32_t childId, int32_t level, const config::ObjectLevelConfig* current,
                         const config::ObjectLevelConfig& next);
    void SetTitle(std::string text);
    void RefreshCrewCard(CrewCard& card, const model::PBRoute& route, int32_t slot, bool pilots);
    void ShowEmptyCrewCard(CrewCard& card, const model::PBRoute& route, int32_t slot, bool pilots);
    engine::GameObject* ChildButton(int32_t childId) const;
    // The level the child's button holds (the route's level without a button item).
    int32_t ChildItemLevel(int32_t childId, const model::PBRoute& route) const;
    void HighlightChild(int32_t childId);
    // The effect lines of the group the level's effects show.
    std::array<Object*, 4> LinesFor(const config::ObjectLevelConfig& level);
    void HideExplain();
    Object AddListItem(const engine::Json& prefab, const Object& grid);
    void ClearList(std::vector<Object>& items, const Object& grid);
    void PlaceGrid(const Object& grid);

    std::vector<std::string> labelPaths_;
    bool localized_ = false;
};

}  // namespace routes
