#pragma once
// The NPC dialogue frame (id 15): holds what the NPC dialogue shortcut asks it to say (a
// message or a scenario, the speaker, and the action to run when the dialogue ends);
// its view plays the lines, a click at a time. When the last line has been read the
// action runs, then the frame closes unless the action has started another dialogue in
// it, which then plays from its first line in the open box.

#include <cstdint>
#include <string_view>

#include "ui/common/UiHost.h"
#include "ui/common/dialogs/SimpleDialogueView.h"
#include "ui/framework/frames/UiFrame.h"

namespace ui {

class GuiManager;

class DialogueFrame final : public UiFrame {
public:
    // The label the lines are typed into, and the box the player clicks to go on,
    // below the frame's root.
    static constexpr std::string_view kMessagePath = SimpleDialogueView::kLabelPath;
    static constexpr std::string_view kClickPath = SimpleDialogueView::kClickPath;

    explicit DialogueFrame(int32_t frameId);

    // Makes this class the dialogue frame of the frames built from now on.
    static void Register();
    // The built dialogue frame of this manager, or null (none built, or a stand-in).
    static DialogueFrame* Of(GuiManager* gui);

    // Takes the next dialogue; an open frame shows it at StartDialog.
    void SetRequest(NpcDialogueRequest request);
    const NpcDialogueRequest& Request() const { return request_; }
    // The dialogue starts again from the request in the open frame.
    void StartDialog();
    // Drops the end action (the guide does so before it closes the frame).
    void ClearConfirm() { request_.onDialogDone = nullptr; }
    // The dialogue has been read: runs the end action once, then closes the frame unless
    // the action started another dialogue.
    void FinishDialogue();

    void OnActivated() override;
    void RegisterHandlers(GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(GuiMessageDispatcher* dispatcher) override;

private:
    void ShowRequest();
    void DialogueFinishedMsg(const GuiMessage& message);

    NpcDialogueRequest request_;
    bool restarted_ = false;
};

}  // namespace ui
