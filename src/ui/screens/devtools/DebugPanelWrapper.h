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

    // Fields: "cityItemPrefab" (template name), "cityGrid" (path of the grid below the root).
    void Configure(const engine::Json& fields) override;
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void RefreshCities();

private:
    std::string cityItemPrefab_;
    std::string cityGridPath_;
};

}  // namespace devtools
