/*
 * Runs a round of plate matching from laying the plates to the reward. Setup plans a list of
 * random positions; physics steps then lay one plate each and, once play starts, run the clock
 * down. Taps lead from HandleTaps through OnPlateClicked, which starts the game, keeps one plate
 * selected and sends matching pairs off to fly together and destroy themselves. State moves from
 * waiting to playing to finished to result given, and both the last pair and the clock end in
 * GameOver. The reward is worked out there but handed over only when the view calls ShowResult.
 */
#include "minigames/training/PlateMatchGame.h"

#include <algorithm>
#include <cmath>

#include "config/ConfigDatabase.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/RawInput.h"
#include "engine/input/UiEventSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ValueTweens.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/Mesh.h"
#include "engine/view3d/MeshRenderer.h"
#include "minigames/training/PairGameFrame.h"
#include "minigames/training/PlateBody.h"
#include "minigames/training/TrainingArt.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "services/localization/Localization.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/ClickMessageWidgets.h"

namespace training {

namespace {

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

float Nudge() { return engine::Random::Shared().RangeF(PlateMatchGame::kShortestNudge, PlateMatchGame::kLongestNudge); }

// Towards 0 by `amount`; exactly 0 stays.
float TowardsZero(float v, float amount) {
    // May cross 0 when v is smaller than the step: 0.1 by 0.3 gives -0.2.
    if (v > 0) return v - amount;
    if (v < 0) return v + amount;
    return v;
}

void Save() { model::ModelServices::Saves().SaveUser(); }

}  // namespace

// ---- PlateMatchGame ---------------------------------------------------------------------

void PlateMatchGame::Configure(const engine::Json& fields) {
    cameraPath_ = engine::json::GetString(fields, "camera", cameraPath_);
    platesPath_ = engine::json::GetString(fields, "platesTrans", platesPath_);
    platePrefab = engine::json::GetString(fields, "platePrefab", platePrefab);
    playground_width = engine::json::GetFloat(fields, "playground_width", playground_width);
    playground_height = engine::json::GetFloat(fields, "playground_height", playground_height);
}

void PlateMatchGame::Awake() {
    instance_ = engine::Ref<PlateMatchGame>(this);
    if (engine::GameObject* camera = gameObject().FindChild(cameraPath_))
        cam = engine::Ref<engine::Camera>(camera->GetComponent<engine::Camera>());
    if (engine::GameObject* parent = gameObject().FindChild(platesPath_)) platesTrans = engine::Ref<engine::GameObject>(parent);
    else platesTrans = engine::Ref<engine::GameObject>(&gameObject());
    world_ = engine::Ref<engine::PhysicsWorld>(gameObject().GetComponent<engine::PhysicsWorld>());
    // Room for a whole game: a game lays and matches plates without growing the lists.
    plateInfos.reserve(static_cast<size_t>(kPairCount) * 2);
    plates.reserve(static_cast<size_t>(kPairCount) * 2);
}

void PlateMatchGame::Start() {}

void PlateMatchGame::OnDestroy() {
    if (instance_.Get() == this) instance_ = {};
}

void PlateMatchGame::Setup() {
    pairCount = kPairCount;
    if (const PairGameFrame* frame = PairGameFrame::Instance()) gameType = frame->gameType;
    state = kStateWaiting;
    BuildPlateInfos();
}

void PlateMatchGame::BuildPlateInfos() {
    pairsMatched = 0;
    selectedPlate = {};
    ClearPlates();
    plateInfos.clear();
    nextInfo_ = 0;
    if (pairCount <= 0 || !engine::Templates::Exists(platePrefab)) return;
    // The pairs go into three layers, and the last one takes the remainder: 20 pairs give 6, 6 and
    // 8.
    const int32_t b = pairCount / 3;
    const int32_t sizes[3] = {b, b, pairCount - 2 * b};
    auto& random = engine::Random::Shared();
    for (int layer = 0; layer < 3; ++layer) {
        for (int32_t j = 0; j < sizes[layer]; ++j) {
            // Numbers run on from layer to layer, so that no two pairs share a pattern: for sizes
            // 6, 6 and 8 they are 0 to 5, 6 to 11 and 12 to 19.
            const int32_t pattern = layer == 0 ? j : layer == 1 ? j + sizes[0] : j + 2 * sizes[1];
            for (int k = 0; k < 2; ++k) {
                PlateInfo info;
                info.position.x = random.RangeF(-playground_width, playground_width);
                info.position.z = random.RangeF(-playground_height, playground_height);
                info.position.y = kLayerHeight + kLayerStep * static_cast<float>(layer);
                info.patternId = pattern;
                // One plate of each pair is the main one; it alone gives the sound and the flying
                // icon when the two meet.
                info.main = k == 0;
                plateInfos.push_back(info);
            }
        }
    }
    SpreadPlateInfos();
}

// Moves crowded plates apart in a single pass, comparing x and z only and ignoring the layers'
// heights. Each pair of plates is met twice, once with either as the one moved, and later
// comparisons use positions already changed. It thins out crowds but does not promise that no two
// are left close.
void PlateMatchGame::SpreadPlateInfos() {
    for (size_t a = 0; a < plateInfos.size(); ++a) {
        for (size_t b = 0; b < plateInfos.size(); ++b) {
            if (a == b) continue;
            const engine::Vec3& pa = plateInfos[a].position;
            engine::Vec3& pb = plateInfos[b].position;
            const float dx = pa.x - pb.x, dz = pa.z - pb.z;
            if (std::sqrt(dx * dx + dz * dz) >= kCrowdedDistance) continue;
            // Close to an edge on either axis, both coordinates are drawn back towards the middle,
            // so the plate is not pushed out of the playground.
            if (std::abs(pb.x) < playground_width - kEdgeMargin && std::abs(pb.z) < playground_height - kEdgeMargin) {
                pb.x += Nudge();
                pb.z += Nudge();
            } else {
                pb.x = TowardsZero(pb.x, Nudge());
                pb.z = TowardsZero(pb.z, Nudge());
            }
        }
    }
}

void PlateMatchGame::FixedUpdate() { PhysicsStep(engine::Time::fixedDeltaTime); }

void PlateMatchGame::PhysicsStep(float stepSeconds) {
    if (state == kStateWaiting) {
        if (PlatesLeftToLay() > 0) SpawnNextPlate();
        return;
    }
    if (state != kStatePlaying) return;
    timeLeft -= stepSeconds;
    if (timeLeft <= 0) GameOver(true);
}

void PlateMatchGame::SpawnNextPlate() {
    // The index moves on even if the copy fails below, so a failed plate is skipped and not tried
    // again at the next step.
    const PlateInfo info = plateInfos[nextInfo_++];
    engine::GameObject* parent = platesTrans.Get();
    engine::GameObject* object = engine::Templates::Instantiate(platePrefab, parent);
    if (!object) return;
    // PlateAt casts its ray on the game's own layer, so a plate left on the template's layer might
    // not be found by a tap.
    object->SetLayerRecursive(gameObject().Layer());
    object->transform().SetLocalPosition(info.position);
    object->SetActive(true);
    MatchPlate* plate = object->GetComponent<MatchPlate>();
    if (!plate) {
        engine::Destroy(object);
        return;
    }
    plate->Initialize(info.patternId);
    plate->bMain = info.main;
    plates.emplace_back(plate);
}

void PlateMatchGame::Update() { HandleTaps(); }

void PlateMatchGame::HandleTaps() {
    engine::RawInput& input = engine::RawInput::Instance();
    const engine::Vec2 at = input.MousePosition();
    if (input.MouseDown(0)) {
        // A press on a widget (the HUD's buttons) is the widget's.
        tapArmed_ = engine::UiEventSystem::Raycast(at) == nullptr;
        tapStart_ = at;
    }
    // A release counts only after a press that began off the widgets. It is disarmed before the
    // distance check, so a drag uses the press up as well.
    if (!input.MouseUp(0) || !tapArmed_) return;
    tapArmed_ = false;
    if ((at - tapStart_).Length() > kTapSlop) return;
    if (MatchPlate* plate = PlateAt(at)) OnPlateClicked(*plate);
}

MatchPlate* PlateMatchGame::PlateAt(engine::Vec2 screenPoint) const {
    const engine::Camera* camera = cam.Get();
    const engine::PhysicsWorld* world = world_.Get();
    if (!camera || !world) return nullptr;
    return PlateBody::PlateUnder(*world, camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0}), gameObject().Layer());
}

