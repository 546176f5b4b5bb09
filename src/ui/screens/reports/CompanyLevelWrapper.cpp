/*
 * Draws the company level window from the company model and the level configuration. The frame's
 * messages enter through HandleMessage, and tab changes through the callback set in Awake; both
 * lead to ShowPage, which fills either the level tab or the records tab. previewLevel is the state
 * the level tab turns on: paging and the animation steps change it, and RefreshLevelStandards and
 * FillUnlocks rebuild the grids from it. On a level-up three chained steps run on the label's
 * tween, and the last one clears the frame's levelUpAnimating so that taps work again.
 */
#include "ui/screens/reports/CompanyLevelWrapper.h"

#include <map>
#include <string>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/WorldRecords.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Controls.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/items/UnlockRewardItem.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/widgets/UIGrid.h"
#include "ui/screens/reports/CompanyLevelFrame.h"
#include "ui/screens/reports/ReportsCommon.h"

namespace reports {

namespace {

using ui::binding::Part;
using ui::binding::SetText;
using ui::binding::Show;
using Member = CompanyLevelWrapper::Widget CompanyLevelWrapper::*;

constexpr TabColors kTabColors{config::BalanceTables::TabSelectedColor, {0.1673193f, 0.4919337f, 0.754717f, 1},
                               {0.01134745f, 0.2709652f, 0.4811321f, 1}};

namespace key {
// The standard's kind is appended to this prefix, so kind 2 looks up company.standard.format.2.
constexpr std::string_view kStandardFormat = "company.standard.format.";  // {0} value, {1} requirement
constexpr std::string_view kPreviewLevel = "company.level.preview";       // {0} level
constexpr std::string_view kPreviewUnlock = "company.level.unlocks";      // {0} level
constexpr std::string_view kRouteUnit = "company.records.routeUnit";
constexpr std::string_view kFoodUnit = "company.records.foodUnit";
constexpr std::string_view kAirplaneUnit = "company.records.airplaneUnit";
constexpr std::string_view kAirplaneMarkup = "[ffd86b]";
constexpr std::string_view kAirplaneSeparator = ": ";
constexpr std::string_view kCountMarkup = "[-][ffffff]";
}  // namespace key

// Pairs each part's name with the member that holds it; Awake hands the list to BindAll. A new
// widget member needs an entry here, or this binding passes it by.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = CompanyLevelWrapper;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"sp_tagBg", &V::sp_tagBg},
        {"levelPreviewGroup", &V::levelPreviewGroup},
        {"levelStandardsGrid", &V::levelStandardsGrid},
        {"lb_currentLevel", &V::lb_currentLevel},
        {"lb_previewLevel", &V::lb_previewLevel},
        {"lb_previewLevelUnlock", &V::lb_previewLevelUnlock},
        {"preview_maxlevel", &V::preview_maxlevel},
        {"lb_demoLimit", &V::lb_demoLimit},
        {"unlockInfoGroup", &V::unlockInfoGroup},
        {"unlockItemGrid", &V::unlockItemGrid},
        {"lb_highestIncomePerDay", &V::lb_highestIncomePerDay},
        {"lb_highestPassengersPerDay", &V::lb_highestPassengersPerDay},
        {"lb_routes", &V::lb_routes},
        {"lb_foodResearched", &V::lb_foodResearched},
        {"lb_pilots", &V::lb_pilots},
        {"lb_hostress", &V::lb_hostress},
        {"lb_spots", &V::lb_spots},
        {"grid_airplanes", &V::grid_airplanes},
        {"ts_level", &V::ts_level},
        {"ta_level", &V::ta_level},
    };
    return fields;
}

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

model::CompanyController* Company() { return ui::UiServices::Company(); }

// Falls back to level 1 without a company, so the tab then opens on a preview of level 2.
int32_t CurrentLevel() {
    const model::CompanyController* company = Company();
    return company ? company->GetCompanyLevel() : 1;
}

// Can be null, so callers test it; the view then works from its own currentPage.
CompanyLevelFrame* Frame() { return FrameOf<CompanyLevelFrame>(ui::FrameIdTable::CompanyLevel); }

