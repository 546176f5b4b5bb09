#pragma once
// One entry of the build list: an airport object whose next level can be built, with
// its name, description, icon and build price, or the all-built state. A tap posts the
// object's id (0 for an entry never given one) under the template's message name; the
// build list's frame builds it.
//
// Widgets are named in the template ("widgets": field name -> child path; the list
// "localizedLabels" holds labels whose own text is a localisation key).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine

namespace ui {

class PriceInfo;

class DecorationItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "DecorationItem";
    static constexpr std::string_view kDefaultMessage = "BuildItemMsg";
    static constexpr std::string_view kAllBuiltText = "item.decoration.all_built";
    // The entry's object name: this prefix, the object id, the infix and the level (the
    // tutorial finds its targets by these names).
    static constexpr std::string_view kNamePrefix = "Item";
    static constexpr std::string_view kNameInfix = "_";

    // The stand-in picture of an airport object (atlas, sprite) while the level
    // pictures' atlas lacks the object's.
    static std::pair<const char*, const char*> FallbackPicture(int32_t objectId);
    static std::string EntryName(int32_t objectId, int32_t level);

    engine::Ref<engine::Sprite> sp_bg, sp_icon;
    engine::Ref<engine::Label> lb_name, lb_count, lb_buildTime, lb_desc;
    engine::Ref<PriceInfo> buildPrice;
    std::vector<engine::Ref<engine::GameObject>> lb_localizations;
    std::string msgName{kDefaultMessage};
    // The object id a tap sends; 0 until an entry that can be built is shown.
    int32_t objectType = 0;

    // Shows object `objectId` at `level`; all built shows the all-built text without a
    // price and leaves the id a tap sends as it was.
    void Initialize(int32_t objectId, int32_t level, bool allDone);
    void OnClick();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Fields: "widgets", "msgName", "localizedLabels".
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    void Resolve();
    bool resolved_ = false;
    std::vector<std::string> labelPaths_;
};

}  // namespace ui
