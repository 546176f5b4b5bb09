/*
 * Runs what the timed-event frames share: deciding whether the event is on, building its tables,
 * keeping the ticket balance and passing UI messages to the view. IsRunning drives the state. It
 * starts a new edition where needed, builds the tasks and offers once, and refreshes start_ and
 * end_, so the table and time getters hold only defaults until it has got that far. Event data is
 * looked up again on each call and never cached. Ticket changes go to the company first and to the
 * server only when the company accepts them.
 */
#include "ui/screens/events/CommercialEventFrame.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "net/WebApiRequests.h"
#include "services/clock/GameClock.h"
#include "services/util/TextUtil.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"

namespace events {

namespace {

using Handler = void (CommercialEventFrame::*)(const ui::GuiMessage&);

bool Contains(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Lets DoneTasks return a reference even with no player loaded; the static list outlives each
// caller.
const std::vector<int32_t>& NoTasks() {
    static const std::vector<int32_t> none;
    return none;
}

}  // namespace

CommercialEventFrame::CommercialEventFrame(int32_t id, int32_t eventId) : UiFrame(id), eventId_(eventId) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::window;
    hasHelpPanel = false;
}

model::CompanyController* CommercialEventFrame::Company() { return ui::UiServices::Company(); }

config::MainTaskConfig CommercialEventFrame::Task(int32_t id, int32_t kind, int32_t target, int32_t rewardKind,
                                                  int32_t reward, int32_t prerequisite) {
    config::MainTaskConfig task;
    task.id = id;
    task.category = kind;
    // Tasks of one kind share one description.
    task.titleKey = "event.task.kind." + std::to_string(kind);
    task.target = target;
    task.rewardKind = rewardKind;
    // Both amount fields get the same value, so it makes no difference which one a reader takes.
    task.rewardAmount = reward;
    task.rewardAmountAlt = reward;
    task.prerequisiteId = prerequisite;
    task.open = true;
    return task;
}

// The handler table is a member-access context, so it is built here.
#define EVENT_FRAME_TABLE                                              \
    static const struct {                                              \
        std::string_view name;                                         \
        Handler handler;                                               \
    } table[] = {                                                      \
        {kCloseMsg, &CommercialEventFrame::CloseMsg},                  \
        {kClickRewardMsg, &CommercialEventFrame::ClickReward},         \
        {kClickPeopleMsg, &CommercialEventFrame::ClickPeopleMsg},      \
        {kHidePeopleMsg, &CommercialEventFrame::HidePeopleMsg},        \
    }

void CommercialEventFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (!dispatcher) return;
    EVENT_FRAME_TABLE;
    // Names are hashed and bound from the same table here and in UnRegisterHandlers, so each
    // handler added is also the one removed. A new message needs just a table row.
    for (const auto& e : table)
        dispatcher->RegisterHandler(services::TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}

void CommercialEventFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    EVENT_FRAME_TABLE;
    for (const auto& e : table)
        dispatcher->UnregisterHandler(services::TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}
#undef EVENT_FRAME_TABLE

void CommercialEventFrame::Active() {
    UiFrame::Active();
    // Init goes out after the base call because ToView drops whatever is sent while isActive is
    // false.
    ToView(kViewInit);
}

void CommercialEventFrame::DeActive() {
    UiFrame::DeActive();
    ui::ScreenLinks::RefreshHudEvents(false, true);
}

void CommercialEventFrame::ToView(std::string_view method, const engine::MessageArg& arg) {
    if (isActive && Root()) SendToRoot(method, arg);
}

// ---- the running test ------------------------------------------------------------------------

const model::CommercialEventInfo* CommercialEventFrame::Event() const {
    const model::CompanyController* company = Company();
    return company ? company->FindTimedEvent(eventId_) : nullptr;
}

bool CommercialEventFrame::IsRunning() {
    model::CompanyController* company = Company();
    const model::CommercialEventInfo* event = Event();
    const services::GameClock* clock = model::ModelServices::Clock();
    if (!company || !event || !clock) return false;
    // Runs on each check, before the tables and the window are read. The save is made only when
    // the call reports true, so repeated checks do not write the player's record each time.
    if (company->BeginTimedEventEdition(eventId_, event->subType, engine::Random::Shared()))
        model::ModelServices::Saves().SaveUser();
    // Built once per frame: an edition without a crew pair stays not running until the
    // game starts again. The server's times are Unix seconds; the game clock runs in
    // local time.
    if (!tablesBuilt_) BuildTables(event->subType);
    if (!chosenPair_) return false;
    // The window is the record's as it stands: a later edition brings its own.
    start_ = engine::DateTime::FromUnixSecondsLocal(event->startSeconds);
    // EndTime feeds the view's countdown, so the window is stored even when the test below then
    // fails.
    end_ = engine::DateTime::FromUnixSecondsLocal(event->endSeconds);
    const engine::DateTime now = clock->GetNow();
    // Both ends are exclusive: with a window of 1000 to 2000 seconds, 1000 is not running yet,
    // 1001 to 1999 are, and 2000 is over.
    return start_ < now && now < end_;
}

void CommercialEventFrame::BuildTables(int32_t subType) {
    // Set before the lookup, so a subType without a pair is not searched for again on later
    // checks. If two rows carried the same subType, the last would win.
    tablesBuilt_ = true;
    for (const EventCrewPair& pair : CrewPairTable())
        if (pair.subType == subType) chosenPair_ = pair;
    // Tasks and offers stay empty without a pair, since the offers are built from its two people.
    if (!chosenPair_) return;
    tasks_ = TaskTable();
    offers_ = OfferTable(*chosenPair_);
}

const std::vector<int32_t>& CommercialEventFrame::DoneTasks() const {
    const model::PBViewUser* user = model::ModelServices::User();
    if (!user) return NoTasks();
    // Every event id other than CrewTaskEvent reads the second list. The reference points into the
    // player's record, so it should be used at once and not kept.
    return eventId_ == model::CommersialEventIds::CrewTaskEvent ? user->commersialType1TaskDone
                                                                : user->commersialType2TaskDone;
}

// Filters the table by the claimed ids and returns copies in table order. On the flip board, task
// 23003 names 23002 as its prerequisite: at first 23002 is listed and 23003 is not; once 23002 is
// claimed it drops out and 23003 takes its place.
std::vector<config::MainTaskConfig> CommercialEventFrame::OpenTasks() const {
    const std::vector<int32_t>& done = DoneTasks();
    std::vector<config::MainTaskConfig> open;
    for (const config::MainTaskConfig& task : tasks_)
        if (!Contains(done, task.id) && (task.prerequisiteId == 0 || Contains(done, task.prerequisiteId)))
            open.push_back(task);
    return open;
}

// ---- tickets ---------------------------------------------------------------------------------

int32_t CommercialEventFrame::GetTickets() const {
    const model::CommercialEventInfo* event = Event();
    return event ? event->tickets : 0;
}

void CommercialEventFrame::SpendTickets(int32_t amount) {
    model::CompanyController* company = Company();
    // The amount is given as a positive number. Spending 80 adds -80 to the local balance and
    // posts 80; if the company refuses the change, nothing is posted.
    if (!company || !company->AddTimedEventTickets(eventId_, -amount)) return;
    net::WebApiRequests::RequestSpendEventTickets(eventId_, amount);
}

// ---- messages --------------------------------------------------------------------------------

void CommercialEventFrame::CloseMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    // Virtual, so each frame decides which values close it. The HUD refresh below runs whether or
    // not the frame closed.
    OnClose(message);
    ui::ScreenLinks::RefreshHudEvents(true, false);
}

void CommercialEventFrame::OnClose(const ui::GuiMessage& message) {
    if (ui::NumberOf(message) != 1) return;
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

void CommercialEventFrame::ClickReward(const ui::GuiMessage&) {}

void CommercialEventFrame::ClickPeopleMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    // The number is a person's id, which RefreshRewards stored on the portrait button, and
    // ShowPeopleDetail looks it up.
    ToView(kViewShowPeopleDetail, ui::NumberOf(message));
}

void CommercialEventFrame::HidePeopleMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    ToView(kViewHidePeopleDetail);
}

}  // namespace events
