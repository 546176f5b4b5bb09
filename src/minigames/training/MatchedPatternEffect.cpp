/*
 * Puts the picture of a matched pattern on an effect object. The init message supplies the game
 * type, the object's own flight component supplies the pattern index, and Init uses both to choose
 * the image.
 */
#include "minigames/training/MatchedPatternEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/TextureWidget.h"
#include "minigames/training/TrainingArt.h"
#include "ui/common/widgets/FlyingIcon.h"

namespace training {

void MatchedPatternEffect::Configure(const engine::Json& fields) {
    picturePath_ = engine::json::GetString(fields, "ps", picturePath_);
}

void MatchedPatternEffect::Awake() {
    // If the child is missing, `ps` stays empty and Init changes nothing.
    if (engine::GameObject* picture = gameObject().FindChild(picturePath_))
        ps = engine::Ref<engine::TextureWidget>(picture->GetComponent<engine::TextureWidget>());
}

bool MatchedPatternEffect::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name != kInitCall) return Behaviour::HandleMessage(name, arg);
    // The effect is told the game's type; the pattern is its flight's index.
    int32_t gameType = 0;
    arg.As(gameType);
    const ui::FlyToTarget* flight = gameObject().GetComponent<ui::FlyToTarget>();
    // Without a flight component the pattern falls back to index 0.
    Init(flight ? flight->Idx : 0, gameType);
    return true;
}

void MatchedPatternEffect::Init(int32_t id, int32_t gameType) {
    if (engine::TextureWidget* picture = ps.Get()) picture->SetImage(TrainingArt::Pattern(id, gameType));
}

}  // namespace training
