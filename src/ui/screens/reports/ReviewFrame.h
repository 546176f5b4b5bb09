#pragma once
// The passenger reviews screen (frame 26): the newest reviews, for one route or all,
// optionally only the bad ones of the chosen route, beside the company's review figures
// and the ticket add-on they earn. Opening it marks every route's new reviews read.

#include <cstdint>
#include <string_view>

#include "ui/framework/frames/UiFrame.h"

namespace reports {

class ReviewFrame : public ui::UiFrame {
public:
    static constexpr std::string_view kCloseMsg = "CloseMsg";
    static constexpr std::string_view kClickFilterMsg = "ClickReviewFilterMsg";
    static constexpr std::string_view kHideFilterMsg = "HideReviewFilterMsg";
    static constexpr std::string_view kSelectFilterMsg = "SelectReviewFilterItemMsg";
    static constexpr std::string_view kClickInfoMsg = "ClickReviewInfoMsg";
    static constexpr std::string_view kClickCountMsg = "ClickReviewCountMsg";
    static constexpr std::string_view kToggleOnlyBadMsg = "OnToggleOnlyBad";
    // The view's operations.
    static constexpr std::string_view kViewShowFilters = "ShowFilters";
    static constexpr std::string_view kViewHideFilters = "HideFilters";
    static constexpr std::string_view kViewRefreshReview = "RefreshReview";
    static constexpr std::string_view kViewRefreshOnlyBad = "RefreshOnlyBad";
    static constexpr std::string_view kViewRefreshFoodStorage = "RefreshFoodStorage";
    static constexpr std::string_view kViewShowPage = "ShowCurrentPage";
    static constexpr int32_t kInfoScenario = 1106;
    static constexpr std::string_view kCountFormatKey = "review.count.explain";  // {0} rate, {1} add-on

    explicit ReviewFrame(int32_t frameId);
    ~ReviewFrame() override;

    static ReviewFrame* instance;

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    int32_t currentPage = 0;
    int32_t routeFilter = 0;  // a route's configuration id; 0 all routes
    bool onlyBad = false;

private:
    void CloseMsg(const ui::GuiMessage& message);
    void ClickReviewFilterMsg(const ui::GuiMessage& message);
    void HideReviewFilterMsg(const ui::GuiMessage& message);
    void SelectReviewFilterItemMsg(const ui::GuiMessage& message);
    void ClickReviewInfoMsg(const ui::GuiMessage& message);
    void ClickReviewCountMsg(const ui::GuiMessage& message);
    void OnToggleOnlyBad(const ui::GuiMessage& message);
    void OnReviewChange();
    void OnFoodStorageChange();
    void SendToView(std::string_view method, const engine::MessageArg& arg = {});
    void Unwatch();
};

}  // namespace reports
