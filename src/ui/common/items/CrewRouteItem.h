#pragma once
// An employee list item for picking crew on the route detail screen: it also shows the
// route the employee works on, and a highlight while it is the pick. A tap posts the
// route detail's crew-pick message with the character id (-1 for the empty item, which
// takes the slot's occupant off).

#include <string_view>

#include "engine/base/Math.h"
#include "ui/common/items/EmployeeListItem.h"

namespace ui {

class CrewRouteItem : public EmployeeListItem {
public:
    static constexpr const char* kTypeName = "CrewRouteItem";
    // Handled by the route detail frame: the crew member picked (intValue: character id).
    static constexpr std::string_view kChooseCrewMsg = "ChooseCrewMsg";
    static constexpr engine::Color kSelectedColor{0.972549f, 0.427451f, 0.3019608f, 1};
    static constexpr engine::Color kUnselectedColor{0.990566f, 0.9465112f, 0.9204788f, 1};
    static constexpr engine::Color kSelectedTextColor{1, 1, 1, 1};
    static constexpr engine::Color kUnselectedTextColor{0.3f, 0.3f, 0.3f, 1};

    engine::Ref<engine::Label> lb_route;
    engine::Ref<engine::Sprite> sp_selected;

    // An employee (with the route worked on, unselected), or none: the empty item with
    // only its name line.
    void Initialize(const model::PBViewEmployee* shown) override;
    using EmployeeListItem::Initialize;
    void ShowSelected() override;
    void ShowUnselected() override;

protected:
    void ResolveWidgets() override;
};

}  // namespace ui
