/*
 * Draws the reviews screen from the company's lists and figures, asking the ReviewFrame for the
 * page, the route filter and the only-bad switch. Awake binds the widgets and tabs, Start shows
 * the current page, and later changes arrive by name through HandleMessage. ShowPage leads either
 * to RefreshReview, for the review rows, figures and route detail, or to InitPage2, for the
 * company labels and route panels. Review rows are reused between refreshes, while filter items
 * and route panels are built once and kept. Without a company, the refreshes return before they
 * touch rows or labels.
 */
#include "ui/screens/reports/ReviewView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Widget.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "services/localization/Localization.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/items/MessageSenders.h"
#include "ui/common/items/ReviewItem.h"
#include "ui/common/items/RouteInfoPanel.h"
#include "ui/common/util/UiFormat.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/widgets/UIGrid.h"
#include "ui/screens/reports/ReportsCommon.h"
#include "ui/screens/reports/ReviewFrame.h"
#include "ui/screens/reports/ReviewTiers.h"

namespace reports {

namespace {

using ui::binding::Part;
using ui::binding::SetText;
using ui::binding::Show;
using Member = ReviewView::Widget ReviewView::*;

constexpr TabColors kTabColors{config::BalanceTables::TabSelectedColor, ui::UiFormat::kTabSpriteChosen,
                               ui::UiFormat::kTabSpriteOther};

namespace key {
constexpr std::string_view kRate = "review.label.rate";
constexpr std::string_view kAddOn = "review.label.addOn";
constexpr std::string_view kService = "review.label.service";
constexpr std::string_view kRivalService = "review.label.rivalService";
constexpr std::string_view kAllRoutes = "review.filter.all";
constexpr std::string_view kFigures = "[ffd86b]";  // M1
constexpr std::string_view kCaption = "[ffffff]";  // M2
constexpr std::string_view kPercent = "%";
constexpr std::string_view kCountOf = " good (";
constexpr std::string_view kCountClose = "%)";
constexpr std::string_view kAddOnPrefix = "+";
constexpr std::string_view kGradeSeparator = "% ";
}  // namespace key

// Pairs each widget's object name with the member that holds it, for BindAll in Awake. A new
// single-widget member needs a row here to be bound; the lists effects and lb_localizations are
// resolved from configured paths instead.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = ReviewView;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"lb_goodReviewRate", &V::lb_goodReviewRate},
        {"lb_goodReviewCount", &V::lb_goodReviewCount},
        {"lb_ticketAddOn", &V::lb_ticketAddOn},
        {"reviewGrid", &V::reviewGrid},
        {"lb_averageService", &V::lb_averageService},
        {"lb_averageServiceOfRival", &V::lb_averageServiceOfRival},
        {"filterBtn", &V::filterBtn},
        {"filterGroup", &V::filterGroup},
        {"sp_filterBg", &V::sp_filterBg},
        {"selectedDetailGroup", &V::selectedDetailGroup},
        {"lb_selectedRouteName", &V::lb_selectedRouteName},
        {"lb_selectedRouteReviewRate", &V::lb_selectedRouteReviewRate},
        {"lb_selectedRouteReviewCount", &V::lb_selectedRouteReviewCount},
        {"ts_selectedDetail", &V::ts_selectedDetail},
        {"tp_onlyBad", &V::tp_onlyBad},
        {"tc_onlyBad", &V::tc_onlyBad},
        {"sp_rateProgressBar", &V::sp_rateProgressBar},
        {"lb_averageServiceOfRivalPage2", &V::lb_averageServiceOfRivalPage2},
        {"lb_company_goodRatePage2", &V::lb_company_goodRatePage2},
        {"routeGrid", &V::routeGrid},
    };
    return fields;
}

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
model::CompanyController* Company() { return ui::UiServices::Company(); }
ReviewFrame* Frame() { return FrameOf<ReviewFrame>(ui::FrameIdTable::Review); }

// Rounds down, so a tier counts as reached only at its full percentage: a rate of 0.896 becomes 89
// and stays in the 80 tier.
int32_t RatePercent(const model::PBViewCompany& c) {
    return static_cast<int32_t>(std::floor(c.GetGoodReviewRate() * 100));
}

// An id without a configuration entry counts as not good, so such a review stays in the list when
// only bad ones are wanted.
bool IsGood(int32_t reviewId) {
    const config::ReviewConfig* review = config::ConfigDatabase::Shared().GetReview(reviewId);
    return review && review->bGood;
}

}  // namespace

