/*
 * Builds a demo page with live examples of list, scroll and tooltip widgets, all from code. Awake
 * registers the behaviours and templates first, then creates the page on the UI root and fills it
 * section by section; Start adds the carousel's posters afterwards. Templates are JSON trees that
 * name their behaviours by type, which is why the local classes must be registered before a
 * template is used. The page and its reopening button take turns: ShowPage activates one and
 * deactivates the other. Panels take their depths as offsets from kDepth, which decide what lies
 * on top.
 */
#include "ui/framework/widgets/WidgetGallery.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/input/GalleryParts.h"
#include "engine/input/UiEventSystem.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiRoot.h"
#include "services/localization/Localization.h"
#include "ui/framework/widgets/InfiniteList.h"
#include "ui/framework/widgets/PagedScrollViews.h"
#include "ui/framework/widgets/PosterCarousel.h"
#include "ui/framework/widgets/TiltedMeshEffect.h"
#include "ui/framework/widgets/TooltipWindow.h"
#include "ui/framework/widgets/UIGrid.h"

namespace ui {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Json;
using engine::Vec3;
using engine::gallery::AddCollider;
using engine::gallery::AddSprite;
using engine::gallery::Make;

// The gallery is a developer's screen; its texts are not game texts.
constexpr const char* kTitle = "Lists and widgets";
constexpr const char* kBack = "Kit page";
constexpr const char* kMore = "More widgets";
constexpr const char* kListCaption = "Recycling list (10,000 rows)";
constexpr const char* kPagesCaption = "Page view";
constexpr const char* kStripCaption = "Scaled strip";
constexpr const char* kPostersCaption = "Poster carousel";
constexpr const char* kTiltCaption = "Perspective";
constexpr const char* kTooltipCaption = "Tooltip";
constexpr const char* kHoverMe = "Rest the mouse here";
constexpr const char* kTooltipTitle = "Tooltip window";
constexpr const char* kTooltipText = "Sized to its text and kept on the screen.";
constexpr const char* kRowPrefix = "Flight AP-";
constexpr const char* kIndexPrefix = "Data index ";
constexpr const char* kClickedPrefix = "Clicked: ";
constexpr const char* kPagePrefix = "Page ";
// kPosterInfo, kPosterTypes and kPosterTitles are read with the same index 0 to 2 and must stay in
// step.
constexpr const char* kPosterInfo[] = {"Fresh meals on every route", "Tap the desk to upgrade it", "Fly ten flights today"};
constexpr PosterType kPosterTypes[] = {PosterType::popular, PosterType::tips, PosterType::challenge};
constexpr const char* kPosterTitles[] = {"Popular", "Tip", "Challenge"};
// BuildPagedView has four colours, one per page: a larger count needs more of them.
constexpr int kPageCount = 4;
// Must not exceed the nine icons listed in BuildScaledStrip, which are read by item index.
constexpr int kStripItems = 9;
// Row pitch of the recycling list: rows are 86 high, so 8 stay free between two of them, and the
// view shows five rows in 5 * 94 = 470.
constexpr float kCell = 94;
// The sections add 1 to 5 for their own panels and the tooltip window adds 20, so the window stays
// on top.
constexpr int kDepth = 20;  // above the kit page and its dialog

constexpr Color kText{0.12f, 0.16f, 0.24f, 1};
constexpr Color kCaption{0.80f, 0.88f, 1.0f, 1};

// A list row: shows the flight number of its entry and its data index.
class GalleryListRow : public engine::Behaviour {
public:
    // Fills the row from the entry that the message carries. The argument holds a pointer to the
    // base type, so the cast tells whether it is one of the gallery's rows; anything else counts
    // as handled and leaves the labels alone. Entry 7 reads "Flight AP-100007" and "Data index 7";
    // the added 100000 gives six digits to every number below 900000.
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override {
        if (name != PressableItem::kInitiateByData) return Behaviour::HandleMessage(name, arg);
        const ListItemData* const* data = arg.Get<const ListItemData*>();
        const auto* row = data ? dynamic_cast<const WidgetGallery::RowData*>(*data) : nullptr;
        if (!row) return true;
        if (GameObject* o = gameObject().FindChild("Name"))
            if (auto* l = o->GetComponent<engine::Label>()) l->SetText(kRowPrefix + std::to_string(100000 + row->number));
        if (GameObject* o = gameObject().FindChild("Index"))
            if (auto* l = o->GetComponent<engine::Label>()) l->SetText(kIndexPrefix + std::to_string(row->number));
        return true;
    }
};

// A poster's picture, painted at run time.
class GalleryPicture : public engine::Behaviour {
protected:
    // The texture widget must already be on the object: the poster template lists it before
    // GalleryPicture, and BuildPerspective adds it first.
    void Awake() override {
        auto* texture = gameObject().GetComponent<engine::TextureWidget>();
        if (!texture) return;
        texture->SetImage(engine::gallery::PaintPicture());
    }
};

// Shows the tooltip window while the event system shows this object's tooltip.
class TooltipSource : public engine::Behaviour {
public:
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override {
        if (name != engine::ui_events::kOnTooltip) return Behaviour::HandleMessage(name, arg);
        bool show = false;
        arg.As(show);
        if (show) TooltipWindow::ShowTooltip(kTooltipTitle, kTooltipText);
        else TooltipWindow::HideTooltip();
        return true;
    }
};

// This and the next three helpers build the JSON of a template. Fields sit in an object of their
// own beside the type. In a braced list, pairs that begin with a string become a JSON object and
// other content an array, so {{"type", "X"}} is an object.
Json SpriteJson(const char* atlas, const char* sprite, int w, int h, int depth, const char* color, const char* type = "Simple") {
    return {{"type", "Sprite"}, {"fields", {{"atlas", atlas}, {"sprite", sprite}, {"width", w}, {"height", h}, {"depth", depth}, {"color", color}, {"type", type}}}};
}

Json LabelJson(const char* text, int size, const char* color, int depth, const char* pivot = "Center") {
    return {{"type", "Label"}, {"fields", {{"text", text}, {"fontSize", size}, {"color", color}, {"depth", depth}, {"pivot", pivot}}}};
}

Json Collider(int w, int h) { return {{"type", "BoxCollider"}, {"fields", {{"size", {w, h, 1}}}}}; }

Json Child(const char* name, Vec3 p, Json behaviours, Json children = Json::array()) {
    return {{"name", name}, {"position", {p.x, p.y, p.z}}, {"behaviours", std::move(behaviours)}, {"children", std::move(children)}};
}

void RegisterTemplates() {
    using engine::Templates;
    // GalleryListRow finds its labels by the child names Name and Index, so a rename here must be
    // made there too. Both texts start empty and are filled when an entry arrives. The collider
    // has the size of the sprite, so the whole row reacts to a press.
    Templates::Register(WidgetGallery::kRowTemplate,
                        {{"name", "Row"}, {"tag", InfiniteList::kItemTag},
                         {"behaviours", {SpriteJson(engine::art::kCommonAtlas, engine::art::kPanelFramed, 290, 86, 2, "#ffffff", "Sliced"),
                                         Collider(290, 86), {{"type", "PressableItem"}}, {{"type", "DragScrollView"}},
                                         {{"type", "GalleryListRow"}}}},
                         {"children", {Child("Icon", {-112, 0, 0}, {SpriteJson(engine::art::kIconAtlas, engine::art::kPlane, 40, 40, 3, "#3373d9")}),
                                       Child("Name", {-82, 14, 0}, {LabelJson("", 21, "#1f2a3d", 3, "Left")}),
                                       Child("Index", {-82, -18, 0}, {LabelJson("", 16, "#5a6a80", 3, "Left")})}}});
    Templates::Register(WidgetGallery::kSectionTemplate,
                        {{"name", "Section"}, {"tag", InfiniteList::kSectionTag},
                         {"behaviours", {SpriteJson(engine::art::kCommonAtlas, engine::art::kPanel, 290, 86, 2, "#f0a020", "Sliced"),
                                         Collider(290, 86), {{"type", "ListSectionHeader"}}, {{"type", "DragScrollView"}}}},
                         {"children", {Child("Title", {0, 0, 0}, {LabelJson("", 24, "#ffffff", 3)})}}});
    Templates::Register(WidgetGallery::kPageIndicatorTemplate,
                        {{"name", "Dot"}, {"behaviours", {SpriteJson(engine::art::kCommonAtlas, engine::art::kRound, 20, 20, 3, "#ffffff")}}});
    Templates::Register(PosterCarousel::kIndicatorTemplate,
                        {{"name", "Dot"}, {"behaviours", {SpriteJson(engine::art::kCommonAtlas, engine::art::kRound, 16, 16, 5, "#ffffff")}}});
    const char* colours[] = {"#e0684a", "#4aa0e0", "#58b85c"};
    for (int i = 0; i < 3; ++i) {
        // The key ends in the number of the poster type, not in the loop index, so reordering the
        // poster arrays together does not change a type's key.
        const std::string name = PosterCarousel::kPosterTemplatePrefix + std::to_string(static_cast<int>(kPosterTypes[i]));
        // The background's tweens end at offset 0 and scale 1, its resting pose, and are created
        // with playing off, so they have to be started from elsewhere.
        Json bgTweens = {SpriteJson(engine::art::kCommonAtlas, engine::art::kPanelFramed, 390, 160, 2, colours[i], "Sliced"),
                         {{"type", "TweenPosition"}, {"fields", {{"from", {0, -16, 0}}, {"to", {0, 0, 0}}, {"duration", 0.3}, {"playing", false}}}},
                         {{"type", "TweenScale"}, {"fields", {{"from", {0.94, 0.94, 1}}, {"to", {1, 1, 1}}, {"duration", 0.3}, {"playing", false}}}}};
        // The slide ends at x = -120, where Child places Main below; the two must change together,
        // or the picture comes to rest off its layout position.
        Json mainTweens = {{{"type", "TextureWidget"}, {"fields", {{"width", 120}, {"height", 120}, {"depth", 3}}}},
                           {{"type", "GalleryPicture"}},
                           {{"type", "TweenPosition"}, {"fields", {{"from", {-150, 0, 0}}, {"to", {-120, 0, 0}}, {"duration", 0.4}, {"playing", false}}}},
                           {{"type", "RectSwitchTween"}, {"fields", {{"duration", 0.6}, {"delay", 0.1}}}}};
        Json titleTweens = {LabelJson(kPosterTitles[i], 28, "#ffffff", 4, "Left"),
                            {{"type", "TweenPosition"}, {"fields", {{"from", {60, 40, 0}}, {"to", {-40, 40, 0}}, {"duration", 0.4}, {"playing", false}}}},
                            {{"type", "TweenAlpha"}, {"fields", {{"from", 0}, {"to", 1}, {"duration", 0.4}, {"playing", false}}}}};
        // The go_ and lb_ fields hold child names, so they must match the children listed below.
        // Info and Deco have no text in the template. The collider of 390 x 160 equals the
        // background.
        Templates::Register(name, {{"name", std::string("Poster_") + kPosterTitles[i]},
                                   {"behaviours", {Collider(390, 160), {{"type", "UIScrollViewAutoMove"}, {"fields", {{"showDuration", 2.5}, {"moveSpeed", -800}}}},
                                                   {{"type", "PosterItem"}, {"fields", {{"go_Bg", "Bg"}, {"go_Main", "Main"}, {"go_Title", "Title"},
                                                                                        {"lb_info", "Info"}, {"lb_deco", "Deco"}}}}}},
                                   {"children", {Child("Bg", {0, 0, 0}, bgTweens), Child("Main", {-120, 0, 0}, mainTweens),
                                                 Child("Title", {-40, 40, 0}, titleTweens),
                                                 Child("Info", {-40, -10, 0}, {LabelJson("", 18, "#ffffff", 4, "Left")}),
                                                 Child("Deco", {140, 55, 0}, {LabelJson("", 18, "#fff2a0", 4)})}}});
    }
}

// Gives an object its own clipping panel, with the region centred on the object. Content must lie
// under this object to be cut off at the edges; dots that have to stay visible are made beside it.
engine::Panel* ClipPanel(GameObject& o, int depth, engine::Vec2 size) {
    auto* panel = o.AddComponent<engine::Panel>();
    panel->SetDepth(depth);
    panel->SetClipping(engine::Clipping::Clip);
    panel->SetClipRegion({0, 0}, size);
    return panel;
}

}  // namespace

