#pragma once
// The small parts an animated character is made of. CharacterAnimator drives the
// character's animation controller (walk, sit, suitcase, playback speed) and attaches a
// hat and a bag; CharacterLook keeps a character's look and plays an animation kind on
// its two animated parts; QueueSlot holds a queue place with its ways in and out;
// SlotHolder is a selectable scene piece that holds a QueueSlot and can go back to where
// it started.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace scene {

class PoseAnimator;

// Animation kinds. Facility configurations may name further kinds of their own, which
// the characters here do not play.
struct AnimType {
    static constexpr int32_t AnimType_Stop = 0;
    static constexpr int32_t AnimType_Walk = 1;
    static constexpr int32_t AnimType_Sit = 2;
};

class CharacterAnimator : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "CharacterAnimator";
    static constexpr float kPlaybackPerGameSpeed = 1.5f;

    CharacterAnimator();

    engine::Ref<PoseAnimator> animator;
    bool bIgnored = false;
    // Parameter and state hashes of the controller, from their fixed names.
    const int32_t speedParameter;
    const int32_t walkParameter;
    const int32_t sitParameter;
    const int32_t suitcaseParameter;
    const int32_t specialStateHash;
    engine::Ref<engine::GameObject> socketHead;
    engine::Ref<engine::GameObject> socketBack;
    std::vector<std::string> hatPrefabs;
    std::vector<std::string> bagPrefabs;
    bool bSuiteCase = false;

    void PlayAnim(int32_t animType);
    void SetSuitcase(bool on);
    void RefreshAnimSpeed();
    bool IsInSpecialState() const;
    // Hat and bag number n (1 is the first template; 0 none). A number past the list, or
    // a missing template, attaches nothing. A new hat or bag replaces the one before, so
    // a character taken again from the pool never carries two.
    void AttachHat(int32_t n);
    void AttachBag(int32_t n);
    // Takes off the hat and the bag.
    void DropAttachments();
    engine::GameObject* Hat() const { return hat_.Get(); }
    engine::GameObject* Bag() const { return bag_.Get(); }

    // Fields: "hats", "bags" (template names).
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void FindParts();
    engine::GameObject* Attach(const std::vector<std::string>& prefabs, int32_t n, engine::GameObject* socket);

    engine::Ref<engine::GameObject> hat_;
    engine::Ref<engine::GameObject> bag_;
};

class CharacterLook : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "CharacterLook";
    static constexpr int32_t maxHairType = 2;
    static constexpr int32_t maxClothType = 2;
    static constexpr std::string_view kDefaultAssetPrefix = "char_";

    // Groups of look values the looks are described with.
    struct AgeType {
        static constexpr int32_t kChild = 1, kAdult = 2, kSenior = 3;
    };
    struct GenderType {
        static constexpr int32_t kMale = 1, kFemale = 2;
    };
    struct FaceType {
        static constexpr int32_t kFirst = 1, kLast = 5;
    };
    struct BodyType {
        static constexpr int32_t kFirst = 0, kLast = 4;
    };

    int32_t gender = 1;
    int32_t ageType = 2;
    std::string asset_prefix{kDefaultAssetPrefix};
    int32_t currentFace = 0;
    int32_t hairID = 0;
    int32_t clothID = 0;
    engine::Ref<engine::MeshRenderer> bodyRenderer;
    engine::Ref<engine::MeshRenderer> hairRender;
    engine::Ref<CharacterAnimator> bodyAnimator;
    engine::Ref<CharacterAnimator> outfitAnimator;

    // Plays the kind on both animated parts (a missing one is skipped).
    void PlayLookAnim(int32_t animType);

protected:
    void Awake() override;
};

class QueueSlot : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "QueueSlot";
    static constexpr float kDefaultDuration = 5.0f;

    std::vector<engine::Vec3> in_path;
    float in_duration = kDefaultDuration;
    std::vector<engine::Vec3> out_path;
    float out_duration = kDefaultDuration;
    bool bTaken = false;
    int32_t slotID = 0;
    bool bCustomerShouldMoveAside = false;
    std::vector<engine::Vec3> moveAsidePath;

    // Fields: "inPath", "outPath", "moveAsidePath" (lists of points), "inDuration",
    // "outDuration", "slotID", "moveAside".
    void Configure(const engine::Json& fields) override;
};

class SlotHolder : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "SlotHolder";
    static constexpr int kReturnLayer = 9;

    engine::Vec3 startPosition;
    engine::Ref<QueueSlot> heldSlot;
    engine::Ref<engine::GameObject> marker;
    bool bUnused = true;

    virtual void ShowMarker(bool on);
    virtual void OnSelectedStep() {}
    virtual bool IsMarkerShown();
    // Holds the slot (marked taken); none frees the slot held before.
    void HoldSlot(QueueSlot* slot);
    void ReturnToStart();
    QueueSlot* HeldSlot() const { return heldSlot.Get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void FindMarker();
};

// Stand-ins for updatable helpers of other scenes; they do nothing.
class UpdatableStub {
public:
    virtual ~UpdatableStub() = default;
    virtual void Update(float dt) { (void)dt; }
    virtual void SetPaused(bool paused) { (void)paused; }
};

class UpdatableStubHandle {
public:
    explicit UpdatableStubHandle(UpdatableStub& stub) : stub_(&stub) {}
    void Clear() {}
    UpdatableStub& Stub() const { return *stub_; }

private:
    UpdatableStub* stub_;
};

void RegisterCharacterParts();

}  // namespace scene
