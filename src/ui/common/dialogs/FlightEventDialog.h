#pragma once
// The flight-event dialog, in two forms: a choice, where the player has ten seconds to
// settle an event by paying mana or by leaving it to the crew (the crew's choice is taken
// when the time runs out), and a result notice with one button. The choice pauses the
// game clock while it is open; closing either form resumes it. It is drawn above the
// other dialogs and closes at once, without a tween.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Ref.h"
#include "ui/common/dialogs/DialogCallbacks.h"
#include "ui/common/dialogs/DialogView.h"

namespace engine {
class Label;
}
namespace model {
class CompanyController;
}

namespace ui {

class PriceInfo;

class FlightEventDialog : public DialogView {
public:
    static constexpr const char* kTypeName = "FlightEventDialog";
    static constexpr int kPanelDepth = 110;
    // The one event kind with texts, its results, the mana it costs, and the figure the
    // route's event gives.
    static constexpr int32_t kDelayEvent = 1;
    static constexpr int32_t kResultSettled = 1;
    static constexpr int32_t kResultCompensated = 2;
    static constexpr int32_t kManaPrice = 1;
    static constexpr int32_t kFlightEventValue = 30;

    engine::Ref<engine::Label> lb_Caption;
    engine::Ref<engine::Label> lb_Message;
    engine::Ref<engine::Label> lb_byMana;
    engine::Ref<engine::Label> lb_byCrew;
    engine::Ref<engine::Label> lb_acknowledge;
    ProcessConfirm proccessDiamond;
    ProcessCancel proccessCrew;
    ProcessConfirm processResult;
    engine::Ref<engine::GameObject> twoButtonGroup;
    engine::Ref<engine::GameObject> oneButtonGroup;
    engine::Ref<PriceInfo> price_mana;
    engine::Ref<engine::Label> lb_timeLeft;
    int32_t category = 0;
    bool hasResult = false;
    int32_t result = 0;
    bool initialised = false;
    model::CompanyController* controller = nullptr;
    bool countingDown = false;
    float choiceSeconds = 10;
    float timeLeft = 0;
    // What the dialog keeps of the event's flight (the flight itself may end meanwhile).
    struct FlightFacts {
        int32_t routeType = 0;
        std::string name;
    } flight;

    void InitChoice(const FlightFacts& flight, int32_t category, int32_t result, ProcessConfirm onConfirm,
                    ProcessCancel onCancel);
    void InitResult(const FlightFacts& flight, int32_t category, int32_t result, ProcessConfirm onResult);
    void RefreshTexts();
    void TickChoice();

    // The template's buttons.
    void OnByMana();
    void OnByCrew();
    void OnAcknowledge();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void Update() override;
    void ResolveFields() override;
    std::vector<engine::Widget*> TweenLabels() const override;
    int PanelDepth() const override { return kPanelDepth; }

private:
    void Store(const FlightFacts& flight, int32_t category, int32_t result);
    // The close, then the callback copied before it (the close destroys this view).
    static void CloseThenRun(std::function<void()> callback);
    engine::Json paths_;
};

}  // namespace ui
