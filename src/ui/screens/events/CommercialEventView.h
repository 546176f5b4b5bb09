#pragma once
// What the two timed-event views share: the time left to the edition's end (the frame
// closes when it runs out), the task list, the exchange offers with the crew pair's
// portraits, the people detail, and the localised labels. Each view is the screen its
// list items work for (EventTicketScreen).
//
// Widgets are named in the template ("widgets": field name -> child path); "rewards" and
// "localizedLabels" are lists of paths, "taskItemPrefab" the task row's template.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/EventTicketItems.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
}

namespace events {

class CommercialEventFrame;

class CommercialEventView : public ui::TemplateItem, public ui::EventTicketScreen {
public:
    static constexpr std::string_view kTaskRowPrefix = "EventTask";
    static constexpr float kGridTopMargin = 15;
    // The countdown's texts: a number followed by its unit.
    static constexpr std::string_view kDaysKey = "event.timeleft.days";
    static constexpr std::string_view kHoursKey = "event.timeleft.hours";
    static constexpr std::string_view kMinutesKey = "event.timeleft.minutes";
    static constexpr std::string_view kSecondsKey = "event.timeleft.seconds";
    static constexpr std::string_view kEndedKey = "event.ended";

    using Widget = engine::Ref<engine::GameObject>;

    Widget lb_timeleft, lb_ticketCount, sp_ticket, sp_pilotAvatar, sp_hostressAvatar, grid_tasks, noTask, peopleDetail,
        clickPilotMsg, clickHostressMsg;
    std::vector<Widget> rewards, lb_localizations;
    std::string taskItemPrefab;

    // The countdown text for a span of seconds (empty below one second).
    static std::string TimeLeftText(int64_t seconds);

    // ---- view operations ----
    void RefreshTasks() override;
    void RefreshRewards() override;
    void ShowPeopleDetail(int32_t peopleId);
    void HidePeopleDetail();
    void InitLocalizationLabels();

    // ---- the list items' screen ----
    int32_t Tickets() const override;
    void SpendTickets(int32_t amount) override;
    int32_t TicketVariant() const override;

    // The task rows under the grid, in list order.
    std::vector<engine::GameObject*> TaskRows() const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    virtual CommercialEventFrame* Frame() const = 0;
    // The view's own widgets, after the shared ones are bound.
    virtual void BindOwn() {}

    void ConfigureFields(const engine::Json& fields) override;
    void Awake() override;
    void Update() override;

private:
    std::vector<std::string> rewardPaths_, labelPaths_;
    bool ended_ = false;
};

}  // namespace events
