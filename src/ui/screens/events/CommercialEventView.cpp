/*
 * Draws a timed event from its frame: countdown, task rows, exchange offers, crew portraits and
 * the people detail. It holds widgets and no event data; each refresh reads the frame again
 * through Frame(), and a missing frame leaves the screen as it is. Operations arrive by name
 * through HandleMessage, while Update polls the end time and asks the frame to close by posting a
 * UI message. List items are given this view as their screen, so their ticket queries and spending
 * pass through it to the frame.
 */
#include "ui/screens/events/CommercialEventView.h"

#include <utility>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "engine/base/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "model/ModelServices.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "ui/common/UIUtil.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/items/EmployeeListItem.h"
#include "ui/common/items/StaffCard.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/widgets/UIGrid.h"
#include "ui/screens/events/CommercialEventFrame.h"

namespace events {

namespace {

using ui::binding::Part;
using ui::binding::SetText;
using ui::binding::Show;

using Widget = CommercialEventView::Widget;
using Member = Widget CommercialEventView::*;

const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = CommercialEventView;
    // The strings are looked up in the template, so their spelling must match it exactly,
    // including "hostress".
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"lb_timeleft", &V::lb_timeleft},         {"lb_ticketCount", &V::lb_ticketCount},
        {"sp_ticket", &V::sp_ticket},             {"sp_pilotAvatar", &V::sp_pilotAvatar},
        {"sp_hostressAvatar", &V::sp_hostressAvatar}, {"grid_tasks", &V::grid_tasks},
        {"noTask", &V::noTask},                   {"peopleDetail", &V::peopleDetail},
        {"clickPilotMsg", &V::clickPilotMsg},     {"clickHostressMsg", &V::clickHostressMsg},
    };
    return fields;
}

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 86400;

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

}  // namespace