void ReviewsToShow(const std::vector<int32_t>& ids, const std::vector<int32_t>& routes,
                   const std::vector<int32_t>& passengers, size_t routeCount, int32_t routeFilter, bool onlyBad,
                   std::vector<ShownReview>& out) {
    // Clearing keeps the vector's capacity, so a caller that passes the same vector again, as
    // RefreshReview does with shown_, seldom allocates.
    out.clear();
    // The three lists are parallel; a shorter one (a damaged save) bounds them all.
    const size_t n = std::min({ids.size(), routes.size(), passengers.size()});
    // The window is cut from the combined list before the route filter applies, so a filtered
    // route can show fewer rows than its own history holds. With 2 routes at 30 reviews each and
    // 100 stored reviews, first is 40 and entries 99 down to 40 are considered. No routes means an
    // empty window and no rows.
    const size_t window = routeCount * static_cast<size_t>(config::BalanceTables::MaxRouteReviews);
    const size_t first = n > window ? n - window : 0;
    // New reviews stand at the end of the lists, so the walk runs backwards. The test comes before
    // the decrement: the body sees n - 1 down to first, and the unsigned index never wraps into
    // the body when first is 0.
    for (size_t i = n; i-- > first;) {
        const int32_t route = routes[i];
        if (routeFilter != 0 && route != routeFilter) continue;
        if (route == routeFilter && onlyBad && IsGood(ids[i])) continue;
        out.push_back({ids[i], route, passengers[i]});
    }
}

std::vector<ShownReview> ReviewsToShow(const std::vector<int32_t>& ids, const std::vector<int32_t>& routes,
                                       const std::vector<int32_t>& passengers, size_t routeCount, int32_t routeFilter,
                                       bool onlyBad) {
    std::vector<ShownReview> out;
    ReviewsToShow(ids, routes, passengers, routeCount, routeFilter, onlyBad, out);
    return out;
}

void ReviewView::Register() {
    engine::BehaviourRegistry::Register<ReviewView>(kTypeName);
    ReplaceStandInTemplate(kTemplate, kFrameTableTemplate);
}

// Stores only names and paths. Awake resolves the paths against the object, so the fields have to
// be configured before it runs. Each prefab name passes its present value as the fallback.
void ReviewView::ConfigureFields(const engine::Json& fields) {
    reviewPrefab = engine::json::GetString(fields, "reviewPrefab", reviewPrefab);
    routeFilterItemPrefab = engine::json::GetString(fields, "routeFilterItemPrefab", routeFilterItemPrefab);
    routeInfoPrefab = engine::json::GetString(fields, "routeInfoPrefab", routeInfoPrefab);
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
    effectPaths_ = ui::ObjectPath::ReadList(fields, "effects");
    tabs.Configure(fields);
}

void ReviewView::Awake() {
    BindAll(*this, WidgetFields());
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
    effects = ui::ObjectPath::ResolveAll(gameObject(), effectPaths_);
    // The callback runs when a tab is chosen and from ResetPage. It records the page both here and
    // in the frame, because ShowCurrentPage reads the frame first and falls back on the local copy
    // when there is none.
    tabs.Bind(gameObject(), kTabColors, [this](int32_t shown) {
        page = shown;
        if (ReviewFrame* frame = Frame()) frame->currentPage = shown;
        ShowPage(shown);
    });
    // The filter list starts closed; this needs filterGroup, which BindAll has just bound.
    Show(filterGroup, false);
}

void ReviewView::Start() {
    ui::binding::LocalizeLabels(lb_localizations);
    ShowCurrentPage();
}

void ReviewView::ShowCurrentPage() {
    const ReviewFrame* frame = Frame();
    const int32_t shown = frame ? frame->currentPage : page;
    // While settingUp is set, TabPages ignores toggle changes. Without it, Select could run the
    // callback and the page would be shown once there and again below.
    tabs.settingUp = true;
    tabs.Select(shown);
    tabs.settingUp = false;
    page = shown;
    // Page 0 goes through ResetPage, which repaints the tabs and then calls back into ShowPage(0);
    // calling ShowPage here as well would refresh the reviews twice.
    if (shown == 0)
        tabs.ResetPage();
    else
        ShowPage(shown);
}

