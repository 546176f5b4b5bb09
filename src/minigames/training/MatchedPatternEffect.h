#pragma once
// On the pattern icon that flies from a matched pair of plates to the HUD's row: shows
// the pattern of the pair it flies for (its flight's index) in the set of the game's
// training book.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class TextureWidget;
}

namespace training {

class MatchedPatternEffect : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "MatchedPatternEffect";
    static constexpr std::string_view kInitCall = "Init";

    engine::Ref<engine::TextureWidget> ps;

    void Init(int32_t id, int32_t gameType);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Fields: "ps" (child path of the picture).
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    std::string picturePath_ = "Pattern";
};

}  // namespace training
