/*
 * Runs a row of tabs whose toggles, pages, sprites and labels are matched by index. Configure
 * stores the paths, Bind resolves them and listens to the toggles, and a toggle change then passes
 * through Changed, which paints the tab and reports a chosen page to the callback. Setting
 * settingUp silences that path while code moves the toggles itself.
 */
#include "ui/screens/reports/TabPages.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"

namespace reports {

using ui::binding::Part;
using ui::binding::SetColor;

// The handlers capture this object, so they are removed in case a toggle outlives it.
TabPages::~TabPages() {
    for (const auto& ref : choosetoggles)
        if (engine::Toggle* toggle = ref.Get()) toggle->onChange.RemoveAll(this);
}

void TabPages::Configure(const engine::Json& fields) {
    togglePaths_ = ui::ObjectPath::ReadList(fields, "toggles");
    pagePaths_ = ui::ObjectPath::ReadList(fields, "pages");
    spritePaths_ = ui::ObjectPath::ReadList(fields, "tabSprites");
    labelPaths_ = ui::ObjectPath::ReadList(fields, "tabLabels");
}

void TabPages::Bind(engine::GameObject& root, TabColors colors, std::function<void(int32_t)> showPage) {
    colors_ = colors;
    showPage_ = std::move(showPage);
    tagPages = ui::ObjectPath::ResolveAll(root, pagePaths_);
    chooseSprite = ui::ObjectPath::ResolveAll(root, spritePaths_);
    chooseLabel = ui::ObjectPath::ResolveAll(root, labelPaths_);
    choosetoggles.clear();
    for (const Widget& object : ui::ObjectPath::ResolveAll(root, togglePaths_)) {
        auto* toggle = Part<engine::Toggle>(object);
        // A missing toggle still takes a slot, which keeps the later indexes in step with the
        // pages, sprites and labels.
        choosetoggles.emplace_back(toggle);
        if (toggle) toggle->onChange.Add(this, [this](engine::Toggle* changed) { Changed(changed); });
    }
}

// A page outside the list matches no toggle and changes nothing.
void TabPages::Select(int32_t page) {
    for (size_t i = 0; i < choosetoggles.size(); ++i)
        if (engine::Toggle* toggle = choosetoggles[i].Get(); toggle && static_cast<int32_t>(i) == page) toggle->SetValue(true);
}

void TabPages::Paint(size_t index, bool on) {
    if (index < chooseLabel.size()) {
        if (auto* label = Part<engine::Label>(chooseLabel[index])) {
            label->SetEffect(on ? engine::LabelEffect::Shake : engine::LabelEffect::None);
            label->SetColor(on ? colors_.labelOn : engine::Color{1, 1, 1, 1});
        }
    }
    if (index < chooseSprite.size()) SetColor(chooseSprite[index], on ? colors_.spriteOn : colors_.spriteOff);
}

void TabPages::Changed(engine::Toggle* toggle) {
    if (settingUp || !toggle) return;
    for (size_t i = 0; i < choosetoggles.size(); ++i) {
        if (choosetoggles[i].Get() != toggle) continue;
        Paint(i, toggle->Value());
        // Both the tab switched off and the one switched on are repainted, but only the latter
        // shows a page.
        if (toggle->Value() && showPage_) showPage_(static_cast<int32_t>(i));
        return;
    }
}

void TabPages::ResetPage() {
    // The earlier value is restored afterwards, so a caller that is itself setting up stays
    // silenced.
    const bool wasSettingUp = settingUp;
    settingUp = true;
    for (size_t i = 0; i < choosetoggles.size(); ++i)
        if (engine::Toggle* toggle = choosetoggles[i].Get()) toggle->SetValue(i == 0);
    settingUp = wasSettingUp;
    // The label and sprite lists may differ in length; Paint checks the index against each.
    for (size_t i = 0; i < std::max(chooseLabel.size(), chooseSprite.size()); ++i) Paint(i, false);
    // Tab 0 is coloured by hand because Paint(0, true) would also give its label the Shake effect.
    if (auto* label = chooseLabel.empty() ? nullptr : Part<engine::Label>(chooseLabel[0])) label->SetEffect(engine::LabelEffect::None);
    if (!chooseLabel.empty())
        if (auto* label = Part<engine::Label>(chooseLabel[0])) label->SetColor(colors_.labelOn);
    if (!chooseSprite.empty()) SetColor(chooseSprite[0], colors_.spriteOn);
    if (showPage_) showPage_(0);
}

}  // namespace reports
