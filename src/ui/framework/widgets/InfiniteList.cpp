/*
 * Shows a long list through a small pool of cells that are reused while the user scrolls.
 * Populating copies the data, inserts a null entry for each section header, binds the pool to the
 * first positions and then has the cells arranged by a message to itself. While the list moves,
 * cells test their own visibility and report when they go out of view; the list then carries
 * hidden cells from one end to the other and gives them new data. A map from list position to pool
 * slot ties this together and has to change with each move. A manager on top shares a few portrait
 * textures among character cells.
 */
#include "ui/framework/widgets/InfiniteList.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/Widget.h"
#include "ui/framework/widgets/UIGrid.h"

namespace ui {

namespace {
constexpr float kPressScale = 0.98f;
constexpr float kPressSeconds = 0.2f;
constexpr float kEntranceDistance = 1000;
constexpr float kRiseSeconds = 0.4f;
constexpr float kRiseStepSeconds = 0.05f;
constexpr float kDropSeconds = 0.45f;

// Only vertical momentum counts, and a missing list or view counts as standing still.
bool Moving(const InfiniteList* list) {
    const engine::ScrollView* view = list ? list->draggablePanel.Get() : nullptr;
    return view && view->CurrentMomentum().y != 0;
}

engine::TweenScale* AddIdleScaleTween(engine::GameObject& object) {
    auto* t = object.AddComponent<engine::TweenScale>();
    // Equal ends and the disabled state keep the new tween from changing the object until
    // PlayScale sets it up.
    t->from = t->to = engine::Vec3::One();
    t->duration = kPressSeconds;
    t->SetEnabled(false);
    return t;
}

void PlayScale(engine::TweenScale* play, engine::TweenScale* stop, engine::Vec3 to) {
    // Press and release tweens drive the same object's scale, so the other one is stopped first or
    // both would write it.
    if (stop) stop->SetEnabled(false);
    if (!play) return;
    // Starting from the tween's present value instead of a fixed scale avoids a jump when a press
    // is released early.
    play->from = play->Value();
    play->to = to;
    play->duration = kPressSeconds;
    play->ResetToBeginning();
    play->PlayForward();
}

std::string Named(const char* prefix, int number) { return prefix + std::to_string(number); }

// Takes an object out of the grid at once (it no longer counts as a cell) and lets the
// scene free it at the end of the frame.
void Discard(engine::GameObject& object) {
    object.SetActive(false);
    object.transform().SetParent(nullptr, false);
    engine::Destroy(&object);
}
}  // namespace

// ---- PressableItem -------------------------------------------------------------------

void PressableItem::SetData(ListItemPtr item) {
    data = std::move(item);
    DeliverData();
}

void PressableItem::DeliverData() {
    // The receiver gets a plain pointer that this item stops keeping alive right after the
    // message. It must take what it needs during the call or rely on another owner, such as the
    // list's own entries.
    const ListItemData* raw = data.get();
    gameObject().SendMessage(initiateCallback, raw, engine::SendOptions::RequireReceiver);
    data.reset();
}

bool PressableItem::IsInsidePanel() const {
    const engine::Panel* p = panel.Get();
    const engine::Widget* w = backgroundSprite.Get();
    // An item without a panel or a background widget counts as hidden.
    return p && w && p->IsVisible(*w);
}

void PressableItem::CheckVisibility() {
    const bool v = IsInsidePanel();
    // Only a change goes on, so the virtual callbacks and the recycle run once per crossing of the
    // panel's edge, not once per frame.
    if (v == isShown) return;
    if (v) BecameVisible();
    else BecameHidden();
    if (engine::BoxCollider* box = boxCollider.Get()) box->SetEnabled(true);
    isShown = v;
    // Recycle takes the pool slot, not the list position. It comes last because it may rebind
    // cells, and by then this item's own state is settled.
    if (!v)
        if (InfiniteList* list = listPopulator.Get()) list->Recycle(itemNumber);
}

void PressableItem::Start() {
    if (started_) return;
    started_ = true;
    boxCollider = engine::Ref<engine::BoxCollider>(gameObject().GetComponent<engine::BoxCollider>());
    // A background assigned beforehand is kept; otherwise the widget on the item itself is what
    // gets measured.
    if (!backgroundSprite) backgroundSprite = engine::Ref<engine::Widget>(gameObject().GetComponent<engine::Widget>());
    pressTween = engine::Ref<engine::TweenScale>(AddIdleScaleTween(gameObject()));
    releaseTween = engine::Ref<engine::TweenScale>(AddIdleScaleTween(gameObject()));
    transform().SetLocalScale(engine::Vec3::One());
}

void PressableItem::Update() {
    // At rest the visibility test is skipped, unless the item's type asks to be watched every
    // frame.
    if (WatchEveryFrame() || Moving(listPopulator.Get())) CheckVisibility();
}

bool PressableItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == engine::ui_events::kOnPress) {
        bool pressed = false;
        // An argument that is not a bool leaves pressed false, so it is treated as a release.
        arg.As(pressed);
        if (InfiniteList* list = listPopulator.Get()) list->ItemPressed(itemDataIndex, pressed);
        if (pressed) PlayScale(pressTween.Get(), releaseTween.Get(), {kPressScale, kPressScale, kPressScale});
        else PlayScale(releaseTween.Get(), pressTween.Get(), engine::Vec3::One());
        return true;
    }
    if (name == engine::ui_events::kOnClick) {
        if (InfiniteList* list = listPopulator.Get()) list->ItemClicked(itemDataIndex);
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

// ---- DataListItem and DataListManager ------------------------------------------------

void DataListItem::Start() {
    // Tested before the base call, because that call sets the same flag and would otherwise make
    // the registration below unreachable.
    if (started_) return;
    PressableItem::Start();
    if (!mgr)
        if (engine::Panel* p = panel.Get()) mgr = engine::Ref<DataListManager>(p->gameObject().GetComponent<DataListManager>());
    // Items are numbered in the order they start, and that number picks their character, so the
    // start order has to follow the list order.
    if (DataListManager* m = mgr.Get()) m->RegisterItem(*this);
}

void DataListItem::BecameHidden() {
    // An item going out of view passes its portrait slot on to an item at the other end of the
    // window.
    if (DataListManager* m = mgr.Get()) m->ShiftTextures(*this, true);
}

void DataListItem::UseRenderTexture(int32_t slot) {
    renderTexIdx = slot;
    // Without a portrait the texture objects are switched off altogether, but the slot number is
    // still stored and still takes part in shifting.
    if (characterID == kNoPortraitCharacter) {
        for (auto& t : avatarTextures)
            if (engine::TextureWidget* w = t.Get()) w->gameObject().SetActive(false);
        return;
    }
    for (auto& t : avatarTextures)
        if (engine::TextureWidget* w = t.Get()) w->SetEnabled(false);
    // Slot -1, or one past the item's textures, leaves all of them disabled: the item shows no
    // portrait until it gets a valid slot.
    if (slot >= 0 && slot < static_cast<int32_t>(avatarTextures.size()))
        if (engine::TextureWidget* w = avatarTextures[static_cast<size_t>(slot)].Get()) w->SetEnabled(true);
}

void DataListManager::ShowCharacters(const std::vector<int32_t>& ids) {
    // Registrations, slot counter and ids are reset before Populate, because the cells it creates
    // register against them when they start.
    items.clear();
    nextTextureSlot = 0;
    characterIds = ids;
    InfiniteList* list = listPopulator.Get();
    if (!list) return;
    list->entrance = EntranceDirection::NONE;
    std::vector<ListItemPtr> data;
    data.reserve(ids.size());
    for (int32_t id : ids) data.push_back(std::make_shared<CharacterItemData>(id));
    list->Populate(data, nullptr, 0);
}

void DataListManager::RegisterItem(DataListItem& item) {
    item.itemIdx = static_cast<int32_t>(items.size());
    // Items beyond the id list keep the character they already have.
    if (item.itemIdx < static_cast<int32_t>(characterIds.size())) item.characterID = characterIds[static_cast<size_t>(item.itemIdx)];
    item.gameObject().SetName(item.gameObject().Name() + kRegistrationSeparator + std::to_string(item.itemIdx));
    items.push_back(engine::Ref<DataListItem>(&item));
    // Slots run from 0 to maxRenderTextIdx inclusive. With a maximum of 3, the first four items
    // get slots 0 to 3 and the fifth gets -1.
    if (nextTextureSlot > maxRenderTextIdx) {
        item.UseRenderTexture(-1);
    } else {
        item.UseRenderTexture(nextTextureSlot);
        ++nextTextureSlot;
    }
}

void DataListManager::ShiftTextures(DataListItem& item, bool) {
    const int32_t s = item.renderTexIdx;
    const int32_t x = item.itemIdx;
    // An item without a slot has nothing to pass on.
    if (s < 0) return;
    auto byIndex = [this](int32_t idx) -> DataListItem* {
        for (auto& r : items)
            if (DataListItem* i = r.Get(); i && i->itemIdx == idx) return i;
        return nullptr;
    };
    // Leaving with a slot other than 0 is taken as leaving at the far end. With a maximum of 3 and
    // items 4 to 7 on slots 0 to 3, item 7 leaving moves items 4, 5 and 6 to slots 1, 2 and 3, and
    // item 7 - 4 = 3 takes slot 0.
    if (s != 0) {
        for (auto& r : items)
            if (DataListItem* i = r.Get(); i && i->renderTexIdx >= 0) i->UseRenderTexture(i->renderTexIdx + 1);
        if (DataListItem* next = byIndex(x - (maxRenderTextIdx + 1))) next->UseRenderTexture(0);
        else item.UseRenderTexture(-1);
    } else {
        // The mirror case: item 4 leaves with slot 0, items 5, 6 and 7 drop to slots 0, 1 and 2,
        // and item 4 + 4 = 8 takes slot 3. If no such item is registered, the leaving one is set
        // to -1.
        for (auto& r : items)
            if (DataListItem* i = r.Get(); i && i->renderTexIdx > 0) i->UseRenderTexture(i->renderTexIdx - 1);
        if (DataListItem* next = byIndex(x + maxRenderTextIdx + 1)) next->UseRenderTexture(maxRenderTextIdx);
        else item.UseRenderTexture(-1);
    }
}

// ---- ListSectionHeader ---------------------------------------------------------------

bool ListSectionHeader::IsInsidePanel() const {
    const engine::Panel* p = panel.Get();
    const engine::Label* l = label.Get();
    // The header is measured by its label, so a header without one counts as hidden.
    return p && l && p->IsVisible(*l);
}

void ListSectionHeader::CheckVisibility() {
    const bool v = IsInsidePanel();
    if (v == isVisible) return;
    // The collider follows visibility, so a header outside the panel takes no touches.
    if (engine::BoxCollider* box = boxCollider.Get()) box->SetEnabled(v);
    isVisible = v;
    if (!v)
        if (InfiniteList* list = listPopulator.Get()) list->Recycle(itemNumber);
}

void ListSectionHeader::Start() {
    boxCollider = engine::Ref<engine::BoxCollider>(gameObject().GetComponent<engine::BoxCollider>());
    // The search includes inactive children, so a label that starts switched off is found as well.
    if (!label) label = engine::Ref<engine::Label>(gameObject().GetComponentInChildren<engine::Label>(true));
    transform().SetLocalScale(engine::Vec3::One());
}

void ListSectionHeader::Update() {
    if (Moving(listPopulator.Get())) CheckVisibility();
}

// ---- InfiniteList --------------------------------------------------------------------

engine::Panel* InfiniteList::ScrollPanel() const {
    const engine::ScrollView* view = draggablePanel.Get();
    return view ? view->GetPanel() : nullptr;
}

int InfiniteList::MaxPerLine() const {
    const UIGrid* g = grid.Get();
    // Gives 0 without a grid; code that multiplies by it clamps it to at least 1 first.
    return g ? g->maxPerLine : 0;
}

float InfiniteList::PoolRowsHeight() const {
    const int perLine = MaxPerLine();
    // This is how far a recycled cell travels: the whole height of the pool. Twelve cells in lines
    // of 3 with a cell height of 100 make 4 rows, so 400 units. BuildPool makes a multi-column
    // pool a multiple of the line length, so the division leaves no remainder.
    const int rows = perLine > 1 ? poolSize / perLine : poolSize;
    return cellHeight * static_cast<float>(rows);
}

void InfiniteList::Populate(const std::vector<ListItemPtr>& data, const std::vector<int32_t>* sections, int start) {
    // Comes first because it sets poolSize and visibleRows, which the start position below depends
    // on.
    BuildPool();
    if (engine::ScrollView* view = draggablePanel.Get()) view->SetEnabled(true);
    poolIndexByData.clear();
    listItems = data;
    start = std::max(0, start);
    // Pulled back so that the pool is filled up to the list's end: with 100 entries, a pool of 14
    // and start 95, binding begins at 86. A list shorter than the pool begins at 0.
    const int first = std::max(0, std::min(ItemCount() - poolSize, start));

    sectionIndices = sections ? *sections : std::vector<int32_t>{};
    for (size_t i = 0; i < sectionIndices.size();) {
        // Sections arrive as data indices in ascending order, and each is moved on by the headers
        // already inserted before it. For {0, 3} the header positions become 0 and 4, giving null,
        // d0, d1, d2, null, d3.
        sectionIndices[i] += static_cast<int32_t>(i);
        if (sectionIndices[i] >= 0 && sectionIndices[i] < ItemCount()) {
            listItems.insert(listItems.begin() + sectionIndices[i], nullptr);
            ++i;
        } else {
            // An index outside the list is dropped without advancing i, so the next section is not
            // shifted by a header that does not exist.
            sectionIndices.erase(sectionIndices.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    sectionCount = static_cast<int32_t>(sectionIndices.size());

    // Ends at whichever runs out first, list or pool; cells left over stay inactive as BuildPool
    // made them.
    for (int i = 0; first + i < ItemCount() && i < static_cast<int>(pool.size()); ++i) {
        engine::GameObject* o = pool[static_cast<size_t>(i)].Get();
        if (!o) continue;
        o->SetActive(true);
        // A header position replaces its pool object with a header in the same slot.
        if (IsSectionPosition(first + i)) MakeSectionHeader(o, first + i, i);
        else BindItem(*o, first + i);
    }
    // The start as a fraction of the pool's scroll range: start 88 with first 86, a pool of 14 and
    // 10 visible rows gives 2 / 4 = 0.5. The second test keeps the divisor from being zero.
    startScroll = start != first && poolSize != visibleRows
                      ? static_cast<float>(start - first) / (static_cast<float>(poolSize) - visibleRows)
                      : 0.0f;
    // Comes back through HandleMessage under this name, so the name and the test there have to
    // agree.
    Invoke(kRepositionList, 0);
}

void InfiniteList::PopulateAnimated(const std::vector<ListItemPtr>& data, const std::vector<int32_t>* sections, int start,
                                    EntranceDirection direction) {
    // Stored before Populate because RepositionList reads it. It is not reset there, so a later
    // plain Populate plays the same entrance again.
    entrance = direction;
    Populate(data, sections, start);
}

void InfiniteList::BuildPool() {
    engine::Panel* panel = ScrollPanel();
    UIGrid* g = grid.Get();
    if (!panel || !g) return;
    // Keeps its fraction: a clip height of 650 with cells of 100 gives 6.5 visible rows, and rows
    // below becomes 6.
    visibleRows = panel->ClipSize().y / cellHeight;
    const int rows = static_cast<int>(visibleRows);
    if (g->maxPerLine > 1) {
        // Four spare rows beyond the visible ones: 3 per line and 6 rows give a margin of 12 and a
        // pool of 3 * 10 = 30 cells.
        poolMargin = 4 * g->maxPerLine;
        poolSize = g->maxPerLine * (rows + 4);
    } else {
        poolSize = rows + poolMargin;
    }
    // The old cells leave the grid before new ones are made, so the grid never arranges both sets
    // together.
    for (auto& r : pool)
        if (engine::GameObject* o = r.Get()) Discard(*o);
    pool.clear();
    engine::GameObject& gridObject = g->gameObject();
    for (int i = 0; i < poolSize; ++i) {
        engine::GameObject* item = engine::Templates::Instantiate(itemTemplate, &gridObject);
        if (!item) {
            engine::Log::Warning("InfiniteList " + gameObject().Name() + ": item template " + itemTemplate + " is missing");
            // The pool may end up shorter than poolSize, which is why other loops go by
            // pool.size() and check each reference.
            break;
        }
        if (item->Layer() != gridObject.Layer()) item->SetLayerRecursive(gridObject.Layer());
        item->SetActive(false);
        // The slot stays with the cell while itemDataIndex changes on each move; recycling and the
        // map both depend on telling the two apart.
        if (auto* p = item->GetComponent<PressableItem>()) p->itemNumber = i;
        item->SetName(Named(kItemPrefix, i));
        pool.push_back(engine::Ref<engine::GameObject>(item));
    }
}

void InfiniteList::BindItem(engine::GameObject& object, int position) {
    auto* item = object.GetComponent<PressableItem>();
    if (!item) return;
    // Position, list and panel are set before the data goes out, so the receiver can already use
    // them.
    item->itemDataIndex = position;
    item->listPopulator = engine::Ref<InfiniteList>(this);
    item->panel = engine::Ref<engine::Panel>(ScrollPanel());
    object.SetName(Named(kItemPrefix, position));
    SendItemData(object, position);
    poolIndexByData[position] = item->itemNumber;
}

void InfiniteList::SendItemData(engine::GameObject& object, int position) {
    auto* item = object.GetComponent<PressableItem>();
    // Header objects have no PressableItem and are passed over here.
    if (!item || position < 0 || position >= ItemCount()) return;
    item->data = listItems[static_cast<size_t>(position)];
    item->DeliverData();
}

void InfiniteList::SetTitle(ListSectionHeader& header, int position) const {
    engine::Label* l = header.label.Get();
    if (!l) l = header.gameObject().GetComponentInChildren<engine::Label>(true);
    if (!l) return;
    const auto it = std::find(sectionIndices.begin(), sectionIndices.end(), position);
    // The title carries the section's ordinal, counted from 0: with headers at 0 and 4, the one at
    // 4 gets number 1.
    l->SetText(Named(kSectionTitle, static_cast<int>(it - sectionIndices.begin())));
}

engine::GameObject* InfiniteList::MakeSectionHeader(engine::GameObject* object, int position, int poolIndex) {
    UIGrid* g = grid.Get();
    if (!g) return nullptr;
    int sibling = -1;
    engine::Vec3 at{};
    if (object) {
        // Sibling index and position are read before Discard, which detaches the object and so
        // loses its place in the grid.
        sibling = object->transform().SiblingIndex();
        at = object->transform().LocalPosition();
        Discard(*object);
    }
    engine::GameObject* made = engine::Templates::Instantiate(sectionTemplate, &g->gameObject());
    if (!made) {
        engine::Log::Warning("InfiniteList " + gameObject().Name() + ": section template " + sectionTemplate + " is missing");
        return nullptr;
    }
    // The header takes the replaced object's place among the grid's cells.
    if (sibling >= 0) made->transform().SetSiblingIndex(sibling);
    made->transform().SetLocalPosition(at);
    made->SetName(Named(kSectionPrefix, position));
    // The section template need not carry the component; it is added when absent.
    auto* header = made->GetOrAddComponent<ListSectionHeader>();
    header->itemNumber = poolIndex;
    header->itemDataIndex = position;
    header->listPopulator = engine::Ref<InfiniteList>(this);
    header->panel = engine::Ref<engine::Panel>(ScrollPanel());
    SetTitle(*header, position);
    // The slot now refers to the new header, and the map entry below points at that slot, so later
    // lookups by position reach it.
    if (poolIndex >= 0 && poolIndex < static_cast<int>(pool.size())) pool[static_cast<size_t>(poolIndex)] = engine::Ref<engine::GameObject>(made);
    poolIndexByData[position] = poolIndex;
    return made;
}

void InfiniteList::RepositionList() {
    // Arranged first, because the entrance tweens below take each cell's present position as their
    // end point.
    if (UIGrid* g = grid.Get()) g->ArrangeCells();
    engine::ScrollView* view = draggablePanel.Get();
    if (view) {
        const engine::ScrollBar* bar = view->verticalScrollBar.Get();
        // With a scroll bar that has already left the top, the view stays where the user put it.
        if (!bar || bar->Value() <= 0) {
            view->SetDragAmount(0, startScroll, false);
            view->ResetPosition();
            // Applied again after the reset, so the start scroll is what remains in effect.
            view->SetDragAmount(0, startScroll, false);
        }
    }
    const int perLine = std::max(1, MaxPerLine());
    if (entrance == EntranceDirection::UP) {
        for (size_t i = 0; i < pool.size(); ++i) {
            engine::GameObject* o = pool[i].Get();
            if (!o) continue;
            engine::Transform* t = &o->transform();
            const int row = static_cast<int>(i) / perLine;
            const engine::Vec3 to = t->LocalPosition();
            // Lower rows take longer, which staggers the rise: row 0 takes 0.45 seconds and row 4
            // takes 0.65. Each cell starts 1000 units below its place.
            auto* tween = engine::TweenPosition::Begin(t->gameObject(), kRiseSeconds + kRiseStepSeconds * static_cast<float>(row + 1), to);
            tween->from = to - engine::Vec3{0, kEntranceDistance, 0};
            tween->PlayForward();
        }
    } else if (entrance == EntranceDirection::DOWN && !pool.empty()) {
        const engine::Panel* panel = ScrollPanel();
        // Rounded up so that a partly visible row counts: a clip height of 650 with cells of 100
        // and one column gives 7. The loop includes that index, so 8 cells drop, or the whole pool
        // if it is smaller.
        const int shown = panel ? static_cast<int>(std::ceil(panel->ClipSize().y / cellHeight)) * perLine : 0;
        for (int i = std::min(shown, static_cast<int>(pool.size()) - 1); i >= 0; --i) {
            engine::GameObject* o = pool[static_cast<size_t>(i)].Get();
            if (!o) continue;
            const engine::Vec3 to = o->transform().LocalPosition();
            auto* tween = engine::TweenPosition::Begin(*o, kDropSeconds, to);
            tween->from = to + engine::Vec3{0, kEntranceDistance, 0};
            // At 40 percent of the time the curve asks for slightly more than the full way, so the
            // drop overshoots and then settles.
            tween->curve.AddKey(0.4f, 1.01f);
            tween->PlayForward();
        }
    }
    UpdateScrollEnabled(ItemCount());
}

void InfiniteList::UpdateScrollEnabled(int count) {
    engine::ScrollView* view = draggablePanel.Get();
    const engine::Panel* panel = ScrollPanel();
    if (!view || !panel) return;
    // About one row less than fits, rounded down: 650 / 100 - 1 = 5.5 becomes 5 rows, times 3 per
    // line is 15, so a list of 14 entries cannot be scrolled.
    const int needed = std::max(1, MaxPerLine()) * static_cast<int>(panel->ClipSize().y / cellHeight - 1);
    view->SetEnabled(count >= needed);
}

void InfiniteList::SetItemData(ListItemPtr item, int position) {
    if (position < 0 || position >= ItemCount()) return;
    listItems[static_cast<size_t>(position)] = std::move(item);
    // The stored entry is what counts; a cell is updated only if one holds this position now.
    RefreshItem(position);
}

void InfiniteList::RefreshItem(int position) {
    const auto it = poolIndexByData.find(position);
    // A position without a pool cell needs no refresh, since it gets the current entry when a cell
    // is moved onto it.
    if (it == poolIndexByData.end() || it->second < 0 || it->second >= static_cast<int>(pool.size())) return;
    if (engine::GameObject* o = pool[static_cast<size_t>(it->second)].Get()) SendItemData(*o, position);
}

int InfiniteList::IndexOfItem(const ListItemPtr& item) const {
    // Header entries are null in the list, so without this test a null item would match the first
    // header.
    if (!item) return -1;
    // Compares pointers, not contents: an equal copy of an entry is not found.
    const auto it = std::find(listItems.begin(), listItems.end(), item);
    return it == listItems.end() ? -1 : static_cast<int>(it - listItems.begin());
}

void InfiniteList::RemoveItem(const ListItemPtr& item) {
    const int p = IndexOfItem(item);
    if (p < 0) return;  // not in the list: nothing changes
    listItems.erase(listItems.begin() + p);
    const int count = ItemCount();
    // Every shown position from p on now shows the entry after it: rebind them in order
    // of position (pool order follows position only until the first recycle).
    std::vector<std::pair<int, int>> shown(poolIndexByData.lower_bound(p), poolIndexByData.end());
    // Works on a copy of the map's tail, because the body erases and re-keys entries of the map
    // itself.
    for (const auto& [position, poolIndex] : shown) {
        if (poolIndex < 0 || poolIndex >= static_cast<int>(pool.size())) continue;
        engine::GameObject* o = pool[static_cast<size_t>(poolIndex)].Get();
        if (!o || !o->ActiveSelf()) continue;
        // The entry that slid into this position is sent to the cell, which stays where it is.
        if (position < count) {
            SendItemData(*o, position);
        } else if (position - poolSize < 0) {
            // No room at the front either: the list is now shorter than the pool, so the surplus
            // cell is switched off and forgotten.
            o->SetActive(false);
            poolIndexByData.erase(position);
        } else {
            // The surplus cell goes to the front of the window. With 20 entries, a pool of 8 and
            // positions 12 to 19 held, removing one leaves position 19 empty and its cell moves to
            // 11.
            MoveItem(*o, position - poolSize, position);
        }
    }
    UpdateScrollEnabled(count);
}

void InfiniteList::SetSections(const std::vector<int32_t>& sections) {
    // Taken as list positions, with headers already counted; unlike Populate, this neither shifts
    // them nor inserts entries.
    sectionIndices = sections;
    sectionCount = static_cast<int32_t>(sections.size());
}

bool InfiniteList::IsSectionPosition(int position) const {
    return std::find(sectionIndices.begin(), sectionIndices.end(), position) != sectionIndices.end();
}

int InfiniteList::ToDataIndex(int p) const {
    // Strictly before p: headers at or after p do not shift it. The indices must be in ascending
    // order for this test and the loop below.
    if (sectionIndices.empty() || sectionIndices.front() >= p) return p;
    // Finds the last header before p and subtracts the number of headers up to it. With headers at
    // 0 and 4, position 5 becomes 5 - 2 = 3 and position 2 becomes 2 - 1 = 1.
    for (int k = static_cast<int>(sectionIndices.size()) - 1; k >= 0; --k)
        if (sectionIndices[static_cast<size_t>(k)] < p) return p - (k + 1);
    return p;
}

int InfiniteList::ToListIndex(int p) const {
    if (sectionIndices.empty() || sectionIndices.front() >= p) return p;
    for (int k = static_cast<int>(sectionIndices.size()) - 1; k >= 0; --k)
        if (sectionIndices[static_cast<size_t>(k)] < p) return p + (k + 1);
    return p;
}

// Listeners get indices into the data as the caller supplied it, without the inserted headers.
void InfiniteList::ItemPressed(int position, bool pressed) { InfiniteItemIsPressedEvent(ToDataIndex(position), pressed); }
void InfiniteList::ItemClicked(int position) { InfiniteItemIsClickedEvent(ToDataIndex(position)); }

int InfiniteList::PositionOf(engine::GameObject& o) const {
    // Tag and component must both match, so cells and headers have to carry their tags. Anything
    // else gives -1, for which Recycle moves nothing.
    if (o.CompareTag(kItemTag))
        if (auto* item = o.GetComponent<PressableItem>()) return item->itemDataIndex;
    if (o.CompareTag(kSectionTag))
        if (auto* header = o.GetComponent<ListSectionHeader>()) return header->itemDataIndex;
    return -1;
}

bool InfiniteList::IsShown(int position) const {
    const auto it = poolIndexByData.find(position);
    if (it == poolIndexByData.end() || it->second < 0 || it->second >= static_cast<int>(pool.size())) return false;
    engine::GameObject* o = pool[static_cast<size_t>(it->second)].Get();
    if (!o) return false;
    // Asks the panel afresh instead of using the cell's stored flag, which may not have been
    // updated yet this frame.
    if (auto* item = o->GetComponent<PressableItem>()) return item->IsInsidePanel();
    if (auto* header = o->GetComponent<ListSectionHeader>()) return header->IsInsidePanel();
    return false;
}

void InfiniteList::Recycle(int poolIndex) {
    recycling = true;
    const int count = ItemCount();
    engine::GameObject* object = poolIndex >= 0 && poolIndex < static_cast<int>(pool.size()) ? pool[static_cast<size_t>(poolIndex)].Get() : nullptr;
    // When the pool covers the whole list, each entry has a cell of its own and nothing needs to
    // move.
    if (count > poolSize && object) {
        const int p = PositionOf(*object);
        auto objectAt = [this](int position) -> engine::GameObject* {
            const auto it = poolIndexByData.find(position);
            if (it == poolIndexByData.end() || it->second < 0 || it->second >= static_cast<int>(pool.size())) return nullptr;
            return pool[static_cast<size_t>(it->second)].Get();
        };
        // Leaving at the top: the hidden objects far enough above go below the end.
        if (poolIndexByData.count(p + 1) && IsShown(p + 1)) {
            // Half the margin stays behind as a reserve. With a pool of 14 on positions 0 to 13
            // and a margin of 4, cell 4 going out while 5 is visible starts at 2: cells 2, 1 and 0
            // go to 16, 15 and 14, while 3 and 4 stay.
            for (int n = p - poolMargin / 2; n >= 0 && poolIndexByData.count(n); --n) {
                if (IsShown(n)) continue;
                const int t = n + poolSize;
                // Past the end of the list there is nothing to show, so the cell stays where it
                // is.
                if (t >= count) continue;
                if (engine::GameObject* o = objectAt(n)) MoveTo(*o, t, n);
            }
        }
        // Leaving at the bottom: the hidden objects far enough below go above the start.
        if (poolIndexByData.count(p - 1) && IsShown(p - 1)) {
            // The same in the other direction: with positions 3 to 16 held, cell 12 going out
            // while 11 is visible sends 14, 15 and 16 to 0, 1 and 2.
            for (int m = p + poolMargin / 2; m < count && poolIndexByData.count(m); ++m) {
                if (IsShown(m)) continue;
                const int t = m - poolSize;
                if (t < 0) continue;
                if (engine::GameObject* o = objectAt(m)) MoveTo(*o, t, m);
            }
        }
    }
    recycling = false;
}

void InfiniteList::MoveTo(engine::GameObject& object, int to, int from) {
    // Headers and items come from different templates, so a change of kind replaces the object;
    // only an item moving to an item position is reused as it is.
    if (IsSectionPosition(to)) MoveAsSectionHeader(object, to, from);
    else if (object.GetComponent<ListSectionHeader>()) MoveAsItem(object, to, from);
    else MoveItem(object, to, from);
}

void InfiniteList::MoveItem(engine::GameObject& object, int to, int from) {
    const float distance = PoolRowsHeight();
    engine::Vec3 p = object.transform().LocalPosition();
    // Later positions lie lower. With a pool of 14 single-column rows of 100, a cell moved from 2
    // to 16 goes down 1400 units. The x stays, since whole rows are crossed and the column does
    // not change.
    p.y += to < from ? distance : -distance;
    object.transform().SetLocalPosition(p);
    auto* item = object.GetComponent<PressableItem>();
    if (!item) return;
    item->itemDataIndex = to;
    object.SetName(Named(kItemPrefix, to));
    SendItemData(object, to);
    // The map's node moves with the object, so a recycle allocates nothing.
    auto node = poolIndexByData.extract(from);
    // The old position was not in the map, so a fresh entry is made instead.
    if (node.empty()) {
        poolIndexByData[to] = item->itemNumber;
        return;
    }
    node.key() = to;
    node.mapped() = item->itemNumber;
    // Insert does not overwrite, so the target position must not be held by another cell.
    poolIndexByData.insert(std::move(node));
}

void InfiniteList::MoveAsSectionHeader(engine::GameObject& object, int to, int from) {
    int poolIndex = -1;
    // The moving object may be an item or already a header; either way its slot passes to the new
    // header.
    if (auto* item = object.GetComponent<PressableItem>()) poolIndex = item->itemNumber;
    else if (auto* header = object.GetComponent<ListSectionHeader>()) poolIndex = header->itemNumber;
    engine::Vec3 at = object.transform().LocalPosition();
    // Moved as far as an item moves, so that a header keeps the rows' spacing in a
    // multi-column list too.
    at.y += to < from ? PoolRowsHeight() : -PoolRowsHeight();
    // MakeSectionHeader adds only the new position, so the old one has to be removed here.
    poolIndexByData.erase(from);
    engine::GameObject* made = MakeSectionHeader(&object, to, poolIndex);
    // MakeSectionHeader puts the header where the old object was, so the shifted position is
    // applied afterwards.
    if (made) made->transform().SetLocalPosition(at);
}

void InfiniteList::MoveAsItem(engine::GameObject& header, int to, int from) {
    auto* h = header.GetComponent<ListSectionHeader>();
    UIGrid* g = grid.Get();
    if (!h || !g) return;
    const int poolIndex = h->itemNumber;
    // Place and sibling index are read before the header is discarded, because that detaches it
    // from the grid.
    const engine::Vec3 at = header.transform().LocalPosition();
    const int sibling = header.transform().SiblingIndex();
    Discard(header);
    engine::GameObject* made = engine::Templates::Instantiate(itemTemplate, &g->gameObject());
    if (!made) return;
    made->transform().SetSiblingIndex(sibling);
    made->transform().SetLocalPosition(at);
    auto* item = made->GetComponent<PressableItem>();
    if (!item) return;
    // Set before MoveItem, which writes this slot into the map under the new position.
    item->itemNumber = poolIndex;
    item->listPopulator = engine::Ref<InfiniteList>(this);
    item->panel = engine::Ref<engine::Panel>(ScrollPanel());
    if (poolIndex >= 0 && poolIndex < static_cast<int>(pool.size())) pool[static_cast<size_t>(poolIndex)] = engine::Ref<engine::GameObject>(made);
    // The new item stands at the header's old place; MoveItem then shifts it, sends its data and
    // moves the map entry.
    MoveItem(*made, to, from);
}

bool InfiniteList::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // Receives the call that Populate schedules by name.
    if (name == kRepositionList) {
        RepositionList();
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

void InfiniteList::Configure(const engine::Json& f) {
    // Each setting falls back to its present value, so a template lists only what it changes.
    enableLog = engine::json::GetBool(f, "enableLog", enableLog);
    itemTemplate = engine::json::GetString(f, "itemTemplate", itemTemplate);
    sectionTemplate = engine::json::GetString(f, "sectionTemplate", sectionTemplate);
    // Divides the panel's height in BuildPool, so it must be above zero. It should also equal the
    // grid's row spacing, because recycled cells move by multiples of it.
    cellHeight = engine::json::GetFloat(f, "cellHeight", cellHeight);
}

}  // namespace ui
