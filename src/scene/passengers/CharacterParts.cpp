/*
 * Drives an animated character's pose flags, playback speed and attachments, and keeps the state
 * of queue places and of the pieces that hold them. CharacterLook passes an animation kind to the
 * CharacterAnimator on its body and on its outfit, and each of these sets flags on its
 * PoseAnimator. Child objects are looked up by fixed names and kept in refs; a part that is not
 * found leaves its ref empty, and the methods that use it then skip it. Hats and bags go through
 * one shared helper, which picks a template by number and creates it on a socket.
 * RegisterCharacterParts makes the types known to the behaviour registry.
 */
#include "scene/passengers/CharacterParts.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/base/FieldReaders.h"
#include "engine/view3d/MeshRenderer.h"
#include "scene/SceneContext.h"
#include "scene/SceneHost.h"
#include "scene/passengers/PassengerNames.h"
#include "scene/passengers/PoseAnimator.h"

namespace scene {
namespace {

namespace pn = passenger_names;

// Items that cannot be turned into text are left out, so the names after them move up: hat and bag
// numbers count the kept names, not the positions in the configuration.
std::vector<std::string> ReadNames(const engine::Json& fields, std::string_view key) {
    std::vector<std::string> out;
    const engine::Json& list = engine::json::Member(fields, key);
    if (!list.is_array()) return out;
    for (const auto& item : list)
        if (auto name = engine::json::ToText(item)) out.push_back(*name);
    return out;
}

// Only lists of exactly three items become points; others are skipped, so a path can come out
// shorter than the configured one.
std::vector<engine::Vec3> ReadPoints(const engine::Json& fields, std::string_view key) {
    std::vector<engine::Vec3> out;
    const engine::Json& list = engine::json::Member(fields, key);
    if (!list.is_array()) return out;
    for (const auto& item : list) {
        if (!item.is_array() || item.size() != 3) continue;
        // GetVec3 reads a member by name, so the bare list item is wrapped in an object with the
        // single member "p".
        engine::Json point = {{"p", item}};
        out.push_back(engine::fields::GetVec3(point, "p", {}));
    }
    return out;
}

}  // namespace

// ---- CharacterAnimator ---------------------------------------------------------------

CharacterAnimator::CharacterAnimator()
    : speedParameter(PoseAnimator::Hash(PoseAnimator::kSpeedParameter)),
      walkParameter(PoseAnimator::Hash(PoseAnimator::kWalkParameter)),
      sitParameter(PoseAnimator::Hash(PoseAnimator::kSitParameter)),
      suitcaseParameter(PoseAnimator::Hash(PoseAnimator::kSuitcaseParameter)),
      specialStateHash(PoseAnimator::Hash(PoseAnimator::kSpecialState)) {}

// The array check matters because ReadNames returns an empty list for an absent field, which would
// wipe the names already set. An empty array in the configuration does clear them.
void CharacterAnimator::Configure(const engine::Json& fields) {
    if (engine::json::Member(fields, "hats").is_array()) hatPrefabs = ReadNames(fields, "hats");
    if (engine::json::Member(fields, "bags").is_array()) bagPrefabs = ReadNames(fields, "bags");
}

void CharacterAnimator::Awake() { FindParts(); }

// Fills only the refs that are still empty, so it can be called again before each attachment and
// keeps refs that were set earlier.
void CharacterAnimator::FindParts() {
    if (!animator) animator = gameObject().GetComponent<PoseAnimator>();
    // The sockets are named from the character's root; the animator may sit on it or on
    // its body.
    engine::GameObject& self = gameObject();
    engine::GameObject* root = self.Parent() ? self.Parent() : &self;
    // Tries the full path from the root first, then only the last part of the path below this
    // object. For "a/b" the second try looks for "b"; a path without a slash is tried unchanged.
    auto find = [&](std::string_view path) -> engine::GameObject* {
        if (engine::GameObject* o = root->FindChild(path)) return o;
        const size_t slash = path.rfind('/');
        return self.FindChild(slash == std::string_view::npos ? path : path.substr(slash + 1));
    };
    if (!socketHead) socketHead = find(pn::kHeadSocket);
    if (!socketBack) socketBack = find(pn::kBackSocket);
}

void CharacterAnimator::Start() { RefreshAnimSpeed(); }

// Walk and sit are set together on each change, so a character never walks and sits at once; stop
// is both flags off. An unknown kind leaves the current pose as it is.
void CharacterAnimator::PlayAnim(int32_t animType) {
    PoseAnimator* a = animator.Get();
    if (!a) return;
    switch (animType) {
        case AnimType::AnimType_Stop:
            a->SetBool(walkParameter, false);
            a->SetBool(sitParameter, false);
            return;
        case AnimType::AnimType_Walk:
            a->SetBool(walkParameter, true);
            a->SetBool(sitParameter, false);
            return;
        case AnimType::AnimType_Sit:
            a->SetBool(walkParameter, false);
            a->SetBool(sitParameter, true);
            return;
        default: return;
    }
}

void CharacterAnimator::SetSuitcase(bool on) {
    bSuiteCase = on;
    if (PoseAnimator* a = animator.Get()) a->SetBool(suitcaseParameter, on);
}

// The animator is looked up again here because a refresh may be asked for while the ref is still
// empty.
void CharacterAnimator::RefreshAnimSpeed() {
    if (!animator) animator = gameObject().GetComponent<PoseAnimator>();
    PoseAnimator* a = animator.Get();
    // Only with the hub running (it has a clock) does the game speed apply.
    if (!a || !SceneServices::Host().Clock()) return;
    // A multiplier of 2 plays the animation at 2 * 1.5 = 3.
    a->speed = static_cast<float>(SceneContext::SpeedMultiplier()) * kPlaybackPerGameSpeed;
}

bool CharacterAnimator::IsInSpecialState() const {
    const PoseAnimator* a = animator.Get();
    return a && a->CurrentStateHash() == specialStateHash;
}

engine::GameObject* CharacterAnimator::Attach(const std::vector<std::string>& prefabs, int32_t n,
                                              engine::GameObject* socket) {
    // Number 0 has to be ruled out before the subtraction below: it would pass the size check, and
    // n - 1 would become a huge index. With two names, 1 and 2 give indexes 0 and 1, and 3
    // attaches nothing.
    if (!socket || n <= 0 || static_cast<size_t>(n) > prefabs.size()) return nullptr;
    const std::string& name = prefabs[static_cast<size_t>(n - 1)];
    if (name.empty() || !engine::Templates::Exists(name)) return nullptr;
    return engine::Templates::InstantiateAt(name, socket, {}, {});
}

// The old hat is destroyed before the new one is tried, and the result is stored even when it is
// null. AttachHat(0) therefore just takes the hat off.
void CharacterAnimator::AttachHat(int32_t n) {
    FindParts();
    if (engine::GameObject* old = hat_.Get()) engine::Destroy(old);
    hat_ = Attach(hatPrefabs, n, socketHead.Get());
}

void CharacterAnimator::AttachBag(int32_t n) {
    FindParts();
    if (engine::GameObject* old = bag_.Get()) engine::Destroy(old);
    bag_ = Attach(bagPrefabs, n, socketBack.Get());
}

void CharacterAnimator::DropAttachments() {
    if (engine::GameObject* old = hat_.Get()) engine::Destroy(old);
    if (engine::GameObject* old = bag_.Get()) engine::Destroy(old);
    // Clearing the refs makes Hat() and Bag() report none at once.
    hat_.Reset();
    bag_.Reset();
}

// ---- CharacterLook ---------------------------------------------------------------------

void CharacterLook::Awake() {
    if (engine::GameObject* body = gameObject().FindChild(pn::kBodyChild)) {
        bodyAnimator = body->GetComponent<CharacterAnimator>();
        bodyRenderer = body->GetComponent<engine::MeshRenderer>();
    }
    if (engine::GameObject* outfit = gameObject().FindChild(pn::kOutfitChild))
        outfitAnimator = outfit->GetComponent<CharacterAnimator>();
}

void CharacterLook::PlayLookAnim(int32_t animType) {
    if (CharacterAnimator* a = bodyAnimator.Get()) a->PlayAnim(animType);
    if (CharacterAnimator* a = outfitAnimator.Get()) a->PlayAnim(animType);
}

// ---- QueueSlot -------------------------------------------------------------------------

void QueueSlot::Configure(const engine::Json& fields) {
    // The three paths are replaced on each call, so an absent list empties its path. The values
    // below pass themselves as the default and so keep what they had.
    in_path = ReadPoints(fields, "inPath");
    out_path = ReadPoints(fields, "outPath");
    moveAsidePath = ReadPoints(fields, "moveAsidePath");
    in_duration = engine::json::GetFloat(fields, "inDuration", in_duration);
    out_duration = engine::json::GetFloat(fields, "outDuration", out_duration);
    slotID = engine::json::GetInt(fields, "slotID", slotID);
    bCustomerShouldMoveAside = engine::json::GetBool(fields, "moveAside", bCustomerShouldMoveAside);
}

// ---- SlotHolder ------------------------------------------------------------------------

void SlotHolder::Awake() { FindMarker(); }

// ReturnToStart relies on this position, so a piece has to be in its place by the time it starts.
void SlotHolder::Start() { startPosition = transform().Position(); }

// Called before each use of the marker as well as from Awake, so showing or asking works even if
// the child was not there at first.
void SlotHolder::FindMarker() {
    if (!marker) marker = gameObject().FindChild(pn::kBodyChild);
}

void SlotHolder::ShowMarker(bool on) {
    FindMarker();
    if (engine::GameObject* m = marker.Get()) m->SetActive(on);
}

bool SlotHolder::IsMarkerShown() {
    FindMarker();
    const engine::GameObject* m = marker.Get();
    return m && m->ActiveSelf();
}

void SlotHolder::HoldSlot(QueueSlot* slot) {
    if (slot) {
        heldSlot = slot;
        slot->bTaken = true;
        return;
    }
    // The flag is lowered through heldSlot, so this has to come before the ref is cleared.
    if (QueueSlot* previous = heldSlot.Get()) previous->bTaken = false;
    heldSlot.Reset();
}

void SlotHolder::ReturnToStart() {
    gameObject().SetLayer(kReturnLayer);
    transform().SetPosition(startPosition);
}

// PoseAnimator is registered here too, although it is declared in a header of its own.
void RegisterCharacterParts() {
    engine::BehaviourRegistry::Register<CharacterAnimator>(std::string(CharacterAnimator::kTypeName));
    engine::BehaviourRegistry::Register<CharacterLook>(std::string(CharacterLook::kTypeName));
    engine::BehaviourRegistry::Register<QueueSlot>(std::string(QueueSlot::kTypeName));
    engine::BehaviourRegistry::Register<SlotHolder>(std::string(SlotHolder::kTypeName));
    engine::BehaviourRegistry::Register<PoseAnimator>(std::string(PoseAnimator::kTypeName));
}

}  // namespace scene
