/*
 * Paints the city board from the route and company records and plays its panels, the exploration
 * bar and the go button. Awake binds the widgets and hides the panels, Start paints everything
 * once, and from then on HandleMessage turns the frame's named operations into method calls while
 * Update watches the energy figures. The wrapper holds little state of its own: it asks Frame()
 * for the route, the selected item and the offer's price each time it paints. Closing a panel
 * gives control back through the frame's ContinueAfterEvent, either directly or when the closing
 * animation ends. Icons on atlases that must be loaded arrive later, and a load counter drops the
 * outdated ones.
 */
#include "ui/screens/city/CityBoardWrapper.h"

#include <algorithm>
#include <cmath>

#include "config/AttributeText.h"
#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "config/WorldRecords.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/render/Atlas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "engine/scene/BoxCollider.h"
#include "engine/render/ProceduralArt.h"
#include "engine/tween/ValueTweens.h"
#include "scene/CityBoardMap.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/util/AtlasLookup.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "engine/tween/UiTweens.h"
#include "ui/framework/widgets/ShowHideTweens.h"
#include "ui/framework/widgets/TypewriterLabel.h"
#include "ui/screens/city/CityBoardFrame.h"

namespace city {

namespace {

using services::TextUtil;
using ui::binding::SetText;
using ui::binding::Show;
using ui::binding::Shown;

using Widget = CityBoardWrapper::Widget;
using Member = Widget CityBoardWrapper::*;

namespace text {
constexpr std::string_view kWeatherEffect = "cityboard.weather_effect";  // {0} percent
constexpr std::string_view kStatics = "cityboard.statics";               // {0} buildable, {1} spots, {2} percent
constexpr std::string_view kPassengers = "cityboard.passengers";         // {0} count
// Has no placeholder: RefreshPercent appends it directly after the number.
constexpr std::string_view kPromotedSuffix = "cityboard.passengers_up";
constexpr std::string_view kInvestIncome = "cityboard.invest_income";    // {0} income
constexpr std::string_view kExplorationCaption = "cityboard.exploration";
constexpr std::string_view kExplorationPrefix = "cityboard.exploration_level";  // {0} level
constexpr std::string_view kExplorationFinal = "cityboard.exploration_final";   // {0} level
constexpr std::string_view kEnergyFull = "cityboard.energy_full";
constexpr std::string_view kRemoteDice = "cityboard.remote_dice";       // {0} count
constexpr std::string_view kSpotReward = "cityboard.spot_reward";       // {0} diamonds
constexpr std::string_view kGo = "cityboard.go";
constexpr std::string_view kMoving = "cityboard.moving";
constexpr std::string_view kAuto = "cityboard.auto";
constexpr std::string_view kAutoStarted = "cityboard.auto_started";
// Put in front of the attribute text by EffectLine without any formatting.
constexpr std::string_view kEffectPrefix = "cityboard.effect_change";
constexpr std::string_view kItemEffect = "cityboard.item_effect";       // {0} object, {1} effect, {2} value
}  // namespace text

// The location picture and its text's key: this prefix and the city's location id.
constexpr std::string_view kLocationPrefix = "city_location_";
constexpr std::string_view kSpotPicturePrefix = "city_spot_";
// The kinds ShowCityItemDetail searches for a record. ShowSpotDetail and KindPicture spell out the
// same ids themselves, so a new kind has to be added in all three places.
constexpr int32_t kItemKinds[] = {13001, 13002, 13004};

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
// May be null, so callers test the result before they read the company.
model::CompanyController* Controller() { return ui::UiServices::Company(); }

// Pairs each widget's lookup name with the member that receives it, for BindAll in Awake. The
// names are plain strings, so renaming a member does not change the name looked up. The widget
// lists, such as the stars, are not here because Awake fills them with FindAll.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = CityBoardWrapper;
    // Built on the first call and shared by later ones, which is why a reference to it can be
    // returned.
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"topGroup", &V::topGroup},
        {"sp_topBg1", &V::sp_topBg1},
        {"sp_topBg2", &V::sp_topBg2},
        {"lb_cityName", &V::lb_cityName},
        {"sp_location", &V::sp_location},
        {"lb_location", &V::lb_location},
        {"sp_weather", &V::sp_weather},
        {"lb_weather", &V::lb_weather},
        {"lb_weather_infuence", &V::lb_weather_infuence},
        {"cityDescTyper", &V::cityDescTyper},
        {"tp_checkRouteDetail", &V::tp_checkRouteDetail},
        {"lb_statics", &V::lb_statics},
        {"lb_passengers", &V::lb_passengers},
        {"sp_passenger_up", &V::sp_passenger_up},
        {"sp_passenger_down", &V::sp_passenger_down},
        {"lb_investIncome", &V::lb_investIncome},
        {"lb_exploration", &V::lb_exploration},
        {"expPercent", &V::expPercent},
        {"ta_exp", &V::ta_exp},
        {"lb_energy", &V::lb_energy},
        {"lb_energyRecoverTime", &V::lb_energyRecoverTime},
        {"goButton", &V::goButton},
        {"lb_goBtn", &V::lb_goBtn},
        {"sp_goBtn", &V::sp_goBtn},
        {"lb_autoMove", &V::lb_autoMove},
        {"sp_remoteDiceBg", &V::sp_remoteDiceBg},
        {"remoteDiceInfoGroup", &V::remoteDiceInfoGroup},
        {"remoteDicesGroup", &V::remoteDicesGroup},
        {"lb_remoteDeiceCount", &V::lb_remoteDeiceCount},
        {"adv2EngeryGroup", &V::adv2EngeryGroup},
        {"btn_promotionByAdv", &V::btn_promotionByAdv},
        {"SpotDetailGroup", &V::SpotDetailGroup},
        {"ts_spotDetail", &V::ts_spotDetail},
        {"ts_spotDetailCaption", &V::ts_spotDetailCaption},
        {"ts_cityItemDetail", &V::ts_cityItemDetail},
        {"ts_cityItemDetailCaption", &V::ts_cityItemDetailCaption},
        {"ts_selected_icon", &V::ts_selected_icon},
        {"tex_spotDetail", &V::tex_spotDetail},
        {"lb_spotDetailName", &V::lb_spotDetailName},
        {"lb_spotDetailDesc", &V::lb_spotDetailDesc},
        {"lb_spotReward", &V::lb_spotReward},
        {"unlockItemsGroup", &V::unlockItemsGroup},
        {"ps_SpotDetail", &V::ps_SpotDetail},
        {"cityItemDetailGroup", &V::cityItemDetailGroup},
        {"sp_cityItemDetail", &V::sp_cityItemDetail},
        {"lb_cityItemDetailName", &V::lb_cityItemDetailName},
        {"lb_cityItemDetailEffect", &V::lb_cityItemDetailEffect},
        {"lb_cityItemDetailDesc", &V::lb_cityItemDetailDesc},
        {"ps_cityItem", &V::ps_cityItem},
        {"investDetailGroup", &V::investDetailGroup},
        {"lb_selected_category", &V::lb_selected_category},
        {"sp_selected_category", &V::sp_selected_category},
        {"lb_selected_childName", &V::lb_selected_childName},
        {"lb_selected_desc", &V::lb_selected_desc},
        {"lb_selected_upgrade_effect", &V::lb_selected_upgrade_effect},
        {"sp_selected_icon", &V::sp_selected_icon},
        {"upgradePrice", &V::upgradePrice},
    };
    return fields;
}

