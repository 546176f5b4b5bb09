#pragma once
// Feeds whole real-time seconds to the company's per-second step, carrying the fraction
// of a second over to the next frame.
//
// The game clock already runs that step once per real second, so no level places this
// behaviour: a scene holding it would run the step twice a second.

#include <cstdint>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace core {

class RealTimeTicker : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "RealTimeTicker";

    // One reading of the real time since launch; returns the whole seconds passed to the
    // company (0 when none, or when there is no company controller).
    int32_t Advance(float realTime);

protected:
    void Update() override;

private:
    float mark_ = 0;
};

}  // namespace core
