#pragma once
// The plate game played for staff training books: thirty plates with fifteen patterns
// (two plates each) fall in three layers onto the play area of the airport scene. A tap
// picks a plate (it levels out, rests and spins); a tap on a second plate of the same
// pattern matches the pair, which flies together and goes, its pattern flying to the
// HUD's row; a plate of another pattern becomes the picked one instead. The 30-second
// clock starts with the first tap. When every pair is matched or the time is up, the
// score counts up and two seconds later one book of the game's kind is paid per five
// pairs.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class MeshRenderer;
class MeshCollider;
class PhysicsWorld;
class RigidBody;
}  // namespace engine

namespace training {

class MatchPlate;

class PlateMatchGame : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "PlateMatchGame";
    static constexpr int32_t kPairCount = 15;
    static constexpr float kTimeLimit = 30;
    static constexpr float kLayerHeight = 0.2f;
    static constexpr float kLayerStep = 0.1f;
    static constexpr float kCrowdedDistance = 0.25f;
    static constexpr float kEdgeMargin = 1.0f;
    static constexpr float kShortestNudge = 0.5f;
    static constexpr float kLongestNudge = 0.8f;
    static constexpr int32_t kPairsPerBook = 5;
    static constexpr int32_t kNoBooksScenario = 1103;
    static constexpr int32_t kBook1Notice = 4;
    static constexpr int32_t kBook2Notice = 5;
    static constexpr int32_t kMaxBooks = 999;
    // Taps that move the pointer further than this (pixels) are drags, not taps.
    static constexpr float kTapSlop = 12;

    // The game's states.
    static constexpr int32_t kStateWaiting = 0;     // laying out, then waiting for the first tap
    static constexpr int32_t kStatePlaying = 1;     // the clock runs
    static constexpr int32_t kStateFinished = 2;    // the score counts, the result is pending
    static constexpr int32_t kStateResultGiven = 3;

    static constexpr std::string_view kLayingToastKey = "pair.toast.laying";
    static constexpr std::string_view kTimeUpSound = "pair_time_up";
    static constexpr std::string_view kAllPairsSound = "pair_result_best";
    static constexpr std::string_view kOtherResultSound = "pair_result";

    struct PlateInfo {
        engine::Vec3 position;  // local to platesTrans
        int32_t patternId = 0;
        bool main = false;
    };

    static PlateMatchGame* Instance() { return instance_.Get(); }

    // ---- template fields ----
    engine::Ref<engine::Camera> cam;
    std::string platePrefab = "scene_match_plate";
    float playground_width = 3.0f;
    float playground_height = 2.0f;
    engine::Ref<engine::GameObject> platesTrans;
    int32_t pairCount = kPairCount;

    // ---- state ----
    int32_t gameType = 1;
    engine::Ref<MatchPlate> selectedPlate;
    std::vector<PlateInfo> plateInfos;
    std::vector<engine::Ref<MatchPlate>> plates;
    int32_t pairsMatched = 0;
    float timeLeft = 0;
    float timeLimit = kTimeLimit;
    int32_t state = kStateWaiting;
    int32_t reward = 0;

    void Setup();
    void BuildPlateInfos();
    // Moves later plates away from any plate closer than kCrowdedDistance (x and z only).
    void SpreadPlateInfos();
    // One physics step: the next plate is laid, or the clock runs.
    void PhysicsStep(float stepSeconds);
    void OnPlateClicked(MatchPlate& plate);
    void StartGame();
    void PairMatched();
    void GameOver(bool timeUp);
    void CheckResult();
    void ShowResult();
    void ClearPlates();
    // Plates still to be laid.
    size_t PlatesLeftToLay() const { return plateInfos.size() - nextInfo_; }
    // The plate under a screen point (pixels from the bottom left), or null.
    MatchPlate* PlateAt(engine::Vec2 screenPoint) const;

    // Fields: "camera", "platesTrans" (child paths), "platePrefab", "playground_width",
    // "playground_height", "rotateSpeed" of the plates is the plate template's.
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void SpawnNextPlate();
    void HandleTaps();

    static inline engine::Ref<PlateMatchGame> instance_;
    std::string cameraPath_ = "Camera", platesPath_ = "Plates";
    // The physics world on the game's object that the plates fall in.
    engine::Ref<engine::PhysicsWorld> world_;
    size_t nextInfo_ = 0;
    bool tapArmed_ = false;
    engine::Vec2 tapStart_;
};

class MatchPlate : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "MatchPlate";
    static constexpr int kMatchedLayer = 17;
    static constexpr float kGoMatchDelay = 0.1f;
    static constexpr float kGoMatchSeconds = 0.5f;
    static constexpr std::string_view kPickSound = "pair_pick";
    static constexpr std::string_view kMatchSound = "pair_match";

    engine::Ref<engine::RigidBody> rgBdy;
    float rotateSpeed = 180;
    engine::Ref<engine::MeshRenderer> rnd;
    engine::Ref<engine::MeshCollider> collider;
    engine::Ref<engine::GameObject> drawOutline;

    int32_t patternId = 0;
    bool bSelected = false;
    bool bMain = false;
    engine::Vec3 matchPoint;

    void Initialize(int32_t id);
    void OnSelect();
    void Deselect();
    void MoveToMatch(engine::Vec3 point);
    void PendingGoMatch();
    void OnMoveDone();

    // Fields: "rotateSpeed", "outline" (child path).
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string outlinePath_ = "Outline";
};

}  // namespace training
