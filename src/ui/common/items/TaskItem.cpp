/*
 * Shows one main task as a list row and carries out its button, either claiming the reward or
 * leading to the place where the task is done. Init stores the record, the owning list and a
 * completed flag, and the display steps and both tap handlers work from these. Go and OnClick hand
 * over to each other by that flag, so either entry point does the right thing for the task's
 * state. A claim marks the task as taken, grants the reward by its kind and has the HUD's task bar
 * and the list refreshed.
 */
#include "ui/common/items/TaskItem.h"

#include <algorithm>
#include <cmath>

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "config/WorldRecords.h"
#include "engine/render/Atlas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/ModelServices.h"
#include "services/localization/Localization.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace ui {

namespace {

using binding::Part;
using binding::SetText;
using binding::Show;

using Widget = TaskItem::Widget;
using Member = Widget TaskItem::*;

// Pairs each template name with the member it fills, for BindAll in Awake. A new widget member
// stays empty until it is listed here as well.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using T = TaskItem;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"ahName", &T::ahName},     {"ahDesc", &T::ahDesc},         {"sp_taskType", &T::sp_taskType},
        {"goBtn", &T::goBtn},       {"buildBtn", &T::buildBtn},     {"getRewardBtn", &T::getRewardBtn},
        {"price_build", &T::price_build}, {"sp_reward", &T::sp_reward}, {"lb_reward", &T::lb_reward},
        {"notDoneGo", &T::notDoneGo}, {"sp_vfx", &T::sp_vfx},
    };
    return fields;
}

// Task kinds by where Go leads.
constexpr int32_t kUpgradeKind = 1;
// Both ends of each range below belong to it. Kinds that fall in no range, such as 2 to 9, 32 to
// 34 and those above 36, end in Go's toast.
constexpr int32_t kRouteOwnedKind = 10;
constexpr int32_t kFirstRouteKind = 11;
constexpr int32_t kLastRouteKind = 19;
constexpr int32_t kFirstCityKind = 20;
constexpr int32_t kLastCityKind = 29;
constexpr int32_t kFirstCrewKind = 30;
constexpr int32_t kLastCrewKind = 31;
constexpr int32_t kFirstFoodKind = 35;
constexpr int32_t kLastFoodKind = 36;

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
model::CompanyController* Company() { return UiServices::Company(); }
GuiManager* Gui() { return UiServices::Host().Gui(); }

}  // namespace

// Only keeps the paths; Awake turns them into objects, so the fields have to be configured before
// Awake runs.
void TaskItem::ConfigureFields(const engine::Json& fields) { labelPaths_ = ObjectPath::ReadList(fields, "localizedLabels"); }

void TaskItem::Awake() {
    BindAll(*this, WidgetFields());
    lb_localizations = ObjectPath::ResolveAll(gameObject(), labelPaths_);
    if (engine::GameObject* go = goBtn.Get()) engine::ButtonEvents::Get(*go).onClick.Add(this, [this] { Go(); });
    if (engine::GameObject* get = getRewardBtn.Get())
        engine::ButtonEvents::Get(*get).onClick.Add(this, [this] { OnClick(); });
    if (engine::GameObject* build = buildBtn.Get())
        engine::ButtonEvents::Get(*build).onClick.Add(this, [this] {
            // The task panel upgrades the facility the task asks for.
            if (task) ClickMessages::PostInt("TaskItem", task->param);
        });
}

