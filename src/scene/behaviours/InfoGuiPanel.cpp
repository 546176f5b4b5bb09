/*
 * Draws a small fixed panel through the immediate GUI, from a drawer registered only while the
 * behaviour is enabled.
 */
#include "scene/behaviours/InfoGuiPanel.h"

#include "engine/scene/Ref.h"
#include "engine/ui/ImmediateGui.h"

namespace scene {

void InfoGuiPanel::OnEnable() {
    // The drawer holds a Ref instead of a bare pointer, so it draws nothing once the panel is
    // gone.
    engine::Ref<InfoGuiPanel> self(this);
    drawerId_ = engine::ImmediateGui::Add([self](engine::ImmediateGui& gui) {
        if (InfoGuiPanel* panel = self.Get()) panel->OnGui(gui);
    });
}

void InfoGuiPanel::OnDisable() {
    if (drawerId_ != 0) engine::ImmediateGui::Remove(drawerId_);
    // Zero marks that no drawer is registered, so a repeated disable removes nothing twice.
    drawerId_ = 0;
}

void InfoGuiPanel::OnGui(engine::ImmediateGui& gui) {
    gui.Label(kTitle);
    gui.BeginHorizontal();
    gui.Label(kDetail);
    gui.Button(kButton);  // pressing it does nothing
    gui.EndHorizontal();
}

}  // namespace scene