// Moves top and bottom by the same amount, so the widget comes down without changing its height.
// The shift is relative: calling it twice lowers the widget twice.
void LowerAnchors(const Widget& object, int by) {
    if (auto* w = ui::binding::Part<engine::Widget>(object)) {
        w->TopAnchor().absolute -= by;
        w->BottomAnchor().absolute -= by;
    }
}

void SetWidth(const Widget& object, int width) {
    if (auto* w = ui::binding::Part<engine::Widget>(object)) w->SetWidth(width);
}

void SetSpriteName(const Widget& object, const std::string& name) {
    if (auto* sprite = ui::binding::Part<engine::Sprite>(object)) sprite->SetSpriteName(name);
}

// A picture of the icon atlas; one the atlas lacks shows the given stand-in instead of
// nothing.
void SetIcon(const Widget& object, const std::string& name, const char* standIn) {
    if (auto* sprite = ui::binding::Part<engine::Sprite>(object))
        ui::binding::SetSpriteOr(sprite, engine::art::kIconAtlas, name, engine::art::kIconAtlas, standIn);
}

// The stand-in picture of an investment kind, for an icon its atlas lacks: hotels a
// heart, shopping streets a shop, attractions a star.
std::pair<const char*, const char*> KindPicture(int32_t kind) {
    using namespace engine::art;
    // The default serves 13004 and also any kind not named here, so a new kind shows a star until
    // it gets its own case.
    switch (kind) {
        case 13001: return {kIconAtlas, kHeart};
        case 13002: return {kFacilityAtlas, kShop};
        default: return {kIconAtlas, kStar};
    }
}

// An object level record's icon on its own atlas, else its kind's stand-in.
void SetRecordIcon(const Widget& object, const config::ObjectLevelConfig& record, int32_t kind) {
    const auto [atlas, name] = KindPicture(kind);
    if (auto* sprite = ui::binding::Part<engine::Sprite>(object))
        ui::binding::SetSpriteOr(sprite, record.GetAtlasName(), record.GetIconName(), atlas, name);
}

// The effect change line of the offer: its value marks in the value colour.
std::string EffectLine(const std::string& attributeLine) {
    // The outer ink encloses the prefix and the whole attribute text, and the value ink is nested
    // inside it, so kInkEnd has to stay last.
    return std::string(CityBoardWrapper::kEffectInk) + Text(text::kEffectPrefix) +
           ui::UiFormat::ColorAttributeValues(attributeLine, CityBoardWrapper::kValueInk) +
           std::string(CityBoardWrapper::kInkEnd);
}

// The name of an investment kind (its object record), "" when there is none.
std::string KindName(int32_t kind) {
    const config::ObjectConfig* object = config::ConfigDatabase::Shared().GetObject(kind);
    return object ? object->GetName() : std::string();
}