// The max keeps a negative count from turning into a huge size in the cast; the loop then adds
// nothing and the result is empty. Each entry's number equals its index.
std::vector<ListItemPtr> WidgetGallery::Rows(int count) {
    std::vector<ListItemPtr> out;
    out.reserve(static_cast<size_t>(std::max(0, count)));
    for (int i = 0; i < count; ++i) out.push_back(std::make_shared<RowData>(i));
    return out;
}

// Registers once per process; later calls return at once. BuildRecyclingList does not call it, so
// whoever uses that alone must call this first, or the type GalleryListRow named in the row
// template is not registered.
void WidgetGallery::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::BehaviourRegistry::Register<WidgetGallery>(kTypeName);
    engine::BehaviourRegistry::Register<GalleryListRow>("GalleryListRow");
    engine::BehaviourRegistry::Register<GalleryPicture>("GalleryPicture");
    engine::BehaviourRegistry::Register<TooltipSource>("TooltipSource");
}

// Can be used without the page, which is why it registers the templates itself. The list gets its
// templates, grid and scroll view before Populate, the last step.
InfiniteList* WidgetGallery::BuildRecyclingList(GameObject& parent, Vec3 position, int items, int sectionEvery) {
    RegisterTemplates();
    GameObject* view = Make("RecyclingList", parent, position);
    ClipPanel(*view, kDepth + 1, {300, 5 * kCell});
    auto* scroll = view->AddComponent<engine::ScrollView>();
    scroll->movement = engine::ScrollMovement::Vertical;
    AddCollider(*view, {}, {300, 5 * kCell, 1});
    // Half the view height less half a cell, 235 - 47 = 188, puts the centre of the first row 47
    // below the top edge, so the row is fully visible.
    GameObject* gridObject = Make("Grid", *view, {0, 5 * kCell / 2 - kCell / 2, 0});
    auto* grid = gridObject->AddComponent<UIGrid>();
    grid->arrangement = GridArrangement::Horizontal;
    // One cell per line makes a single column although the arrangement is Horizontal: each new
    // cell starts a line kCell lower.
    grid->maxPerLine = 1;
    grid->cellWidth = 290;
    grid->cellHeight = kCell;
    auto* list = view->AddComponent<InfiniteList>();
    list->itemTemplate = kRowTemplate;
    list->sectionTemplate = kSectionTemplate;
    list->cellHeight = kCell;
    list->grid = engine::Ref<UIGrid>(grid);
    list->draggablePanel = engine::Ref<engine::ScrollView>(scroll);
    const std::vector<ListItemPtr> data = Rows(items);
    std::vector<int32_t> sections;
    // Sections start at multiples of sectionEvery: 10 items with 4 give 0, 4 and 8. Zero or a
    // negative value gives none; tested in the loop condition, it also keeps a step of 0 from
    // looping forever.
    for (int i = 0; sectionEvery > 0 && i < items; i += sectionEvery) sections.push_back(i);
    list->Populate(data, &sections, 0);
    return list;
}

