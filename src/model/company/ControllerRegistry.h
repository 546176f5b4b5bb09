#pragma once
// The game-logic controllers by id. The company controller is controller 10; the
// auxiliary controller 11. The game world owns the registry.

#include <cstdint>
#include <map>
#include <memory>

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

private:
    bool isActive_ = false;
    int32_t controllerId_;
};

class ControllerRegistry {
public:
    static constexpr int32_t kCompanyControllerId = 10;
    static constexpr int32_t kAuxControllerId = 11;

    // The registered controller, or null.
    ControllerBase* GetController(int32_t controllerId) const;
    // Ignores null; the first registration of an id wins.
    void AddController(std::unique_ptr<ControllerBase> controller);
    void RemoveController(int32_t controllerId);

    // Start and per-frame hooks of the game world; they do nothing.
    void Start() {}
    void Tick() {}

private:
    std::map<int32_t, std::unique_ptr<ControllerBase>> controllers_;
};

}  // namespace model
