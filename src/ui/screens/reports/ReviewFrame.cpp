/*
 * Links the review screen's buttons and the company's events to its view. Button messages change
 * the two filters kept here, routeFilter and onlyBad, or open a dialog, while review and food
 * storage changes come in through handlers added in Active. What the view has to redraw is sent to
 * it as a named operation through SendToView. Unwatch takes the handlers off by the frame's
 * pointer and runs on re-activation, deactivation and destruction.
 */
#include "ui/screens/reports/ReviewFrame.h"

#include <cmath>
#include <string>

#include "config/FixedIds.h"
#include "core/guides/GuideHost.h"
#include "core/guides/GuideManager.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewCompany.h"
#include "services/localization/Localization.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/screens/reports/ReportsCommon.h"

namespace reports {

ReviewFrame* ReviewFrame::instance = nullptr;

ReviewFrame::ReviewFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::window;
    hasHelpPanel = false;
    instance = this;
}

ReviewFrame::~ReviewFrame() {
    // The company's handlers capture this frame, so they must go before it does.
    Unwatch();
    if (instance == this) instance = nullptr;
}

// Expanded in both functions below, so that the same names and handlers are registered and
// removed.
#define REVIEW_TABLE                                                            \
    static const HandlerEntry<ReviewFrame> table[] = {                          \
        {kCloseMsg, &ReviewFrame::CloseMsg},                                    \
        {kClickFilterMsg, &ReviewFrame::ClickReviewFilterMsg},                  \
        {kHideFilterMsg, &ReviewFrame::HideReviewFilterMsg},                    \
        {kSelectFilterMsg, &ReviewFrame::SelectReviewFilterItemMsg},            \
        {kClickInfoMsg, &ReviewFrame::ClickReviewInfoMsg},                      \
        {kClickCountMsg, &ReviewFrame::ClickReviewCountMsg},                    \
        {kToggleOnlyBadMsg, &ReviewFrame::OnToggleOnlyBad},                     \
    }

void ReviewFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    REVIEW_TABLE;
    BindHandlers(dispatcher, this, table, true);
}

void ReviewFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    REVIEW_TABLE;
    BindHandlers(dispatcher, this, table, false);
}
#undef REVIEW_TABLE

// An operation for an inactive or rootless frame is dropped, not queued; filter values set before
// the call stay in the frame.
void ReviewFrame::SendToView(std::string_view method, const engine::MessageArg& arg) {
    if (isActive && Root()) SendToRoot(method, arg);
}

void ReviewFrame::Active() {
    UiFrame::Active();
    // Each activation starts unfiltered; without a company this reset is still done, but no page
    // is shown.
    routeFilter = 0;
    onlyBad = false;
    model::CompanyController* company = ui::UiServices::Company();
    if (!company) return;
    company->Company().ClearNewReviewCounts();
    // Activated twice without a deactivation between, the frame would otherwise be called twice
    // for each change.
    Unwatch();
    company->Company().OnReviewChange.Add(this, [this] { OnReviewChange(); });
    company->Company().OnFoodStorageChange.Add(this, [this](int32_t) { OnFoodStorageChange(); });
    SendToView(kViewShowPage);
}

void ReviewFrame::DeActive() {
    UiFrame::DeActive();
    Unwatch();
    model::CompanyController* company = ui::UiServices::Company();
    core::GuideManager* guides = core::GuideServices::Host().WorldGuides();
    // The next guide starts on leaving this screen, and only if the reviews guide is done, the
    // next one is not, and bCityDetailEntered is still false.
    if (guides && company && guides->IsGuideDone(config::ids::kReviewsGuide) &&
        !guides->IsGuideDone(config::ids::kBeforeLevelThreeGuide) && !company->User().bCityDetailEntered)
        guides->StartGuide(config::ids::kBeforeLevelThreeGuide);
}

void ReviewFrame::Unwatch() {
    if (model::CompanyController* company = ui::UiServices::Company()) {
        company->Company().OnReviewChange.RemoveAll(this);
        company->Company().OnFoodStorageChange.RemoveAll(this);
    }
}

void ReviewFrame::OnReviewChange() {
    if (!isActive) return;
    // Reviews that arrive while the screen is open are cleared from the new counts at once, just
    // as on opening.
    if (model::CompanyController* company = ui::UiServices::Company()) company->Company().ClearNewReviewCounts();
    // The argument is false for a change from the company and true where the player changes a
    // filter.
    SendToView(kViewRefreshReview, false);
}

void ReviewFrame::OnFoodStorageChange() {
    if (isActive && currentPage == 1) SendToView(kViewRefreshFoodStorage);
}

void ReviewFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

void ReviewFrame::ClickReviewFilterMsg(const ui::GuiMessage&) {
    if (isActive) SendToView(kViewShowFilters);
}

void ReviewFrame::HideReviewFilterMsg(const ui::GuiMessage&) {
    if (isActive) SendToView(kViewHideFilters);
}

void ReviewFrame::SelectReviewFilterItemMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    // Stored first, so the frame already holds the new filter when the refresh goes out.
    routeFilter = ui::NumberOf(message);
    SendToView(kViewRefreshReview, true);
    SendToView(kViewHideFilters);
}

void ReviewFrame::ClickReviewInfoMsg(const ui::GuiMessage&) {
    if (isActive) ui::UIUtil::ShowNPCDialog(kInfoScenario, 0, {}, 0, false);
}

void ReviewFrame::ClickReviewCountMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    const model::CompanyController* company = ui::UiServices::Company();
    if (!company) return;
    // Rounded down: a rate of 0.876 shows as 87, and 0.999 as 99 rather than 100.
    const int32_t rate = static_cast<int32_t>(std::floor(company->Company().GetGoodReviewRate() * 100));
    const std::string text = services::TextUtil::Format(services::Localization::Shared().GetText(kCountFormatKey),
                                                        {std::to_string(rate), std::to_string(company->Company().GetReviewPriceBonus())});
    ui::UIUtil::ShowNPCDialog(text, 0, {}, 0, false);
}

void ReviewFrame::OnToggleOnlyBad(const ui::GuiMessage&) {
    if (!isActive) return;
    onlyBad = !onlyBad;
    SendToView(kViewRefreshOnlyBad);
    SendToView(kViewRefreshReview, true);
}

}  // namespace reports