void PlateMatchGame::OnPlateClicked(MatchPlate& plate) {
    if (state == kStateResultGiven || selectedPlate.Get() == &plate) return;
    // Called on every accepted tap; past the waiting state it returns at once, so the clock starts
    // just once a round.
    StartGame();
    MatchPlate* selected = selectedPlate.Get();
    if (selected && selected->patternId == plate.patternId) {
        // The two destroy themselves at the end of their flight, so ClearPlates must no longer
        // hold them. Refs to plates already gone are dropped on the way.
        std::erase_if(plates, [&](const engine::Ref<MatchPlate>& p) { return !p || p.Get() == selected || p.Get() == &plate; });
        const engine::Vec3 midpoint = (selected->transform().Position() + plate.transform().Position()) * 0.5f;
        selected->MoveToMatch(midpoint);
        // OnSelect has to come first: it holds the body still, and MoveToMatch removes that body.
        // It also lights the second plate's outline and sets it turning like the first.
        plate.OnSelect();
        plate.MoveToMatch(midpoint);
        selectedPlate = {};
        PairMatched();
        return;
    }
    if (selected) selected->Deselect();
    selectedPlate = engine::Ref<MatchPlate>(&plate);
    plate.OnSelect();
}

void PlateMatchGame::StartGame() {
    if (state != kStateWaiting) return;
    if (PlatesLeftToLay() > 0) {
        ui::UIUtil::ShowToast(Text(kLayingToastKey));
        return;
    }
    state = kStatePlaying;
    pairsMatched = 0;
    timeLeft = timeLimit;
    if (PairGameFrame* frame = PairGameFrame::Instance()) frame->OnGameStart();
    // Reached only when play really starts, so leaving while the plates wait does not get here.
    // The save follows straight after it.
    if (model::CompanyController* company = ui::UiServices::Company()) company->UseTrainingGamePlay(gameType);
    Save();
}