// Returns null for a level that has no configuration. The code below takes that as being past the
// highest level.
const config::CompanyLevelConfig* LevelConfig(int32_t level) {
    return config::ConfigDatabase::Shared().GetCompanyLevel(level);
}

}  // namespace

// ---- a standard's row ----------------------------------------------------------------------

void LevelStandardRow::Awake() {
    Bind(lb_value, "lb_value");
    Bind(lb_caption, "lb_caption");
    Bind(sp_met, "sp_met");
    Bind(sp_notMet, "sp_notMet");
    Bind(button, "button");
}

// Writes through the references bound in Awake, so it must run after that. The two marks are
// always set as a pair, which leaves one of them on whichever way a reused row changes.
void LevelStandardRow::Init(const std::string& value, const std::string& caption, int32_t standardKind, bool isMet) {
    kind = standardKind;
    met = isMet;
    SetText(lb_value, value);
    SetText(lb_caption, caption);
    Show(sp_met, isMet);
    Show(sp_notMet, !isMet);
    // Without a button part the row itself is the tap target. The kind travels as the message's
    // number, which the frame's ClickLevelStandardMsg turns into a dialog id.
    engine::GameObject* tapped = button.Get() ? button.Get() : &gameObject();
    if (auto* message = tapped->GetComponent<ui::MessageButton>()) message->msgData = kind;
}

// ---- the view ----------------------------------------------------------------------------

void CompanyLevelWrapper::Register() {
    engine::BehaviourRegistry::Register<CompanyLevelWrapper>(kTypeName);
    engine::BehaviourRegistry::Register<LevelStandardRow>(LevelStandardRow::kTypeName);
    ReplaceStandInTemplate(kTemplate, kFrameTableTemplate);
}

void CompanyLevelWrapper::ConfigureFields(const engine::Json& fields) {
    // The current value is passed as the fallback for each prefab name. Label paths are only
    // stored here and are resolved against the object in Awake, so the fields have to be
    // configured first.
    levelStandardPrefab = engine::json::GetString(fields, "levelStandardPrefab", levelStandardPrefab);
    unlockItemPrefab = engine::json::GetString(fields, "unlockItemPrefab", unlockItemPrefab);
    airplaneInfoPrefab = engine::json::GetString(fields, "airplaneInfoPrefab", airplaneInfoPrefab);
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
    tabs.Configure(fields);
}

void CompanyLevelWrapper::Awake() {
    BindAll(*this, WidgetFields());
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
    // The page is written to both the view and the frame, so that a view opened later through the
    // same frame starts on the tab chosen last.
    tabs.Bind(gameObject(), kTabColors, [this](int32_t page) {
        currentPage = page;
        if (CompanyLevelFrame* frame = Frame()) frame->page = page;
        ShowPage(page);
    });
}

void CompanyLevelWrapper::Start() {
    ui::binding::LocalizeLabels(lb_localizations);
    ShowCurrentPage();
}

// The frame's page wins over the view's own, because Active may have forced page 0 for a level-up.
// The tab is selected with settingUp on, and the call after it then fills the page: page 0 goes
// through ResetPage, any other straight to ShowPage.
void CompanyLevelWrapper::ShowCurrentPage() {
    const CompanyLevelFrame* frame = Frame();
    const int32_t page = frame ? frame->page : currentPage;
    tabs.settingUp = true;
    tabs.Select(page);
    tabs.settingUp = false;
    if (page == 0)
        ResetPage();
    else
        ShowPage(page);
}

