#pragma once
// Starts the platform's online services when the engine starts it; failures are
// swallowed.

#include <string>
#include <string_view>

#include "core/OnlineServices.h"
#include "engine/scene/Behaviour.h"

namespace core {

class OnlineServicesStarter : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "OnlineServicesStarter";

    // Field: "environment" (text).
    void Configure(const engine::Json& fields) override;
    const std::string& Environment() const { return environment_; }

protected:
    void Start() override;

private:
    engine::Task Run();
    std::string environment_{kOnlineEnvironment};
};

}  // namespace core
