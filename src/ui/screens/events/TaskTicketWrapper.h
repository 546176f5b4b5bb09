#pragma once
// The view of the crew task-ticket board: the time left, the ticket count with the
// edition's ticket, the task list, the four offers (two books, the pilot and the
// hostess, whose portraits open their people detail). The frame asks for Init,
// ShowPeopleDetail and HidePeopleDetail by name.

#include <string_view>

#include "ui/screens/events/CommercialEventView.h"

namespace events {

class TaskTicketWrapper final : public CommercialEventView {
public:
    static constexpr const char* kTypeName = "TaskTicketWrapper";
    static constexpr std::string_view kTemplate = "task_ticket_frame";
    static constexpr std::string_view kFrameTableTemplate = "frame_task_ticket";

    static void Register();

    void Init();
    void RefreshTicket() override;

    int32_t EventMode() const override { return kTaskTicketMode; }
    void AddTaskReward(int32_t amount) override;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    CommercialEventFrame* Frame() const override;
};

}  // namespace events
