#pragma once
// The view of the reviews screen. Page 1: the review rows (ReviewItem) of the newest
// reviews in the window the routes allow, the route filter and the only-bad switch, the
// company's figures and the three-tier add-on strip with its bar. Page 2: the company's
// and the rival's figures.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"
#include "ui/screens/reports/TabPages.h"

namespace ui {
class ReviewItem;
class RouteInfoPanel;
}  // namespace ui

namespace reports {

// One review of the company controller's recent lists.
struct ShownReview {
    int32_t reviewId, routeType, passenger;
};

// The reviews page 1 shows, newest first: the newest routes × 30 reviews at most, of the
// filtered route (0 all), and with onlyBad only its bad ones (onlyBad needs a route).
std::vector<ShownReview> ReviewsToShow(const std::vector<int32_t>& ids, const std::vector<int32_t>& routes,
                                       const std::vector<int32_t>& passengers, size_t routeCount, int32_t routeFilter,
                                       bool onlyBad);
void ReviewsToShow(const std::vector<int32_t>& ids, const std::vector<int32_t>& routes,
                   const std::vector<int32_t>& passengers, size_t routeCount, int32_t routeFilter, bool onlyBad,
                   std::vector<ShownReview>& out);

class ReviewView : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "ReviewView";
    static constexpr std::string_view kTemplate = "review_frame";
    static constexpr std::string_view kFrameTableTemplate = "frame_review";
    static constexpr float kGridTopOffset = 15;
    // The filter list: rows 40 apart; from 17 routes on, a second column.
    static constexpr int32_t kFilterRowHeight = 40;
    static constexpr int32_t kFilterRowsPerColumn = 16;
    static constexpr int32_t kTallFilterHeight = 660;
    static constexpr int32_t kWideFilterWidth = 490;
    // Page 2's route panels are named by this prefix and their place in the grid.
    static constexpr std::string_view kRouteInfoItemPrefix = "RouteInfo";

    using Widget = engine::Ref<engine::GameObject>;

    TabPages tabs;
    Widget lb_goodReviewRate, lb_goodReviewCount, lb_ticketAddOn, reviewGrid, lb_averageService, lb_averageServiceOfRival,
        filterBtn, filterGroup, sp_filterBg, selectedDetailGroup, lb_selectedRouteName, lb_selectedRouteReviewRate,
        lb_selectedRouteReviewCount, ts_selectedDetail, tp_onlyBad, tc_onlyBad, sp_rateProgressBar,
        lb_averageServiceOfRivalPage2, lb_company_goodRatePage2, routeGrid;
    std::vector<Widget> effects;  // the tier rows, each with Percent, AddOn
    std::string reviewPrefab, routeFilterItemPrefab, routeInfoPrefab;
    std::vector<Widget> lb_localizations;
    int32_t page = 0;
    std::vector<engine::Ref<ui::ReviewItem>> reviewItems;
    bool reviewItemsBuilt = false;
    bool filtersBuilt = false;
    bool page2Built = false;
    std::vector<engine::Ref<ui::RouteInfoPanel>> routeItems;

    static void Register();

    void ShowFilters();
    void HideFilters();
    void RefreshReview(bool bForce);
    void RefreshOnlyBad();
    // Page 2's panels show the stock anew (nothing before page 2 is built).
    void RefreshFoodStorage();
    void ShowCurrentPage();
    void ShowPage(int32_t shown);
    void InitPage2();

    // The filter items built, in order (the all-routes item last).
    std::vector<engine::GameObject*> FilterItems() const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void RefreshStatistics();
    void RefreshSelectedRoute();

    std::vector<std::string> labelPaths_, effectPaths_;
    std::vector<ShownReview> shown_;
    std::vector<engine::GameObject*> filterItems_;
};

}  // namespace reports