void WidgetGallery::Awake() {
    Register();
    RegisterTemplates();
    // The gallery runs without the game, which loads the text table: the posters' texts
    // need it.
    services::Localization& texts = services::Localization::Shared();
    // A present key means that the table is loaded already, so it is not read a second time.
    if (!texts.HasKey(PosterCarousel::kPopularDecoKey)) texts.LoadJson();
    // The page goes over the kit page, on the same UI root.
    engine::UiRoot* uiRoot = engine::UiRoot::First();
    GameObject& root = uiRoot ? uiRoot->gameObject() : gameObject();
    // Without a UI root in the scene, the gallery's own object becomes one.
    if (!uiRoot) root.AddComponent<engine::UiRoot>();
    GameObject* page = Make("WidgetPage", root, {});
    page_ = engine::Ref<GameObject>(page);
    page->AddComponent<engine::Panel>()->SetDepth(kDepth);
    // Far larger than the screen, so that presses beside the widgets stop at the page and do not
    // reach the kit page behind it.
    AddCollider(*page, {}, {10000, 10000, 1});
    AddSprite(*Make("Backdrop", *page, {}), engine::art::kCommonAtlas, engine::art::kWhite, 1280, 720, Color{0.14f, 0.18f, 0.25f, 1}, 0)
        ->SetAnchor(nullptr, 0, 0, 0, 0);
    BuildHeader(*page, root);

    engine::gallery::LabelObject(*page, "ListCaption", {-620, 270, 0}, kListCaption, 20, kCaption, 2, engine::Pivot::Left);
    list_ = engine::Ref<InfiniteList>(BuildRecyclingList(*page, {-460, 0, 0}, kListItems, kSectionEvery));
    clickedLabel_ = engine::Ref<engine::Label>(engine::gallery::LabelObject(*page, "Clicked", {-610, -265, 0}, std::string(kClickedPrefix) + "-", 18, Color::White(), 2, engine::Pivot::Left));
    list_->InfiniteItemIsClickedEvent.Add(this, [this](int index) {
        clicked_ = index;
        if (engine::Label* l = clickedLabel_.Get()) l->SetText(kClickedPrefix + std::to_string(index));
    });

    BuildPagedView(*page);
    BuildScaledStrip(*page);
    BuildCarousel(*page);
    BuildPerspective(*page);
    BuildTooltip(*page);
}

