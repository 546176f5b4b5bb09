#pragma once
// One row of the route detail's flight plan: a flight slot of the route with its
// take-off time, the company level it needs when the company is below it, and a button
// that switches the flight on or off. The row keeps its own on/off state and tells the
// route detail frame by message; the flight record is not changed here.

#include <cstdint>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
class Tweener;
}  // namespace engine
namespace config {
struct RouteConfig;
}
namespace model {
class PBFlight;
}

namespace ui {

class FlightControlItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "FlightControlItem";
    // Handled by the route detail frame: toggles its pending state of the flight slot
    // (intValue: the slot index).
    static constexpr std::string_view kEnableFlightMsg = "EnableFlightMsg";
    // Children a guide step may wait for after the button was tapped, searched in order.
    static constexpr std::string_view kGuideTargetName = "GuideTarget";
    static constexpr std::string_view kGuideButtonName = "EnableButton";
    // Between the flight text and the level requirement.
    static constexpr std::string_view kLevelSeparator = "\n";

    engine::Ref<engine::Label> lb_text, lb_btn_text;
    engine::Ref<engine::Sprite> sp_bg, sp_btn;
    engine::Ref<engine::Tweener> ts_activated;
    engine::Ref<engine::GameObject> activatedSign;
    // The flight slot of this row within the route (0 for the first row).
    int32_t flightIdx = 0;
    // The flight shown (owned by its route) and its route's configuration.
    const model::PBFlight* myFlight = nullptr;
    const config::RouteConfig* rtCfg = nullptr;
    // The row's own on/off state.
    bool bActivated = false;

    // Shows the flight with its own on/off state.
    void Initialize(const model::PBFlight* flight);
    void Refresh();
    // The enable button: the level gate (a toast), then the switch and the message.
    void ClickOnEnableBtn();

    // The company level this row's slot needs; -1 without a requirement.
    int32_t RequiredLevel() const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Fields: "flightIdx", "widgets" (field -> child path). The template's button calls
    // ClickOnEnableBtn by name.
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
};

}  // namespace ui
