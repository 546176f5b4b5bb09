#pragma once
// The hub's second level: the state machine and the managers of the game proper (the
// GUI, the scene view, the controllers, the configuration, the guides and the event
// dispatcher), created once and ticked each frame in a fixed order.

#include <cstdint>
#include <memory>

namespace ui {
class GuiManager;
class SceneInputContext;
}  // namespace ui
namespace model {
class ControllerRegistry;
class ModelCompanyQueries;
}  // namespace model
namespace config {
class ConfigDatabase;
}

namespace core {

class StateMachine;
class GuideManager;
class EventDispatcher;

class GameWorld {
public:
    // Registers the game states with a new state machine (the game's, or a test's).
    using StateRegistrar = void (*)(StateMachine&);
    static constexpr int32_t kLoginChannelId = 6;

    GameWorld();
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Creates the state machine and the scene view, starts the managers, registers the
    // states and enters state 1.
    void Initialize();
    void Tick();
    void LateTick();

    // Installed at start by the game side (core/GameSide.cpp), or by a test with its own states.
    static void SetStateRegistrar(StateRegistrar registrar);
    // Whether a game server is configured; installed at start by the server client. A
    // world made without one, or when it answers no, plays locally.
    using ServerCheck = bool (*)();
    static void SetServerCheck(ServerCheck check);

    StateMachine& Machine() { return *machine_; }
    ui::SceneInputContext& SceneView() { return *sceneView_; }
    ui::GuiManager& Gui() { return *gui_; }
    model::ControllerRegistry& Controllers() { return *controllers_; }
    config::ConfigDatabase& Config() { return *config_; }
    GuideManager& Guides() { return *guides_; }
    EventDispatcher& Events() { return *events_; }

    int32_t CurrentSaveSlot() const { return currentSaveSlot_; }
    // No server is configured: the requests that need a server session are not sent
    // and the login stays on this machine. Decided when the world is made.
    bool LocalMode() const { return localMode_; }
    bool EditionFlag() const { return editionFlag_; }
    int32_t ChannelId() const { return channelId_; }
    int32_t LoginChannelId() const { return loginChannelId_; }

private:
    int32_t currentSaveSlot_ = 0;
    bool localMode_ = true;
    std::unique_ptr<StateMachine> machine_;
    std::unique_ptr<ui::SceneInputContext> sceneView_;
    std::unique_ptr<ui::GuiManager> gui_;
    std::unique_ptr<model::ControllerRegistry> controllers_;
    std::unique_ptr<config::ConfigDatabase> config_;
    std::unique_ptr<GuideManager> guides_;
    std::unique_ptr<EventDispatcher> events_;
    // What the configuration rows ask of the live company.
    std::unique_ptr<model::ModelCompanyQueries> companyQueries_;
    bool editionFlag_ = false;
    int32_t channelId_ = 0;
    int32_t loginChannelId_ = 0;
};

}  // namespace core