void WidgetGallery::Start() {
    // The posters and their indicators, once the carousel is in the scene.
    if (GameObject* o = carousel_.Get())
        if (auto* carousel = o->GetComponent<PosterCarousel>()) {
            // The tasks run on the carousel, not on the gallery, so they belong to the object they
            // fill. The indicator task is started last, after the three poster tasks.
            for (int i = 0; i < 3; ++i) carousel->StartTask(carousel->AddPoster(kPosterTypes[i], kPosterInfo[i]));
            carousel->StartTask(carousel->CreateIndicators());
        }
}

// The button that brings the page back hangs under the root, not under the page, since
// deactivating the page would hide it as well. It has a panel of its own and starts inactive
// because the page starts visible.
void WidgetGallery::BuildHeader(GameObject& page, GameObject& root) {
    AddSprite(*Make("Header", page, {0, 328, 0}), engine::art::kCommonAtlas, engine::art::kWhite, 1280, 64, Color{0.10f, 0.13f, 0.19f, 1}, 1);
    engine::gallery::LabelObject(page, "Title", {0, 328, 0}, kTitle, 30, Color::White(), 2);
    GameObject* back = engine::gallery::Button(page, "KitPage", {540, 328, 0}, kBack, 150, 44, Color{0.30f, 0.60f, 0.95f, 1}, 3);
    engine::ButtonEvents::Get(*back).onClick.Add(this, [this] { ShowPage(false); });
    // The way back, over the kit page's header.
    GameObject* tab = engine::gallery::Button(root, "MoreWidgets", {300, 328, 0}, kMore, 170, 44, Color{0.95f, 0.55f, 0.2f, 1}, 3);
    tab->AddComponent<engine::Panel>()->SetDepth(kDepth);
    tab_ = engine::Ref<GameObject>(tab);
    engine::ButtonEvents::Get(*tab).onClick.Add(this, [this] { ShowPage(true); });
    tab->SetActive(false);
}

