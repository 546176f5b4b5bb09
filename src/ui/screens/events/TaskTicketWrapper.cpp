/*
 * Connects the ticket board's view to its frame and to the template registry. Register adds the
 * behaviour type and files the board's template under the frame table's name. At run time,
 * messages arrive by name through HandleMessage, and the view reaches its frame through
 * TaskTicketFrame::Instance, which may be null.
 */
#include "ui/screens/events/TaskTicketWrapper.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Sprite.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/screens/events/TaskTicketFrame.h"

namespace events {

namespace {
// Must stay equal to the kind that TaskTicketFrame::Tasks pays out, or the sprite would show
// another ticket than the one earned.
constexpr int32_t kTicketKind = 1001;
constexpr std::string_view kMissingTemplateLog = "Timed events: template {0} is missing; {1} keeps its stand-in view";
}  // namespace

// Registers the description found under templateName a second time under frameTableName. If it is
// not found, a warning is logged and whatever frameTableName already stands for is left as it was.
void RegisterEventView(std::string_view templateName, std::string_view frameTableName) {
    const engine::Json* description = engine::Templates::Find(templateName);
    if (!description) {
        engine::Log::Warning(services::TextUtil::Format(kMissingTemplateLog, {templateName, frameTableName}));
        return;
    }
    engine::Templates::Register(std::string(frameTableName), *description);
}

void TaskTicketWrapper::Register() {
    engine::BehaviourRegistry::Register<TaskTicketWrapper>(kTypeName);
    RegisterEventView(kTemplate, kFrameTableTemplate);
}

CommercialEventFrame* TaskTicketWrapper::Frame() const { return TaskTicketFrame::Instance(); }

bool TaskTicketWrapper::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<TaskTicketWrapper> table{
        {std::string(CommercialEventFrame::kViewInit), &TaskTicketWrapper::Init},
        {std::string(CommercialEventFrame::kViewRefreshTicket), &TaskTicketWrapper::RefreshTicket},
    };
    // The view's own table is tried first; a name it does not hold goes on to CommercialEventView.
    return table.Dispatch(*this, name, arg) || CommercialEventView::HandleMessage(name, arg);
}

void TaskTicketWrapper::Init() {
    RefreshRewards();
    RefreshTasks();
    RefreshTicket();
}

void TaskTicketWrapper::RefreshTicket() {
    ui::binding::SetText(lb_ticketCount, std::to_string(Tickets()));
    ui::SetTicketSprite(ui::binding::Part<engine::Sprite>(sp_ticket), kTicketKind, TicketVariant());
}

// The reward goes through the frame, so the balance change and the server request stay together in
// AddTickets. With no frame alive, the amount is dropped.
void TaskTicketWrapper::AddTaskReward(int32_t amount) {
    if (TaskTicketFrame* frame = TaskTicketFrame::Instance()) frame->AddTickets(amount);
}

}  // namespace events