bool TaskItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<TaskItem> table{
        {"Go", &TaskItem::Go},
        {"Claim", &TaskItem::OnClick},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// Scales by the longer side and rounds down. A 60 x 40 sprite has the scale 0.5 and becomes 30 x
// 20; a 10 x 20 one is enlarged by 1.5 to 15 x 30. If neither side is positive the full box is
// returned, which also avoids a division by zero.
std::pair<int32_t, int32_t> TaskItem::FitRewardIcon(int32_t w, int32_t h) {
    const int32_t longest = std::max(w, h);
    if (longest <= 0) return {kRewardIconBox, kRewardIconBox};
    const double scale = static_cast<double>(kRewardIconBox) / longest;
    return {static_cast<int32_t>(std::floor(scale * w)), static_cast<int32_t>(std::floor(scale * h))};
}

void TaskItem::Init(const config::MainTaskConfig& shown, TaskListOwner* list) {
    binding::LocalizeLabels(lb_localizations);
    // Keeps a pointer, not a copy, so the record must outlive the row. The list may be null; it is
    // checked before use.
    task = &shown;
    owner = list;
    const model::CompanyController* company = Company();
    // A snapshot taken here. Progress made later doesn't change the row until Init runs again, and
    // without a company the task counts as open.
    completed = company && company->IsMainTaskComplete(shown);
    if (auto* kindIcon = Part<engine::Sprite>(sp_taskType)) kindIcon->SetSpriteName(shown.GetIconName());
    SetText(lb_reward, std::to_string(shown.GetReward()));
    ShowRewardIcon();
    // The description as stored, through the text table that holds the data set's texts.
    SetText(ahDesc, Text(shown.desc));
    SetText(ahName, std::string(kNameOpenTag) + shown.GetDescription() + std::string(kNameCloseTag));
    ShowButtons();
}

void TaskItem::ShowRewardIcon() {
    auto* icon = Part<engine::Sprite>(sp_reward);
    if (!icon || !task) return;
    const std::string name = UiFormat::GetRewardSpriteName(task->rewardKind, false);
    icon->SetSpriteName(name);
    // The size comes from the art in the icon's own atlas. If the art isn't found there, the
    // widget keeps its former size.
    const engine::SpriteData* art = engine::Atlases::FindSprite(icon->AtlasName(), name);
    if (!art) return;
    const auto [width, height] = FitRewardIcon(art->width, art->height);
    icon->SetWidth(width);
    icon->SetHeight(height);
}

void TaskItem::ShowButtons() {
    if (!task) return;
    // Each branch sets all the buttons it depends on, shown or hidden, because a row can be filled
    // again for a task in another state.
    if (completed) {
        Show(notDoneGo, false);
        Show(goBtn, false);
        Show(buildBtn, false);
        Show(getRewardBtn, true);
        return;
    }
    Show(getRewardBtn, false);
    // An extraValue of 1 or more marks a task that has somewhere to go; it takes precedence over
    // the build button.
    if (task->extraValue >= 1) {
        Show(goBtn, true);
        Show(buildBtn, false);
        Show(notDoneGo, false);
        return;
    }
    // The not-done mark is the default and is swapped for the build button only if the building
    // list is open and this is an upgrade task.
    Show(goBtn, false);
    Show(buildBtn, false);
    Show(notDoneGo, true);
    GuiManager* gui = Gui();
    if (!(gui && gui->IsFrameOpen(FrameIdTable::Decoration) && task->category == kUpgradeKind)) return;
    Show(buildBtn, true);
    Show(notDoneGo, false);
    // For an upgrade task param names the facility and target the level, and the price shown is
    // the upgrade cost of that level's record.
    if (const config::ObjectLevelConfig* level = config::ConfigDatabase::Shared().GetObjectLevel(task->param, task->target))
        if (auto* price = Part<PriceInfo>(price_build)) price->SetPrice(level->upgradeCost, PriceInfo::kCoins, true);
}

void TaskItem::CloseTaskPanel() {
    if (GuiManager* gui = Gui()) gui->CloseFrame(FrameIdTable::TaskReward);
}

void TaskItem::Go() {
    if (!task) return;
    // This can't loop: Go calls OnClick only for a completed task, and OnClick calls Go only for
    // one that isn't.
    if (completed) {
        OnClick();
        return;
    }
    UiHost& host = UiServices::Host();
    // During the guide, or for a kind of 0 or below, the tap is ignored and the panel stays open.
    if (host.IsGuideActive() || task->category <= 0) return;
    GuiManager* gui = Gui();
    const int32_t kind = task->category;
    if (kind == kUpgradeKind) {
        if (gui) gui->OpenFrame(FrameIdTable::Decoration);
    } else if (kind == kRouteOwnedKind) {
        host.SwitchToWorldMap();
    } else if (kind >= kFirstRouteKind && kind <= kLastRouteKind) {
        ScreenLinks::OpenRouteDetail(task->param);
    } else if (kind >= kFirstCityKind && kind <= kLastCityKind) {
        host.SwitchToWorldMapFocused(task->param);
        CloseTaskPanel();
        return;
    } else if (kind >= kFirstCrewKind && kind <= kLastCrewKind) {
        if (gui) {
            // The main HUD is closed before the route list opens in its place.
            gui->CloseFrame(FrameIdTable::MainHud);
            gui->OpenFrame(FrameIdTable::RouteList);
        }
    } else if (kind >= kFirstFoodKind && kind <= kLastFoodKind) {
        if (gui) gui->OpenFrame(FrameIdTable::Food);
    } else {
        // Returns without closing the panel, since the player hasn't been led anywhere.
        UIUtil::ShowToast(Text(kNowhereToGoKey));
        return;
    }
    CloseTaskPanel();
}

void TaskItem::RefreshAfterClaim() {
    model::CompanyServices::Ui().RefreshHudTaskBar();
    if (owner) owner->RefreshTaskList();
}

void TaskItem::OnClick() {
    if (!task) return;
    if (!completed) {
        Go();
        return;
    }
    model::CompanyController* company = Company();
    // Leaves before completed is cleared, so the claim can still be made once there is a company.
    if (!company) return;
    // Refers to the configuration record and not to the row, so it can still be read after the row
    // has been rebuilt.
    const config::MainTaskConfig& claimed = *task;
    const int32_t amount = claimed.GetReward();
    // The row may be rebuilt by the claim; what it needs afterwards is kept here.
    TaskListOwner* list = owner;
    // Read before the claim, while the reward icon is still in place; the reward effect starts
    // from here. Without an icon it is the zero position.
    const engine::Vec3 from = sp_reward ? UIUtil::GetWidgetUIPosition(*sp_reward.Get()) : engine::Vec3{};
    // Cleared before the claim, so a second tap on this row goes to Go and can't claim the reward
    // twice.
    completed = false;
    // The task is recorded as taken before anything is granted, so the refreshes below already see
    // it as claimed.
    company->ClaimMainTaskReward(claimed);
    switch (claimed.rewardKind) {
        case kRewardCoins:
        case kRewardMana: {
            const bool coins = claimed.rewardKind == kRewardCoins;
            // Handed over before the amount is added. It captures the list and not this row, which
            // may be gone by the time it runs; the list itself must still exist then.
            company->AddDataChanged([list] {
                model::CompanyServices::Ui().RefreshHudTaskBar();
                if (list) list->RefreshTaskList();
            });
            if (coins) company->EarnCash(amount, config::CoinIncomeReason::CityBoardAndTask);
            else company->AddDiamonds(amount, config::DiamondChangeReason::MainTaskReward);
            UIUtil::ShowGetRewardVfx(coins ? RewardEffects::kCoins : RewardEffects::kMana, amount, from, false);
            return;
        }
        case kRewardBook1:
        case kRewardBook2:
        case kRewardDrinks:
        case kRewardEnergy:
        case kRewardDice:
            // Items are announced instead of flying to a counter. The two book kinds differ only
            // in the second argument: kind 4 adds books of type 1, kind 5 books of type 2.
            UIUtil::ShowUnlockNotification(claimed.rewardKind, amount);
            if (claimed.rewardKind == kRewardBook1) company->AddTrainBooks(amount, 1);
            else if (claimed.rewardKind == kRewardBook2) company->AddTrainBooks(amount, 2);
            else if (claimed.rewardKind == kRewardDrinks) company->AddStaminaDrinks(amount);
            else if (claimed.rewardKind == kRewardEnergy) company->AddEnergy(amount, false);
            else company->AddRemoteDice(amount);
            // Here the refresh is called directly, after the items are added, so that the bar and
            // the list read the new amounts.
            model::CompanyServices::Ui().RefreshHudTaskBar();
            if (list) list->RefreshTaskList();
            // Saved last, so that the saved state holds both the claim and the items granted.
            model::ModelServices::Saves().SaveUser();
            return;
        default:
            // Kinds 2 and 3 are only marked taken.
            return;
    }
}

}  // namespace ui