void PlateMatchGame::PairMatched() {
    ++pairsMatched;
    if (PairGameFrame* frame = PairGameFrame::Instance()) frame->OnPairDone();
    if (pairsMatched == pairCount) GameOver(false);
}

void PlateMatchGame::GameOver(bool timeUp) {
    if (timeUp) ui::UiServices::Host().PlaySound(kTimeUpSound);
    // The state must be finished before OnGameDone, since the view counts the score up only in
    // that state.
    state = kStateFinished;
    CheckResult();
    if (PairGameFrame* frame = PairGameFrame::Instance()) frame->OnGameDone();
}

void PlateMatchGame::CheckResult() {
    // Whole books only: at 5 pairs a book, 13 pairs would give 2 and 4 would give 0.
    reward = pairsMatched / kPairsPerBook;
    std::string_view sound = kOtherResultSound;
    if (pairsMatched < kPairsPerBook) sound = kTimeUpSound;
    else if (pairsMatched >= 15 && pairsMatched <= 19) sound = kAllPairsSound;
    ui::UiServices::Host().PlaySound(sound);
}

// Gives the result in one of two ways. With no book earned, a dialogue's end posts the close
// message and sets the state; with books, the notice is shown, the books are added and saved, and
// the state is set here, which lets the close button leave without a question.
void PlateMatchGame::ShowResult() {
    if (reward == 0) {
        engine::Ref<PlateMatchGame> self(this);
        auto leave = [self] {
            ui::ClickMessages::PostEmpty(PairGameFrame::kCloseMsg);
            if (PlateMatchGame* game = self.Get()) game->state = kStateResultGiven;
        };
        // Without the dialogue's lines nothing would end it, and the game could never be
        // left: it ends as the dialogue's end would.
        if (!config::ConfigDatabase::Shared().scenarioCatalogue().GetScenario(kNoBooksScenario)) {
            engine::Log::Warning("Plate game: dialogue " + std::to_string(kNoBooksScenario) + " has no lines; the game closes");
            leave();
            return;
        }
        ui::UIUtil::ShowNPCDialog(kNoBooksScenario, 0, leave, 0, false);
        return;
    }
    ui::UIUtil::ShowUnlockNotification(gameType == 1 ? kBook1Notice : kBook2Notice, reward);
    if (model::CompanyController* company = ui::UiServices::Company(); company && (gameType == 1 || gameType == 2))
        company->AddTrainBooks(reward, gameType);
    Save();
    state = kStateResultGiven;
}

void PlateMatchGame::ClearPlates() {
    for (const engine::Ref<MatchPlate>& plate : plates)
        if (MatchPlate* p = plate.Get()) engine::Destroy(&p->gameObject());
    plates.clear();
}

