#pragma once
// A long vertical list that keeps only a small pool of item objects alive: the pool
// objects are children of a UIGrid inside a clipping scroll view, and while the list
// scrolls the objects that leave the view at one end are moved to the other end and
// bound to another data item. Section headers may sit between the items. The list
// reports presses and clicks with the index of the item in the caller's data.
//
//   list->Populate(data, sections, 0);   // items get their entry through InitiateByData
//
// PressableItem is the base of every item object (visibility watch, press feedback,
// data delivery); DataListItem adds a portrait from a small window of textures that
// DataListManager hands out; ListSectionHeader is the component of a header object.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Events.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class BoxCollider;
class GameObject;
class Label;
class Panel;
class ScrollView;
class TextureWidget;
class Transform;
class TweenScale;
class Widget;
}  // namespace engine

namespace ui {

class UIGrid;
class InfiniteList;

// The caller's data for one list entry; items receive a pointer to it (null for the
// empty entry at a section position).
struct ListItemData {
    virtual ~ListItemData() = default;
};
using ListItemPtr = std::shared_ptr<const ListItemData>;

enum class EntranceDirection { NONE = 0, UP = 1, DOWN = 2 };

class PressableItem : public engine::Behaviour {
public:
    static constexpr const char* kInitiateByData = "InitiateByData";

    engine::Ref<engine::Widget> backgroundSprite;
    std::string initiateCallback = kInitiateByData;
    ListItemPtr data;
    engine::Ref<engine::Panel> panel;
    engine::Ref<InfiniteList> listPopulator;
    int32_t itemNumber = 0;
    int32_t itemDataIndex = 0;
    bool isShown = true;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<engine::TweenScale> pressTween, releaseTween;

    void SetData(ListItemPtr item);
    // Sends the pending data by name to every component of the object, then clears it.
    void DeliverData();
    bool IsInsidePanel() const;
    void CheckVisibility();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    virtual void BecameVisible() {}
    virtual void BecameHidden() {}
    void Start() override;
    void Update() override;
    virtual bool WatchEveryFrame() const { return false; }
    bool started_ = false;
};

class DataListManager;

class DataListItem : public PressableItem {
public:
    static constexpr int32_t kDefaultCharacter = 1901001;
    // A character without a portrait: no texture shows.
    static constexpr int32_t kNoPortraitCharacter = 1900001;

    engine::Ref<DataListManager> mgr;
    int32_t characterID = kDefaultCharacter;
    int32_t itemIdx = 0;
    int32_t renderTexIdx = -1;
    std::vector<engine::Ref<engine::TextureWidget>> avatarTextures;

    void UseRenderTexture(int32_t slot);

protected:
    void BecameHidden() override;
    void Start() override;
    bool WatchEveryFrame() const override { return true; }
};

class DataListManager : public engine::Behaviour {
public:
    static constexpr const char* kRegistrationSeparator = "#";

    int32_t maxRenderTextIdx = 5;
    std::vector<engine::Ref<DataListItem>> items;
    engine::Ref<InfiniteList> listPopulator;
    std::vector<int32_t> characterIds;
    int32_t nextTextureSlot = 0;

    void ShowCharacters(const std::vector<int32_t>& ids);
    void RegisterItem(DataListItem& item);
    void ShiftTextures(DataListItem& item, bool hidden);
};

// The character id an entry of a portrait list carries.
struct CharacterItemData : ListItemData {
    explicit CharacterItemData(int32_t id) : characterId(id) {}
    int32_t characterId;
};

class ListSectionHeader : public engine::Behaviour {
public:
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Panel> panel;
    engine::Ref<InfiniteList> listPopulator;
    int32_t itemNumber = 0;
    int32_t itemDataIndex = 0;
    bool isVisible = true;
    engine::Ref<engine::BoxCollider> boxCollider;

    bool IsInsidePanel() const;
    void CheckVisibility();

protected:
    void Start() override;
    void Update() override;
};

class InfiniteList : public engine::Behaviour {
public:
    static constexpr const char* kItemTag = "InfiniteListItem";
    static constexpr const char* kSectionTag = "InfiniteListSection";
    static constexpr const char* kItemPrefix = "Item_";
    static constexpr const char* kSectionPrefix = "Section_";
    static constexpr const char* kSectionTitle = "Section ";
    static constexpr const char* kRepositionList = "RepositionList";

    bool enableLog = true;
    std::string itemTemplate;
    std::string sectionTemplate;
    engine::Ref<UIGrid> grid;
    engine::Ref<engine::ScrollView> draggablePanel;
    float cellHeight = 94;

    engine::Event<int, bool> InfiniteItemIsPressedEvent;
    engine::Event<int> InfiniteItemIsClickedEvent;

    int32_t poolSize = 6;
    std::vector<engine::Ref<engine::GameObject>> pool;
    int32_t poolMargin = 12;
    std::map<int, int> poolIndexByData;
    float visibleRows = 0;
    float startScroll = 0;
    std::vector<ListItemPtr> listItems;
    int32_t sectionCount = 0;
    std::vector<int32_t> sectionIndices;
    EntranceDirection entrance = EntranceDirection::NONE;
    bool recycling = false;

    void Populate(const std::vector<ListItemPtr>& data, const std::vector<int32_t>* sections, int start);
    void PopulateAnimated(const std::vector<ListItemPtr>& data, const std::vector<int32_t>* sections, int start,
                          EntranceDirection direction);
    void RepositionList();
    void SetItemData(ListItemPtr item, int position);
    void RefreshItem(int position);
    void RemoveItem(const ListItemPtr& item);
    int ItemCount() const { return static_cast<int>(listItems.size()); }
    int IndexOfItem(const ListItemPtr& item) const;
    const std::vector<ListItemPtr>& ListData() const { return listItems; }
    void ReplaceListData(const std::vector<ListItemPtr>& list) { listItems = list; }
    void SetSections(const std::vector<int32_t>& sections);
    int ToDataIndex(int position) const;
    int ToListIndex(int position) const;
    bool IsSectionPosition(int position) const;
    // Whether dragging stays on for this many entries.
    void UpdateScrollEnabled(int count);
    // The recycle step for pool object `poolIndex` (run when an object's visibility changed).
    void Recycle(int poolIndex);

    // Reports from the items.
    void ItemPressed(int position, bool pressed);
    void ItemClicked(int position);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

private:
    engine::Panel* ScrollPanel() const;
    int MaxPerLine() const;
    int PositionOf(engine::GameObject& object) const;
    bool IsShown(int position) const;
    void BuildPool();
    void BindItem(engine::GameObject& object, int position);
    void SendItemData(engine::GameObject& object, int position);
    engine::GameObject* MakeSectionHeader(engine::GameObject* object, int position, int poolIndex);
    void MoveItem(engine::GameObject& object, int to, int from);
    void MoveAsSectionHeader(engine::GameObject& object, int to, int from);
    void MoveAsItem(engine::GameObject& header, int to, int from);
    void MoveTo(engine::GameObject& object, int to, int from);
    float PoolRowsHeight() const;
    void SetTitle(ListSectionHeader& header, int position) const;
};

}  // namespace ui
