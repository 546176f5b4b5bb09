#pragma once
// One persistent object that lets plain objects (clients, helpers without an object of
// their own) run an action after a delay, on the engine's delayed calls in scaled time.
// The runner's object survives level loads; a second runner destroys its own object.
//
//   CoroutineRunner::Ensure().RunAfter(2.0f, [] { ... });

#include <functional>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine::net {

class CoroutineRunner : public Behaviour {
public:
    static constexpr std::string_view kObjectName = "CoroutineRunner";

    // The runner of the scene, made with its object when there is none.
    static CoroutineRunner& Ensure();

    // Runs `action` after `seconds` of scaled time; no action: waits and does nothing.
    void RunAfter(float seconds, std::function<void()> action);

protected:
    void Awake() override;
};

}  // namespace engine::net