// ---- MatchPlate -------------------------------------------------------------------------

void MatchPlate::Configure(const engine::Json& fields) {
    rotateSpeed = engine::json::GetFloat(fields, "rotateSpeed", rotateSpeed);
    outlinePath_ = engine::json::GetString(fields, "outline", outlinePath_);
}

void MatchPlate::Awake() {
    rnd = engine::Ref<engine::MeshRenderer>(gameObject().GetComponent<engine::MeshRenderer>());
    if (engine::MeshRenderer* renderer = rnd.Get()) {
        renderer->shape = engine::MeshRenderer::Shape::Mesh;
        renderer->mesh = PlateBody::PlateMesh();
    }
    if (engine::GameObject* outline = gameObject().FindChild(outlinePath_)) {
        drawOutline = engine::Ref<engine::GameObject>(outline);
        if (auto* ring = outline->GetComponent<engine::MeshRenderer>()) {
            ring->shape = engine::MeshRenderer::Shape::Mesh;
            ring->mesh = PlateBody::PlateMesh();
        }
        outline->SetActive(false);
    }
    PlateBody::Bind(*this);
}

void MatchPlate::Initialize(int32_t id) {
    bSelected = false;
    patternId = id;
    const PlateMatchGame* game = PlateMatchGame::Instance();
    if (engine::MeshRenderer* renderer = rnd.Get())
        renderer->texture = TrainingArt::Pattern(id, game ? game->gameType : 0);
}

void MatchPlate::OnSelect() {
    bSelected = true;
    PlateBody::Hold(*this, true);
    // Lays the plate flat but keeps its heading: (30, 75, 10) becomes (0, 75, 0).
    const float yaw = transform().EulerAngles().y;
    transform().SetEulerAngles({0, yaw, 0});
    if (engine::GameObject* outline = drawOutline.Get()) outline->SetActive(true);
    ui::UiServices::Host().PlaySound(kPickSound);
}

void MatchPlate::Deselect() {
    bSelected = false;
    if (engine::GameObject* outline = drawOutline.Get()) outline->SetActive(false);
    PlateBody::Hold(*this, false);
}

void MatchPlate::Update() {
    if (!bSelected) return;
    const engine::Vec3 e = transform().EulerAngles();
    // Scaled by the frame's time, so the turn has the same speed at any frame rate: 90 over 0.02
    // seconds adds 1.8.
    transform().SetEulerAngles({e.x, e.y + rotateSpeed * engine::Time::deltaTime, e.z});
}

void MatchPlate::MoveToMatch(engine::Vec3 point) {
    // Without body and collider the plate flies through the others without pushing them, and a
    // tap's ray no longer finds it.
    PlateBody::Remove(*this);
    matchPoint = point;
    gameObject().SetLayer(kMatchedLayer);
    for (engine::Transform* child : transform().Children()) child->gameObject().SetLayer(kMatchedLayer);
    RunAfter(kGoMatchDelay, [this] { PendingGoMatch(); });
}

void MatchPlate::PendingGoMatch() {
    // bSelected is still true, so the plate has gone on turning during the delay and does so in
    // flight; only the tilt is reset here.
    const float yaw = transform().EulerAngles().y;
    transform().SetEulerAngles({0, yaw, 0});
    engine::TweenParams params;
    params.time = kGoMatchSeconds;
    params.ease = engine::EaseType::EaseOutCubic;
    params.onComplete = [self = engine::Ref<MatchPlate>(this)] {
        if (MatchPlate* plate = self.Get()) plate->OnMoveDone();
    };
    engine::Tweens::MoveTo(gameObject(), matchPoint, params);
}

void MatchPlate::OnMoveDone() {
    if (bMain) {
        ui::UiServices::Host().PlaySound(kMatchSound);
        const PlateMatchGame* game = PlateMatchGame::Instance();
        // The icon may land after this plate is destroyed, so the callback captures nothing of it
        // and looks the frame up afresh.
        ui::UIUtil::ShowMathcedPatternVfx(game ? game->gameType : 0, patternId, transform().Position(),
                                          game ? game->cam.Get() : nullptr, [](int32_t id) {
                                              if (PairGameFrame* frame = PairGameFrame::Instance())
                                                  frame->OnPairPatternVFXFlyComplete(id);
                                          });
    }
    engine::Destroy(&gameObject());
}

}  // namespace training
