#pragma once
// The view of the facility detail: the facility's name, picture and description, the
// routes it serves (each a tap into the route's detail, or one line when it serves
// none), its parts as a row of upgrade tiles, and the selected part's name, icon,
// effect and next-level price. The frame asks for Init, SelectChild, OnChildUpgraded
// and OnCashChange by name; the view reads the facility from the frame.
//
// Widgets are named in the template ("widgets": field name -> child path;
// "paramItemPrefab" and "childrenPrefab" name the templates of a route line and a
// part's tile).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
}
namespace ui {
class ConfigChildItem;
}

namespace facility {

class FacilityDetailFrame;

class FacilityDetailView : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "FacilityDetailView";
    // The highlight of the selected part's effect line, and of the values in it.
    static constexpr std::string_view kEffectInk = "[b4501e]";
    static constexpr std::string_view kValueInk = "[2f7a34]";
    static constexpr std::string_view kInkEnd = "[-]";

    // The effect line as the label shows it.
    static std::string EffectLine(const std::string& attributeLine);

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    Widget lb_name, sp_name, lb_desc, paramGroup, lb_currentParam, paramGrid;
    std::string paramItemPrefab;
    Widget lb_selected_childName, lb_selected_upgrade_effect, sp_selected_childIcon, upgradePrice;
    std::string childrenPrefab;
    Widget childrenGrid;
    std::vector<Widget> lb_localizations;
    // The part tiles, in creation order.
    std::vector<engine::Ref<ui::ConfigChildItem>> items;

    // ---- requests of the frame ----
    void Init();
    void SelectChild(int32_t childType);
    void OnChildUpgraded(int32_t childType);
    void OnCashChange();

    // The route lines under the route grid, in order.
    std::vector<engine::GameObject*> RouteLines() const;
    ui::ConfigChildItem* ItemOf(int32_t childType) const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    void ShowFacility();
    void BuildRouteList();
    void BuildChildren();
    std::vector<std::string> labelPaths_;
};

}  // namespace facility
