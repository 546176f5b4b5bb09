/*
 * Runs a dialog from creation to destruction. Awake translates the labels, resolves the fields,
 * installs the blocker and starts the opening tween, whose end switches the waiting labels on.
 * CloseDialog plays the shrink and the fade together, and the end of the shrink destroys the
 * object. Configure has to come before Awake, which reads the label paths stored there.
 */
#include "ui/common/dialogs/DialogView.h"

#include "engine/base/Json.h"
#include "engine/scene/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "services/localization/Localization.h"
#include "ui/framework/widgets/TweenOps.h"

namespace ui {

void DialogView::Configure(const engine::Json& fields) {
    const engine::Json& paths = engine::json::Member(fields, "lb_localizations");
    // Fields without the list leave the stored paths as they are; an empty list clears them.
    if (!paths.is_array()) return;
    localizedLabelPaths_.clear();
    for (const engine::Json& path : paths)
        if (auto text = engine::json::ToText(path)) localizedLabelPaths_.push_back(*text);
}

void DialogView::InitLocalizationLabels() {
    const services::Localization& texts = services::Localization::Shared();
    // The label's current text is the key and is overwritten, so a second run would look up the
    // translated text. Paths that lead to no object or no label are skipped.
    for (const std::string& path : localizedLabelPaths_)
        if (engine::GameObject* object = FindPath(path))
            if (auto* label = object->GetComponent<engine::Label>()) label->SetText(texts.GetText(label->Text()));
}

void DialogView::Awake() {
    InitLocalizationLabels();
    // Comes before SetLabelsEnabled, since a view may build TweenLabels from the fields resolved
    // here.
    ResolveFields();
    MakeModal();
    SetLabelsEnabled(false);
    // Through the Ref the callback can find the view gone and do nothing.
    engine::Ref<DialogView> self(this);
    TweenOps::DoTweenScale(&gameObject(), kOpenScale, 1, kTweenSeconds, kOpenKeyTime, 1, [self] {
        if (DialogView* view = self.Get()) view->OnShowFinished();
    });
}

void DialogView::MakeModal() {
    auto* blocker = gameObject().GetOrAddComponent<engine::BoxCollider>();
    blocker->size = {kBlockerSize, kBlockerSize, 1};
    gameObject().GetOrAddComponent<engine::Panel>()->SetDepth(PanelDepth());
}

void DialogView::OnShowFinished() { SetLabelsEnabled(true); }

void DialogView::CloseDialog() {
    isClosing = true;
    engine::Ref<DialogView> self(this);
    TweenOps::DoTweenScale(&gameObject(), 1, kCloseScale, kTweenSeconds, [self] {
        if (DialogView* view = self.Get()) view->DestroySelf();
    });
    // Needs no callback of its own: the shrink, equally long, destroys the object.
    TweenOps::DoTweenAlpha(&gameObject(), 1, 0, kTweenSeconds, nullptr);
}

void DialogView::DestroySelf() { engine::Destroy(&gameObject()); }

bool DialogView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<DialogView> table{
        {"CloseDialog", &DialogView::CloseDialog},
        {"DestroySelf", &DialogView::DestroySelf},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

engine::GameObject* DialogView::FindPath(const std::string& path) const {
    if (path.empty()) return nullptr;
    return gameObject().FindChild(path);
}

void DialogView::SetLabelsEnabled(bool enabled) {
    for (engine::Widget* label : TweenLabels())
        if (label) label->SetEnabled(enabled);
}

}  // namespace ui
