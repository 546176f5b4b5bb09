/*
 * Fills and drives two route widgets, a tickable row and a marker in the world. Both find their
 * children in Resolve, which their Awake and their filling method each call, so either may run
 * first. The row keeps a pointer to its route and a tick that OnClick flips and posts. The
 * marker's Update counts down the label's delay, keeps the hotness effect in step with the route's
 * status and moves the progress fill. The effect is loaded by a task that shares `route`,
 * `loading` and `hotnessEffect` with Update.
 */
#include "ui/common/items/RouteServiceItem.h"

#include <algorithm>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "services/localization/Localization.h"
#include "ui/common/UiHost.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"

namespace ui {

namespace {
using binding::SetText;
std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
}  // namespace

// ---- RouteServiceItem ----

void RouteServiceItem::ConfigureFields(const engine::Json& fields) {
    msgName = engine::json::GetString(fields, "msgName", msgName);
    labelPaths_ = ObjectPath::ReadList(fields, "localizedLabels");
}

void RouteServiceItem::Awake() {
    Resolve();
    // Each listed label holds its localization key as its text until this loop replaces the key
    // with the translation. The key is gone afterwards, so the step belongs in Awake and not in
    // Initialize, which may run again.
    for (engine::Ref<engine::GameObject>& object : ObjectPath::ResolveAll(gameObject(), labelPaths_))
        if (auto* l = binding::Part<engine::Label>(object)) l->SetText(Text(l->Text()));
}

void RouteServiceItem::Resolve() {
    // The flag is set before the lookups, so the children are searched for once only; a child that
    // is absent at that time stays unset.
    if (resolved_) return;
    resolved_ = true;
    selectSign = Find<engine::GameObject>("selectSign");
    lb_name = Find<engine::Label>("lb_name");
    lb_service = Find<engine::Label>("lb_service");
    lb_btn = Find<engine::Label>("lb_btn");
    lb_foods[0] = Find<engine::Label>("lb_food0");
    lb_foods[1] = Find<engine::Label>("lb_food1");
    lb_foods[2] = Find<engine::Label>("lb_food2");
}

// Keeps the address of `shown`, not a copy: the route must live as long as the row can be clicked,
// or until the next Initialize.
void RouteServiceItem::Initialize(const model::PBRoute& shown, int32_t chosenFoodId, std::vector<int32_t>* chosenRoutes) {
    Resolve();
    route = &shown;
    SetText(lb_name, shown.GetDisplayName());
    SetText(lb_service, std::to_string(shown.GetServiceScore()));
    selected = false;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    // Stops at the shorter of labels and foods; a label past the end of foodIds keeps its text.
    // With foods {12, 0, 7} and 7 chosen, the second label reads as none and the third pass ticks
    // the row, provided 7 has a food record.
    for (size_t i = 0; i < lb_foods.size() && i < shown.foodIds.size(); ++i) {
        const int32_t id = shown.foodIds[i];
        // An empty slot is left before the comparison below, so a chosen id of 0 never ticks a
        // row.
        if (id == 0) {
            SetText(lb_foods[i], Text(kNoneKey));
            continue;
        }
        if (const config::FoodConfig* food = db.GetFood(id)) {
            SetText(lb_foods[i], food->GetName());
            if (id == chosenFoodId) selected = true;
        }
    }
    if (selected) {
        Select();
        // Only appends, so one list can gather the ticked routes over many rows; clearing it
        // between fillings is up to the caller.
        if (chosenRoutes) chosenRoutes->push_back(shown.type);
    } else {
        Deselect();
    }
}

void RouteServiceItem::Select() {
    if (engine::GameObject* sign = selectSign.Get()) sign->SetActive(true);
    SetText(lb_btn, Text(kSelectedKey));
}

void RouteServiceItem::Deselect() {
    if (engine::GameObject* sign = selectSign.Get()) sign->SetActive(false);
    SetText(lb_btn, Text(kUnselectedKey));
}

void RouteServiceItem::OnClick() {
    // Flipped before the message is built, so the message carries the new state. The tick changes
    // even when there is no route or message name and nothing is posted.
    selected = !selected;
    selected ? Select() : Deselect();
    if (!route || msgName.empty()) return;
    auto message = std::make_unique<GuiDataMessage>(msgName);
    message->intValue = route->type;
    message->flagValue = selected;
    if (GuiManager* gui = UiServices::Host().Gui()) gui->Dispatcher().PostMessage(std::move(message));
}

bool RouteServiceItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<RouteServiceItem> table{
        {engine::ui_events::kOnClick, &RouteServiceItem::OnClick},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// ---- RouteMarker ----

void RouteMarker::Awake() { Resolve(); }

void RouteMarker::Resolve() {
    if (resolved_) return;
    resolved_ = true;
    label = Find<engine::Label>("label");
    sp_bg = Find<engine::Sprite>("sp_bg");
    sp_progress = Find<engine::Sprite>("sp_progress");
    sp_airline = Find<engine::Sprite>("sp_airline");
}

// For a route, `value` is the city id by which the route is looked up; in either case it becomes
// the number that a click posts.
void RouteMarker::Init(std::string_view text, int32_t value, bool isRoute, float delaySeconds) {
    Resolve();
    SetText(label, text);
    data = value;
    if (isRoute) {
        const model::CompanyController* company = UiServices::Company();
        // Set before the task starts, because the task reads it to choose the effect. Without a
        // company it is null, and the task ends without loading.
        route = company ? company->FindRouteByCity(value) : nullptr;
        StartTask(Check2CreateHotnessVfx());
    } else {
        binding::SetColor(sp_bg, engine::Color::White());
    }
    // A negative delay counts as none, so the label shows at once. Only the label waits; the
    // sprites are not touched here.
    showDelay = std::max(delaySeconds, 0.0f);
    if (engine::Label* l = label.Get()) l->SetEnabled(showDelay <= 0);
}

void RouteMarker::Update() {
    if (showDelay > 0) {
        // With a delay of 0.5 and frames of 0.2 seconds the rest goes 0.3, 0.1, -0.1, and the
        // label appears on the third frame. From then on the outer test skips the countdown.
        showDelay -= engine::Time::deltaTime;
        if (showDelay <= 0)
            if (engine::Label* l = label.Get()) l->SetEnabled(true);
    }
    // The status is polled each frame. While a load runs neither branch may act, otherwise every
    // frame of the wait would start another load.
    if (route && !loading) {
        if (route->hotnessStatus == 0 && hotnessEffect) {
            engine::Destroy(hotnessEffect.Get());
            hotnessEffect.Reset();
        } else if (route->hotnessStatus > 0 && !hotnessEffect) {
            StartTask(Check2CreateHotnessVfx());
        }
    }
    if (progressRunning) {
        progressTime += engine::Time::deltaTime;
        // A period of 0 or less gives an empty bar instead of a division by zero. With a period of
        // 2, a time of 1.5 fills 0.75, while 2.1 gives 1.05 and starts the bar again from 0.
        float fill = progressPeriod > 0 ? progressTime / progressPeriod : 0;
        if (fill > 1) {
            progressTime = 0;
            fill = 0;
        }
        if (engine::Sprite* p = sp_progress.Get()) p->SetFillAmount(fill);
    }
}

engine::Task RouteMarker::Check2CreateHotnessVfx() {
    // Raised before the wait below, so that Update leaves the effect alone until the task is done.
    loading = true;
    if (!route || route->hotnessStatus < 1 || route->hotnessStatus > 2) {
        // A status without an effect template: nothing to load, and no retry each frame
        // while it stays so.
        loading = route && route->hotnessStatus > 2;
        co_return;
    }
    ++effectLoads;
    // An owned string, since the name is needed again after the wait. It is chosen from the status
    // before loading: 1 takes the first effect, 2 the second.
    const std::string name(route->hotnessStatus == 1 ? kHotEffect1 : kHotEffect2);
    const bool loaded = co_await UiServices::Host().LoadTemplate(name);
    // Looked at again after the wait, because an effect may have been attached meanwhile; a second
    // one would replace the only reference to the first.
    if (loaded && !hotnessEffect) {
        if (engine::GameObject* effect = engine::Templates::Instantiate(name, &gameObject())) {
            effect->transform().SetLocalPosition({0, 0, 0});
            effect->transform().SetLocalScale({1, 1, 1});
            effect->SetLayer(kEffectLayer);
            hotnessEffect = engine::Ref<engine::GameObject>(effect);
        }
    }
    // Reached after a failed load too, so Update starts a new attempt on a later frame if the
    // route is still hot.
    loading = false;
}

void RouteMarker::OnClick() {
    // A marker without a positive number ignores clicks altogether: no colour, no message and no
    // report to the guide.
    if (data <= 0) return;
    binding::SetColor(label, kClickedColor);
    if (GuiManager* gui = UiServices::Host().Gui()) gui->Dispatcher().PostMessage(std::make_unique<ValueMessage>(kMarkMessage, data));
    if (UiServices::Host().IsGuideActive()) UiServices::Host().ReportGuideClick(gameObject().Name());
}

// Only arms the bar; Update moves the fill. Calling it while the bar runs starts the period again
// from zero.
void RouteMarker::StartProgress() {
    progressRunning = true;
    progressTime = 0;
    if (engine::Sprite* p = sp_progress.Get()) p->SetEnabled(true);
}

void RouteMarker::StopProgress() {
    progressRunning = false;
    if (engine::Sprite* p = sp_progress.Get()) p->SetEnabled(false);
}

void RouteMarker::ResetLabelColor() { binding::SetColor(label, engine::Color::White()); }
void RouteMarker::HighlightBackground() { binding::SetColor(sp_bg, kHighlightColor); }

bool RouteMarker::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // These methods can also be called by name through messages, so renaming a string here breaks
    // its senders without a compile error.
    static const engine::MessageTable<RouteMarker> table{
        {engine::ui_events::kOnClick, &RouteMarker::OnClick},
        {"StartProgress", &RouteMarker::StartProgress},
        {"StopProgress", &RouteMarker::StopProgress},
        {"ResetLabelColor", &RouteMarker::ResetLabelColor},
        {"HighlightBackground", &RouteMarker::HighlightBackground},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