void CommercialEventView::ConfigureFields(const engine::Json& fields) {
    // The current value is passed as the default, so a template without this key leaves the prefab
    // name unchanged.
    taskItemPrefab = engine::json::GetString(fields, "taskItemPrefab", taskItemPrefab);
    rewardPaths_ = ui::ObjectPath::ReadList(fields, "rewards");
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void CommercialEventView::Awake() {
    // Shared widgets and lists are resolved before BindOwn, so a derived view can rely on them
    // there. Labels come last because they need the resolved list, and so labels added in BindOwn
    // are translated too.
    BindAll(*this, WidgetFields());
    rewards = ui::ObjectPath::ResolveAll(gameObject(), rewardPaths_);
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
    BindOwn();
    InitLocalizationLabels();
}

bool CommercialEventView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<CommercialEventView> table{
        {std::string(CommercialEventFrame::kViewRefreshTasks), &CommercialEventView::RefreshTasks},
        {std::string(CommercialEventFrame::kViewShowPeopleDetail), &CommercialEventView::ShowPeopleDetail},
        {std::string(CommercialEventFrame::kViewHidePeopleDetail), &CommercialEventView::HidePeopleDetail},
        {"RefreshRewards", &CommercialEventView::RefreshRewards},
    };
    // Names not in the table go on to Behaviour. Init and RefreshTicket are among them, so a
    // derived view has to answer those itself.
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

void CommercialEventView::InitLocalizationLabels() { ui::binding::LocalizeLabels(lb_localizations); }

// ---- the countdown ---------------------------------------------------------------------------

std::string CommercialEventView::TimeLeftText(int64_t seconds) {
    // Shows the largest unit that fits, and hours only beside days; the rest is cut off, not
    // rounded. 93784 seconds give 1 day and 2 hours (7384 left over, divided by 3600), 7384 give 2
    // hours, 150 give 2 minutes and 59 give 59 seconds. Zero and negative spans give the empty
    // text that Update takes as the end.
    if (seconds >= kSecondsPerDay)
        return std::to_string(seconds / kSecondsPerDay) + Text(kDaysKey) + std::to_string(seconds % kSecondsPerDay / kSecondsPerHour) +
               Text(kHoursKey);
    if (seconds >= kSecondsPerHour) return std::to_string(seconds / kSecondsPerHour) + Text(kHoursKey);
    if (seconds >= kSecondsPerMinute) return std::to_string(seconds / kSecondsPerMinute) + Text(kMinutesKey);
    if (seconds >= 1) return std::to_string(seconds) + Text(kSecondsKey);
    return {};
}

void CommercialEventView::Update() {
    const CommercialEventFrame* frame = Frame();
    const services::GameClock* clock = model::ModelServices::Clock();
    if (!frame || !clock || !frame->IsActive() || ended_) return;
    // Whole-number division drops the fraction, so with 0.9 seconds left the span is already 0 and
    // the edition counts as over.
    const int64_t span = (frame->EndTime().Ticks() - clock->GetNow().Ticks()) / engine::DateTime::kTicksPerSecond;
    const std::string shown = TimeLeftText(span);
    SetText(lb_timeleft, shown);
    if (!shown.empty()) return;
    // The edition is over: once, a toast, and the frame closes.
    ended_ = true;
    ui::UIUtil::ShowToast(Text(kEndedKey));
    // The value 1 matters: the base OnClose ignores any other number.
    ui::ClickMessages::PostInt(CommercialEventFrame::kCloseMsg, 1);
}

// ---- tasks -----------------------------------------------------------------------------------

void CommercialEventView::RefreshTasks() {
    auto* grid = Part<ui::UIGrid>(grid_tasks);
    const CommercialEventFrame* frame = Frame();
    if (!grid || !frame) return;
    // The grid is off while its rows are replaced and comes back on just before ArrangeCells, so
    // the layout is asked for once, with all rows in place.
    grid->SetEnabled(false);
    ui::binding::DestroyChildren(grid->gameObject());
    int32_t position = 0;
    for (const config::MainTaskConfig& task : frame->OpenTasks()) {
        engine::GameObject* row = engine::Templates::Instantiate(taskItemPrefab, &grid->gameObject());
        // A row that could not be made takes no number, so names run on without gaps from
        // EventTask1, and noTask appears if no row was made at all.
        if (!row) continue;
        row->transform().SetLocalScale({1, 1, 1});
        row->transform().SetLocalPosition({0, 0, 0});
        row->SetName(std::string(kTaskRowPrefix) + std::to_string(++position));
        if (auto* item = row->GetComponent<ui::EventTaskItem>()) item->Init(task, this);
    }
    Show(noTask, position == 0);
    // The first row sits just below the top of the scrolling panel.
    engine::GameObject* holder = grid->gameObject().Parent();
    auto* panel = holder ? holder->GetComponent<engine::Panel>() : nullptr;
    if (panel && grid->pivot == engine::Pivot::Top) {
        const engine::Vec3 p = grid->transform().LocalPosition();
        // Half the view height is the panel's top edge, and half a cell brings the row's centre
        // below it. With a view height of 400 and cells of 100, y becomes 200 - 50 - 15 = 135.
        // This holds only for a grid with its pivot at the top, hence the test; x and z are kept.
        grid->transform().SetLocalPosition({p.x, panel->ViewSize().y * 0.5f - grid->cellHeight * 0.5f - kGridTopMargin, p.z});
    }
    grid->SetEnabled(true);
    grid->ArrangeCells();
}

std::vector<engine::GameObject*> CommercialEventView::TaskRows() const {
    std::vector<engine::GameObject*> rows;
    if (engine::GameObject* grid = grid_tasks.Get())
        for (engine::Transform* child : grid->transform().Children())
            if (!child->gameObject().IsDestroyed()) rows.push_back(&child->gameObject());
    return rows;
}

// ---- the exchange ----------------------------------------------------------------------------

void CommercialEventView::RefreshRewards() {
    const CommercialEventFrame* frame = Frame();
    if (!frame) return;
    const std::vector<config::TicketReward>& offers = frame->Offers();
    // Slots and offers are paired by position, so the order of the offer table decides what each
    // slot shows. The shorter list sets the limit: extra slots keep their content and extra offers
    // are not shown.
    for (size_t i = 0; i < rewards.size() && i < offers.size(); ++i) {
        if (auto* item = Part<ui::TicketShopItem>(rewards[i])) item->Init(offers[i], this);
        if (offers[i].rewardKind != CommercialEventFrame::kCrewMemberKind) continue;
        // For a crew offer, rewardAmount holds the person's id and not a quantity.
        const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(offers[i].rewardAmount);
        if (!person) continue;
        // Type 0 fills the pilot's portrait and button, any other type the hostess's. The choice
        // follows the person's record, not the order of the offers.
        const bool pilot = person->type == 0;
        // The portrait is drawn from the characters' atlas, as every portrait of the game.
        if (auto* avatar = Part<engine::Sprite>(pilot ? sp_pilotAvatar : sp_hostressAvatar)) {
            avatar->SetSpriteName(person->GetAvatarName());
            ui::EmployeeListItem::KeepAvatarDrawable(*avatar, *person);
        }
        // The id travels with the click: the button's message reaches ClickPeopleMsg in the frame,
        // which sends it back to ShowPeopleDetail.
        if (auto* button = Part<ui::MessageButton>(pilot ? clickPilotMsg : clickHostressMsg)) button->msgData = person->id;
    }
}

// ---- the people detail -----------------------------------------------------------------------

void CommercialEventView::ShowPeopleDetail(int32_t peopleId) {
    const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(peopleId);
    engine::GameObject* panel = peopleDetail.Get();
    // An unknown id changes nothing, so a detail that is already open stays as it was.
    if (!person || !panel) return;
    // The parent is switched, not the card's own object, and HidePeopleDetail switches off the
    // same parent. The two must stay paired, or the detail would not close.
    if (engine::GameObject* parent = panel->Parent()) parent->SetActive(true);
    if (auto* card = panel->GetComponent<ui::StaffCard>()) card->Refresh(person, false, true);
}

void CommercialEventView::HidePeopleDetail() {
    engine::GameObject* panel = peopleDetail.Get();
    if (engine::GameObject* parent = panel ? panel->Parent() : nullptr) parent->SetActive(false);
}

// ---- the items' screen -----------------------------------------------------------------------

int32_t CommercialEventView::Tickets() const {
    const CommercialEventFrame* frame = Frame();
    // Without a frame the items see a balance of zero.
    return frame ? frame->GetTickets() : 0;
}

void CommercialEventView::SpendTickets(int32_t amount) {
    if (CommercialEventFrame* frame = Frame()) frame->SpendTickets(amount);
}

int32_t CommercialEventView::TicketVariant() const {
    const CommercialEventFrame* frame = Frame();
    return frame ? frame->GetTicketVariant() : 0;
}

}  // namespace events
