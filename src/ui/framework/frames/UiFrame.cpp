/*
 * Runs a frame's life around one scene object, the root, which may arrive late because its
 * template loads in a coroutine. Active and SendToRoot call EnsureRoot, which starts LoadRoot;
 * that makes the object, hands it to SetRoot and then hangs the optional resource bar and help
 * panel on it. DeActive lets the root go, so the next opening makes a new one. Code that runs
 * after an await looks the root up again through a Ref, since the frame may have closed meanwhile.
 * The manager must be set before anything is opened, as it supplies the template record and the UI
 * root.
 */
#include "ui/framework/frames/UiFrame.h"

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/base/Log.h"
#include "engine/input/UiEventSystem.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "services/util/TextUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/FrameLoader.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/HintSequence.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/framework/widgets/DeviceChecks.h"
#include "ui/framework/widgets/ShowHideTweens.h"

namespace ui {

namespace {
constexpr std::string_view kNoRoot = "Frame {0}: no view to send {1} to";
constexpr std::string_view kNoTemplate = "Frame {0}: its view template could not be loaded";
constexpr std::string_view kNoDispatcher = "Frame {0}: no message dispatcher to register with";
constexpr std::string_view kNoHolder = "Frame {0}: no {1} child for the {2}";
constexpr std::string_view kNoPart = "Frame {0}: template {1} is missing";
constexpr std::string_view kWGroupName = "wGroup";
constexpr int kNotchResBarOffset = 50;
constexpr engine::Vec3 kHelpPanelPosition{210, 422, 0};

// The depth of the root panel of a template's description (0 without one).
int TemplatePanelDepth(const engine::Json& description) {
    // Works on the template's JSON, so the depth is known without making an object. The first
    // behaviour of type "Panel" decides; for fields with a depth of 12 the result is 12, and a
    // panel without a depth counts as 0.
    const engine::Json& behaviours = engine::json::Member(description, "behaviours");
    if (!behaviours.is_array()) return 0;
    for (const engine::Json& b : behaviours)
        if (engine::json::GetString(b, "type") == "Panel") return engine::json::GetInt(engine::json::Member(b, "fields"), "depth", 0);
    return 0;
}

// Walks down the tree, counting levels and not panels: an object without a panel is passed through
// and still uses up a level. With levelsLeft at 1, the object and its direct children are reached.
void AddToPanelDepths(engine::GameObject& object, int delta, int levelsLeft) {
    if (auto* panel = object.GetComponent<engine::Panel>()) panel->SetDepth(panel->Depth() + delta);
    if (levelsLeft <= 0) return;
    for (engine::Transform* child : object.transform().Children()) AddToPanelDepths(child->gameObject(), delta, levelsLeft - 1);
}
}  // namespace

UiFrame::UiFrame(int32_t id) : frameId(id) {}

UiFrame::~UiFrame() {
    // A root still on screen goes with its frame.
    if (engine::GameObject* r = root_.Get()) engine::Destroy(r);
}

void UiFrame::Release() {
    // Deactivation runs once: a frame that is not shown is not deactivated again.
    if (isActive) DeActive();
    // DeActive has already let go of the root of a shown frame. This catches a root that was made
    // while the frame was not active, for example by SendToRoot.
    if (engine::GameObject* r = root_.Get()) engine::DestroyImmediate(r);
    root_.Reset();
    loadTask_ = engine::Task();
    // Cleared by hand because a load dropped halfway does not reach its own reset; left at true,
    // it would make EnsureRoot return early from then on.
    loading_ = false;
}

// ---- handlers ----------------------------------------------------------------------

void UiFrame::RegisterHandlers(GuiMessageDispatcher* dispatcher) {
    if (!dispatcher) {
        engine::Log::Warning(services::TextUtil::Format(kNoDispatcher, {frameId}));
        return;
    }
    // Each of these registrations has its counterpart in UnRegisterHandlers, with the same
    // message, object and method. The two lists must change together, or a handler bound to this
    // frame could stay behind after it is gone.
    dispatcher->RegisterHandler(services::TextUtil::HashName(kOpenSettingMessage), GUIMsgHandler::Bind(this, &UiFrame::OpenSettingMsg));
    dispatcher->RegisterHandler(services::TextUtil::HashName(kToggleHelpMessage), GUIMsgHandler::Bind(this, &UiFrame::ToggleHelpMsg));
    dispatcher->RegisterHandler(services::TextUtil::HashName(kCloseHelpMessage), GUIMsgHandler::Bind(this, &UiFrame::CloseHelpMsg));
    dispatcher->RegisterHandler(services::TextUtil::HashName(kHelpItemMessage), GUIMsgHandler::Bind(this, &UiFrame::HelpItemMsg));
}

void UiFrame::UnRegisterHandlers(GuiMessageDispatcher* dispatcher) {
    if (!dispatcher) {
        engine::Log::Warning(services::TextUtil::Format(kNoDispatcher, {frameId}));
        return;
    }
    dispatcher->UnregisterHandler(services::TextUtil::HashName(kOpenSettingMessage), GUIMsgHandler::Bind(this, &UiFrame::OpenSettingMsg));
    dispatcher->UnregisterHandler(services::TextUtil::HashName(kToggleHelpMessage), GUIMsgHandler::Bind(this, &UiFrame::ToggleHelpMsg));
    dispatcher->UnregisterHandler(services::TextUtil::HashName(kCloseHelpMessage), GUIMsgHandler::Bind(this, &UiFrame::CloseHelpMsg));
    dispatcher->UnregisterHandler(services::TextUtil::HashName(kHelpItemMessage), GUIMsgHandler::Bind(this, &UiFrame::HelpItemMsg));
}

bool UiFrame::IsTopFrame() const { return manager_ && manager_->IsTopFrame(frameId); }

void UiFrame::OpenSettingMsg(const GuiMessage&) {
    if (manager_) manager_->OpenFrame(FrameIdTable::Setting);
}

void UiFrame::ToggleHelpMsg(const GuiMessage&) {
    // Each frame registers for this message, so these checks choose the one that answers.
    if (!isActive || !hasHelpPanel || !manager_) return;
    const GuiHooks& hooks = manager_->Hooks();
    // While the help guide runs, the toggle also moves the guide on, and the frame need not be on
    // top. In all other cases only the top frame toggles its panel.
    if (hooks.IsGuideActive() && hooks.CurrentGuideId() == config::ids::kHelpGuide) {
        if (hooks.advanceGuide) hooks.advanceGuide();
    } else if (!IsTopFrame()) {
        return;
    }
    if (engine::GameObject* panel = helpPanel.Get()) {
        // Told again here: the panel may have been placed while the root was still hidden,
        // and a hidden object hears no message.
        panel->SendMessage("SetFrameId", frameId, engine::SendOptions::DontRequireReceiver);
        panel->SendMessage("ToggleHelp", helpTopic);
    }
}

void UiFrame::CloseHelpMsg(const GuiMessage&) {
    if (!isActive || !hasHelpPanel || !IsTopFrame()) return;
    if (engine::GameObject* panel = helpPanel.Get()) panel->SendMessage("CloseHelp");
}

void UiFrame::HelpItemMsg(const GuiMessage& message) {
    if (!isActive || !hasHelpPanel || !IsTopFrame()) return;
    // The panel closes before the message is examined, so it closes even when the message has no
    // data or names an unknown entry.
    if (engine::GameObject* panel = helpPanel.Get()) panel->SendMessage("CloseHelp");
    const GuiDataMessage* data = message.AsData();
    if (!data) return;
    const config::HelpEntryConfig* entry = config::ConfigDatabase::Shared().GetFrameHelp(data->intValue);
    if (!entry) return;
    // No null check is needed for the manager here: IsTopFrame returns false without one, and the
    // handler has then already returned.
    const GuiHooks& hooks = manager_->Hooks();
    // The action kind decides what targetId refers to: 0 an NPC dialogue, 1 a hint sequence, 2 a
    // guide to replay. Other kinds do nothing.
    switch (entry->actionKind) {
        case 0:
            if (hooks.showNpcDialog) hooks.showNpcDialog(entry->targetId);
            break;
        case 1:
            manager_->HintPlayer().PlayHintSequence(entry->targetId);
            break;
        case 2:
            if (hooks.replayGuide) hooks.replayGuide(entry->targetId);
            break;
        default:
            break;
    }
}

// ---- activation --------------------------------------------------------------------

void UiFrame::Active() {
    EnsureRoot();
    engine::GameObject* r = root_.Get();
    if (r && !r->ActiveSelf()) r->SetActive(true);
    // Set even when the root is still loading: SetRoot reads this flag and shows the late root by
    // itself.
    isActive = true;
    if (!r) return;
    if (displayMode == FrameDisplayMode::window)
        if (engine::GameObject* body = r->FindChild(kWindowBodyName)) body->AddComponent<GrowOnCreate>();
    if (isModal) {
        // A modal frame gets a collider far larger than its view. One already on the root is
        // resized, also for the NoModalCollider id; that id is only spared the adding of a new
        // one.
        if (auto* box = r->GetComponent<engine::BoxCollider>()) {
            box->size = {kModalColliderSize, kModalColliderSize, 1};
        } else if (frameId != FrameIdTable::NoModalCollider) {
            r->AddComponent<engine::BoxCollider>()->size = {kModalColliderSize, kModalColliderSize, 1};
        }
    }
}

void UiFrame::DeActive() {
    if (engine::GameObject* r = root_.Get()) {
        if (displayMode == FrameDisplayMode::window) {
            // The old view shrinks and fades by itself; the frame is closed already.
            r->AddComponent<VanishOnStart>();
        } else {
            r->transform().SetParent(nullptr, true);
            engine::DestroyImmediate(r);
        }
    }
    // For a window the object lives on while it vanishes, but the frame forgets it at once.
    // Reopening during the animation therefore makes a second root instead of reusing the fading
    // one.
    root_.Reset();
    isActive = false;
}

// ---- the root ----------------------------------------------------------------------

void UiFrame::SendToRoot(std::string_view method, const engine::MessageArg& arg) {
    EnsureRoot();
    engine::GameObject* r = root_.Get();
    if (!r) {
        engine::Log::Warning(services::TextUtil::Format(kNoRoot, {frameId, method}));
        return;
    }
    // A hidden root would not hear the message, so it is switched on first, whether or not the
    // frame itself is active.
    if (!r->ActiveSelf()) r->SetActive(true);
    r->SendMessage(method, arg, engine::SendOptions::RequireReceiver);
}

void UiFrame::EnsureRoot() {
    // The loading flag stops a second request from starting a second load. After a failed load
    // both conditions are false again, so the next call tries once more.
    if (root_ || loading_) return;
    loadTask_ = LoadRoot();
}

engine::Task UiFrame::LoadRoot() {
    loading_ = true;
    engine::GameObject* made = co_await InitiateObj();
    loading_ = false;
    // The loading tip has to stay on screen across the level change it covers.
    if (made && frameId == FrameIdTable::LoadingTip) made->SetSurviveLevelLoad(true);
    SetRoot(made);
    if (!made) co_return;
    // Attaching the bar can suspend, and the root may be destroyed in that time. The Ref then
    // turns empty and the help panel is skipped.
    engine::Ref<engine::GameObject> madeRef(made);
    if (resBarMode == ResBarMode::eNeed) co_await AttachResBar(made);
    if (hasHelpPanel && madeRef) co_await AttachHelpPanel(madeRef.Get());
}

engine::ValueTask<engine::GameObject*> UiFrame::InitiateObj() {
    if (!manager_) co_return nullptr;
    const TemplateRecord* record = manager_->Loader().GetTemplateRecord(frameId);
    if (!record) co_return nullptr;
    // The path is copied so that nothing after the await depends on the record pointer.
    std::string path = record->path;
    const engine::Json* description = co_await FrameLoader::LoadTemplate(path);
    if (!description) {
        engine::Log::Warning(services::TextUtil::Format(kNoTemplate, {frameId}));
        co_return nullptr;
    }
    co_return engine::Templates::Instantiate(path, manager_->UiRootObject());
}

engine::Task UiFrame::AttachResBar(engine::GameObject* root) {
    engine::Ref<engine::GameObject> rootRef(root);
    const engine::Json* description = co_await FrameLoader::LoadTemplate(std::string(kResBarTemplate));
    engine::GameObject* r = rootRef.Get();
    // Tested before the description, so a frame closed during the load ends quietly without a
    // warning about the template.
    if (!r) co_return;
    if (!description) {
        engine::Log::Warning(services::TextUtil::Format(kNoPart, {frameId, kResBarTemplate}));
        co_return;
    }
    engine::GameObject* holder = r->FindChild(kResBarHolderName);
    if (!holder) {
        engine::Log::Warning(services::TextUtil::Format(kNoHolder, {frameId, kResBarHolderName, kResBarTemplate}));
        co_return;
    }
    engine::GameObject* bar = engine::Templates::Instantiate(kResBarTemplate, holder);
    if (!bar) co_return;
    bar->transform().SetLocalPosition({0, 0, 0});
    bar->transform().SetLocalScale({1, 1, 1});
    // On a notched iOS screen the group's bottom edge is moved down by 50 units: an offset of -10
    // becomes -60.
    if (DeviceChecks::IsIOSBangScreen())
        if (engine::GameObject* group = bar->FindChild(kWGroupName))
            if (auto* widget = group->GetComponent<engine::Widget>()) widget->BottomAnchor().absolute -= kNotchResBarOffset;
}

engine::Task UiFrame::AttachHelpPanel(engine::GameObject* root) {
    engine::Ref<engine::GameObject> rootRef(root);
    const engine::Json* description = co_await FrameLoader::LoadTemplate(std::string(kHelpPanelTemplate));
    engine::GameObject* r = rootRef.Get();
    if (!r) co_return;
    if (!description) {
        engine::Log::Warning(services::TextUtil::Format(kNoPart, {frameId, kHelpPanelTemplate}));
        co_return;
    }
    engine::GameObject* holder = r->FindChild(kHelpHolderName);
    if (!holder) {
        engine::Log::Warning(services::TextUtil::Format(kNoHolder, {frameId, kHelpHolderName, kHelpPanelTemplate}));
        co_return;
    }
    engine::GameObject* panel = engine::Templates::Instantiate(kHelpPanelTemplate, holder);
    if (!panel) co_return;
    panel->SetName(std::string(kHelpPanelName));
    panel->transform().SetLocalPosition(kHelpPanelPosition);
    panel->transform().SetLocalScale({1, 1, 1});
    helpPanel = engine::Ref<engine::GameObject>(panel);
    panel->SendMessage("SetFrameId", frameId, engine::SendOptions::DontRequireReceiver);
}

engine::Task UiFrame::CalculateInitialRootPanelDepth() {
    // Once a root exists there is nothing to read. If this returns early or the template is
    // missing, initialRootDepth_ keeps its value, 0 at first.
    if (root_ || !manager_) co_return;
    const TemplateRecord* record = manager_->Loader().GetTemplateRecord(frameId);
    if (!record) co_return;
    const engine::Json* description = co_await FrameLoader::LoadTemplate(record->path);
    if (description) initialRootDepth_ = TemplatePanelDepth(*description);
}

void UiFrame::SetRoot(engine::GameObject* object) {
    // Passing the current root again must not destroy it. This also covers null when there is no
    // root, as after a failed load.
    if (object == root_.Get()) return;
    if (engine::GameObject* old = root_.Get()) engine::Destroy(old);
    root_ = engine::Ref<engine::GameObject>(object);
    if (!object) return;
    if (engine::GameObject* uiRoot = manager_ ? manager_->UiRootObject() : nullptr) {
        object->transform().SetParent(&uiRoot->transform(), false);
        object->transform().SetLocalScale({1, 1, 1});
        object->transform().SetLocalRotation(engine::Quat::Identity());
        object->transform().SetLocalPosition({0, 0, 0});
        object->SetLayer(uiRoot->Layer());
    }
    // The root takes over the frame's state, so a load that ends after the frame was closed leaves
    // its view hidden.
    object->SetActive(isActive);
}

int UiFrame::RootPanelDepth() const {
    engine::GameObject* r = root_.Get();
    if (!r) return 0;
    auto* panel = r->GetComponent<engine::Panel>();
    return panel ? panel->Depth() : 0;
}

void UiFrame::ApplyDepthDelta(int delta) {
    if (engine::GameObject* r = root_.Get()) AddToPanelDepths(*r, delta, kRaiseDepthLevels);
}

void UiFrame::RaisePanelDepths(int delta) { ApplyDepthDelta(delta); }

void UiFrame::RestorePanelDepths() {
    if (!root_) return;
    // One difference, measured at the root, is applied to all panels, which keeps their spacing.
    // With an initial depth of 10 and the root now at 35 the delta is -25, and a child at 37
    // returns to 12. Several raises are undone in one call.
    ApplyDepthDelta(initialRootDepth_ - RootPanelDepth());
}

void UiFrame::SetInputBlocked(bool blocked) {
    // Recorded before the root is looked up, so IsInputBlocked reports the last request even for a
    // frame without a view.
    inputBlocked_ = blocked;
    engine::GameObject* r = root_.Get();
    if (!r) return;
    if (auto* receiver = r->GetComponentInChildren<engine::UiInputReceiver>(true)) receiver->SetEnabled(!blocked);
}

}  // namespace ui
