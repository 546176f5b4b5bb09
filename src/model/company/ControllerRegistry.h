#pragma once
// The game-logic controllers by id. The company controller is controller 10; the
// auxiliary controller 11. The game world owns the registry. A controller that the
// game clock drives (a services::ClockCompany) is handed to the clock while it is
// registered, and taken off it when it is removed.

#include <cstdint>
#include <map>
#include <memory>

namespace services {
class GameClock;
}

namespace model {

// Base of every game-logic controller.
class ControllerBase {
public:
    explicit ControllerBase(int32_t controllerId) : controllerId_(controllerId) {}
    virtual ~ControllerBase();

    int32_t ControllerId() const { return controllerId_; }
    bool IsActive() const { return isActive_; }

    virtual void Activate() { isActive_ = true; }
    virtual void Deactivate() { isActive_ = false; }
    virtual void Release() {}
    virtual void Update() {}

    // The registry took the controller (with the clock that will drive it, or null), or
    // is about to drop it.
    virtual void OnRegistered(services::GameClock* /*clock*/) {}
    virtual void OnUnregistered() {}

private:
    bool isActive_ = false;
    int32_t controllerId_;
};

class ControllerRegistry {
public:
    static constexpr int32_t kCompanyControllerId = 10;
    static constexpr int32_t kAuxControllerId = 11;

    ControllerRegistry() = default;
    ~ControllerRegistry();
    ControllerRegistry(const ControllerRegistry&) = delete;
    ControllerRegistry& operator=(const ControllerRegistry&) = delete;

    // The registered controller, or null.
    ControllerBase* GetController(int32_t controllerId) const;
    // Ignores null; the first registration of an id wins (a later one is dropped).
    void AddController(std::unique_ptr<ControllerBase> controller);
    void RemoveController(int32_t controllerId);

    // The clock that drives the registered controllers: the one given here, else the
    // service hub's game clock when the hub exists.
    void SetClock(services::GameClock* clock) { clock_ = clock; }
    services::GameClock* Clock() const;

    // Start and per-frame hooks of the game world; they do nothing.
    void Start() {}
    void Tick() {}

private:
    std::map<int32_t, std::unique_ptr<ControllerBase>> controllers_;
    services::GameClock* clock_ = nullptr;
};

// Creates and removes the two game controllers of a session.
class ControllerSetup {
public:
    // A company controller (10) and an auxiliary controller (11); an existing company
    // controller survives a second call with its records.
    static void RegisterGameControllers(ControllerRegistry& registry);
    static void RemoveGameControllers(ControllerRegistry& registry);
};

// Controller 11: the clock calls its per-second hook just before the company's; the
// hook does nothing.
class AuxController : public ControllerBase {
public:
    AuxController() : ControllerBase(ControllerRegistry::kAuxControllerId) {}
    void OnSecondTick(int32_t /*seconds*/) {}
};

}  // namespace model
