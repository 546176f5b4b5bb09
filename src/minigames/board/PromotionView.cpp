/*
 * Shows the promotion offer and, once it is paid, times its delivery. The frame's messages switch
 * the widgets from offer to bar; a delayed call then hands control back to the frame, first to
 * promote the route and then to close. The bar is only for show: the timer, not the fill, decides
 * when the result comes.
 */
#include "minigames/board/PromotionView.h"

#include "config/ConfigDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Controls.h"
#include "minigames/board/PromotionFrame.h"
#include "model/records/PBRoute.h"
#include "services/localization/Localization.h"
#include "ui/common/UIUtil.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"

namespace board {

namespace {

using ui::binding::SetText;
using ui::binding::Show;
using Member = PromotionView::Widget PromotionView::*;

const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = PromotionView;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"startBtn", &V::startBtn},         {"lb_cost", &V::lb_cost}, {"lb_passengerCount", &V::lb_passengerCount},
        {"progressGroup", &V::progressGroup}, {"ps_success", &V::ps_success}, {"pbar", &V::pbar},
    };
    return fields;
}

// Goes from route to route row to city row; a gap at any step gives an empty name, so callers need
// no checks of their own.
std::string CityNameOf(const model::PBRoute* route) {
    const config::RouteConfig* row = route ? route->GetRouteConfig() : nullptr;
    const config::CityConfig* city = row ? config::ConfigDatabase::Shared().GetCity(row->cityId) : nullptr;
    return city ? city->GetName() : std::string();
}

}  // namespace

void PromotionView::ConfigureFields(const engine::Json& fields) {
    localizedPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void PromotionView::Awake() {
    BindAll(*this, WidgetFields());
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), localizedPaths_);
}

void PromotionView::Start() { ui::binding::LocalizeLabels(lb_localizations); }

bool PromotionView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<PromotionView> table{
        {std::string(PromotionFrame::kViewInit), &PromotionView::Init},
        {std::string(PromotionFrame::kViewStartPromotion), &PromotionView::StartPromotion},
        {"ShowResult", &PromotionView::ShowResult},
    };
    // Names missing from the table fall through to the base class.
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

void PromotionView::Init() {
    // Without a frame the offer still resets, with a price of 0.
    const PromotionFrame* frame = PromotionFrame::Instance();
    SetText(lb_cost, std::to_string(frame ? frame->cost : 0));
    SetText(lb_passengerCount, std::to_string(PromotionFrame::kPassengerCount));
    Show(progressGroup, false);
    Show(ps_success, false);
    Show(startBtn, true);
    isRunning = false;
}

void PromotionView::StartPromotion() {
    Show(progressGroup, true);
    isRunning = true;
    if (auto* bar = ui::binding::Part<engine::ProgressBar>(pbar)) bar->SetValue(0);
    Show(startBtn, false);
    RunAfter(kResultAfterSeconds, [this] { ShowResult(); });
}

void PromotionView::Update() {
    if (!isRunning) return;
    // At the default speed of 0.5 a second the bar gains 1.0 in the two seconds before ShowResult.
    // A change to kResultAfterSeconds needs a matching fillSpeed, or the bar ends short or fills
    // early.
    if (auto* bar = ui::binding::Part<engine::ProgressBar>(pbar))
        bar->SetValue(bar->Value() + engine::Time::deltaTime * fillSpeed);
}

void PromotionView::ShowResult() {
    Show(progressGroup, false);
    PromotionFrame* frame = PromotionFrame::Instance();
    // Must come before the frame's own ShowResult, which clears `running`: in the other order
    // PromoteRoute would find nothing pending and the paid route would not become hot.
    const model::PBRoute* route = frame ? frame->PromoteRoute() : nullptr;
    if (route)
        ui::UIUtil::ShowNewRouteDoneDialog(CityNameOf(route), services::Localization::Shared().GetText(kResultKey));
    if (frame) frame->ShowResult();
    Show(ps_success, true);
    ui::binding::PlayParticles(ps_success);
    isRunning = false;
}

}  // namespace board
