/*
 * Treats the animated parts of one character as a unit: suitcase, animation and speed calls go to
 * each collected animator, and references that no longer resolve are skipped. Awake gathers the
 * animators, while Start gathers the renderers and then adds the shadows, which depend on that
 * list.
 */
#include "scene/passengers/CharacterAnimSet.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/view3d/MeshRenderer.h"
#include "scene/passengers/CharacterParts.h"
#include "scene/passengers/PassengerNames.h"

namespace scene {

void CharacterAnimSet::Awake() {
    // A list filled beforehand is kept as it is.
    if (anims.empty())
        for (CharacterAnimator* a : gameObject().GetComponentsInChildren<CharacterAnimator>(true)) anims.emplace_back(a);
}

void CharacterAnimSet::Start() {
    // Looks at direct children only, so a renderer deeper down gets no shadow.
    for (engine::Transform* child : transform().Children())
        if (auto* r = child->gameObject().GetComponent<engine::MeshRenderer>()) renderers.emplace_back(r);
    AddShadows();
}

void CharacterAnimSet::AddShadows() {
    // The shadow template loads at once from the built-in store; each collected part gets
    // its second, shadow look: a dark disc on the ground under the character.
    if (renderers.empty() || !engine::Templates::Exists(passenger_names::kShadowTemplate)) return;
    // One shadow is made per renderer that still exists: three entries with one gone give two.
    // Only the height is replaced; the template's x and z stay.
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (!renderers[i]) continue;
        engine::GameObject* shadow = engine::Templates::Instantiate(passenger_names::kShadowTemplate, &gameObject());
        if (!shadow) continue;
        engine::Vec3 at = shadow->transform().LocalPosition();
        at.y = kShadowHeight;
        shadow->transform().SetLocalPosition(at);
        ++shadows_;
    }
}

void CharacterAnimSet::SetSuitcase(bool on) {
    for (auto& a : anims)
        if (CharacterAnimator* animator = a.Get()) animator->SetSuitcase(on);
}

void CharacterAnimSet::PlayAnim(int32_t animType) {
    for (auto& a : anims)
        if (CharacterAnimator* animator = a.Get()) animator->PlayAnim(animType);
}

void CharacterAnimSet::RefreshAnimSpeed() {
    for (auto& a : anims)
        if (CharacterAnimator* animator = a.Get()) animator->RefreshAnimSpeed();
}

void CharacterAnimSet::Hide() { gameObject().SetActive(false); }

// Can be null even when later animators exist, since only the first entry is tried.
CharacterAnimator* CharacterAnimSet::First() const { return anims.empty() ? nullptr : anims.front().Get(); }

}  // namespace scene
