#pragma once
// The base of every screen: a plain object that holds the screen's logic and owns one
// scene object, its root, made from the frame's view template each time the frame opens
// and destroyed when it closes. Frames drive their views by calls by name on the root
// (SendToRoot); views talk back by posting GUI messages that frames handle.

#include <cstdint>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/MessageArg.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "ui/framework/frames/GuiMessage.h"

namespace ui {

class GuiManager;
class GuiMessageDispatcher;

enum class ResBarMode { eNotNeed = 0, eNeed = 1, eIgnore = 2 };
enum class FrameDisplayMode { fullscreen = 0, window = 1 };

class UiFrame {
public:
    // Names of the child objects the base looks for in a root, and of the messages every
    // frame handles.
    static constexpr std::string_view kWindowBodyName = "Window";
    static constexpr std::string_view kResBarHolderName = "ResBarHolder";
    static constexpr std::string_view kHelpHolderName = "HelpHolder";
    static constexpr std::string_view kHelpPanelName = "HelpPanel";
    static constexpr std::string_view kResBarTemplate = "res_bar";
    static constexpr std::string_view kHelpPanelTemplate = "help_panel";
    static constexpr std::string_view kOpenSettingMessage = "OpenSetting";
    static constexpr std::string_view kToggleHelpMessage = "ToggleHelp";
    static constexpr std::string_view kCloseHelpMessage = "CloseHelp";
    static constexpr std::string_view kHelpItemMessage = "HelpItem";
    static constexpr float kModalColliderSize = 10000.0f;
    static constexpr int kRaiseDepthLevels = 5;

    explicit UiFrame(int32_t frameId);
    virtual ~UiFrame();
    UiFrame(const UiFrame&) = delete;
    UiFrame& operator=(const UiFrame&) = delete;

    // Ends the frame for good: deactivates it when it is shown, then drops the root.
    virtual void Release();
    // Each time the frame is asked to open, also when it is open or waiting already.
    virtual void OnOpenRequested() {}
    virtual void UnRegisterHandlers(GuiMessageDispatcher* dispatcher);
    // On the manager step after activation (and after RefreshOpenFrames).
    virtual void OnActivated() {}
    // Every manager step while the frame is open.
    virtual void Update() {}
    virtual void RegisterHandlers(GuiMessageDispatcher* dispatcher);
    virtual void Active();
    virtual void DeActive();

    // Calls `method` on every behaviour of the root, making and activating the root first.
    // A missing root is logged and nothing is delivered; a missing receiver is logged.
    void SendToRoot(std::string_view method, const engine::MessageArg& arg = {});
    // Loads the root when there is none; with the template at hand it exists on return.
    void EnsureRoot();
    // Reads the depth of the template's root panel into initialRootDepth (at build time).
    engine::Task CalculateInitialRootPanelDepth();
    // Replaces the root: the old one is destroyed, the new one goes under the UI root.
    void SetRoot(engine::GameObject* object);
    int RootPanelDepth() const;
    // Moves the panels of the root and of five levels below it by `delta` in drawing order.
    void RaisePanelDepths(int delta);
    // Puts the panels back to the template's depths.
    void RestorePanelDepths();
    // Switches the root's input receiver off (blocked) or on. Called by the manager.
    void SetInputBlocked(bool blocked);

    int32_t FrameId() const { return frameId; }
    bool IsActive() const { return isActive; }
    bool IsModal() const { return isModal; }
    bool IsInputBlocked() const { return inputBlocked_; }
    FrameDisplayMode DisplayMode() const { return displayMode; }
    ResBarMode GetResBarMode() const { return resBarMode; }
    engine::GameObject* Root() const { return root_.Get(); }
    int InitialRootDepth() const { return initialRootDepth_; }
    int CurrentTab() const { return currentTab; }
    GuiManager* Manager() const { return manager_; }
    void SetManager(GuiManager* manager) { manager_ = manager; }

protected:
    // The four handlers every frame registers.
    void OpenSettingMsg(const GuiMessage& message);
    void ToggleHelpMsg(const GuiMessage& message);
    void CloseHelpMsg(const GuiMessage& message);
    void HelpItemMsg(const GuiMessage& message);
    bool IsTopFrame() const;

    const int32_t frameId;
    bool isActive = false;
    bool isModal = false;
    ResBarMode resBarMode = ResBarMode::eNotNeed;
    FrameDisplayMode displayMode = FrameDisplayMode::fullscreen;
    bool hasHelpPanel = false;
    int32_t helpTopic = -1;
    int32_t currentTab = -1;
    // The help panel placed on the root, when the frame has one.
    engine::Ref<engine::GameObject> helpPanel;

private:
    engine::Task LoadRoot();
    engine::ValueTask<engine::GameObject*> InitiateObj();
    engine::Task AttachResBar(engine::GameObject* root);
    engine::Task AttachHelpPanel(engine::GameObject* root);
    void ApplyDepthDelta(int delta);

    bool inputBlocked_ = false;
    engine::Ref<engine::GameObject> root_;
    int initialRootDepth_ = 0;
    GuiManager* manager_ = nullptr;
    engine::Task loadTask_;
    bool loading_ = false;
};

}  // namespace ui