// Waits for the atlas, then puts the icon (`name`; none: the atlas alone) on it when the
// load is still the wrapper's latest: an icon the atlas lacks keeps the picture it has,
// and so does every icon while the atlas is missing (the load has logged it).
engine::Task PutIconOnAtlas(engine::ValueTask<const engine::Atlas*> (*load)(), engine::Ref<CityBoardWrapper> wrapper,
                            engine::Ref<engine::Sprite> icon, std::string name, int32_t loadNumber) {
    // The wrapper and the sprite may be destroyed during this wait. They are therefore held as
    // Refs and resolved only afterwards.
    const engine::Atlas* atlas = co_await load();
    engine::Sprite* sprite = icon.Get();
    const CityBoardWrapper* owner = wrapper.Get();
    // If loads 1 and 2 are started and 1 finishes last, the wrapper's count is already 2, so load
    // 1 stops here and cannot replace the newer icon.
    if (!atlas || !sprite || !owner || owner->IconLoads() != loadNumber) co_return;
    if (name.empty()) sprite->SetAtlasName(atlas->Name());
    else ui::binding::SetSpriteOr(sprite, atlas->Name(), name, nullptr, nullptr);
}

}  // namespace

// Only stores the paths. Awake resolves them through InitLocalizationLabels, so the fields have to
// be configured before Awake runs.
void CityBoardWrapper::ConfigureFields(const engine::Json& fields) {
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void CityBoardWrapper::Awake() {
    // Has to come first: the Show calls below work on the members bound here.
    BindAll(*this, WidgetFields());
    InitLocalizationLabels();
    // Order matters in these lists. Star k lights up for levels above k, an unlockNewItems slot
    // decides the kind it names, and ta_selected and tp_selected are paired by index.
    cityItemStars = FindAll("cityItemStars");
    investItemStars = FindAll("investItemStars");
    unlockNewItems = FindAll("unlockNewItems");
    ta_selected = FindAll("ta_selected");
    tp_selected = FindAll("tp_selected");
    // The panels start hidden whatever state the layout gives them. For investDetailGroup this
    // matters beyond looks, since ShowSpotDetail and ShowCityItemDetail refuse to open while it is
    // shown.
    Show(SpotDetailGroup, false);
    Show(cityItemDetailGroup, false);
    Show(investDetailGroup, false);
    Show(adv2EngeryGroup, false);
    Show(btn_promotionByAdv, false);
    Show(lb_autoMove, false);
}

void CityBoardWrapper::InitLocalizationLabels() {
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
    ui::binding::LocalizeLabels(lb_localizations);
}

void CityBoardWrapper::Start() {
    // On a screen with a notch the top bar comes down below it.
    if (ui::UIUtil::IsIOSBangScreen()) {
        // Fractions are cut off. With a modifier of 45 the top group comes down by 45 and both
        // backgrounds by 22 + 5 = 27. The shift belongs in Start because it adds to the current
        // anchors and must happen only once.
        const int m = static_cast<int>(ui::UIUtil::SaveAreaModifier());
        LowerAnchors(topGroup, m);
        LowerAnchors(sp_topBg1, static_cast<int>(m * 0.5f) + 5);
        LowerAnchors(sp_topBg2, static_cast<int>(m * 0.5f) + 5);
    }
    RefreshAll();
    // Gives the button its first colour, label and collider state, which RefreshAll does not
    // touch.
    EnableGoBtn(true);
}

void CityBoardWrapper::Update() {
    // The countdown to the next energy point, as the company keeps it.
    const model::CompanyController* controller = Controller();
    if (!controller) return;
    // Compares with the values last painted, so the labels are rewritten only on a change.
    // RefreshEnergy stores the new values, which ends the mismatch until the next change.
    if (controller->Company().energy != shownEnergy_ || controller->energyRecoverText != shownRecoverText_) RefreshEnergy();
}

// Looked up on each call instead of being kept, so no pointer to a closed frame stays behind. The
// result is null without a manager, or when the frame under that id is of another type; callers
// have to check.
CityBoardFrame* CityBoardWrapper::Frame() const {
    ui::GuiManager* gui = ui::GuiManager::Of(gameObject());
    return gui ? dynamic_cast<CityBoardFrame*>(gui->GetFrame(ui::FrameIdTable::CityBoard)) : nullptr;
}

bool CityBoardWrapper::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    using F = CityBoardFrame;
    using V = CityBoardWrapper;
    // The keys are the frame's own constants, so sender and receiver cannot drift apart in
    // spelling. A new view operation needs a constant there and a row here. Some methods take a
    // number or a flag, which comes out of the message's argument.
    static const engine::MessageTable<V> table{
        {std::string(F::kViewRefreshEnergy), &V::RefreshEnergy},
        {std::string(F::kViewRefreshPercent), &V::RefreshPercent},
        {std::string(F::kViewRefreshStatics), &V::RefreshStatics},
        {std::string(F::kViewRefreshRemoteDice), &V::RefreshRemoteDice},
        {std::string(F::kViewFoldRemoteDice), &V::FoldRemoteDice},
        {std::string(F::kViewSwitchRemoteDice), &V::SwitchRemoteDice},
        {std::string(F::kViewOnCashChange), &V::OnCashChange},
        {std::string(F::kViewShowSpotDetail), &V::ShowSpotDetail},
        {std::string(F::kViewHideSpotDetail), &V::HideSpotDetail},
        {std::string(F::kViewShowCityItemDetail), &V::ShowCityItemDetail},
        {std::string(F::kViewHideCityItemDetail), &V::HideCityItemDetail},
        {std::string(F::kViewShowInvestDetail4Type), &V::ShowInvestDetail4Type},
        {std::string(F::kViewHideInvestDetail), &V::HideInvestDetail},
        {std::string(F::kViewOnChildUpgraded), &V::OnChildUpgraded},
        {std::string(F::kViewShowAd2RecoverEnergy), &V::ShowAd2RecoverEnergy},
        {std::string(F::kViewHideAd2RecoverEnergy), &V::HideAd2RecoverEnergy},
        {std::string(F::kViewShowPromotionByAdvBtn), &V::ShowPromotionByAdvBtn},
        {std::string(F::kViewEnableGoBtn), &V::EnableGoBtn},
        {std::string(F::kViewOnStartHoldGoBtn), &V::OnStartHoldGoBtn},
        {std::string(F::kViewOnEndHoldGoBtn), &V::OnEndHoldGoBtn},
        {std::string(F::kViewOnStartAutoMove), &V::OnStartAutoMove},
        {std::string(F::kViewOnEndAutoMove), &V::OnEndAutoMove},
    };
    // The base class gets the message only when the table did not handle it.
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// ---- the city and its figures ----------------------------------------------------------------

void CityBoardWrapper::RefreshAll() {
    CityBoardFrame* frame = Frame();
    const model::PBRoute* route = frame ? frame->Route() : nullptr;
    // Without a frame or a route nothing is painted, and the labels keep what they had.
    if (!route) return;
    // Kept in a member because ShowSpotDetail and RefreshWeather use it later; until this has run
    // they have no city to work with.
    cityConfig = config::ConfigDatabase::Shared().GetCity(frame->CityId());
    if (!cityConfig) return;
    SetText(lb_cityName, cityConfig->GetName());
    // One string serves as both sprite name and text key: location index 3 gives "city_location_3"
    // for the picture and for the caption.
    const std::string location = LocationName(*cityConfig);
    SetIcon(sp_location, location, engine::art::kPlane);
    SetText(lb_location, Text(location));
    ShowWeather(*route);
    // The description is typed out; a label without a typewriter shows it whole.
    if (auto* typer = ui::binding::Part<ui::TypewriterLabel>(cityDescTyper)) typer->SetText(cityConfig->GetDescription());
    else SetText(cityDescTyper, cityConfig->GetDescription());
    RefreshPercent();
    RefreshEnergy();
    ui::binding::Replay<engine::TweenPosition>(tp_checkRouteDetail);
    RefreshStatics();
    RefreshWeather();
    // Folding also repaints the dice count, so a shown dice bar starts folded and up to date.
    if (Shown(sp_remoteDiceBg)) FoldRemoteDice();
}

std::string CityBoardWrapper::LocationName(const config::CityConfig& city) {
    return std::string(kLocationPrefix) + std::to_string(city.locationIndex);
}

void CityBoardWrapper::ShowWeather(const model::PBRoute& route) {
    SetIcon(sp_weather, config::WeatherTable::GetWeatherIcon(route.cityWeather), engine::art::kInfo);
    SetText(lb_weather, config::WeatherTable::GetWeatherName(route.cityWeather));
    SetText(lb_weather_infuence,
            TextUtil::Format(Text(text::kWeatherEffect), {config::WeatherTable::GetWeatherPenalty(route.cityWeather)}));
}

void CityBoardWrapper::RefreshWeather() {
    const model::CompanyController* controller = Controller();
    // Finds the route through the company by the city's id, not through the frame, so the weather
    // can be repainted without one. The id -1 stands for no city loaded.
    const model::PBRoute* route = controller ? controller->FindRouteByCity(cityConfig ? cityConfig->id : -1) : nullptr;
    if (route) ShowWeather(*route);
}

void CityBoardWrapper::RefreshStatics() {
    CityBoardFrame* frame = Frame();
    const model::PBRoute* route = frame ? frame->Route() : nullptr;
    if (!route) return;
    const int32_t spots = route->GetExplorationLevel();
    // One building of each kind is allowed from the start and each unlocked spot adds one: with 2
    // spots unlocked the line says 3 buildable and 2 spots.
    SetText(lb_statics, TextUtil::Format(Text(text::kStatics), {spots + 1, spots, route->GetCityProgressPercent()}));
}

// Gives the filled part of the current step, not of the whole route. With thresholds 100, 250 and
// 450, one spot unlocked and exploration 175, the step runs from 100 to 250, so the result is 75 /
// 150 = 0.5.
float CityBoardWrapper::ExplorationProgress(int32_t exploration, const std::vector<int32_t>& thresholds, int32_t spots,
                                            bool* finalForm) {
    // True once each threshold has been passed, and also for an empty list or a negative count.
    // The step then ends at kFinalProgress, and finalForm tells the caller that there is no
    // threshold to index.
    const bool last = spots < 0 || static_cast<size_t>(spots) >= thresholds.size();
    if (finalForm) *finalForm = last;
    const float next = last ? static_cast<float>(kFinalProgress) : static_cast<float>(thresholds[static_cast<size_t>(spots)]);
    float progress = 0;
    if (spots <= 0) {
        progress = next > 0 ? static_cast<float>(exploration) / next : 1.0f;
    } else {
        // The last passed threshold is where the step begins. A count beyond the list has no such
        // entry and starts from 0.
        const float previous = static_cast<size_t>(spots - 1) < thresholds.size()
                                   ? static_cast<float>(thresholds[static_cast<size_t>(spots - 1)])
                                   : 0.0f;
        const float span = next - previous;
        // Thresholds that are equal or fall give no usable span. The bar is then full, which also
        // avoids a division by zero.
        progress = span > 0 ? (static_cast<float>(exploration) - previous) / span : 1.0f;
    }
    // Exploration can lie below the step's start or beyond its end when it and the spot count do
    // not match, so the fill is kept between 0 and 1.
    return std::clamp(progress, 0.0f, 1.0f);
}

void CityBoardWrapper::RefreshPercent() {
    CityBoardFrame* frame = Frame();
    const model::PBRoute* route = frame ? frame->Route() : nullptr;
    if (!route) return;
    const int32_t passengers = route->GetDailyPassengerPool();
    SetText(lb_passengers, TextUtil::Format(Text(text::kPassengers), {passengers}));
    // Status kPromotedStatus shows the up arrow and status 1 the down arrow; any other status
    // hides both.
    Show(sp_passenger_up, route->hotnessStatus == CityBoardFrame::kPromotedStatus);
    Show(sp_passenger_down, route->hotnessStatus == 1);
    // Overwrites the text set above. A promoted route shows the pool less
    // kPromotedPassengerOffset, followed by the suffix; only the label changes, not the route's
    // figure.
    if (route->hotnessStatus == CityBoardFrame::kPromotedStatus)
        SetText(lb_passengers, std::to_string(passengers - kPromotedPassengerOffset) + Text(text::kPromotedSuffix));
    SetText(lb_investIncome, TextUtil::Format(Text(text::kInvestIncome), {route->GetCityIncomeBonus()}));
    const config::RouteConfig* config = route->GetRouteConfig();
    // Static so that the reference below can bind to a list that outlives the expression when the
    // route has no config. An empty list leads to the final form.
    static const std::vector<int32_t> kNone;
    const std::vector<int32_t>& thresholds = config ? config->explorationSteps : kNone;
    const int32_t spots = route->GetExplorationLevel();
    bool finalForm = false;
    const float progress = ExplorationProgress(route->exploration, thresholds, spots, &finalForm);
    FillExploration(progress);
    if (finalForm) {
        SetText(lb_exploration, TextUtil::Format(Text(text::kExplorationFinal), {spots + 1}));
    } else {
        // The label counts in totals while the bar shows only the current step: exploration 175
        // towards 250 reads "175/250" beside a half-filled bar when the step began at 100.
        // Indexing by spots is in range here, because a false finalForm means that spots is at
        // least 0 and below the list's size.
        SetText(lb_exploration, TextUtil::Format(Text(text::kExplorationPrefix), {spots + 1}) + " " +
                                    Text(text::kExplorationCaption) + " " + std::to_string(route->exploration) + "/" +
                                    std::to_string(thresholds[static_cast<size_t>(spots)]));
    }
    ui::binding::Replay<engine::TweenAlpha>(ta_exp);
}

// The bar runs from the fill it shows to the new one (a smaller figure runs back).
void CityBoardWrapper::FillExploration(float progress) {
    engine::GameObject* bar = expPercent.Get();
    auto* sprite = ui::binding::Part<engine::Sprite>(expPercent);
    if (!bar || !sprite) return;
    // Stopped before the fill is read, so the new run starts from what is on screen and two runs
    // never write the same bar.
    engine::Tweens::Stop(*bar);
    const float from = sprite->FillAmount();
    // The bar already stands at the target, so there is nothing to animate.
    if (from == progress) return;
    engine::TweenParams params;
    params.time = kProgressSeconds;
    params.ease = engine::EaseType::EaseOutQuad;
    // The tween may outlive the sprite. The callback therefore holds a Ref and skips the write
    // once the sprite is gone.
    engine::Ref<engine::Sprite> fill(sprite);
    engine::Tweens::ValueTo(*bar, from, progress, params, [fill](float value) {
        if (engine::Sprite* s = fill.Get()) s->SetFillAmount(value);
    });
}

void CityBoardWrapper::RefreshEnergy() {
    const model::CompanyController* controller = Controller();
    if (!controller) return;
    // These two copies are what Update compares against. They have to be stored on each repaint,
    // or Update would repaint every frame.
    shownEnergy_ = controller->Company().energy;
    shownRecoverText_ = controller->energyRecoverText;
    SetText(lb_energy, std::to_string(shownEnergy_) + "/" + std::to_string(controller->GetMaxEnergy()));
    // When the energy is full there is no countdown, so a fixed text takes its place.
    SetText(lb_energyRecoverTime, controller->IsEnergyFull() ? Text(text::kEnergyFull) : shownRecoverText_);
}

// ---- remote dice -----------------------------------------------------------------------------

void CityBoardWrapper::RefreshRemoteDice() {
    const model::CompanyController* controller = Controller();
    // Without a company the count shows as 0.
    SetText(lb_remoteDeiceCount, TextUtil::Format(Text(text::kRemoteDice), {controller ? controller->Company().remoteDice : 0}));
}

void CityBoardWrapper::FoldRemoteDice() {
    // The two groups are kept opposite to each other, because SwitchRemoteDice reads the folded
    // state from the info group and keeps no flag.
    Show(remoteDiceInfoGroup, true);
    Show(remoteDicesGroup, false);
    SetWidth(sp_remoteDiceBg, kFoldedDiceWidth);
    RefreshRemoteDice();
}

void CityBoardWrapper::SwitchRemoteDice() {
    // A visible info group means folded, so this call unfolds. Otherwise FoldRemoteDice restores
    // the narrow form and refreshes the count.
    if (Shown(remoteDiceInfoGroup)) {
        Show(remoteDiceInfoGroup, false);
        Show(remoteDicesGroup, true);
        SetWidth(sp_remoteDiceBg, kUnfoldedDiceWidth);
        return;
    }
    FoldRemoteDice();
}

// ---- the detail panels -----------------------------------------------------------------------

void CityBoardWrapper::ShowSpotDetail(int32_t spot) {
    // An open investment offer has priority: the spot's panel is not shown over it.
    if (Shown(investDetailGroup)) return;
    Show(SpotDetailGroup, true);
    ui::binding::Replay<engine::TweenScale>(ts_spotDetail);
    ui::binding::Replay<engine::TweenScale>(ts_spotDetailCaption);
    ui::binding::PlayParticles(ps_SpotDetail);
    const config::CityConfig* city = cityConfig;
    if (!city) return;
    SetText(lb_spotDetailName, city->GetSpotName(spot));
    SetText(lb_spotDetailDesc, city->GetSpotDescription(spot));
    SetText(lb_spotReward, TextUtil::Format(Text(text::kSpotReward), {CityBoardFrame::kSpotRewardMana}));
    Show(unlockItemsGroup, true);
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    for (size_t w = 0; w < unlockNewItems.size(); ++w) {
        // Slots 0, 1 and 2 stand for 13001, 13002 and 13004; any further slot falls back to 13001.
        const int32_t kind = w == 1 ? 13002 : w == 2 ? 13004 : 13001;
        // Spot 0 names the level 2 buildings and spot 3 those of level 5. With spots counted from
        // 0 this agrees with RefreshStatics, where one unlocked spot allows two buildings of each
        // kind.
        const config::ObjectLevelConfig* row = db.GetObjectLevel(kind, spot + 2);
        if (!row) {
            // One missing row hides the whole group, not just its own line, so a half-filled list
            // is never left on screen.
            Show(unlockItemsGroup, false);
            break;
        }
        SetText(unlockNewItems[w], row->GetName());
    }
    spotPicture = std::string(kSpotPicturePrefix) + city->GetSpotSprite(spot);
    SetIcon(tex_spotDetail, spotPicture, engine::art::kStar);
}

void CityBoardWrapper::HideSpotDetail() {
    Show(SpotDetailGroup, false);
    // The fireworks are not part of the panel and have to be turned off separately. Unlike
    // HideCityItemDetail, this makes no call to ContinueAfterEvent.
    ui::UIUtil::ShowFireworks(false);
}

void CityBoardWrapper::ShowCityItemDetail(int32_t levelRecordId) {
    if (Shown(investDetailGroup)) return;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    const config::ObjectLevelConfig* record = nullptr;
    // The argument is a record's id, not a kind or a number, so the levels of all three kinds are
    // searched. The loops do not stop at a match, so a later row with the same id would win.
    for (int32_t kind : kItemKinds)
        for (const config::ObjectLevelConfig* row : db.GetObjectLevels(kind))
            if (row && row->id == levelRecordId) record = row;
    CityBoardFrame* frame = Frame();
    const model::PBRoute* route = frame ? frame->Route() : nullptr;
    // Tested before the panel is shown, so an unknown id or a missing route opens nothing.
    if (!record || !route) return;
    Show(cityItemDetailGroup, true);
    ui::binding::Replay<engine::TweenScale>(ts_cityItemDetail);
    ui::binding::Replay<engine::TweenScale>(ts_cityItemDetailCaption);
    ui::binding::PlayParticles(ps_cityItem);
    const int32_t kind = record->objectId;
    const int32_t number = record->level;
    SetRecordIcon(sp_cityItemDetail, *record, kind);
    SetText(lb_cityItemDetailName, record->GetName());
    SetText(lb_cityItemDetailDesc, record->GetDescription());
    const int32_t level = route->GetCityItemSubLevel(kind, number);
    // An item's own levels are stored under kind * 10 + number: item 2 of kind 13001 is 130012.
    // This leaves one digit for the number, since item 10 would give 130020 and run into the range
    // of 13002.
    const config::ObjectLevelConfig* effect = db.GetObjectLevel(kind * 10 + number, level);
    if (db.GetObject(kind) && effect)
        SetText(lb_cityItemDetailEffect,
                TextUtil::Format(Text(text::kItemEffect), {KindName(kind), config::AttributeText::GetAttributeName(effect->attr1Kind),
                                                           static_cast<int32_t>(effect->attr1Value)}));
    // At level 2 the stars with index 0 and 1 are shown and the rest hidden.
    for (size_t k = 0; k < cityItemStars.size(); ++k) Show(cityItemStars[k], static_cast<int32_t>(k) < level);
}

void CityBoardWrapper::HideCityItemDetail() {
    Show(cityItemDetailGroup, false);
    ui::UIUtil::ShowFireworks(false);
    // Comes after the panel is hidden, because the frame may go straight on to its next step.
    if (CityBoardFrame* frame = Frame()) frame->ContinueAfterEvent();
}

void CityBoardWrapper::ShowItemStars(int32_t level) {
    for (size_t k = 0; k < investItemStars.size(); ++k) Show(investItemStars[k], static_cast<int32_t>(k) < level);
}

// Only the kind comes with the message. The item's number and level are read from the frame, which
// has to set selectedItemNo and selectedItemLevel before it sends the operation.
void CityBoardWrapper::ShowInvestDetail4Type(int32_t kind) {
    CityBoardFrame* frame = Frame();
    if (!frame) return;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    const int32_t n = frame->selectedItemNo;
    const int32_t level = frame->selectedItemLevel;
    Show(investDetailGroup, true);
    if (const config::ObjectConfig* object = db.GetObject(kind)) {
        SetText(lb_selected_category, object->GetName());
        const auto [atlas, standIn] = KindPicture(kind);
        if (auto* sprite = ui::binding::Part<engine::Sprite>(sp_selected_category))
            ui::binding::SetSpriteOr(sprite, engine::art::kIconAtlas, object->GetIconName(), atlas, standIn);
    }
    ShowItemStars(level);
    PlayOfferTweens();
    const config::ObjectLevelConfig* item = nullptr;
    const config::ObjectLevelConfig* from = nullptr;
    const config::ObjectLevelConfig* to = nullptr;
    // Level 0 is an offer to build; any other level is an upgrade of item n.
    if (level == 0) {
        const config::ObjectLevelConfig* current = db.GetObjectLevel(kind, n);
        // A build offers the item after n. For kind 13002 with n = 1 that is row 2, and the effect
        // line compares levels 0 and 1 of 130022.
        item = db.GetObjectLevel(kind, n + 1);
        if (item) {
            from = db.GetObjectLevel(kind * 10 + n + 1, 0);
            to = db.GetObjectLevel(kind * 10 + n + 1, 1);
        } else if (current) {
            // No further item exists, so the panel describes item n at level 1 and passes no
            // second record to compare with. The icon name is cleared first, so the load below
            // sets only the atlas. As item stays null, the method ends at the price check.
            SetText(lb_selected_childName, current->GetName());
            SetText(lb_selected_upgrade_effect, EffectLine(config::AttributeText::EffectChangeText(db.GetObjectLevel(kind * 10 + n, 1), nullptr)));
            SetSpriteName(sp_selected_icon, std::string());
            iconName_.clear();
            SetIconWithAtlasCommon();
        }
    } else {
        // An upgrade keeps the item and moves its level: item 2 of kind 13002 at level 1 compares
        // levels 1 and 2 of 130022.
        item = db.GetObjectLevel(kind, n);
        from = db.GetObjectLevel(kind * 10 + n, level);
        to = db.GetObjectLevel(kind * 10 + n, level + 1);
    }
    const int32_t price = frame->OfferPrice();
    // Only a negative price means that there is no offer; a price of 0 is still shown.
    Show(upgradePrice, price >= 0 && item);
    if (price < 0 || !item) return;
    if (auto* tag = ui::binding::Part<ui::PriceInfo>(upgradePrice)) tag->SetPrice(price, ui::PriceInfo::kCoins, true);
    SetText(lb_selected_childName, item->GetName());
    SetText(lb_selected_desc, item->GetDescription());
    SetRecordIcon(sp_selected_icon, *item, kind);
    iconName_ = item->GetIconName();
    SetIconWithAtlasCityInvest();
    SetText(lb_selected_upgrade_effect, EffectLine(config::AttributeText::EffectChangeText(from, to)));
}

// The offer's lines fade and slide in together, then its icon pops.
void CityBoardWrapper::PlayOfferTweens() {
    for (size_t i = 0; i < ta_selected.size(); ++i) {
        ui::binding::Replay<engine::TweenAlpha>(ta_selected[i]);
        // The alpha list leads: a line without a matching position tween only fades, and position
        // tweens beyond its length are not played.
        if (i < tp_selected.size()) ui::binding::Replay<engine::TweenPosition>(tp_selected[i]);
    }
    ui::binding::Replay<engine::TweenScale>(ts_selected_icon);
}

// These three differ only in the atlas they load. They share one counter and one icon, so the
// newest request replaces a pending one of either other sort.
void CityBoardWrapper::SetIconWithAtlasCommon() { SetIconWithAtlas(&ui::AtlasLookup::GetCommonAtlas); }
void CityBoardWrapper::SetIconWithAtlasCitySpot() { SetIconWithAtlas(&ui::AtlasLookup::GetAtlasForCitySpot); }
void CityBoardWrapper::SetIconWithAtlasCityInvest() { SetIconWithAtlas(&ui::AtlasLookup::GetAtlasForCityInvest); }

void CityBoardWrapper::SetIconWithAtlas(engine::ValueTask<const engine::Atlas*> (*load)()) {
    // The task gets its own copy of the name and the already raised load number, so later changes
    // to iconName_ do not reach a load that is under way.
    engine::Engine::Instance().Spawn(PutIconOnAtlas(load, engine::Ref<CityBoardWrapper>(this),
                                                    engine::Ref<engine::Sprite>(ui::binding::Part<engine::Sprite>(sp_selected_icon)),
                                                    iconName_, ++iconLoads_));
}

void CityBoardWrapper::OnCashChange() {
    // A hidden offer needs no update, since ShowInvestDetail4Type sets the price anew when it
    // opens.
    if (!Shown(investDetailGroup)) return;
    if (auto* tag = ui::binding::Part<ui::PriceInfo>(upgradePrice)) tag->RefreshAffordable();
}

void CityBoardWrapper::OnChildUpgraded(int32_t kind) {
    ClosePanel(investDetailGroup);
    // An investment affects the income bonus shown by RefreshPercent and the city progress shown
    // by RefreshStatics, so both are repainted.
    RefreshPercent();
    RefreshStatics();
    CityBoardFrame* frame = Frame();
    if (!frame) return;
    // ShowCityItemDetail expects a level record's id, so the kind and the item number are first
    // resolved to their row. Without such a row no detail opens.
    if (const config::ObjectLevelConfig* row = config::ConfigDatabase::Shared().GetObjectLevel(kind, frame->selectedItemNo))
        ShowCityItemDetail(row->id);
}

void CityBoardWrapper::ClosePanel(const Widget& panel) {
    engine::GameObject* object = panel.Get();
    // A panel that is already closed ends here, so closing twice does not make the frame continue
    // twice.
    if (!object || !object->ActiveSelf()) return;
    // With a ShrinkHide the panel closes by animation, and the frame goes on through
    // ResumeAfterPanel when that ends. Calling ContinueAfterEvent here as well would continue too
    // early and a second time.
    if (auto* shrink = object->GetComponent<ui::ShrinkHide>()) {
        shrink->Hide();
        return;
    }
    object->SetActive(false);
    // Without an animation nothing reports the end of the closing, so the frame is told directly.
    if (CityBoardFrame* frame = Frame()) frame->ContinueAfterEvent();
}

void CityBoardWrapper::HideInvestDetail() { ClosePanel(investDetailGroup); }
void CityBoardWrapper::ShowAd2RecoverEnergy() { Show(adv2EngeryGroup, true); }
// Goes through ClosePanel like the offer, so closing the advert panel also lets the frame
// continue.
void CityBoardWrapper::HideAd2RecoverEnergy() { ClosePanel(adv2EngeryGroup); }
void CityBoardWrapper::ShowPromotionByAdvBtn(bool on) { Show(btn_promotionByAdv, on); }

// ---- the go button ---------------------------------------------------------------------------

void CityBoardWrapper::SetGoColor(engine::Color color) { ui::binding::SetColor(sp_goBtn, color); }

void CityBoardWrapper::EnableGoBtn(bool on) {
    const scene::CityBoardMap* board = CityBoardFrame::Board();
    const bool automatic = board && board->bAutoMove;
    // During automatic moves the collider stays on even when the button is disabled, because the
    // player's tap on go is what ends them.
    if (engine::GameObject* button = goButton.Get())
        if (auto* collider = button->GetComponent<engine::BoxCollider>()) collider->SetEnabled(on || automatic);
    SetGoColor(on ? goBtnColor : goBtnDisableColor);
    // The label is left alone during automatic moves; otherwise each step would replace the text
    // set by OnStartAutoMove.
    if (!automatic) SetText(lb_goBtn, Text(on ? text::kGo : text::kMoving));
}

// Changes only the colour. The collider stays as it is, so the release of the button can still be
// noticed.
void CityBoardWrapper::OnStartHoldGoBtn() { SetGoColor(goBtnDisableColor); }
void CityBoardWrapper::OnEndHoldGoBtn() { SetGoColor(goBtnColor); }

void CityBoardWrapper::OnStartAutoMove() {
    ui::UIUtil::ShowToast(Text(text::kAutoStarted));
    SetText(lb_goBtn, Text(text::kAuto));
    // Stays visible until OnEndAutoMove hides it, so each start needs its matching end.
    Show(lb_autoMove, true);
}

void CityBoardWrapper::OnEndAutoMove() {
    // Restores the label itself, since EnableGoBtn does not write it while the board's bAutoMove
    // is set.
    SetText(lb_goBtn, Text(text::kGo));
    SetGoColor(goBtnColor);
    Show(lb_autoMove, false);
}

}  // namespace city