// The table is keyed by the frame's own constants, so both sides agree on the names. A name it
// does not hold goes on to the base class.
bool CompanyLevelWrapper::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<CompanyLevelWrapper> table{
        {std::string(CompanyLevelFrame::kViewResetPage), &CompanyLevelWrapper::ResetPage},
        {std::string(CompanyLevelFrame::kViewNextLevel), &CompanyLevelWrapper::NextCompanyLevel},
        {std::string(CompanyLevelFrame::kViewPrevLevel), &CompanyLevelWrapper::PrevCompanyLevel},
        {std::string(CompanyLevelFrame::kViewRefreshStandards), &CompanyLevelWrapper::RefreshLevelStandards},
        {std::string(CompanyLevelFrame::kViewShowPage), &CompanyLevelWrapper::ShowCurrentPage},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

void CompanyLevelWrapper::ResetPage() {
    currentPage = 0;
    if (CompanyLevelFrame* frame = Frame()) frame->page = 0;
    tabs.ResetPage();
}

void CompanyLevelWrapper::ShowPage(int32_t page) {
    // With fewer than two tag pages nothing is shown or hidden, but the content is still filled.
    if (tabs.tagPages.size() >= 2) {
        Show(tabs.tagPages[0], page == 0);
        Show(tabs.tagPages[1], page == 1);
    }
    if (page == 1)
        FillRecords();
    else
        OpenLevelTab();
}

// ---- the level tab ---------------------------------------------------------------------------

void CompanyLevelWrapper::OpenLevelTab() {
    // Has to come first: RefreshLevelStandards returns at once while this group is hidden.
    Show(levelPreviewGroup, true);
    const CompanyLevelFrame* frame = Frame();
    // Both flags are needed, so coming back to this tab after the animation has ended takes the
    // plain path: the next level is previewed and the label's tweens are switched off.
    if (frame && frame->levelUpPending && frame->levelUpAnimating) {
        AnimationStepOne();
    } else {
        previewLevel = CurrentLevel() + 1;
        RefreshLevelStandards();
        EnableLevelTweens(false);
    }
    // Reads previewLevel after the branch above, since either path may have changed it. If the
    // label has no tween, all three animation steps have already run by now.
    FillUnlocks(previewLevel);
}

void CompanyLevelWrapper::EnableLevelTweens(bool on) {
    for (const Widget* tween : {&ts_level, &ta_level})
        if (auto* t = Part<engine::Tweener>(*tween)) t->SetEnabled(on);
}

void CompanyLevelWrapper::PlayLevelTweens(bool forward) {
    for (const Widget* tween : {&ts_level, &ta_level})
        if (auto* t = Part<engine::Tweener>(*tween)) t->Play(forward);
}

// Starts from the state before the level-up. On reaching level 4 the label reads 3 while the grid
// shows the standards of level 4, the ones just met. Step two then changes the label to 4 and the
// preview to 5, and step three draws the standards of level 5.
void CompanyLevelWrapper::AnimationStepOne() {
    const int32_t level = CurrentLevel();
    previewLevel = level;
    RefreshLevelStandards();
    // Must follow the refresh, which writes the current level into this same label.
    SetText(lb_currentLevel, std::to_string(level - 1));
    auto* scale = Part<engine::Tweener>(ts_level);
    if (!scale) {
        // Without the label's tween the animation has nothing to wait for.
        AnimationStepTwo();
        return;
    }
    if (auto* alpha = Part<engine::Tweener>(ta_level)) alpha->ResetToBeginning();
    scale->ResetToBeginning();
    // The callback is set before playing, and only on the scale tween; the alpha tween runs beside
    // it and decides nothing.
    scale->SetOnFinished([this] { AnimationStepTwo(); });
    PlayLevelTweens(true);
}

// Changes the number between the two halves of the animation, then plays the tweens backwards. The
// grid keeps the old standards until step three, although previewLevel has already moved on.
void CompanyLevelWrapper::AnimationStepTwo() {
    const int32_t level = CurrentLevel();
    previewLevel = level + 1;
    SetText(lb_currentLevel, std::to_string(level));
    auto* scale = Part<engine::Tweener>(ts_level);
    if (!scale) {
        AnimationStepThree();
        return;
    }
    scale->SetOnFinished([this] { AnimationStepThree(); });
    PlayLevelTweens(false);
}

void CompanyLevelWrapper::AnimationStepThree() {
    // Removes the callback so that a later run of this tween does not enter step three again.
    if (auto* scale = Part<engine::Tweener>(ts_level)) scale->SetOnFinished({});
    CompanyLevelFrame* frame = Frame();
    // Clearing the flag is what lets the frame accept taps again. If the frame closed in the
    // meantime, DeActive has already cleared it and the grid is left alone; without any frame the
    // grid is still refreshed.
    if (frame && frame->levelUpAnimating) {
        frame->levelUpAnimating = false;
        RefreshLevelStandards();
    } else if (!frame) {
        RefreshLevelStandards();
    }
}

void CompanyLevelWrapper::ShowMaxLevel() {
    if (engine::GameObject* grid = levelStandardsGrid.Get()) grid->SetActive(false);
    Show(preview_maxlevel, true);
}

void CompanyLevelWrapper::RefreshLevelStandards() {
    // The frame can ask for a refresh at any time while it is active, so a hidden preview group is
    // not rebuilt. OpenLevelTab refreshes it when the tab is next shown.
    if (!ui::binding::Shown(levelPreviewGroup)) return;
    SetText(lb_currentLevel, std::to_string(CurrentLevel()));
    const config::CompanyLevelConfig* level = LevelConfig(previewLevel);
    if (!level) {
        ShowMaxLevel();
        FillUnlocks(previewLevel);
        return;
    }
    auto* grid = Part<ui::UIGrid>(levelStandardsGrid);
    // Undoes ShowMaxLevel, which hides the grid when the preview runs past the last level.
    if (engine::GameObject* object = levelStandardsGrid.Get()) object->SetActive(true);
    Show(preview_maxlevel, false);
    SetText(lb_previewLevel, services::TextUtil::Format(Text(key::kPreviewLevel), {std::to_string(previewLevel)}));
    // The old references go before the rows they point to are cleared from the grid.
    nextLevelStandards.clear();
    if (grid) {
        grid->SetEnabled(false);
        ClearGrid(grid->gameObject());
        const model::CompanyController* company = Company();
        // Kinds and targets are parallel lists, and the shorter one sets the number of rows: three
        // kinds with two targets give two rows.
        const size_t count = std::min(level->requirementKinds.size(), level->requirementTargets.size());
        for (size_t i = 0; i < count; ++i) {
            const int32_t kind = level->requirementKinds[i];
            const int32_t required = level->requirementTargets[i];
            // Without a company every value counts as 0. A standard is met on reaching its target,
            // so 5 against 5 is met and 4 against 5 is not.
            const int32_t value = company ? company->Company().GetRequirementValue(kind) : 0;
            engine::GameObject* row = engine::Templates::Instantiate(levelStandardPrefab, &grid->gameObject());
            // A row that can't be created is skipped, but names keep the index from the
            // configuration: if row 1 fails, Standard0 is followed by Standard2.
            if (!row) continue;
            row->SetName(std::string(kRowPrefix) + std::to_string(i));
            row->transform().SetLocalScale({1, 1, 1});
            const std::string figures = services::TextUtil::Format(Text(std::string(key::kStandardFormat) + std::to_string(kind)),
                                                                   {std::to_string(value), std::to_string(required)});
            if (auto* item = row->GetComponent<LevelStandardRow>())
                item->Init(figures, model::PBViewCompany::GetRequirementName(kind), kind, value >= required);
            nextLevelStandards.emplace_back(row);
        }
        // The grid stays disabled while its rows are replaced, then is placed, enabled and
        // arranged once with the full set.
        grid->PlaceFirstCellAtPanelTop(kStandardsTopOffset);
        grid->SetEnabled(true);
        grid->ArrangeCells();
    }
    FillUnlocks(previewLevel);
}

void CompanyLevelWrapper::NextCompanyLevel() {
    // Moves only if the next level is configured. Otherwise previewLevel stays put and the maximum
    // notice takes the place of the grid.
    if (LevelConfig(previewLevel + 1)) {
        previewLevel += 1;
        RefreshLevelStandards();
    } else {
        ShowMaxLevel();
    }
}

void CompanyLevelWrapper::PrevCompanyLevel() {
    // Level 1 is the lowest preview; going back from it rebuilds level 1.
    previewLevel = std::max(previewLevel - 1, 1);
    RefreshLevelStandards();
}

// An unconfigured level hides the whole group, so no unlocks of an earlier preview stay in view.
// Otherwise the tiles come in a fixed order: features, then routes, then object levels.
void CompanyLevelWrapper::FillUnlocks(int32_t level) {
    if (!LevelConfig(level)) {
        Show(unlockInfoGroup, false);
        return;
    }
    Show(unlockInfoGroup, true);
    SetText(lb_previewLevelUnlock, services::TextUtil::Format(Text(key::kPreviewUnlock), {std::to_string(level)}));
    auto* grid = Part<ui::UIGrid>(unlockItemGrid);
    if (!grid) return;
    grid->SetEnabled(false);
    ClearGrid(grid->gameObject());
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    for (int32_t kind : {ui::UnlockRewardItem::kUnlockFeature, ui::UnlockRewardItem::kUnlockRoute,
                         ui::UnlockRewardItem::kUnlockObjectLevel})
        for (int32_t id : db.GetUnlocksAtLevel(level, kind)) {
            engine::GameObject* tile = engine::Templates::Instantiate(unlockItemPrefab, &grid->gameObject());
            if (!tile) continue;
            tile->transform().SetLocalScale({1, 1, 1});
            if (auto* item = tile->GetComponent<ui::UnlockRewardItem>()) item->ShowUnlock(id, kind);
        }
    grid->SetEnabled(true);
    grid->ArrangeCells();
}

// Skips rows destroyed since the last refresh and objects without the row component, so the result
// can be shorter than nextLevelStandards and its positions need not match the standards' indexes.
std::vector<LevelStandardRow*> CompanyLevelWrapper::StandardRows() const {
    std::vector<LevelStandardRow*> rows;
    for (const Widget& object : nextLevelStandards)
        if (engine::GameObject* row = object.Get(); row && !row->IsDestroyed())
            if (auto* item = row->GetComponent<LevelStandardRow>()) rows.push_back(item);
    return rows;
}

// ---- the records tab -------------------------------------------------------------------------

void CompanyLevelWrapper::FillRecords() {
    const model::CompanyController* company = Company();
    if (!company) return;
    const model::PBViewCompany& c = company->Company();
    SetText(lb_highestIncomePerDay, std::to_string(c.highestDayIncome));
    SetText(lb_highestPassengersPerDay, std::to_string(c.highestDayPassengerCount));
    SetText(lb_routes, std::to_string(c.allRoutes.size()) + Text(key::kRouteUnit));
    SetText(lb_foodResearched, std::to_string(c.foodsResearched.size()) + Text(key::kFoodUnit));
    SetText(lb_pilots, std::to_string(c.GetPilotCount()));
    SetText(lb_hostress, std::to_string(c.GetAttendantCount()));
    // The company keeps no count of city spots yet.
    SetText(lb_spots, "0");
    auto* grid = Part<ui::UIGrid>(grid_airplanes);
    // The labels above are rewritten on each call, but airplane lines are built only while the
    // grid is empty, so returning to the tab does not add them twice.
    if (!grid || !grid->transform().Children().empty()) return;
    // Counts routes by airplane level, and the ordered map lists the levels from low to high.
    // Routes with levels 3, 1 and 3 give one airplane at level 1, then two at level 3.
    std::map<int32_t, int32_t> byLevel;
    for (const auto& route : c.allRoutes)
        if (route) ++byLevel[route->airplaneLevel];
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    grid->SetEnabled(false);
    for (const auto& [level, count] : byLevel) {
        const config::ObjectLevelConfig* row = db.GetObjectLevel(config::ids::kAirplane, level);
        if (!row) continue;
        engine::GameObject* line = engine::Templates::Instantiate(airplaneInfoPrefab, &grid->gameObject());
        if (!line) continue;
        line->transform().SetLocalScale({1, 1, 1});
        // The text goes on the line object itself. For a count of 2 it reads [ffd86b], the name, a
        // colon and a space, [-][ffffff], then 2 and the unit; the tags set the count apart from
        // the name by colour.
        SetText(CompanyLevelWrapper::Widget(line), std::string(key::kAirplaneMarkup) + row->GetName() + std::string(key::kAirplaneSeparator) +
                                  std::string(key::kCountMarkup) + std::to_string(count) + Text(key::kAirplaneUnit));
    }
    grid->PlaceFirstCellAtPanelTop(kAirplanesTopOffset);
    grid->SetEnabled(true);
    grid->ArrangeCells();
}

}  // namespace reports
