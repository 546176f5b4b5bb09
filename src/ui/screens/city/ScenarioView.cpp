/*
 * Plays one scenario as a growing stack of chat bubbles. Init looks up the dialogue, clears the
 * old bubbles and shows the first line; each SpeedUpDialog adds one more until Finish shows the
 * close button. nextLine and nextY carry the position from one call to the next, so Init has to
 * reset both.
 */
#include "ui/screens/city/ScenarioView.h"

#include <iterator>

#include "config/ConfigDatabase.h"
#include "config/ScenarioCatalogue.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Widget.h"
#include "ui/common/items/ChatBubble.h"
#include "ui/screens/city/ScenarioFrame.h"

namespace city {

void ScenarioView::ConfigureFields(const engine::Json& fields) {
    // The current itemPrefab is passed as the fallback, so a template without this entry keeps the
    // default.
    itemPrefab = engine::json::GetString(fields, "itemTemplate", itemPrefab);
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void ScenarioView::Awake() {
    Bind(itemGroup, "itemGroup");
    Bind(closeBtn, "closeBtn");
    ui::binding::LocalizeLabels(ui::ObjectPath::ResolveAll(gameObject(), labelPaths_));
}

bool ScenarioView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<ScenarioView> table{
        {std::string(ScenarioFrame::kViewInit), &ScenarioView::Init},
        {std::string(ScenarioFrame::kViewSpeedUpDialog), &ScenarioView::SpeedUpDialog},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// Resets everything a previous scenario left behind, as the same view can be started again.
void ScenarioView::Init() {
    nextLine = 1;
    linesShown_ = 0;
    dialogue = config::ConfigDatabase::Shared().scenarioCatalogue().GetScenario(ScenarioFrame::scenarioId);
    isFinished = false;
    if (engine::GameObject* group = itemGroup.Get()) {
        ui::binding::DestroyChildren(*group);
        const auto* widget = group->GetComponent<engine::Widget>();
        // Lines stack from the group's top edge downwards.
        nextY = widget ? 0.5f * static_cast<float>(widget->Height()) : 0;
    }
    ui::binding::Show(closeBtn, false);
    if (!dialogue || dialogue->Count() == 0) {
        // Nothing to read: the player can only leave.
        Finish();
        return;
    }
    SpeedUpDialog();
}

void ScenarioView::SpeedUpDialog() {
    if (!isFinished) ShowNextLine();
}

// nextLine counts from 1. With 3 lines, showing the third raises it to 4, and since 3 < 4 the
// close button appears together with that line, not one tap later.
void ScenarioView::ShowNextLine() {
    if (!dialogue || nextLine < 1 || static_cast<size_t>(nextLine) > dialogue->Count()) {
        Finish();
        return;
    }
    // Lines are taken by their position in the container, not by their key, so gaps in the keys do
    // no harm.
    const config::ScenarioLine& line = std::next(dialogue->lines.begin(), nextLine - 1)->second;
    AddLine(line.roleId, line.GetText(), line.leftSide > 0);
    nextLine += 1;
    if (dialogue->Count() < static_cast<size_t>(nextLine)) Finish();
}

// When a bubble cannot be created the line is skipped, yet the caller still counts on, so the
// dialogue reaches its end and can be closed.
void ScenarioView::AddLine(int32_t speaker, const std::string& text, bool leftSide) {
    engine::GameObject* group = itemGroup.Get();
    if (!group) return;
    engine::GameObject* item = engine::Templates::Instantiate(itemPrefab, group);
    if (!item) {
        engine::Log::Warning("Scenario: no template " + itemPrefab);
        return;
    }
    auto* bubble = item->GetComponent<ui::ChatBubble>();
    if (!bubble) {
        engine::Destroy(item);
        return;
    }
    bubble->Init(text, speaker, leftSide);
    const float height = static_cast<float>(bubble->GetHeight());
    // The bubble is placed by its centre, half its height below nextY. In a group 600 high nextY
    // starts at 300: a bubble of 100 sits at 250 and leaves nextY at 200, and one of 60 then sits
    // at 170.
    item->transform().SetLocalPosition({0, nextY - 0.5f * height, 0});
    item->transform().SetLocalScale({1, 1, 1});
    nextY -= height;
    linesShown_ += 1;
}

// Once isFinished is set, further taps do nothing until Init runs again.
void ScenarioView::Finish() {
    isFinished = true;
    ui::binding::Show(closeBtn, true);
}

}  // namespace city
