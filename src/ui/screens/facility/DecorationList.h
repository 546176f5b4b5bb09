#pragma once
// The view of the build list: the company's facility score, one entry per airport object
// whose next level the company may build now (in the configuration's order), or the
// warning that nothing can be built. Built once when the frame's root is made; while the
// frame is open only the prices' colours follow the company's cash.
//
// Widgets are named in the template ("widgets": field name -> child path; "itemPrefab"
// names the entry template; "localizedLabels" lists labels holding localisation keys).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
}
namespace model {
class PBViewCompany;
}
namespace ui {
class DecorationItem;
}

namespace facility {

class DecorationList : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "DecorationList";
    // The grid starts this far below the top of its panel.
    static constexpr float kTopMargin = 15;

    using Widget = engine::Ref<engine::GameObject>;

    // One entry the list offers: the object, the level to build, and whether the object
    // has no level left.
    struct Offer {
        int32_t objectType = 0;
        int32_t level = 0;
        bool allDone = false;
    };
    // What the company may build next, in the configuration's order: each buildable
    // object with a next level whose company level is reached.
    static std::vector<Offer> Offers(const model::PBViewCompany& company);

    std::string itemPrefab;
    Widget itemGrid, lb_decoration, noItemWarning;
    std::vector<Widget> lb_localizations;
    std::vector<engine::Ref<ui::DecorationItem>> items;

    void BuildList();
    void OnCashChange();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    void AddListItem(int32_t objectType, int32_t level, bool allDone);
    void PlaceGrid();
    std::vector<std::string> labelPaths_;
};

}  // namespace facility
