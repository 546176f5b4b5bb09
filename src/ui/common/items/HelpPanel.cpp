/*
 * Opens and closes a help box and fills its grid with one row per help entry of the current frame
 * and page. Configure stores child paths that Awake turns into references, so the paths have to be
 * set before Awake runs. ToggleHelp sizes the box, switches the group on or off and, when opening,
 * starts the scale tween and rebuilds the rows. The end of the tween comes back as a message that
 * makes the content visible, and CloseHelp hides it again.
 */
#include "ui/common/items/HelpPanel.h"

#include <cmath>
#include <vector>

#include "config/ConfigDatabase.h"
#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "services/localization/Localization.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/framework/widgets/UIGrid.h"

namespace ui {

namespace {
constexpr int kBackgroundMargin = 30;
constexpr int kClipMargin = 10;
constexpr float kFirstRowMargin = 5;
constexpr const char* kRowPrefix = "HelpItem";
constexpr const char* kShowHelpContent = "ShowHelpContent";

// Fills a reference from a child path, leaving alone one that is already set. A child that is not
// found leaves the reference empty, which is why the methods below test each one before use.
template <typename T>
void Resolve(engine::GameObject& self, const std::string& path, engine::Ref<T>& into) {
    if (into.Get() || path.empty()) return;
    if (engine::GameObject* o = self.FindChild(path)) into = engine::Ref<T>(o->GetComponent<T>());
}
}  // namespace

// The current value serves as the default, so a key absent from the fields changes nothing.
void HelpPanel::Configure(const engine::Json& f) {
    buttonPath_ = engine::json::GetString(f, "helpBtnGO", buttonPath_);
    groupPath_ = engine::json::GetString(f, "helpGroupGo", groupPath_);
    contentPath_ = engine::json::GetString(f, "helpContentPanel", contentPath_);
    gridPath_ = engine::json::GetString(f, "helpItemsGrid", gridPath_);
    bgPath_ = engine::json::GetString(f, "helpContentBg", bgPath_);
    scrollPath_ = engine::json::GetString(f, "helpCotentScrollViewPanel", scrollPath_);
    helpItemPrefab = engine::json::GetString(f, "helpItemPrefab", helpItemPrefab);
    frameId = engine::json::GetInt(f, "frameId", frameId);
}

void HelpPanel::Awake() {
    engine::GameObject& self = gameObject();
    if (!helpBtnGO.Get() && !buttonPath_.empty()) helpBtnGO = engine::Ref<engine::GameObject>(self.FindChild(buttonPath_));
    if (!helpGroupGo.Get() && !groupPath_.empty()) helpGroupGo = engine::Ref<engine::GameObject>(self.FindChild(groupPath_));
    Resolve(self, contentPath_, helpContentPanel);
    Resolve(self, gridPath_, helpItemsGrid);
    Resolve(self, bgPath_, helpContentBg);
    Resolve(self, scrollPath_, helpCotentScrollViewPanel);
    // Comes after the group lookup because the tween sits on the group object itself.
    if (engine::GameObject* group = helpGroupGo.Get()) helpGroupTs = engine::Ref<engine::TweenScale>(group->GetComponent<engine::TweenScale>());
}

bool HelpPanel::IsOpen() const {
    const engine::GameObject* group = helpGroupGo.Get();
    return group && group->ActiveSelf();
}

void HelpPanel::ToggleHelp(int32_t pageIndex) {
    // pageIndex counts from 0 and the help list from 1, so index 0 asks for page 1.
    const std::vector<const config::HelpEntryConfig*>* entries = config::ConfigDatabase::Shared().GetFrameHelpList(frameId, pageIndex + 1);
    // Leaves before the group is touched: a page without entries shows the toast and an open box
    // stays open.
    if (!entries || entries->empty()) {
        Toasts::ShowToast(kNoHelpText);
        return;
    }
    FitHelpContent(static_cast<int>(entries->size()));
    engine::GameObject* group = helpGroupGo.Get();
    if (!group) return;
    const bool wasOpen = group->ActiveSelf();
    group->SetActive(!wasOpen);
    // Closing keeps the old rows, as the next opening replaces them anyway.
    if (wasOpen) return;
    if (engine::TweenScale* tween = helpGroupTs.Get()) {
        // Registered just once, or each opening would add another call at the end of the tween.
        if (tween->OnFinishedCount() == 0) tween->AddOnFinishedCall(*this, kShowHelpContent);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    UIGrid* grid = helpItemsGrid.Get();
    if (!grid) return;
    // Switched off while rows are exchanged and back on before the final ArrangeCells.
    grid->SetEnabled(false);
    engine::Transform& gridTransform = grid->transform();
    // Loops over a copy of the child list, so removing rows cannot disturb the iteration.
    for (engine::Transform* child : std::vector<engine::Transform*>(gridTransform.Children())) engine::Destroy(&child->gameObject());
    // Detaching leaves the new rows as the grid's only children, whether or not the destroyed ones
    // are already gone.
    gridTransform.DetachChildren();
    int row = 0;
    for (const config::HelpEntryConfig* entry : *entries) {
        engine::GameObject* made = engine::Templates::Instantiate(helpItemPrefab, &grid->gameObject());
        if (!made) break;
        made->SetName(kRowPrefix + std::to_string(row++));
        made->transform().SetLocalScale(engine::Vec3::One());
        made->transform().SetLocalPosition({});
        // Each row posts its own entry's id, so the frame knows which one was chosen.
        if (auto* button = made->GetComponentInChildren<MessageButton>(true)) button->msgData = entry->id;
        if (auto* label = made->GetComponentInChildren<engine::Label>(true))
            label->SetText(services::Localization::Shared().GetText(entry->desc));
    }
    if (grid->pivot == engine::Pivot::Top) grid->PlaceFirstCellAtPanelTop(kFirstRowMargin);
    grid->SetEnabled(true);
    grid->ArrangeCells();
}

void HelpPanel::FitHelpContent(int rows) {
    const UIGrid* grid = helpItemsGrid.Get();
    // Without a grid the cell height counts as 0 and only the margins remain. A fractional height
    // is cut to whole units.
    const int cell = grid ? static_cast<int>(grid->cellHeight) : 0;
    // Four rows of 50 give a background of 230 and, with the smaller margin below, a clip height
    // of 210.
    if (engine::Sprite* bg = helpContentBg.Get()) bg->SetHeight(rows * cell + kBackgroundMargin);
    engine::Panel* panel = helpCotentScrollViewPanel.Get();
    if (!panel) return;
    const engine::Vec2 centre = panel->ClipCenter();
    const engine::Vec2 size = panel->ClipSize();
    const float height = static_cast<float>(rows * cell + kClipMargin);
    panel->SetClipRegion(centre, {size.x, height});
    engine::Vec3 p = panel->transform().LocalPosition();
    // Growing the clip around a fixed centre pushes its top up by half the gain, so the panel
    // moves down by that half. From 110 to 210 it moves by 50. A repeated call with the same row
    // count finds no difference and moves nothing.
    p.y -= (height - size.y) / 2;
    p.z = 0;
    panel->transform().SetLocalPosition(p);
}

void HelpPanel::CloseHelp() {
    if (engine::TweenScale* tween = helpGroupTs.Get()) {
        tween->ResetToBeginning();
        // Puts the group back to the start of the tween before it is hidden; disabling the tween
        // then stops it from running on.
        tween->Sample(0, false);
        tween->SetEnabled(false);
    }
    if (engine::GameObject* group = helpGroupGo.Get()) group->SetActive(false);
    // Keeps the content invisible at the next opening until ShowHelpContent is called.
    if (engine::Panel* content = helpContentPanel.Get()) content->SetAlpha(0);
}

void HelpPanel::ShowHelpContent() {
    if (engine::Panel* content = helpContentPanel.Get()) content->SetAlpha(1);
}

bool HelpPanel::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == "ToggleHelp") {
        int32_t page = 0;
        arg.As(page);
        ToggleHelp(page);
        return true;
    }
    if (name == "CloseHelp") {
        CloseHelp();
        return true;
    }
    if (name == "SetFrameId") {
        // Affects the next ToggleHelp; rows already shown are not rebuilt.
        arg.As(frameId);
        return true;
    }
    // Has to match the name given to the tween in ToggleHelp, which calls back through this
    // method.
    if (name == kShowHelpContent) {
        ShowHelpContent();
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