// Page and button get opposite states, so that a hidden page can be reopened. A reference whose
// object is gone is skipped.
void WidgetGallery::ShowPage(bool show) {
    if (GameObject* p = page_.Get()) p->SetActive(show);
    if (GameObject* t = tab_.Get()) t->SetActive(!show);
}

// Pages lie 320 apart, the width of the clip region, so exactly one fits the view; the sprites are
// 310 wide and leave a gap of 10 between pages. Page 3 sits at x = 640. The dots are a sibling of
// the view, so neither clipping nor scrolling touches them.
void WidgetGallery::BuildPagedView(GameObject& page) {
    engine::gallery::LabelObject(page, "PagesCaption", {-260, 270, 0}, kPagesCaption, 20, kCaption, 2, engine::Pivot::Left);
    GameObject* view = Make("PageView", page, {-80, 175, 0});
    ClipPanel(*view, kDepth + 2, {320, 140});
    GameObject* dots = Make("PageDots", page, {-80, 88, 0});
    auto* scroll = view->AddComponent<UIScrollViewDiscrete>();
    scroll->movement = engine::ScrollMovement::Horizontal;
    scroll->dragEffect = engine::DragEffect::Momentum;
    scroll->indicatorTemplate = kPageIndicatorTemplate;
    scroll->indicatorGroup = engine::Ref<GameObject>(dots);
    GameObject* content = Make(kContentRoot, *view, {});
    const Color colours[] = {{0.36f, 0.55f, 0.9f, 1}, {0.9f, 0.45f, 0.35f, 1}, {0.35f, 0.7f, 0.45f, 1}, {0.75f, 0.5f, 0.85f, 1}};
    for (int i = 0; i < kPageCount; ++i) {
        GameObject* p = Make(kPagePrefix + std::to_string(i + 1), *content, {static_cast<float>(i) * 320, 0, 0});
        AddSprite(*p, engine::art::kCommonAtlas, engine::art::kPanelFramed, 310, 130, colours[i], 1, engine::SpriteType::Sliced);
        engine::gallery::LabelObject(*p, "Label", {}, kPagePrefix + std::to_string(i + 1), 30, Color::White(), 2);
        AddCollider(*p, {}, {310, 130, 1});
        p->AddComponent<PageDragItem>()->moveSpeed = 2000;
    }
}

