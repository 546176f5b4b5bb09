/*
 * Draws the staff screen from the state held by StaffListFrame and the records of the company
 * controller. Messages from the frame arrive in HandleMessage and run the matching refresh; tab
 * toggles go through changeType, and both ways of changing page end in ShowPage, which rebuilds
 * the staff page or the bond page. The staff grid is emptied and refilled on a change of filter,
 * sort or option, with the ids in keptStaff carrying the filtered set from one fill to the next. A
 * recruit draw starts in ShowRecruitProgress, is timed by Update and ends in ShowRecruitResult,
 * which picks the candidate and writes the id back to the frame. The frame and the controller are
 * looked up afresh on each use and may be null.
 */
#include "ui/screens/staff/StaffListView.h"

#include <algorithm>
#include <cmath>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "scene/AirportSceneManager.h"
#include "services/util/TextUtil.h"
#include "ui/common/items/CrewPairPanel.h"
#include "ui/common/items/EmployeeListItem.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/items/RecruitOptions.h"
#include "ui/common/items/StaffCard.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/framework/widgets/UIGrid.h"
#include "ui/screens/staff/StaffListFrame.h"
#include "ui/screens/staff/StaffText.h"

namespace staff {

namespace {

constexpr std::string_view kMissingTemplateLog = "Staff list: template {0} is missing; {1} keeps its stand-in view";

using ui::binding::Part;
using ui::binding::SetText;
using ui::binding::Show;
using ui::binding::Shown;
using Object = StaffListView::Object;
using Member = Object StaffListView::*;
using Frame = StaffListFrame;

// The label colour of the chosen tab and of the active type filter, RGB 248, 109, 77 in steps of
// 255. Labels that are not chosen go back to white.
const engine::Color kHighlight{0.972549f, 0.427451f, 0.3019608f, 1};
constexpr engine::Color kTabSelected = ui::UiFormat::kTabSpriteChosen;
constexpr engine::Color kTabUnselected = ui::UiFormat::kTabSpriteOther;
// The staff list's message for a tap on one of its items.
constexpr std::string_view kItemMessage = "ClickStaffItemMsg";

// Pairs a widget's name with the member that receives it, so Awake can bind them in one pass. A
// new single widget needs a row here as well as its member; the widgets that come as lists are
// fetched with FindAll in Awake instead.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = StaffListView;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"sp_tagBg", &V::sp_tagBg},
        {"additionalPartGroup", &V::additionalPartGroup},
        {"sp_bg", &V::sp_bg},
        {"lb_maxEmployee", &V::lb_maxEmployee},
        {"staffGrid", &V::staffGrid},
        {"trainGroup", &V::trainGroup},
        {"lb_trainBook1Count", &V::lb_trainBook1Count},
        {"lb_trainBook2Count", &V::lb_trainBook2Count},
        {"lb_trainBook1GameTimes", &V::lb_trainBook1GameTimes},
        {"lb_trainBook2GameTimes", &V::lb_trainBook2GameTimes},
        {"sp_trainBook1Ad", &V::sp_trainBook1Ad},
        {"sp_trainBook2Ad", &V::sp_trainBook2Ad},
        {"recruitOptionGroup", &V::recruitOptionGroup},
        {"recruitPrice", &V::recruitPrice},
        {"recruitInProgressGroup", &V::recruitInProgressGroup},
        {"pb_recruiting", &V::pb_recruiting},
        {"lb_cancelRecruiting", &V::lb_cancelRecruiting},
        {"lb_currentRecruitType", &V::lb_currentRecruitType},
        {"recruitResultGroupGo", &V::recruitResultGroupGo},
        {"recruitResult", &V::recruitResult},
        {"filterBtn", &V::filterBtn},
        {"sortSettingGroup", &V::sortSettingGroup},
        {"sp_sortOrder", &V::sp_sortOrder},
        {"tp_ShowNotGot", &V::tp_ShowNotGot},
        {"tc_ShowNotGot", &V::tc_ShowNotGot},
        {"tp_ShowJob", &V::tp_ShowJob},
        {"tc_ShowJob", &V::tc_ShowJob},
        {"bondGrid", &V::bondGrid},
    };
    return fields;
}

// Null while no frame instance exists, so callers check the result and fall back to a default or
// leave the view as it is.
Frame* TheFrame() { return Frame::Instance(); }

