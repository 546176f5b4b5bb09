/*
 * Shows and removes the single busy overlay and passes dialogue requests to the dialogue frame.
 * The overlay loads asynchronously, so its state lives in the dialog registry:
 * duringShowNetWorking covers the load, networkingGo holds the finished object, and
 * needCloseInDuring remembers a close that came in between. Dialogue requests are stored in the
 * host first, then the frame is restarted or opened.
 */
#include "ui/common/dialogs/BusyOverlay.h"

#include <string>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "services/localization/Localization.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/DialogHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace ui {

namespace {

constexpr std::string_view kNoDialogueFrameLog = "No frame manager to open the dialogue frame";

// Shared registry that carries the overlay's state between the static methods and the loading
// task.
DialogRegistry& Reg() { return DialogHost::Registry(); }

// Clears the loading flag (and a pending close) when the show ends before the overlay
// exists, however it ends.
struct OverlayShowGuard {
    ~OverlayShowGuard() {
        if (Reg().duringShowNetWorking) {
            Reg().duringShowNetWorking = false;
            Reg().needCloseInDuring = false;
        }
    }
};

// The key is taken as a string by value because the task outlives the caller's text while it waits
// for the template.
engine::Task ShowOverlayTask(std::string textKey) {
    DialogRegistry& r = Reg();
    r.duringShowNetWorking = true;
    // Created after the flag is set, so leaving during the wait still clears it. On the normal
    // path the flag is already false and the guard does nothing.
    OverlayShowGuard guard;
    const std::string name(BusyOverlay::kOverlayTemplate);
    const bool loaded = co_await UiServices::Host().LoadTemplate(name);
    engine::GameObject* copy = DialogHost::CopyUnderUiRoot(name, loaded);
    r.duringShowNetWorking = false;
    if (!copy) {
        // The close that arrived meanwhile was meant for this overlay, not the next.
        r.needCloseInDuring = false;
        co_return;
    }
    // Stored before the pending close is handled, because CloseNetWorking finds the overlay
    // through this handle.
    r.networkingGo = copy->Handle();
    if (r.needCloseInDuring) {
        r.needCloseInDuring = false;
        BusyOverlay::CloseNetWorking();
        co_return;
    }
    if (engine::GameObject* child = copy->FindChild(BusyOverlay::kTextChild))
        if (auto* label = child->GetComponent<engine::Label>())
            label->SetText(services::Localization::Shared().GetText(textKey));
}

void StartDialogue(NpcDialogueRequest request) {
    UiHost& host = UiServices::Host();
    // Neither StartDialogue nor OpenFrame is given the request, so the host must hold it before
    // either is called.
    host.SetDialogueRequest(std::move(request));
    GuiManager* gui = host.Gui();
    if (!gui) {
        engine::Log::Warning(std::string(kNoDialogueFrameLog));
        return;
    }
    if (gui->IsFrameOpen(FrameIdTable::Dialogue)) host.StartDialogue();
    else gui->OpenFrame(FrameIdTable::Dialogue);
}

}  // namespace

void BusyOverlay::ShowNetWorking(std::string_view text) {
    DialogRegistry& r = Reg();
    // Testing the handle alone would let a second show start while the first is still loading.
    if (DialogHost::RefuseShow(r.networkingGo || r.duringShowNetWorking, kOverlayTemplate)) return;
    DialogHost::PauseGameplay(DialogPause::SetPaused);
    DialogHost::Track(ShowOverlayTask(std::string(text)));
}

void BusyOverlay::CloseNetWorking() {
    DialogHost::ResumeGameplay();
    DialogRegistry& r = Reg();
    if (engine::GameObject* overlay = r.networkingGo.Get()) {
        engine::Destroy(overlay);
        // Clears the handle right after the destroy, so that the next show is not refused because
        // of the old overlay.
        r.networkingGo.Reset();
    } else if (r.duringShowNetWorking) {
        r.needCloseInDuring = true;
    }
}

// False while the template is still loading, since the handle is set only once the copy exists.
bool BusyOverlay::IsNetWorkingShown() { return static_cast<bool>(Reg().networkingGo); }

void BusyOverlay::ShowNPCDialog(int32_t scenarioID, int32_t npcRoleID, ProcessConfirm onConfirm, int32_t param1,
                                bool /*bShowMainUIWhenDone*/) {
    // A scenario goes with an empty message; the other form sends scenario 0 with the message.
    StartDialogue({scenarioID, {}, npcRoleID, param1, std::move(onConfirm)});
}

void BusyOverlay::ShowNPCDialog(std::string_view msg, int32_t npcRoleID, ProcessConfirm onConfirm, int32_t param1,
                                bool /*bShowMainUIWhenDone*/) {
    StartDialogue({0, std::string(msg), npcRoleID, param1, std::move(onConfirm)});
}

bool BusyOverlay::ShowHiredLine(int32_t characterId) {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    const config::PeopleConfig* person = db.GetPerson(characterId);
    // An unknown character gives a null line too, so the single test below covers both cases.
    const config::NPCDialog* line = person ? db.RandomNpcLine(person->type, config::NpcContext::Hired) : nullptr;
    if (!line) return false;
    ShowNPCDialog(line->GetText(), characterId, {}, 0, true);
    return true;
}

}  // namespace ui
