/*
 * Gives the host its default behaviour and keeps the process-wide pointers through which the
 * common UI reaches the game. UiServices hands out the registered host, or a built-in one when
 * none is set. The frame defaults look up the frame manager again on each call and do nothing
 * without it, and the load defaults answer without waiting. The pointers are plain and not owned,
 * so a registered object must be unregistered before it is destroyed.
 */
#include "ui/common/UiHost.h"

#include <utility>

#include "engine/render/Atlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "model/ModelServices.h"
#include "model/records/PBViewUser.h"
#include "ui/common/dialogs/DialogueFrame.h"
#include "ui/framework/frames/GuiManager.h"

namespace ui {

namespace {
constexpr int32_t kTaskKindAlwaysDone = 501;
constexpr int32_t kTaskKindAdvertsToday = 502;

static_assert(UiServices::kUiRootName == GuiManager::kUiRootName, "dialogs go under the frames' UI root");

UiHost gDefaultHost;
UiHost* gHost = &gDefaultHost;
}  // namespace

GuiManager* UiHost::Gui() { return GuiManager::OfUiRoot(); }

bool UiHost::IsGuideActive() const {
    GuiManager* gui = GuiManager::OfUiRoot();
    return gui && gui->Hooks().IsGuideActive();
}

void UiHost::SetDialogueRequest(NpcDialogueRequest request) {
    if (DialogueFrame* frame = DialogueFrame::Of(Gui())) frame->SetRequest(std::move(request));
}

void UiHost::StartDialogue() {
    if (DialogueFrame* frame = DialogueFrame::Of(Gui())) frame->StartDialog();
}

engine::ValueTask<bool> UiHost::LoadTemplate(std::string name) { co_return engine::Templates::Exists(name); }

engine::ValueTask<const engine::Atlas*> UiHost::LoadAtlas(std::string name) { co_return engine::Atlases::Find(name); }

engine::ValueTask<std::shared_ptr<const engine::Image>> UiHost::LoadTexture(std::string /*path*/) {
    co_return std::shared_ptr<const engine::Image>{};
}

// Kind 501 gives 1 even without a player. Kind 502 reads the player record, and without one it
// falls through to 0 like an unknown kind.
int32_t UiHost::EventTaskProgress(int32_t kind) const {
    if (kind == kTaskKindAlwaysDone) return 1;
    const model::PBViewUser* user = model::ModelServices::User();
    if (kind == kTaskKindAdvertsToday && user) return user->advTimesToday;
    return 0;
}

UiHost& UiServices::Host() { return *gHost; }

// Null becomes gDefaultHost, so gHost always points at a host and Host() can dereference it
// untested.
void UiServices::SetHost(UiHost* host) { gHost = host ? host : &gDefaultHost; }

namespace {
model::CompanyController* gCompanyOverride = nullptr;
}

model::CompanyController* UiServices::Company() { return gCompanyOverride ? gCompanyOverride : gHost->Company(); }

void UiServices::SetCompany(model::CompanyController* controller) { gCompanyOverride = controller; }

namespace {
model::IModelUi* gHudParts = nullptr;
}

model::IModelUi* UiServices::HudParts() { return gHudParts; }

void UiServices::SetHudParts(model::IModelUi* parts) { gHudParts = parts; }

engine::GameObject* UiServices::FindUiRoot() { return engine::GameObject::Find(kUiRootName, true); }

}  // namespace ui
