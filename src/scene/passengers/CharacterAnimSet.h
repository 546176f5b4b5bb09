#pragma once
// Sits on a character's object and fans its animation requests out to every
// CharacterAnimator of the character: play an animation kind, set the suitcase flag,
// refresh the playback speed, and hide the character. When the object starts it gives
// the character a shadow.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace scene {

class CharacterAnimator;

class CharacterAnimSet : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "CharacterAnimSet";
    static constexpr float kShadowHeight = 0.02f;

    std::vector<engine::Ref<CharacterAnimator>> anims;
    // The renderers on the object's direct children.
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;

    void SetSuitcase(bool on);
    void PlayAnim(int32_t animType);
    void RefreshAnimSpeed();
    void Hide();
    // The first animator, or none.
    CharacterAnimator* First() const;
    // The shadows added under the character (one per collected renderer).
    int ShadowCount() const { return shadows_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void AddShadows();

    int shadows_ = 0;
};

}  // namespace scene
