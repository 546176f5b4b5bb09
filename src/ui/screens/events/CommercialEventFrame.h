#pragma once
// What the two timed-event frames share (the task-ticket board, frame 71, and the flip
// board, frame 72): the running test of the server's event record (a new edition clears
// the done tasks; the edition's crew pair must exist), the event's task, offer and crew
// tables, its ticket balance with every change posted to the server, and the people
// detail. Each frame keeps its one instance reachable for the HUD and the list items.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "config/PeopleRecords.h"
#include "config/SharedRecords.h"
#include "engine/base/DateTime.h"
#include "ui/framework/frames/UiFrame.h"

namespace model {
struct CommercialEventInfo;
class CompanyController;
}  // namespace model

namespace events {

// The crew pair an edition offers.
struct EventCrewPair {
    int32_t subType = 0;
    int32_t pilotId = 0;
    int32_t hostessId = 0;
};

class CommercialEventFrame : public ui::UiFrame {
public:
    // The UI messages both frames handle.
    static constexpr std::string_view kCloseMsg = "CloseMsg";
    static constexpr std::string_view kClickRewardMsg = "ClickReward";
    static constexpr std::string_view kClickPeopleMsg = "ClickPeopleMsg";
    static constexpr std::string_view kHidePeopleMsg = "HidePeopleMsg";
    // The view operations both views answer.
    static constexpr std::string_view kViewInit = "Init";
    static constexpr std::string_view kViewShowPeopleDetail = "ShowPeopleDetail";
    static constexpr std::string_view kViewHidePeopleDetail = "HidePeopleDetail";
    static constexpr std::string_view kViewRefreshTicket = "RefreshTicket";
    static constexpr std::string_view kViewRefreshTasks = "RefreshTasks";

    static constexpr int32_t kCrewMemberKind = 19;
    static constexpr int32_t kBook1Kind = 4;
    static constexpr int32_t kBook2Kind = 5;
    // The daily-counter kinds of the event tasks.
    static constexpr int32_t kAlwaysDone = 501;
    static constexpr int32_t kAdvertsToday = 502;
    static constexpr int32_t kDiceToday = 504;
    static constexpr int32_t kRecruitsToday = 505;
    static constexpr int32_t kDiamondsToday = 506;

    CommercialEventFrame(int32_t frameId, int32_t eventId);

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // The event's record is there, its edition has a crew pair, and now lies strictly
    // inside its window.
    bool IsRunning();
    int32_t EventId() const { return eventId_; }
    const model::CommercialEventInfo* Event() const;
    int32_t GetTickets() const;
    void SpendTickets(int32_t amount);
    virtual int32_t GetTicketVariant() const = 0;
    const std::vector<config::MainTaskConfig>& GetTasks() const { return tasks_; }
    const std::vector<config::TicketReward>& Offers() const { return offers_; }
    const std::optional<EventCrewPair>& ChosenPair() const { return chosenPair_; }
    // The event's claimed tasks in the player's record.
    const std::vector<int32_t>& DoneTasks() const;
    // The listed tasks: not claimed, and their prerequisite (if any) claimed.
    std::vector<config::MainTaskConfig> OpenTasks() const;
    engine::DateTime StartTime() const { return start_; }
    engine::DateTime EndTime() const { return end_; }

    // One event task of the tables.
    static config::MainTaskConfig Task(int32_t id, int32_t kind, int32_t target, int32_t rewardKind, int32_t reward,
                                       int32_t prerequisite);

protected:
    virtual std::vector<EventCrewPair> CrewPairTable() const = 0;
    virtual std::vector<config::MainTaskConfig> TaskTable() const = 0;
    virtual std::vector<config::TicketReward> OfferTable(const EventCrewPair& pair) const = 0;
    // The close button's message; the base closes on value 1.
    virtual void OnClose(const ui::GuiMessage& message);

    void ToView(std::string_view method, const engine::MessageArg& arg = {});
    static model::CompanyController* Company();

private:
    void CloseMsg(const ui::GuiMessage& message);
    void ClickReward(const ui::GuiMessage& message);
    void ClickPeopleMsg(const ui::GuiMessage& message);
    void HidePeopleMsg(const ui::GuiMessage& message);
    void BuildTables(int32_t subType);

    const int32_t eventId_;
    bool tablesBuilt_ = false;
    std::optional<EventCrewPair> chosenPair_;
    std::vector<config::MainTaskConfig> tasks_;
    std::vector<config::TicketReward> offers_;
    engine::DateTime start_, end_;
};

}  // namespace events