void SetLabelColor(const Object& object, engine::Color color) {
    if (auto* label = Part<engine::Label>(object)) label->SetColor(color);
}

}  // namespace

// ---- set-up ------------------------------------------------------------------------------

void StaffListView::Register() {
    // The type is registered before the template lookup, so a missing template costs the second
    // template name but not the behaviour itself.
    engine::BehaviourRegistry::Register<StaffListView>(kTypeName);
    const engine::Json* description = engine::Templates::Find(kTemplate);
    if (!description) {
        engine::Log::Warning(services::TextUtil::Format(kMissingTemplateLog, {kTemplate, kFrameTableTemplate}));
        return;
    }
    // The same description is filed under a second name, so that asking for kFrameTableTemplate
    // yields this view too.
    engine::Templates::Register(std::string(kFrameTableTemplate), *description);
}

// The current values serve as fallbacks, so a prefab name absent from the fields keeps its
// default. The label paths are just stored here; Awake resolves them, so this has to run before
// it.
void StaffListView::ConfigureFields(const engine::Json& fields) {
    staffItemPrefab = engine::json::GetString(fields, "staffItemPrefab", staffItemPrefab);
    staffBondPrefab = engine::json::GetString(fields, "staffBondPrefab", staffBondPrefab);
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void StaffListView::Awake() {
    BindAll(*this, WidgetFields());
    tagPages = FindAll("tagPages");
    chooseSprite = FindAll("chooseSprite");
    chooseLabel = FindAll("chooseLabel");
    lb_filters = FindAll("lb_filters");
    recruitOptions = FindAll("recruitOptions");
    ts_recruitInProgress = FindAll("ts_recruitInProgress");
    sp_sortTypeMarks = FindAll("sp_sortTypeMarks");
    for (const Object& object : FindAll("choosetoggles")) {
        engine::Toggle* toggle = Part<engine::Toggle>(object);
        // A null toggle still takes its slot. The position in this list is the tab index and is
        // also used for chooseLabel and chooseSprite, so skipping an empty entry would shift the
        // later tabs onto the wrong label and sprite.
        choosetoggles.emplace_back(toggle);
        if (!toggle) continue;
        const auto index = static_cast<int32_t>(choosetoggles.size() - 1);
        // Registered with this view as the owner, which lets OnDestroy take the listener off
        // again. The index is captured by value because the loop variable is gone by the time the
        // toggle changes.
        toggle->onChange.Add(this, [this, index](engine::Toggle*) { changeType(index); });
    }
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
    // The backdrop is shorter in select mode, without the extra part.
    const Frame* frame = TheFrame();
    const bool select = frame && frame->selectMode;
    if (auto* backdrop = Part<engine::Sprite>(sp_bg)) backdrop->SetHeight(select ? kSelectModeHeight : kBackdropHeight);
    if (select) Show(additionalPartGroup, false);
}

// Runs after Awake, which has filled the label and toggle lists that both calls walk through.
void StaffListView::Start() {
    LocalizeLabels();
    InitTabToggles();
}

// The listeners capture this view, so a toggle that outlives it would otherwise call into a
// destroyed object. Toggles that are already gone give null and are passed over.
void StaffListView::OnDestroy() {
    for (const auto& toggle : choosetoggles)
        if (engine::Toggle* t = toggle.Get()) t->onChange.RemoveAll(this);
}

// The text a label carries from the layout is the key for its translation, and the result
// overwrites it. That makes this a one-time step: a second pass would look up the translated text
// as if it were a key.
void StaffListView::LocalizeLabels() {
    for (const Object& object : lb_localizations)
        if (auto* label = Part<engine::Label>(object)) label->SetText(Text(label->Text()));
}

// Turns on the toggle of the tab the frame remembers, or the first one without a frame. Toggle
// events are let through as the last step, so changeType ignores changes for as long as the flag
// is set before that.
void StaffListView::InitTabToggles() {
    const Frame* frame = TheFrame();
    const int32_t tab = frame ? frame->CurrentTab() : 0;
    for (size_t i = 0; i < choosetoggles.size(); ++i)
        if (engine::Toggle* toggle = choosetoggles[i].Get(); toggle && static_cast<int32_t>(i) == tab) toggle->SetValue(true);
    suppressToggleEvents = false;
}

// The table is built on the first call and shared by all instances. Its keys come from
// Frame::View, so sender and receiver use one spelling; SetTab is the exception and is spelled out
// here. A name the table does not handle goes on to the base class.
bool StaffListView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    using V = StaffListView;
    using F = Frame::View;
    static const engine::MessageTable<V> table{
        {std::string(F::kResetPage), &V::ResetPage},
        {std::string(F::kInitAllStaff), &V::InitAllStaff},
        {std::string(F::kRefreshTrain), &V::RefreshTrain},
        {std::string(F::kRefreshRecruitOptions), &V::RefreshRecruitOptions},
        {std::string(F::kShowRecruitOptions), &V::ShowRecruitOptions},
        {std::string(F::kRefreshRecruitPrice), &V::RefreshRecruitPrice},
        {std::string(F::kShowStaffSort), &V::ShowStaffSort},
        {std::string(F::kRefreshSortType), &V::RefreshSortType},
        {std::string(F::kSwitchSortOrder), &V::SwitchSortOrder},
        {std::string(F::kShowNotGot), &V::ShowNotGot},
        {std::string(F::kShowJob), &V::ShowJob},
        {std::string(F::kRefreshStaffStars), &V::RefreshStaffStars},
        {std::string(F::kRefreshStaffMood), &V::RefreshStaffMood},
        {std::string(F::kClickBg), &V::ClickBg},
        {std::string(F::kOnClickRecruitBg), &V::OnClickRecruitBg},
        {std::string(F::kShowRecruitProgress), &V::ShowRecruitProgress},
        {std::string(F::kCloseRecruit), &V::CloseRecruit},
        {std::string(F::kHideHints), &V::HideHints},
        {"SetTab", &V::SetTab},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// ---- pages -------------------------------------------------------------------------------

void StaffListView::changeType(int32_t index) {
    // The index comes from the listener, but it is checked against the list before use, as is the
    // toggle behind it, which may have been destroyed.
    if (suppressToggleEvents || index < 0 || static_cast<size_t>(index) >= choosetoggles.size()) return;
    const engine::Toggle* toggle = choosetoggles[static_cast<size_t>(index)].Get();
    if (!toggle) return;
    const auto i = static_cast<size_t>(index);
    // A change of tab reports twice, once for the toggle going on and once for the one going off.
    // Going from tab 0 to tab 1, toggle 1 stores the page, takes the highlight and shows the page,
    // while toggle 0 merely loses its colours. Each call touches its own index alone, so their
    // order does not matter.
    if (toggle->Value()) {
        shownPage = index;
        if (Frame* frame = TheFrame()) frame->SetCurrentTab(index);
        if (i < chooseLabel.size()) SetLabelColor(chooseLabel[i], kHighlight);
        if (i < chooseSprite.size()) ui::binding::SetColor(chooseSprite[i], kTabSelected);
        ShowPage();
        return;
    }
    if (i < chooseLabel.size()) SetLabelColor(chooseLabel[i], engine::Color::White());
    if (i < chooseSprite.size()) ui::binding::SetColor(chooseSprite[i], kTabUnselected);
}

void StaffListView::ResetPage() {
    // A picture another screen asked for does not follow onto the list.
    if (scene::AirportSceneManager* sceneManager = scene::AirportSceneManager::Instance()) sceneManager->HideDepthAnimation();
    shownPage = 0;
    // The flag keeps changeType from reacting while the toggles are set, which would rebuild a
    // page in the middle of the reset. The old value is put back rather than false, so a reset
    // that comes before InitTabToggles does not let events through too early.
    const bool wasSuppressed = suppressToggleEvents;
    suppressToggleEvents = true;
    for (size_t i = 0; i < choosetoggles.size(); ++i)
        if (engine::Toggle* toggle = choosetoggles[i].Get()) toggle->SetValue(i == 0);
    suppressToggleEvents = wasSuppressed;
    // With the toggle events held back nothing recolours the tabs, so it is done by hand: all of
    // them to the unchosen look first, then the first tab to the chosen one.
    for (const Object& label : chooseLabel) SetLabelColor(label, engine::Color::White());
    for (const Object& sprite : chooseSprite) ui::binding::SetColor(sprite, kTabUnselected);
    if (!chooseLabel.empty()) SetLabelColor(chooseLabel[0], kHighlight);
    if (!chooseSprite.empty()) ui::binding::SetColor(chooseSprite[0], kTabSelected);
    ShowPage();
}

// Switches the page straight from a message, without going through the toggles, so
// suppressToggleEvents has no effect here.
void StaffListView::SetTab(int32_t page) {
    shownPage = page;
    if (Frame* frame = TheFrame()) frame->SetCurrentTab(page);
    ShowPage();
}

// Page 1 is the bond page and any other value counts as the staff page. The page's content is
// rebuilt each time it is shown, even if there are fewer than two page objects to switch between.
void StaffListView::ShowPage() {
    const bool bonds = shownPage == 1;
    if (tagPages.size() > 1) {
        Show(tagPages[1], bonds);
        Show(tagPages[0], !bonds);
    }
    if (bonds) InitPage2();
    else InitPage1();
}

void StaffListView::InitPage1() {
    Show(filterBtn, true);
    InitAllStaff();
    RefreshTrain();
    RefreshRecruitOptions();
    const Frame* frame = TheFrame();
    // The recruit panel is opened along with the page when the frame asks for it with the value 1.
    // This comes after the refreshes above, so the rest of the page is already filled.
    if (frame && frame->recruitPanelOpen == 1) ShowRecruitOptions();
}

// Fills the grid with one panel per configured couple, in configuration order. The type filter
// does not apply to bonds, so its button is hidden; InitPage1 brings it back.
void StaffListView::InitPage2() {
    Show(filterBtn, false);
    auto* grid = Part<ui::UIGrid>(bondGrid);
    if (!grid) return;
    // The grid stays disabled while its children are replaced and is enabled again once PlaceGrid
    // has set its position, the same sequence FillGrid follows.
    grid->SetEnabled(false);
    ClearGrid(bondGrid);
    for (const config::CoupleLink& bond : config::ConfigDatabase::Shared().couples()) {
        engine::GameObject* item = AddGridChild(bondGrid, staffBondPrefab, kBondNamePrefix);
        if (auto* panel = item ? item->GetComponent<ui::CrewPairPanel>() : nullptr) panel->Initialize(bond.personId, bond.partnerId);
    }
    PlaceGrid(bondGrid);
    grid->SetEnabled(true);
}

// ---- the staff grid ----------------------------------------------------------------------

void StaffListView::ClearGrid(Object& grid) {
    engine::GameObject* gridObject = grid.Get();
    if (!gridObject) return;
    // The children are copied to a separate list first, because destroying one changes the list
    // being walked. Destruction has to be immediate: AddGridChild numbers new items by the current
    // child count, and leftovers would push the numbers up.
    std::vector<engine::GameObject*> old;
    old.reserve(gridObject->transform().Children().size());
    for (engine::Transform* child : gridObject->transform().Children()) old.push_back(&child->gameObject());
    for (engine::GameObject* child : old) engine::DestroyImmediate(child);
}

// Applies the frame's type filter and select mode again, so a change of either needs this and not
// ResortStaffList.
void StaffListView::InitAllStaff() { FillGrid(true); }

// Keeps the people chosen by the last filter pass and just orders and draws them anew, for changes
// of sort or display option.
void StaffListView::ResortStaffList() { FillGrid(false); }

// Rebuilds the staff grid. With refilter the employees come from KeptStaff; without it they come
// from the ids of the previous fill. Nothing is cleared unless grid, frame and controller are all
// there, so an early call leaves the old list standing.
void StaffListView::FillGrid(bool refilter) {
    auto* grid = Part<ui::UIGrid>(staffGrid);
    const Frame* frame = TheFrame();
    model::CompanyController* controller = Controller();
    if (!grid || !frame || !controller) return;
    grid->SetEnabled(false);
    ClearGrid(staffGrid);
    staffItems.clear();
    const model::PBViewCompany& company = controller->Company();

    std::vector<model::PBViewEmployee*> staff;
    if (refilter) {
        staff = Frame::KeptStaff(company, frame->selectMode, frame->typeFilter);
    } else {
        // Ids are looked up again instead of keeping pointers between fills. An id the company no
        // longer knows is dropped: with 12, 7, 30 kept and 7 gone, the list becomes 12, 30.
        staff.reserve(keptStaff.size());
        for (int32_t id : keptStaff)
            if (model::PBViewEmployee* employee = company.FindEmployee(id)) staff.push_back(employee);
    }
    Frame::SortStaff(staff, frame->sortType, frame->sortFlipped);
    // Rewritten in sorted order, so the next resort starts from what is on screen. A sort type
    // that SortStaff does not handle therefore leaves the visible order unchanged.
    keptStaff.clear();
    keptStaff.reserve(staff.size());
    for (model::PBViewEmployee* employee : staff) {
        keptStaff.push_back(employee->characterId);
        AddStaffItem(*employee);
    }
    if (refilter && !frame->selectMode) RefreshFilterColor();
    // People not yet hired follow after the employees and are not part of the sort. They are
    // computed from the current filter on each fill and kept out of keptStaff, so a resort adds or
    // drops them correctly when the option changes.
    if (frame->showNotGot)
        for (const config::PeopleConfig* person : Frame::NotGotPeople(company, frame->typeFilter)) AddNotGotItem(person->id);
    PlaceGrid(staffGrid);
    grid->SetEnabled(true);
}

engine::GameObject* StaffListView::AddGridChild(const Object& grid, const std::string& prefab, std::string_view namePrefix) {
    engine::GameObject* gridObject = grid.Get();
    if (!gridObject) return nullptr;
    // Counted before the new object is added, so in an emptied grid the first item gets the suffix
    // 0, the second 1, and so on.
    const auto count = gridObject->transform().Children().size();
    engine::GameObject* object = engine::Templates::Instantiate(prefab, gridObject);
    if (!object) return nullptr;
    object->transform().SetLocalScale({1, 1, 1});
    object->transform().SetLocalPosition({0, 0, 0});
    object->SetName(std::string(namePrefix) + std::to_string(count));
    return object;
}

// Gives null if the grid, the template or the item component is missing; callers then skip that
// person. The message name is set here so that employees and people not yet hired report a tap in
// the same way.
ui::EmployeeListItem* StaffListView::NewStaffItem() {
    engine::GameObject* object = AddGridChild(staffGrid, staffItemPrefab, kItemNamePrefix);
    auto* item = object ? object->GetComponent<ui::EmployeeListItem>() : nullptr;
    if (item) item->msgName = std::string(kItemMessage);
    return item;
}

void StaffListView::AddStaffItem(const model::PBViewEmployee& employee) {
    ui::EmployeeListItem* item = NewStaffItem();
    if (!item) return;
    item->Initialize(&employee);
    const Frame* frame = TheFrame();
    if (frame && frame->showJob) item->ShowJob();
    // Employees alone are recorded here. The star and mood refreshes walk this list, so they pass
    // over the rows of people not yet hired.
    staffItems.emplace_back(item);
}

void StaffListView::AddNotGotItem(int32_t characterId) {
    const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(characterId);
    if (!person) return;
    if (ui::EmployeeListItem* item = NewStaffItem()) item->Initialize(*person);
}

void StaffListView::PlaceGrid(const Object& gridHandle) {
    auto* grid = Part<ui::UIGrid>(gridHandle);
    if (!grid) return;
    engine::GameObject* holder = grid->gameObject().Parent();
    auto* panel = holder ? holder->GetComponent<engine::Panel>() : nullptr;
    // A horizontal arrangement is moved so that its first row sits at the top of the visible area;
    // x and z stay as they were. With a clip offset of 0, a view height of 600 and a cell height
    // of 100, y becomes 0 + 300 - 50 = 250, less kGridTopSlack.
    if (grid->arrangement == ui::GridArrangement::Horizontal && panel) {
        const engine::Vec3 p = grid->transform().LocalPosition();
        const float top = panel->ClipOffset().y + panel->ViewSize().y * 0.5f - grid->cellHeight * 0.5f - kGridTopSlack;
        grid->transform().SetLocalPosition({p.x, top, p.z});
    }
    if (holder)
        if (auto* scroll = holder->GetComponent<engine::ScrollView>()) scroll->ResetPosition();
    // The cells are not placed here; the grid is asked to arrange them, after its own position and
    // the scroll have been settled.
    grid->SetRequestArrange(true);
}

// The label's position in the list is the filter value, so filter 2 lights the third label.
// Without a frame all labels turn white.
void StaffListView::RefreshFilterColor() {
    const Frame* frame = TheFrame();
    for (size_t i = 0; i < lb_filters.size(); ++i)
        SetLabelColor(lb_filters[i], frame && static_cast<int32_t>(i) == frame->typeFilter ? kHighlight : engine::Color::White());
}

// Reads the grid's children rather than staffItems, so people not yet hired are included. Objects
// already destroyed but still listed are left out.
std::vector<engine::GameObject*> StaffListView::ItemObjects() const {
    std::vector<engine::GameObject*> items;
    engine::GameObject* gridObject = staffGrid.Get();
    if (!gridObject) return items;
    for (engine::Transform* child : gridObject->transform().Children())
        if (!child->gameObject().IsDestroyed()) items.push_back(&child->gameObject());
    return items;
}

// ---- sort and filter ---------------------------------------------------------------------

void StaffListView::ShowOptionMark(const Object& on, const Object& off, bool value) {
    // The two marks of an option: one shows while it is set, the other while it is clear.
    Show(on, value);
    Show(off, !value);
}

// Opens the sort panel, or closes it if it is showing. On opening, the marks are brought in line
// with the frame, and RefreshSortType also redraws the staff list.
void StaffListView::ShowStaffSort() {
    const bool open = !Shown(sortSettingGroup);
    Show(sortSettingGroup, open);
    if (!open) return;
    const Frame* frame = TheFrame();
    ShowOptionMark(tp_ShowNotGot, tc_ShowNotGot, frame && frame->showNotGot);
    ShowOptionMark(tp_ShowJob, tc_ShowJob, frame && frame->showJob);
    RefreshSortType();
}

void StaffListView::RefreshSortType() {
    const Frame* frame = TheFrame();
    for (size_t i = 0; i < sp_sortTypeMarks.size(); ++i)
        if (auto* mark = Part<engine::Sprite>(sp_sortTypeMarks[i]))
            mark->SetEnabled(frame && static_cast<int32_t>(i) == frame->sortType);
    ResortStaffList();
}

void StaffListView::SwitchSortOrder() {
    const Frame* frame = TheFrame();
    if (auto* arrow = Part<engine::Sprite>(sp_sortOrder)) arrow->SetFlipHorizontally(frame && frame->sortFlipped);
    ResortStaffList();
}

// A resort is enough here, because FillGrid decides on the people not yet hired apart from the
// filtered employees.
void StaffListView::ShowNotGot() {
    const Frame* frame = TheFrame();
    ShowOptionMark(tp_ShowNotGot, tc_ShowNotGot, frame && frame->showNotGot);
    ResortStaffList();
}

// The rows have to be built anew for this option, since AddStaffItem is where the job display is
// switched on.
void StaffListView::ShowJob() {
    const Frame* frame = TheFrame();
    ShowOptionMark(tp_ShowJob, tc_ShowJob, frame && frame->showJob);
    ResortStaffList();
}

void StaffListView::RefreshStaffStars() {
    for (const auto& item : staffItems)
        if (ui::EmployeeListItem* row = item.Get()) row->RefreshStars();
}

void StaffListView::RefreshStaffMood() {
    for (const auto& item : staffItems)
        if (ui::EmployeeListItem* row = item.Get()) row->RefreshMood();
}

// ---- training ----------------------------------------------------------------------------

void StaffListView::RefreshTrain() {
    const model::CompanyController* controller = Controller();
    const Frame* frame = TheFrame();
    if (!controller || !frame) return;
    const model::PBViewCompany& company = controller->Company();
    // Free games are counted first, then the advert games on top. With 3 free ones, 1 game done
    // shows 2 left of 3 and no advert mark. After 4 games the mark shows, and with 6 extra games
    // the text says 3 + 6 - 4 = 5 left of 6.
    const int32_t extra = Frame::ExtraTrainGamesPerDay(frame->vipLevel);
    for (int32_t book = 1; book <= 2; ++book) {
        const int32_t owned = book == 1 ? company.trainBook1Count : company.trainBook2Count;
        SetText(book == 1 ? lb_trainBook1Count : lb_trainBook2Count, Text(text::kBookCount) + std::to_string(owned));
        const int32_t done = Frame::TrainGamesDone(company, book);
        const bool free = done < Frame::kFreeTrainGames;
        Show(book == 1 ? sp_trainBook1Ad : sp_trainBook2Ad, !free);
        const int32_t left = free ? Frame::kFreeTrainGames - done : Frame::kFreeTrainGames + extra - done;
        const int32_t of = free ? Frame::kFreeTrainGames : extra;
        SetText(book == 1 ? lb_trainBook1GameTimes : lb_trainBook2GameTimes,
                services::TextUtil::Format(Text(text::kGamesLeft), {std::max(left, 0), of}));
    }
}

// ---- recruiting --------------------------------------------------------------------------

void StaffListView::RefreshRecruitOptions() {
    // Blanked first, so the caption is empty rather than out of date when there is no frame.
    // Filter 2 means all, 1 attendants, and any other value pilots.
    SetText(lb_currentRecruitType, "");
    const Frame* frame = TheFrame();
    if (!frame) return;
    const std::string_view key = frame->typeFilter == Frame::kTypeFilterAll ? text::kRecruitAll
                                 : frame->typeFilter == 1                   ? text::kRecruitAttendants
                                                                            : text::kRecruitPilots;
    SetText(lb_currentRecruitType, Text(key));
}

// Flips the panel, so a call while it is showing hides it. The price is refreshed in both cases,
// after the switch, because RefreshRecruitPrice skips options that are not active in the
// hierarchy.
void StaffListView::ShowRecruitOptions() {
    Show(recruitOptionGroup, !Shown(recruitOptionGroup));
    RefreshRecruitPrice();
}

void StaffListView::RefreshRecruitPrice() {
    const model::CompanyController* controller = Controller();
    if (!controller) return;
    if (auto* price = Part<ui::PriceInfo>(recruitPrice)) price->SetPrice(controller->GetRecruitPrice(), ui::PriceInfo::kCoins, true);
    // An option that has not been shown yet fills its captions and price when it starts.
    for (const Object& option : recruitOptions)
        if (auto* button = Part<ui::recruitOptions>(option); button && button->gameObject().ActiveInHierarchy()) button->ShowPrice();
}

void StaffListView::ClickBg() {
    for (const Object& option : recruitOptions)
        if (auto* button = Part<ui::recruitOptions>(option)) button->HideHint();
}

void StaffListView::OnClickRecruitBg() {
    if (auto* card = Part<ui::StaffCard>(recruitResult)) card->OnClickBg();
}

// Reaches both kinds of hint, those on the recruit options and the one on the result card, by
// running the two background-tap handlers.
void StaffListView::HideHints() {
    ClickBg();
    OnClickRecruitBg();
}

// Starts the draw: the progress part is shown, the old result hidden, and the bar and clock set
// back to zero. A call during a running draw starts the time over. The animations are replayed
// last, when their group is already visible.
void StaffListView::ShowRecruitProgress() {
    Show(recruitResultGroupGo, true);
    Show(recruitInProgressGroup, true);
    Show(recruitResult, false);
    if (auto* bar = Part<engine::ProgressBar>(pb_recruiting)) bar->SetValue(0);
    recruiting = true;
    recruitElapsed = 0;
    for (const Object& tween : ts_recruitInProgress) ui::binding::Replay(tween);
}

void StaffListView::Update() {
    if (!recruiting) return;
    recruitElapsed += engine::Time::deltaTime;
    // Elapsed time as a share of the duration: 1.5 of 3 seconds gives 0.5. A duration of zero or
    // less counts as finished, which avoids the division and shows the result on the next update.
    const float progress = recruitDuration > 0 ? recruitElapsed / recruitDuration : 1;
    if (progress >= 1) {
        // Cleared before the result is shown, so one draw picks one candidate and later updates
        // return at once.
        recruiting = false;
        ShowRecruitResult();
        return;
    }
    if (auto* bar = Part<engine::ProgressBar>(pb_recruiting)) bar->SetValue(progress);
}

// The candidate is picked now, at the end of the wait, not when the draw starts. The kind and
// option are read from the frame at this moment, and the id is stored there for the frame to use.
// The price is refreshed whether or not someone was found.
void StaffListView::ShowRecruitResult() {
    Show(recruitResult, true);
    Show(recruitInProgressGroup, false);
    Frame* frame = TheFrame();
    model::CompanyController* controller = Controller();
    if (frame && controller) {
        const bool attendant = frame->recruitKind == model::PBViewEmployee::kAttendant;
        if (const config::PeopleConfig* person = controller->PickRecruitCandidate(attendant, frame->recruitOption, false, false)) {
            frame->recruitedCharacterId = person->id;
            if (auto* card = Part<ui::StaffCard>(recruitResult)) card->Refresh(person, true, false);
        }
    }
    RefreshRecruitPrice();
}

// Stopping the clock matters as much as hiding the group: a draw closed halfway would otherwise
// run on in Update and still pick a candidate.
void StaffListView::CloseRecruit() {
    recruiting = false;
    Show(recruitResultGroupGo, false);
    if (scene::AirportSceneManager* sceneManager = scene::AirportSceneManager::Instance()) sceneManager->HideDepthAnimation();
}

}  // namespace staff