// The table is built on the first call and shared by all views. Its names are the frame's own
// constants, so sender and receiver can't drift apart. A name that the table doesn't handle goes
// on to the base class.
bool ReviewView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<ReviewView> table{
        {std::string(ReviewFrame::kViewShowFilters), &ReviewView::ShowFilters},
        {std::string(ReviewFrame::kViewHideFilters), &ReviewView::HideFilters},
        {std::string(ReviewFrame::kViewRefreshReview), &ReviewView::RefreshReview},
        {std::string(ReviewFrame::kViewRefreshOnlyBad), &ReviewView::RefreshOnlyBad},
        {std::string(ReviewFrame::kViewRefreshFoodStorage), &ReviewView::RefreshFoodStorage},
        {std::string(ReviewFrame::kViewShowPage), &ReviewView::ShowCurrentPage},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

void ReviewView::ShowPage(int32_t shown) {
    // With fewer than two pages resolved, visibility is left alone, but the content below is still
    // refreshed.
    if (tabs.tagPages.size() >= 2) {
        Show(tabs.tagPages[0], shown == 0);
        Show(tabs.tagPages[1], shown == 1);
    }
    if (shown == 1)
        InitPage2();
    else
        RefreshReview(false);
}

// ---- page 1 ----------------------------------------------------------------------------------

void ReviewView::RefreshReview(bool bForce) {
    Show(filterBtn, true);
    const model::CompanyController* company = Company();
    auto* grid = Part<ui::UIGrid>(reviewGrid);
    // Returning before reviewItemsBuilt is set lets a later call, with company and grid present,
    // still count as the first build.
    if (!company || !grid) return;
    bool rebuild = !reviewItemsBuilt;
    reviewItemsBuilt = true;
    // A forced refresh throws the rows away. The references are cleared along with the grid's
    // children, so that no slot is reused for an object that has been removed.
    if (bForce) {
        grid->SetEnabled(false);
        ClearGrid(grid->gameObject());
        reviewItems.clear();
        rebuild = true;
    }
    const ReviewFrame* frame = Frame();
    ReviewsToShow(company->newReviewIds, company->newReviewRouteIds, company->newReviewPassengerIds,
                  company->Company().allRoutes.size(), frame ? frame->routeFilter : 0, frame && frame->onlyBad, shown_);
    bool created = false;
    for (size_t i = 0; i < shown_.size(); ++i) {
        const ShownReview& r = shown_[i];
        // Row i is reused for the i-th shown review if its reference still resolves. It may have
        // been hidden by a shorter list earlier, so it is activated again before its content
        // changes.
        ui::ReviewItem* item = !rebuild && i < reviewItems.size() ? reviewItems[i].Get() : nullptr;
        if (item) {
            item->gameObject().SetActive(true);
            item->Refresh(r.reviewId, r.routeType, r.passenger);
            continue;
        }
        engine::GameObject* row = engine::Templates::Instantiate(reviewPrefab, &grid->gameObject());
        if (!row) continue;
        row->transform().SetLocalScale({1, 1, 1});
        row->transform().SetLocalPosition({0, 0, 0});
        auto* added = row->GetComponent<ui::ReviewItem>();
        if (!added) continue;
        added->Init(r.reviewId, r.routeType, r.passenger);
        // An existing slot whose item has gone takes the new item in place, which keeps the slots
        // after it at their index; otherwise the list grows at its end.
        if (i < reviewItems.size())
            reviewItems[i] = added;
        else
            reviewItems.emplace_back(added);
        created = true;
    }
    // Rows left over from a longer list stay hidden until they are needed again.
    for (size_t i = shown_.size(); i < reviewItems.size(); ++i)
        if (ui::ReviewItem* item = reviewItems[i].Get()) item->gameObject().SetActive(false);
    // The cells are laid out again only after rows were added or the grid was cleared. Reused rows
    // keep their positions, so a plain content refresh skips this work.
    if (created || bForce) {
        grid->SetEnabled(false);
        grid->PlaceFirstCellAtPanelTop(kGridTopOffset);
        grid->SetEnabled(true);
        grid->ArrangeCells();
    }
    RefreshStatistics();
    RefreshSelectedRoute();
}

void ReviewView::RefreshStatistics() {
    const model::CompanyController* company = Company();
    if (!company) return;
    const model::PBViewCompany& c = company->Company();
    const int32_t r = RatePercent(c);
    // The figures change only with the reviews: a refresh that finds them as shown leaves
    // the labels alone.
    const ShownStatistics now{r, c.GetGoodReviewCount(), c.GetReviewPriceBonus(),
                              c.GetRequirementValue(config::LevelRequirementKind::AverageServiceScore),
                              c.GetReviewExpectation()};
    // The tier strip and the bar are derived from r alone, so leaving here can't make them stale
    // either.
    if (shownStatistics_ == now) return;
    shownStatistics_ = now;
    const std::string figures(key::kFigures), caption(key::kCaption);
    SetText(lb_goodReviewRate, Text(key::kRate) + figures + std::to_string(r) + std::string(key::kGradeSeparator) +
                                   c.GetReviewRatingText());
    // For 120 good reviews at a rate of 89, the text after the figures prefix reads "120 good
    // (89%)".
    SetText(lb_goodReviewCount, figures + std::to_string(c.GetGoodReviewCount()) + std::string(key::kCountOf) +
                                    std::to_string(r) + std::string(key::kCountClose));
    SetText(lb_ticketAddOn, Text(key::kAddOn) + figures + std::to_string(c.GetReviewPriceBonus()) + std::string(key::kPercent));
    SetText(lb_averageService, caption + Text(key::kService) + figures +
                                   std::to_string(c.GetRequirementValue(config::LevelRequirementKind::AverageServiceScore)));
    SetText(lb_averageServiceOfRival, caption + Text(key::kRivalService) + figures + std::to_string(c.GetReviewExpectation()));
    const ReviewTierStrip strip = TierStripFor(r);
    for (size_t row = 0; row < effects.size() && row < 3; ++row) {
        auto* labels = Part<ui::PriceAddonLabels>(effects[row]);
        if (!labels) continue;
        // The strip's first tier is at most 3, so adding a row of 0 to 2 stays within the six
        // tiers. At a rate of 95 the rows read 80%, 90% and 100% with +15, +20 and +25, and the
        // middle one is fully opaque. Below 50, activeRow is -1 and all rows are dimmed.
        const ReviewTier& tier = kReviewTiers[static_cast<size_t>(strip.first) + row];
        ui::binding::SetText(labels->lb_percent, std::to_string(tier.minRate) + std::string(key::kPercent));
        ui::binding::SetText(labels->lb_priceAddon, std::string(key::kAddOnPrefix) + std::to_string(tier.addOnPercent));
        if (engine::Widget* widget = labels->wdg.Get())
            widget->SetAlpha(static_cast<int32_t>(row) == strip.activeRow ? 1.0f : 0.7f);
    }
    if (auto* bar = Part<engine::Widget>(sp_rateProgressBar)) {
        // The width is kept at 1 or more even when the strip gives 0; in that case, as at a rate
        // of exactly 50, the bar's object is switched off instead.
        bar->SetWidth(std::max(strip.barWidth, 1));
        bar->gameObject().SetActive(strip.barWidth > 0);
    }
}

void ReviewView::RefreshSelectedRoute() {
    const ReviewFrame* frame = Frame();
    const int32_t filter = frame ? frame->routeFilter : 0;
    // Filter 0 stands for all routes, so there is no single route to describe and the detail group
    // is hidden.
    Show(selectedDetailGroup, filter >= 1);
    const model::CompanyController* company = Company();
    const model::PBRoute* route = filter >= 1 && company ? company->FindRoute(filter) : nullptr;
    if (!route) return;
    SetText(lb_selectedRouteName, route->GetDisplayName());
    SetText(lb_selectedRouteReviewCount, std::to_string(route->goodReviewCount));
    // Integer division rounds down, so 2 good of 3 gives 66; a route without reviews shows 0
    // rather than dividing by zero.
    const int32_t rate = route->totalReviewCount > 0 ? route->goodReviewCount * 100 / route->totalReviewCount : 0;
    SetText(lb_selectedRouteReviewRate, std::to_string(rate) + std::string(key::kPercent));
    if (auto* tween = Part<engine::Tweener>(ts_selectedDetail)) {
        // Rewinding first makes the animation play from its start at each refresh, even if it has
        // already finished.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    RefreshOnlyBad();
}

void ReviewView::RefreshOnlyBad() {
    const ReviewFrame* frame = Frame();
    const bool on = frame && frame->onlyBad;
    // Both tweens follow the frame's switch: Play receives true while the switch is off and false
    // while it is on. No frame counts as off.
    for (const Widget* tween : {&tp_onlyBad, &tc_onlyBad})
        if (auto* t = Part<engine::Tweener>(*tween)) t->Play(!on);
}

void ReviewView::ShowFilters() {
    Show(filterGroup, true);
    // Only the first call builds items; later calls just show the group again.
    if (filtersBuilt) return;
    filtersBuilt = true;
    const model::CompanyController* company = Company();
    // The items sit on the backdrop, from its top.
    engine::GameObject* group = sp_filterBg.Get() ? sp_filterBg.Get() : filterGroup.Get();
    if (!company || !group) return;
    const auto& routes = company->Company().allRoutes;
    const int32_t n = static_cast<int32_t>(routes.size());
    if (auto* backdrop = Part<engine::Widget>(sp_filterBg)) {
        // Up to 16 routes the height follows the count, so 10 routes give 10 * 40 + 60 = 460. From
        // 17 on, the size is fixed at 660 by 490 to hold the second column.
        if (n < kFilterRowsPerColumn + 1) {
            backdrop->SetHeight(n * kFilterRowHeight + 60);
        } else {
            backdrop->SetHeight(kTallFilterHeight);
            backdrop->SetWidth(kWideFilterWidth);
        }
    }
    filterItems_.clear();
    // Runs one step past the routes: the extra item, at i == n, is the all-routes entry, and
    // routes must not be indexed with it.
    for (int32_t i = 0; i <= n; ++i) {
        engine::GameObject* item = engine::Templates::Instantiate(routeFilterItemPrefab, group);
        if (!item) continue;
        item->transform().SetLocalScale({1, 1, 1});
        const float x = i < kFilterRowsPerColumn ? -135.0f : -350.0f;
        // The offset 610 brings the second column level with the first: item 16 lands at 610 - 640
        // = -30, the same height as item 0.
        const float y = i < kFilterRowsPerColumn ? -30.0f - kFilterRowHeight * i : 610.0f - kFilterRowHeight * i;
        item->transform().SetLocalPosition({x, y, 0});
        const bool all = i == n;
        SetText(Widget(ui::ObjectPath::Resolve(*item, "Label")), all ? Text(key::kAllRoutes) : routes[i]->GetDisplayName());
        // The button carries the route's configuration id, or 0 for all routes, in the same terms
        // as the frame's routeFilter.
        if (auto* button = item->GetComponent<ui::MessageButton>()) button->msgData = all ? 0 : routes[i]->type;
        filterItems_.push_back(item);
    }
}

std::vector<engine::GameObject*> ReviewView::FilterItems() const { return filterItems_; }

// The items stay in place under the hidden group, ready for the next ShowFilters.
void ReviewView::HideFilters() { Show(filterGroup, false); }

// ---- page 2 ----------------------------------------------------------------------------------

void ReviewView::InitPage2() {
    // Page 1 turns the filter button back on in RefreshReview.
    Show(filterBtn, false);
    const model::CompanyController* company = Company();
    if (!company) return;
    const model::PBViewCompany& c = company->Company();
    const std::string figures(key::kFigures), caption(key::kCaption);
    SetText(lb_averageServiceOfRivalPage2, caption + Text(key::kRivalService) + figures + std::to_string(c.GetReviewExpectation()));
    SetText(lb_company_goodRatePage2, caption + Text(key::kRate) + figures + std::to_string(RatePercent(c)));
    // The two labels above are renewed on each visit, but the route panels are built once. The
    // flag is set only after the grid has been found, so a visit without a grid leaves the build
    // to a later one.
    if (page2Built) return;
    auto* grid = Part<ui::UIGrid>(routeGrid);
    if (!grid) return;
    page2Built = true;
    ClearGrid(grid->gameObject());
    routeItems.clear();
    for (const auto& route : c.allRoutes) {
        if (!route) continue;
        // The number is read before the new panel joins the grid, so it equals the panel's own
        // place: with three children already there, the next is RouteInfo3. Routes or panels that
        // are skipped therefore leave no gap in the numbering.
        const std::string name = std::string(kRouteInfoItemPrefix) + std::to_string(grid->gameObject().transform().ChildCount());
        engine::GameObject* object = engine::Templates::Instantiate(routeInfoPrefab, &grid->gameObject());
        if (!object) continue;
        object->SetName(name);
        object->transform().SetLocalScale({1, 1, 1});
        object->transform().SetLocalPosition({0, 0, 0});
        auto* panel = object->GetComponent<ui::RouteInfoPanel>();
        if (!panel) continue;
        panel->Initialize(*route);
        routeItems.emplace_back(panel);
    }
    grid->SetEnabled(false);
    // Moving the first cell to the panel's top is reserved for a horizontal grid with a top pivot;
    // other layouts are just arranged.
    if (grid->arrangement == ui::GridArrangement::Horizontal && grid->pivot == engine::Pivot::Top)
        grid->PlaceFirstCellAtPanelTop(kGridTopOffset);
    grid->SetEnabled(true);
    grid->ArrangeCells();
}

// Also runs while page 1 is showing. That matters because InitPage2 doesn't refresh panels it has
// already built, so they must be kept up to date from here.
void ReviewView::RefreshFoodStorage() {
    if (!page2Built) return;
    for (const auto& item : routeItems)
        if (ui::RouteInfoPanel* panel = item.Get()) panel->RefreshFoodStorage();
}

}  // namespace reports
