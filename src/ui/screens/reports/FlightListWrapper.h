#pragma once
// The view of the flight list: one row per switched-on flight, sorted by take-off hour,
// built when the frame opens and refreshed in place when a flight changes status. A
// flight switched off meanwhile keeps its row until the next opening.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace ui {
class FlightListRow;
}

namespace reports {

class FlightListWrapper : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "FlightListWrapper";
    static constexpr std::string_view kTemplate = "flight_list_frame";
    static constexpr std::string_view kFrameTableTemplate = "frame_flight_list";
    // The first row sits this far below the panel's middle, less half a cell.
    static constexpr float kGridTopOffset = 15;

    using Widget = engine::Ref<engine::GameObject>;

    Widget flightGrid;
    std::string flightPrefab;
    std::vector<engine::Ref<ui::FlightListRow>> rows;
    std::vector<Widget> lb_localizations;

    static void Register();

    void Init();
    void RefreshFlight();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    std::vector<std::string> labelPaths_;
};

}  // namespace reports