// Items stand 90 apart, the same value as itemWidth; the two must agree. The invisible sprites at
// the ends are 2 wide and centred at -199 and 8 * 90 + 199 = 919, so the content reaches 200
// beyond the centres of the first and last item, half of the 400 wide view.
void WidgetGallery::BuildScaledStrip(GameObject& page) {
    engine::gallery::LabelObject(page, "StripCaption", {-260, 50, 0}, kStripCaption, 20, kCaption, 2, engine::Pivot::Left);
    GameObject* view = Make("ScaledStrip", page, {-60, -40, 0});
    ClipPanel(*view, kDepth + 2, {400, 130});
    auto* scroll = view->AddComponent<UIScrollViewScale>();
    scroll->movement = engine::ScrollMovement::Horizontal;
    scroll->itemWidth = 90;
    scroll->maxScale = 1;
    scroll->minScale = 0.6f;
    scroll->scaleStep = 0.2f;
    AddCollider(*view, {}, {400, 130, 1});
    GameObject* content = Make(kContentRoot, *view, {});
    const char* icons[] = {engine::art::kCoin, engine::art::kDiamond, engine::art::kStar, engine::art::kHeart, engine::art::kClock,
                           engine::art::kPlane, engine::art::kFood, engine::art::kPerson, engine::art::kGear};
    for (int i = 0; i < kStripItems; ++i) {
        GameObject* item = Make(std::string("Item") + std::to_string(i + 1), *content, {static_cast<float>(i) * 90, 0, 0});
        AddSprite(*item, engine::art::kCommonAtlas, engine::art::kRound, 84, 84, Color{0.93f, 0.95f, 1, 1}, 1);
        AddSprite(*Make("Icon", *item, {}), engine::art::kIconAtlas, icons[i], 52, 52, Color::White(), 2);
        AddCollider(*item, {}, {84, 84, 1});
        item->AddComponent<ScaledScrollItem>();
    }
    // The third item starts at the centre.
    scroll->MoveRelative({-180, 0, 0});
    // Room at both ends, so that the first and the last item can come to the centre.
    for (float x : {-199.0f, 90.0f * (kStripItems - 1) + 199.0f})
        AddSprite(*Make("End", *content, {x, 0, 0}), engine::art::kCommonAtlas, engine::art::kWhite, 2, 2, Color{1, 1, 1, 0}, 0);
}

