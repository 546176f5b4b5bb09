#pragma once
// The second page of the UI kit's gallery level: the list and scroll widgets of the frame
// framework at work, for looking at and for the screenshot check. A recycling list of
// 10,000 items in sections, a page view with its indicators, a scaled strip, a poster
// carousel of three posters, a tilted picture with a false perspective and a tooltip.
// Placed on an object of a level after the kit's gallery, it builds its page over the
// gallery's UI root; a button in its header hides it and a tab brings it back.

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/framework/widgets/InfiniteList.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace ui {

class WidgetGallery : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "WidgetGallery";
    static constexpr const char* kRowTemplate = "gallery_list_row";
    static constexpr const char* kSectionTemplate = "gallery_list_section";
    static constexpr const char* kPageIndicatorTemplate = "gallery_page_indicator";
    static constexpr int kListItems = 10000;
    static constexpr int kSectionEvery = 1000;

    // A list row's entry: the row shows its number.
    struct RowData : ListItemData {
        explicit RowData(int n) : number(n) {}
        int number;
    };
    static std::vector<ListItemPtr> Rows(int count);

    // Registers the page's behaviours and templates (the list row, the posters, ...).
    static void Register();
    // The page's parts: a clipped recycling list of `items` rows of 94 in a 300 x 470
    // view below `parent`, sections every `sectionEvery` items (0: none).
    static InfiniteList* BuildRecyclingList(engine::GameObject& parent, engine::Vec3 position, int items, int sectionEvery);

    InfiniteList* List() const { return list_.Get(); }
    engine::GameObject* Page() const { return page_.Get(); }
    int ClickedIndex() const { return clicked_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void BuildHeader(engine::GameObject& page, engine::GameObject& root);
    void BuildPagedView(engine::GameObject& page);
    void BuildScaledStrip(engine::GameObject& page);
    void BuildCarousel(engine::GameObject& page);
    void BuildPerspective(engine::GameObject& page);
    void BuildTooltip(engine::GameObject& page);
    void ShowPage(bool show);

    engine::Ref<engine::GameObject> page_, tab_, carousel_;
    engine::Ref<InfiniteList> list_;
    engine::Ref<engine::Label> clickedLabel_;
    int clicked_ = -1;
};

}  // namespace ui
