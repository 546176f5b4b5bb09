#pragma once
// The frame manager: holds every built frame by id, keeps the open frames in opening
// order (the last is the top frame), turns open and close requests into activations and
// deactivations once per step (openings before closings), keeps modal frames in charge
// of input, and pumps the GUI message dispatcher. There is one manager; the game world
// creates it and steps it first in each frame, and the preparation state builds every
// frame once the texts and tables the frames show are loaded.

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "ui/framework/frames/FrameLoader.h"
#include "ui/framework/frames/GuiHooks.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/framework/frames/UiFrame.h"

namespace ui {

class HintSequencePlayer;

class GuiManager {
public:
    // The persistent object every frame's root is placed under.
    static constexpr std::string_view kUiRootName = "UI Root";
    static constexpr int kUiLayer = 5;
    // How long a button click keeps the scene from taking the same touch.
    static constexpr float kSceneClickGuardSeconds = 0.5f;

    // Finds the UI root (made when the scene has none) and reads its height.
    GuiManager();
    ~GuiManager();
    GuiManager(const GuiManager&) = delete;
    GuiManager& operator=(const GuiManager&) = delete;

    // The manager whose UI root holds `object` (the object itself or one of its
    // ancestors), or null: how a view reaches the manager of the frame it draws.
    static GuiManager* Of(const engine::GameObject& object);
    // The manager of the scene's UI root, or null when there is none.
    static GuiManager* OfUiRoot();
    // Queues a message with this manager's dispatcher.
    void Post(std::unique_ptr<GuiMessage> message) { dispatcher_.PostMessage(std::move(message)); }

    // Registers the frames' templates and builds every frame, once.
    void Start();
    // Registers the templates and builds the three groups in order, once; a call while
    // the build runs waits for it, and one after it finishes at once.
    engine::Task BuildFrames();
    // Every group is built.
    bool FramesBuilt() const { return framesBuilt_; }

    // ---- requests ----
    void OpenFrame(int32_t frameId);
    // Queues an open frame's closing once; drops a pending opening. `immediately` has no
    // effect (closings always wait for the next step).
    void CloseFrame(int32_t frameId, bool immediately = false);
    // Opens `frameId` over the whole screen in place of the open frame `hiddenId`: the
    // hidden frame closes now and opens again when `frameId` closes, whichever way it
    // closes. A hidden frame that is not open is left closed.
    void OpenFrameInPlaceOf(int32_t frameId, int32_t hiddenId);
    // Queues every open frame for closing at the next step (no hidden frame comes back).
    void CloseAllFrames();
    // Open, or waiting to open.
    bool IsFrameOpen(int32_t frameId) const;
    bool IsTopFrame(int32_t frameId) const;

    // ---- frames ----
    UiFrame* GetFrame(int32_t frameId) const;
    bool HasFrame(int32_t frameId) const { return frames_.contains(frameId); }
    size_t FrameCount() const { return frames_.size(); }
    // Ids in the order the frames were added.
    const std::vector<int32_t>& BuildOrder() const { return buildOrder_; }
    // Takes the frame (ignored, and null returned, for none or a known id), registers its
    // handlers and keeps it.
    UiFrame* AddFrame(std::unique_ptr<UiFrame> frame);
    // Every open frame gets OnActivated again at the next step.
    void RefreshOpenFrames();
    // Deactivates the open frames, releases every frame and forgets them all, and empties
    // the dispatcher.
    void ResetFrames();

    // The per-step driver.
    void Update();

    void SetSceneClickGuard(bool guard) { sceneClickGuard_ = guard; }
    bool SceneClickGuard() const { return sceneClickGuard_; }

    GuiMessageDispatcher& Dispatcher() { return dispatcher_; }
    FrameLoader& Loader() { return frameLoader_; }
    GuiHooks& Hooks() { return hooks_; }
    // The help hints' player, kept for the whole run; it registers the built-in sequences
    // when the hint frame joins the manager (the texts are loaded by then).
    HintSequencePlayer& HintPlayer() { return *hintPlayer_; }
    int UiHeight() const { return uiHeight_; }
    engine::GameObject* UiRootObject() const { return uiRoot_.Get(); }
    const std::vector<int32_t>& OpenFrames() const { return openFrames_; }
    const std::vector<int32_t>& PendingOpen() const { return pendingOpen_; }
    const std::vector<int32_t>& PendingClose() const { return pendingClose_; }
    // The frame that `frameId` hides until it closes, or 0.
    int32_t HiddenBy(int32_t frameId) const;

private:
    void QueueOpen();
    bool ApplyPendingChanges();
    void RefreshInputBlocking();
    void EnsureUiRoot();
    // After `frameId` closed: the frame it hid opens again unless another still hides it.
    void RestoreHiddenFrame(int32_t frameId);

    std::map<int32_t, std::unique_ptr<UiFrame>> frames_;
    std::vector<int32_t> buildOrder_;
    std::vector<int32_t> openFrames_;
    std::vector<int32_t> pendingOpen_;
    std::vector<int32_t> pendingClose_;
    std::vector<int32_t> activatedLastStep_;
    std::vector<int32_t> applying_;  // reused each step
    // A frame opened in place of another, and the frame it hid.
    struct HiddenFrame {
        int32_t coverId;
        int32_t hiddenId;
    };
    std::vector<HiddenFrame> hiddenFrames_;
    // Frames released by a reset, freed on the next step: a reset may come from one of
    // their own handlers.
    std::vector<std::unique_ptr<UiFrame>> retired_;
    int32_t requestedOpen_ = 0;
    FrameLoader frameLoader_;
    GuiMessageDispatcher dispatcher_;
    GuiHooks hooks_;
    std::unique_ptr<HintSequencePlayer> hintPlayer_;
    engine::Ref<engine::GameObject> uiRoot_;
    int uiHeight_ = 0;
    bool sceneClickGuard_ = false;
    float sceneClickGuardTime_ = 0;
    bool started_ = false;
    bool buildingFrames_ = false;
    bool framesBuilt_ = false;
    engine::Task buildTask_;
};

}  // namespace ui