// Builds the carousel without posters; Start adds them. contentWidth matches the 400 wide clip
// region and must follow it if the view is resized.
void WidgetGallery::BuildCarousel(GameObject& page) {
    engine::gallery::LabelObject(page, "PostersCaption", {220, 270, 0}, kPostersCaption, 20, kCaption, 2, engine::Pivot::Left);
    GameObject* view = Make("Posters", page, {420, 165, 0});
    carousel_ = engine::Ref<GameObject>(view);
    ClipPanel(*view, kDepth + 4, {400, 170});
    auto* scroll = view->AddComponent<engine::ScrollView>();
    scroll->movement = engine::ScrollMovement::Horizontal;
    auto* carousel = view->AddComponent<PosterCarousel>();
    carousel->contentWidth = 400;
    GameObject* dots = Make("PosterDots", page, {420, 65, 0});
    dots->AddComponent<engine::Panel>()->SetDepth(kDepth + 5);
    auto* grid = dots->AddComponent<UIGrid>();
    grid->cellWidth = 24;
    // Keeps the row of dots centred whatever their number: three dots 24 apart span 48, are
    // shifted by 24 and stand at -24, 0 and 24.
    grid->pivot = engine::Pivot::Center;
    carousel->indicatorGrid = engine::Ref<UIGrid>(grid);
}

void WidgetGallery::BuildPerspective(GameObject& page) {
    engine::gallery::LabelObject(page, "TiltCaption", {220, 30, 0}, kTiltCaption, 20, kCaption, 2, engine::Pivot::Left);
    GameObject* flat = Make("Flat", page, {300, -90, 0});
    auto* flatPicture = flat->AddComponent<engine::TextureWidget>();
    flatPicture->SetDimensions(150, 150);
    flatPicture->SetDepth(2);
    flat->AddComponent<GalleryPicture>();
    GameObject* tilted = Make("Tilted", page, {510, -90, 0});
    // The same kind of picture as the flat one, turned 50 degrees about the y axis, so that the
    // effect has a depth difference to work on.
    tilted->transform().SetLocalEulerAngles({0, 50, 0});
    auto* picture = tilted->AddComponent<engine::TextureWidget>();
    picture->SetDimensions(150, 150);
    picture->SetDepth(2);
    tilted->AddComponent<GalleryPicture>();
    auto* effect = tilted->AddComponent<PerspectiveMeshEffect>();
    effect->subdivision = 8;
    effect->perspectiveScale = 0.006f;
}

// The source and the window hold no reference to each other: TooltipSource calls the static
// functions of TooltipWindow, which reach the window in use. The window's panel depth of 40 puts
// it above the other sections, the highest of which is at 25.
void WidgetGallery::BuildTooltip(GameObject& page) {
    engine::gallery::LabelObject(page, "TooltipCaption", {220, -200, 0}, kTooltipCaption, 20, kCaption, 2, engine::Pivot::Left);
    GameObject* source = Make("TooltipSource", page, {330, -260, 0});
    AddSprite(*source, engine::art::kCommonAtlas, engine::art::kPanelFramed, 230, 50, Color{0.95f, 0.85f, 0.45f, 1}, 2, engine::SpriteType::Sliced);
    engine::gallery::LabelObject(*source, "Label", {}, kHoverMe, 18, kText, 3);
    AddCollider(*source, {}, {230, 50, 1});
    source->AddComponent<TooltipSource>();

    GameObject* window = Make("TooltipWindow", page, {0, 0, 0});
    window->AddComponent<engine::Panel>()->SetDepth(kDepth + 20);
    GameObject* bg = Make("Background", *window, {});
    auto* back = AddSprite(*bg, engine::art::kCommonAtlas, engine::art::kPanelFramed, 200, 60, Color{1, 0.98f, 0.9f, 1}, 1, engine::SpriteType::Sliced);
    // Background, caption and text share a top left pivot, so the background can grow right and
    // down with the text while the other two keep their left margin of 12.
    back->SetPivot(engine::Pivot::TopLeft);
    engine::Label* caption = engine::gallery::LabelObject(*window, "Caption", {12, -12, 0}, "", 20, Color{0.75f, 0.35f, 0.1f, 1}, 2, engine::Pivot::TopLeft);
    engine::Label* text = engine::gallery::LabelObject(*window, "Text", {12, -40, 0}, "", 18, kText, 2, engine::Pivot::TopLeft);
    auto* tooltip = window->AddComponent<TooltipWindow>();
    tooltip->text = engine::Ref<engine::Label>(text);
    tooltip->caption = engine::Ref<engine::Label>(caption);
    tooltip->background = engine::Ref<engine::Sprite>(back);
}

}  // namespace ui
