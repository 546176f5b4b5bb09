#pragma once
// The cheat panel's view: its buttons post the frame's messages (template data), and
// RefreshCities lists the player's routes whose city is listed, each item naming the
// city and its reached exploration thresholds + 1 and posting ClickCityItemMsg with the
// route's value.

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace ui {
class UIGrid;
}

namespace devtools {

class DebugPanelWrapper : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "DebugPanelWrapper";
    static constexpr std::string_view kItemPrefix = "City_";
    static constexpr std::string_view kSeparator = " - ";
    static constexpr std::string_view kClickMessage = "ClickCityItemMsg";
    // Gap between the clip region's top and the first city row.
    static constexpr float kTopMargin = 15;

    // Fields: "cityItemPrefab" (template name), "cityGrid" (path of the grid below the
    // root), "autoCloudSaveDays" (path of the text input that shows the login days);
    // "routesGroup", "foodsGroup" and "crewGroup" (paths of the button groups of the
    // route, food and crew cheats) are read for the template's sake and not used.
    void Configure(const engine::Json& fields) override;
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void RefreshCities();

protected:
    // The first showing: the login days go into the text input.
    void Start() override;

private:
    std::string cityItemPrefab_;
    std::string cityGridPath_;
    std::string autoCloudSaveDaysPath_;
    std::string routesGroupPath_;
    std::string foodsGroupPath_;
    std::string crewGroupPath_;
};

}  // namespace devtools
