/*
 * Fills one route's panel from the route record, the live company and the config tables, and
 * answers a tap with a breakdown of the ticket price. Awake binds the child widgets; Initialize
 * then stores the route pointer and draws crew, equipment, food and figures, so the drawing
 * helpers rely on that pointer being set first. RefreshInfo and RefreshFoodStorage later rewrite
 * just the figures or the stock counts and do nothing while no route is set. Company values are
 * fetched anew at each draw and count as zero when there is no company.
 */
#include "ui/common/items/RouteInfoPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/PeopleRecords.h"
#include "config/WorldRecords.h"
#include "engine/base/Json.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/EmployeeListItem.h"
#include "ui/common/items/FoodItems.h"
#include "ui/common/util/AtlasLookup.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

namespace {

using binding::Enable;
using binding::SetColor;
using binding::SetText;
namespace ids = config::ids;

// These are localization keys, never shown as they stand: each goes through Text or Line first.
// The route_info.detail texts are formats that take their figure as an argument, while the others
// are joined to their figures by concatenation or stand alone.
constexpr std::string_view kHostessEffectKey = "route_info.hostess_effect";
constexpr std::string_view kSeatKey = "route_info.seat";
constexpr std::string_view kEntertainmentKey = "route_info.entertainment";
constexpr std::string_view kFoodKey = "route_info.food";
constexpr std::string_view kStockKey = "route_info.stock";
constexpr std::string_view kNoFoodKey = "route_info.no_food";
constexpr std::string_view kPercentSuffix = "%";
constexpr std::string_view kPriceOpenKey = "route_info.price_open";
constexpr std::string_view kPriceCloseKey = "route_info.price_close";
constexpr std::string_view kBasePriceKey = "route_info.detail.base";
constexpr std::string_view kEquipmentPriceKey = "route_info.detail.equipment";
constexpr std::string_view kReviewBonusKey = "route_info.detail.review_bonus";
constexpr std::string_view kRateBonusKey = "route_info.detail.rate_bonus";
constexpr std::string_view kRaiseKey = "route_info.detail.raise";
// A message name, not a text: HandleMessage compares incoming messages with it to close the
// breakdown.
constexpr std::string_view kHidePriceDetail = "HidePriceDetail";
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr int32_t kFoodIconBox = 48;

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
// Looks the key up and puts the value into the text's placeholder, so a translation can place the
// figure anywhere in the line.
std::string Line(std::string_view key, int32_t value) {
    return services::TextUtil::Format(Text(key), {value});
}

int32_t CharCount(std::string_view text) {
    // Characters, not bytes: UTF-8 continuation bytes do not count.
    return static_cast<int32_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // UTF-8 continuation bytes have the top bits 10, which the mask isolates. The two bytes C3
        // A9 of one accented letter give C0 and 80, so only the first counts and the result is 1.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Null when there is no company controller, so callers must check. The pointer is fetched for each
// use and not kept in the panel.
const model::PBViewCompany* LiveCompany() {
    const model::CompanyController* company = UiServices::Company();
    return company ? &company->Company() : nullptr;
}

// No company reads as a stock of 0, which StockText then draws in the colour for an empty stock.
int32_t Stock(int32_t foodId) {
    const model::PBViewCompany* company = LiveCompany();
    return company ? company->GetFoodStock(foodId) : 0;
}

// Binds as many stars as both the array and the path list have. A field that is not a list, or an
// entry that is not a string, leaves the stars concerned unbound.
void BindStars(engine::GameObject& self, const engine::Json& paths, std::string_view field, RouteInfoPanel::Stars& stars) {
    const engine::Json& list = engine::json::Member(paths, field);
    if (!list.is_array()) return;
    for (size_t i = 0; i < stars.size() && i < list.size(); ++i)
        if (list[i].is_string()) stars[i] = binding::At<engine::Sprite>(self, list[i].get<std::string>());
}

// The level's icon, or the stand-in picture of its kind when its atlas lacks the icon.
void ShowLevelIcon(const engine::Ref<engine::Sprite>& sprite, const config::ObjectLevelConfig& row,
                   const char* fallbackAtlas, const char* fallbackSprite) {
    binding::SetSpriteOr(sprite.Get(), row.GetAtlasName(), row.GetIconName(), fallbackAtlas, fallbackSprite);
}

}  // namespace

void RouteInfoPanel::Awake() {
    engine::GameObject& self = gameObject();
    Bind(lb_routeName, "lb_routeName");
    Bind(sp_airplane, "sp_airplane");
    Bind(lb_airplane, "lb_airplane");
    Bind(sp_curPilot, "sp_curPilot");
    Bind(sp_curPilotBg, "sp_curPilotBg");
    Bind(sp_curHostress, "sp_curHostress");
    Bind(sp_curHostressBg, "sp_curHostressBg");
    Bind(sp_noPilot, "sp_noPilot");
    Bind(sp_noHostress, "sp_noHostress");
    BindStars(self, WidgetPaths(), "curPilotStars", curPilotStars);
    BindStars(self, WidgetPaths(), "curHostressStars", curHostressStars);
    Bind(lb_hostressEffect, "lb_hostressEffect");
    Bind(sp_seat, "sp_seat");
    Bind(lb_seat, "lb_seat");
    Bind(sp_entertainment, "sp_entertainment");
    Bind(lb_entertainment, "lb_entertainment");
    for (int k = 0; k < kFoodSlots; ++k) {
        // Widget names count from 1 and the arrays from 0: slot 0 binds sp_food1, lb_food1 and
        // lb_food1Count.
        const std::string n = std::to_string(k + 1);
        Bind(sp_food[k], "sp_food" + n);
        Bind(lb_food[k], "lb_food" + n);
        Bind(lb_foodCount[k], "lb_food" + n + "Count");
    }
    Bind(lb_GoodReviewNum, "lb_GoodReviewNum");
    Bind(lb_GoodReviewRate, "lb_GoodReviewRate");
    Bind(lb_ticketPrice, "lb_ticketPrice");
    Bind(goodRateUp, "goodRateUp");
    Bind(priceDetailGroup, "priceDetailGroup");
    Bind(sp_priceDtailBg, "sp_priceDtailBg");
    Bind(ta_priceDetai, "ta_priceDetai");
    // Binds lb_price1 to lb_price5. OnClick writes the four parts of the price to the first four
    // and the temporary raise to the fifth.
    for (size_t i = 0; i < lb_price.size(); ++i) Bind(lb_price[i], "lb_price" + std::to_string(i + 1));
}

// The tag colours prefix and number alike, and kTagEnd closes it. With 12 portions the text starts
// with kStockTag; with 0 it starts with the caller's emptyTag, which differs between the first
// draw and a stock refresh.
std::string RouteInfoPanel::StockText(int32_t portions, std::string_view emptyTag) {
    const std::string_view tag = portions >= 1 ? kStockTag : emptyTag;
    return std::string(tag) + Text(kStockKey) + std::to_string(portions) + std::string(kTagEnd);
}

// Starting from kMinDetailChars gives short lines a minimum size: four lines of at most 10
// characters give 10 * 9 = 90, and a longest line of 24 characters gives 216.
int32_t RouteInfoPanel::DetailSize(const std::array<std::string, 4>& lines) {
    int32_t longest = kMinDetailChars;
    for (const std::string& line : lines) longest = std::max(longest, CharCount(line));
    return longest * kDetailUnitsPerChar;
}

// Keeps a pointer to the route, not a copy, so the route must outlive its use here. The pointer is
// set first because ShowEquipment, ShowFood and RefreshInfo read it instead of taking a parameter.
// The panel can be filled again for another route, which is why the helpers also clear what a
// missing part leaves behind.
void RouteInfoPanel::Initialize(const model::PBRoute& shown) {
    route = &shown;
    SetText(lb_routeName, shown.GetDisplayName());
    const model::PBViewEmployee* pilot = shown.GetPilot();
    const model::PBViewEmployee* hostess = shown.GetAttendant();
    StopAllTasks();  // portraits still on their way for an earlier route are not wanted
    ShowCrewMember(pilot, sp_curPilot, sp_curPilotBg, sp_noPilot, curPilotStars);
    ShowCrewMember(hostess, sp_curHostress, sp_curHostressBg, sp_noHostress, curHostressStars);
    if (hostess)
        SetText(lb_hostressEffect, Text(kHostessEffectKey) + std::to_string(hostess->GetServicePower()));
    else
        SetText(lb_hostressEffect, "");
    SetText(lb_ticketPrice, std::to_string(shown.GetTicketPrice()));
    ShowEquipment();
    for (int k = 0; k < kFoodSlots; ++k) ShowFood(k, shown.foodIds[static_cast<size_t>(k)]);
    RefreshInfo();
}

// Draws the pilot's or the hostess's part, depending on the widgets passed in. No member means an
// empty seat: the portrait is blanked and disabled, the placeholder appears, the frame turns white
// and the stars go out, so nothing of an earlier route's crew remains.
void RouteInfoPanel::ShowCrewMember(const model::PBViewEmployee* member, const engine::Ref<engine::Sprite>& portrait,
                                    const engine::Ref<engine::Sprite>& frame, const Object& emptySeat,
                                    const Stars& stars) {
    if (!member) {
        if (engine::Sprite* sprite = portrait.Get()) {
            sprite->SetSpriteName("");
            sprite->SetEnabled(false);
        }
        binding::Show(emptySeat, true);
        SetColor(frame, kWhite);
        for (const auto& star : stars) Enable(star, false);
        return;
    }
    const config::PeopleConfig* person = member->GetPeopleConfig();
    if (!person) return;  // without a character record the part stays as it was
    EmployeeListItem::ShowPortrait(*this, portrait, *person, EmployeeListItem::FaceFor(*member));
    SetColor(frame, person->GetQualityColor());
    binding::Show(emptySeat, false);
    // Lights the first stars up to the level: level 3 enables indexes 0 to 2 and disables the
    // rest. A level above the number of stars lights them all.
    for (size_t i = 0; i < stars.size(); ++i) Enable(stars[i], static_cast<int32_t>(i) < member->level);
}

// Airplane and seats keep their earlier picture and text when their level has no record.
// Entertainment is treated as optional: without a record its icon is disabled and its label
// emptied.
void RouteInfoPanel::ShowEquipment() {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    if (const config::ObjectLevelConfig* airplane = db.GetObjectLevel(ids::kAirplane, route->airplaneLevel)) {
        ShowLevelIcon(sp_airplane, *airplane, engine::art::kFacilityAtlas, engine::art::kAirplane);
        SetText(lb_airplane, airplane->GetName());
    }
    if (const config::ObjectLevelConfig* seat = db.GetObjectLevel(ids::kSeats, route->seatLeve)) {
        ShowLevelIcon(sp_seat, *seat, engine::art::kIconAtlas, engine::art::kHeart);
        SetText(lb_seat, Text(kSeatKey) + std::to_string(seat->GetKind4Value()));
    }
    if (const config::ObjectLevelConfig* fun = db.GetObjectLevel(ids::kEntertainment, route->entertainmentLevel)) {
        // An earlier route without entertainment may have disabled the icon, so it is enabled
        // again before the picture is set.
        Enable(sp_entertainment, true);
        ShowLevelIcon(sp_entertainment, *fun, engine::art::kIconAtlas, engine::art::kStar);
        SetText(lb_entertainment, Text(kEntertainmentKey) + std::to_string(fun->GetKind4Value()));
    } else {
        Enable(sp_entertainment, false);
        SetText(lb_entertainment, "");
    }
}

// An id without a food record counts as an empty slot: icon off, effect text cleared and the
// no-food text in place of the stock.
void RouteInfoPanel::ShowFood(int slot, int32_t foodId) {
    const size_t k = static_cast<size_t>(slot);
    const config::FoodConfig* food = config::ConfigDatabase::Shared().GetFood(foodId);
    if (!food) {
        SetText(lb_food[k], "");
        Enable(sp_food[k], false);
        SetText(lb_foodCount[k], Text(kNoFoodKey));
        return;
    }
    SetText(lb_food[k], Text(kFoodKey) + std::to_string(route->GetFoodEffect(foodId)));
    if (engine::Sprite* icon = sp_food[k].Get()) {
        icon->SetEnabled(true);
        icon->SetSpriteName(food->GetSpriteName());
        engine::Ref<engine::Sprite> handle(icon);
        // The atlas is delivered through a callback, so the callback holds a reference handle and
        // looks the sprite up again; if the sprite is gone by then, nothing is drawn.
        AtlasLookup::GetFoodAtlas(foodId, handle, [handle](const engine::Atlas* atlas) {
            if (engine::Sprite* sprite = handle.Get()) FoodIcon::FitOrGeneric(*sprite, atlas, kFoodIconBox);
        });
    }
    SetText(lb_foodCount[k], StockText(Stock(foodId), kEmptyStockTag));
}

// Touches the count labels alone; effects and icons stay as ShowFood drew them. Slots without a
// food record are skipped so that their no-food text is not replaced by a count.
void RouteInfoPanel::RefreshFoodStorage() {
    if (!route) return;
    for (int k = 0; k < kFoodSlots; ++k) {
        const int32_t foodId = route->foodIds[static_cast<size_t>(k)];
        if (!config::ConfigDatabase::Shared().GetFood(foodId)) continue;
        SetText(lb_foodCount[static_cast<size_t>(k)], StockText(Stock(foodId), kRefreshEmptyStockTag));
    }
}

void RouteInfoPanel::RefreshInfo() {
    if (!route) return;
    const std::string figures(kFiguresTag), end(kTagEnd);
    SetText(lb_GoodReviewNum, figures + std::to_string(route->GetServiceScore()) + end);
    // Rounds down, so the rate never looks better than it is: 0.876 becomes 87.6 and shows as 87%.
    const int32_t percent = static_cast<int32_t>(std::floor(route->GetGoodReviewRate() * 100.0f));
    SetText(lb_GoodReviewRate, figures + std::to_string(percent) + std::string(kPercentSuffix) + end);
    const model::PBViewCompany* company = LiveCompany();
    const int32_t rateBonus = route->GetReviewPriceBonus();
    const int32_t reviewBonus = company ? company->GetReviewPriceBonus() : 0;
    // The brackets after the price hold the company's review bonus and the route's rate bonus
    // added together: 40 and 5 show as 45. OnClick lists the two separately.
    SetText(lb_ticketPrice, figures + std::to_string(route->GetTicketPrice()) + Text(kPriceOpenKey) +
                                std::to_string(reviewBonus + rateBonus) + Text(kPriceCloseKey) + end);
    // The marker depends on the route's own bonus; a company bonus alone does not show it.
    binding::Show(goodRateUp, rateBonus > 0);
}

void RouteInfoPanel::HidePriceDetail() { binding::Show(priceDetailGroup, false); }

void RouteInfoPanel::OnClick() {
    // A tap while the breakdown is open ends here, so its animation does not restart and its lines
    // stay as they are.
    if (!route || binding::Shown(priceDetailGroup)) return;
    binding::Show(priceDetailGroup, true);
    binding::Replay(ta_priceDetai);
    const model::PBViewCompany* company = LiveCompany();
    const int32_t base = route->GetBaseTicketPrice();
    const int32_t equipment = static_cast<int32_t>(route->GetEquipmentPriceBonus());
    const std::array<std::string, 4> lines{
        Line(kBasePriceKey, base), Line(kEquipmentPriceKey, equipment),
        Line(kReviewBonusKey, company ? company->GetReviewPriceBonus() : 0),
        Line(kRateBonusKey, route->GetReviewPriceBonus())};
    for (size_t i = 0; i < lines.size(); ++i) SetText(lb_price[i], lines[i]);
    const bool raised = company && company->raisePriceStartTick > 0;
    // Half of base price plus equipment bonus, rounded down once at the end. The bonus goes in
    // unrounded, although its own line shows it cut to a whole number: base 200 and bonus 30.5
    // show 30 on the line but give 115.25, so a raise of 115.
    const int32_t raise =
        static_cast<int32_t>(std::floor(0.5f * (static_cast<float>(base) + route->GetEquipmentPriceBonus())));
    SetText(lb_price[4], raised ? Line(kRaiseKey, raise) : std::string());
    const int32_t size = DetailSize(lines);
    engine::Sprite* background = sp_priceDtailBg.Get();
    // The background only grows. After a breakdown of size 216, one that needs 180 leaves
    // background and labels at 216.
    if (!background || background->Height() >= size) return;
    background->SetHeight(size);
    for (const auto& label : lb_price)
        if (engine::Label* l = label.Get()) l->SetWidth(size);
}

bool RouteInfoPanel::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == engine::ui_events::kOnClick) {
        OnClick();
        return true;
    }
    if (name == kHidePriceDetail) {
        HidePriceDetail();
        return true;
    }
    // Messages not matched above go to the base class, whose answer tells the sender whether they
    // were handled.
    return Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
