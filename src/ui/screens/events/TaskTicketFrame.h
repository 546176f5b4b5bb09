#pragma once
// The crew task-ticket board (frame 71): the edition's daily tasks pay event tickets,
// which buy training books and the edition's pilot and hostess. Every ticket change is
// posted to the server, whose reply sets the balance.

#include <cstdint>

#include "ui/screens/events/CommercialEventFrame.h"

namespace events {

class TaskTicketFrame final : public CommercialEventFrame {
public:
    explicit TaskTicketFrame(int32_t frameId);
    ~TaskTicketFrame() override;

    static TaskTicketFrame* Instance() { return instance_; }

    // Adds tickets and posts the increase.
    void AddTickets(int32_t amount);
    // subType mod 4, with 0 shown as 4.
    int32_t GetTicketVariant() const override;

    static std::vector<EventCrewPair> CrewPairs();
    static std::vector<config::MainTaskConfig> Tasks();

protected:
    std::vector<EventCrewPair> CrewPairTable() const override { return CrewPairs(); }
    std::vector<config::MainTaskConfig> TaskTable() const override { return Tasks(); }
    std::vector<config::TicketReward> OfferTable(const EventCrewPair& pair) const override;

private:
    static inline TaskTicketFrame* instance_ = nullptr;
};

}  // namespace events
