#include "core/guides/GuideManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "core/guides/GuideHost.h"
#include "engine/base/Log.h"
#include "engine/input/UiEventSystem.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Panel.h"
#include "model/ModelServices.h"
#include "model/records/PBViewUser.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/GuiManager.h"

namespace core {

namespace {

constexpr std::string_view kGuideStarted = "Guide {0} started ({1} steps)";
constexpr std::string_view kGuideQueued = "Guide {0} waits behind guide {1}";
constexpr std::string_view kUnattendedPassed = "Unattended run: guide {0} step {1} passed (nothing to tap)";
constexpr std::string_view kUnattendedTap = "Unattended run: guide {0} step {1} taps \"{2}\"";
constexpr std::string_view kUnattendedMissing = "Unattended run: guide {0} step {1} passed, \"{2}\" never answered";
constexpr std::string_view kScenarioSkipped = "Guide {0} step {1}: scenario {2} has no dialogue to play it, passed";
constexpr std::string_view kStepStarted = "Guide {0}: step {1} of {2} started (kind {3}, state {4}, target \"{5}\")";
constexpr std::string_view kGuideFinished = "Guide {0} finished";
constexpr std::string_view kUnknownGuide = "Guides: guide {0} is not registered";
constexpr std::string_view kNoPlayer = "Guides: no player record to mark guide {0} finished in";
// Used when the text table has no entry for the reward dialog.
constexpr std::string_view kRewardTextFallback = "Tutorial complete! You receive {0} coins.";

bool Holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

model::PBViewUser* Player() { return model::ModelServices::User(); }

}  // namespace

GuideManager::GuideManager() = default;

GuideManager::~GuideManager() {
    if (database_) database_->SetGuideRegistrar(nullptr);
    if (gui_) {
        ui::GuiHooks& hooks = gui_->Hooks();
        hooks.isGuideActive = nullptr;
        hooks.currentGuideId = nullptr;
        hooks.advanceGuide = nullptr;
        hooks.replayGuide = nullptr;
        hooks.isReplayOnDemand = nullptr;
    }
}

void GuideManager::BindConfig(config::ConfigDatabase& database) {
    if (database_ == &database) return;
    if (database_) database_->SetGuideRegistrar(nullptr);
    database_ = &database;
    database.SetGuideRegistrar(
        [this](int32_t guideId, const std::vector<const config::GuideDetailConf*>& rows) { AddGuide(guideId, rows); });
    for (const auto& [guideId, rows] : database.guideSteps()) AddGuide(guideId, rows);
}

void GuideManager::BindGui(ui::GuiManager& gui) {
    gui_ = &gui;
    ui::GuiHooks& hooks = gui.Hooks();
    hooks.isGuideActive = [this] { return IsGuiding(); };
    hooks.currentGuideId = [this] { return currentGuideId_; };
    hooks.advanceGuide = [this] { AdvanceGuide(); };
    hooks.replayGuide = [this](int32_t guideId) { ReplayGuide(guideId); };
    hooks.isReplayOnDemand = [this] { return forcedGuide; };
}

void GuideManager::JoinWorld() {
    if (database_ && gui_) return;
    GuideHost& host = GuideServices::Host();
    // Only the world's own manager joins the world's database and frames.
    if (host.WorldGuides() != this) return;
    if (!database_)
        if (config::ConfigDatabase* database = host.WorldConfig()) BindConfig(*database);
    if (!gui_)
        if (ui::GuiManager* gui = host.WorldGui()) BindGui(*gui);
}

void GuideManager::ReplayGuide(int32_t guideId) {
    // A guide the player asks for again: it runs even with guides off, and when it ends
    // the switch goes back to the player's setting.
    guideEnabled = true;
    forcedGuide = true;
    StartGuide(guideId);
}

void GuideManager::SetPeers(GuidePeers* peers) { peers_ = peers ? peers : &defaultPeers_; }

const std::vector<GuideStep>* GuideManager::GuideSteps(int32_t guideId) const {
    auto it = guides_.find(guideId);
    return it == guides_.end() ? nullptr : &it->second;
}

// ---- registration and starting ----

void GuideManager::AddGuide(int32_t guideId, const std::vector<const config::GuideDetailConf*>& rows) {
    // An empty guide could never finish and would hold every later guide back.
    if (rows.empty() || guides_.contains(guideId)) return;
    std::vector<GuideStep> steps;
    steps.reserve(rows.size());
    for (const config::GuideDetailConf* row : rows)
        if (row) steps.push_back(GuideStep::FromRow(*row));
    if (steps.empty()) return;
    guides_.emplace(guideId, std::move(steps));
    registrationOrder_.push_back(guideId);
}

void GuideManager::StartGuide(int32_t guideId) {
    JoinWorld();
    if (!guideEnabled) return;
    const std::vector<GuideStep>* steps = GuideSteps(guideId);
    if (!steps) {
        engine::Log::Warning(services::TextUtil::Format(kUnknownGuide, {guideId}));
        return;
    }
    if (steps->front().bOnlyOnce && IsGuideDone(guideId)) return;
    if (currentSteps_ && currentGuideId_ != guideId) {
        queuedGuideId_ = guideId;
        engine::Log::Info(services::TextUtil::Format(kGuideQueued, {guideId, currentGuideId_}));
    } else {
        ActivateGuide(guideId);
    }
    if (IsFrameOpen(kMainHudFrameId)) peers_->RefreshResbarBuyBtn();
    if (IsFrameOpen(kDialogueFrameId)) CloseFrame(kDialogueFrameId);
}

void GuideManager::ActivateGuide(int32_t guideId) {
    currentGuideId_ = guideId;
    currentSteps_ = &guides_.at(guideId);
    guideFinished_ = false;
    // The step index stays: starting the running guide's own id again advances it.
    if (currentStepIndex_ == -1)
        engine::Log::Info(services::TextUtil::Format(kGuideStarted, {guideId, currentSteps_->size()}));
    AdvanceGuide();
}

bool GuideManager::TryStartGuideForFrame(int32_t frameId, int32_t tabId) {
    JoinWorld();
    if (frameId <= 0) return false;
    if (currentGuideId_ == 0) {
        const model::PBViewUser* player = Player();
        const int32_t companyLevel = player && player->myCompany ? player->myCompany->currentLevel : 0;
        for (int32_t guideId : registrationOrder_) {
            const GuideStep& first = guides_.at(guideId).front();
            if (!first.active4UI || first.frameID != frameId || first.tabID != tabId) continue;
            if (first.cafeLevel != 0 && first.cafeLevel != companyLevel) continue;
            if (IsGuideDone(guideId)) continue;
            StartGuide(guideId);
            return true;
        }
        return false;
    }
    if (!currentSteps_ || !currentStep_) return false;
    return currentSteps_->front().active4UI && currentStep_->frameID == frameId && currentStep_->tabID == tabId;
}

// ---- steps ----

void GuideManager::AdvanceGuide() {
    if (guideFinished_ || !currentSteps_ || currentSteps_->empty()) return;
    if (currentStepIndex_ == -1) {
        StartStep(0);
        return;
    }
    if (currentStep_ && currentStep_->gameStateId != CurrentStateId()) return;
    if (currentStepIndex_ + 1 >= static_cast<int32_t>(currentSteps_->size())) FinishGuide();
    else StartStep(currentStepIndex_ + 1);
}

void GuideManager::StartStep(int32_t index) {
    if (currentStep_) {
        EndStep(*currentStep_);
        currentStep_ = nullptr;
    }
    currentStepIndex_ = index;
    currentStep_ = &(*currentSteps_)[static_cast<size_t>(index)];
    unattendedWait_ = 0;
    unattendedTries_ = 0;
    engine::Log::Info(services::TextUtil::Format(
        kStepStarted, {currentGuideId_, index + 1, currentSteps_->size(), currentStep_->passType,
                       currentStep_->gameStateId, currentStep_->nameTarget1}));
    BeginStep(*currentStep_);
}

void GuideManager::BeginStep(GuideStep& step) {
    if (step.frameID == kMainHudFrameId && step.tabID == peers_->MainHudTab()) {
        // The step points at the tab that is already shown: nothing to click.
        if (std::optional<int32_t> digit = step.TargetTabDigit(); digit && *digit == step.tabID + 1) {
            AdvanceGuide();
            // That may have moved on to the next step or finished the guide; what
            // follows belongs to a step that is over.
            if (currentStep_ != &step) return;
        }
    }
    if (step.passType == GuideKinds::kFixedAnchor && !peers_->CanPlayScenarios()) {
        engine::Log::Info(services::TextUtil::Format(kScenarioSkipped, {currentGuideId_, currentStepIndex_ + 1, step.scenarioId}));
        AdvanceGuide();
        return;
    }
    // A step that only watches lets the game run: what it waits for (the first passenger
    // walking to a seat, say) needs the game's minutes to pass, and a stopped clock would
    // keep it from ever coming. Every other step holds the game while the player acts.
    if (step.passType != GuideKinds::kWatchOnly) SetClockPaused(true);
    step.hintShown = false;
    if (!IsFrameOpen(kHintFrameId)) ShowStepHint(step);
    if (IsFrameOpen(kDialogueFrameId)) {
        peers_->ClearDialogueConfirm();
        CloseFrame(kDialogueFrameId);
    }
    peers_->CloseNewRouteDoneDialog();
}

void GuideManager::Tick() {
    JoinWorld();
    if (!guideEnabled || guideFinished_ || !currentStep_) return;
    StepTick(*currentStep_);
}

void GuideManager::StepTick(GuideStep& step) {
    if (step.gameStateId != CurrentStateId()) return;
    if (!IsFrameOpen(kHintFrameId) || !step.hintShown) ShowStepHint(step);
    if (GuideServices::Host().Unattended()) FollowUnattended(step);
}

// With no player to tap, the run does what each step asks: it clicks the step's target
// as a tap would (the screen then reports the click and the guide moves on), passes a
// step that only shows its scenario, and passes a step whose target never appears
// rather than wait for ever with the clock stopped.
void GuideManager::FollowUnattended(GuideStep& step) {
    unattendedWait_ += engine::Time::unscaledDeltaTime;
    if (unattendedWait_ < kUnattendedStepSeconds) return;
    unattendedWait_ = 0;
    const bool tapStep = step.passType != GuideKinds::kFixedAnchor && step.passType != GuideKinds::kBlockAll &&
                         step.passType != GuideKinds::kWatchOnly && !step.nameTarget1.empty();
    if (!tapStep) {
        engine::Log::Info(services::TextUtil::Format(kUnattendedPassed, {currentGuideId_, currentStepIndex_ + 1}));
        AdvanceGuide();
        return;
    }
    engine::Transform* target = step.FindTarget();
    if (target && target->gameObject().ActiveInHierarchy()) {
        engine::Log::Info(services::TextUtil::Format(kUnattendedTap, {currentGuideId_, currentStepIndex_ + 1, step.nameTarget1}));
        engine::UiEventSystem::Click(&target->gameObject());
        // The click moved the guide on (or the screen will report it); nothing more here.
        if (currentStep_ != &step) {
            unattendedTries_ = 0;
            return;
        }
    }
    if (++unattendedTries_ < kUnattendedMaxTries) return;
    unattendedTries_ = 0;
    engine::Log::Warning(services::TextUtil::Format(kUnattendedMissing, {currentGuideId_, currentStepIndex_ + 1, step.nameTarget1}));
    AdvanceGuide();
}

// The fixed anchor is an empty object at the UI's centre, made under the UI root the
// first time a talking step needs it: the overlay of such a step rests there.
static engine::Transform* FixedAnchor() {
    engine::GameObject* root = FindUiRoot();
    if (!root) return nullptr;
    if (engine::Transform* anchor = root->transform().Find(GuideNames::kFixedAnchorPath)) return anchor;
    return &engine::GameObject::Create(std::string(GuideNames::kFixedAnchorPath), root)->transform();
}

void GuideManager::ShowStepHint(GuideStep& step) {
    step.hintShown = false;
    engine::Transform* target = step.passType == GuideKinds::kFixedAnchor ? FixedAnchor() : step.FindTarget();
    if (!target) return;
    switch (step.passType) {
        case GuideKinds::kFixedAnchor:
            break;
        case GuideKinds::kTargetAndScene:
        case GuideKinds::kTwoTargets:
            RestrictInputToTarget(target, true);
            break;
        case GuideKinds::kTargetOnly:
        case GuideKinds::kTargetOnlyAlt:
        case GuideKinds::kSceneTarget:
            RestrictInputToTarget(target, false);
            break;
        case GuideKinds::kBlockAll:
            RestrictInputToTarget(nullptr, false);
            return;
        case GuideKinds::kWatchOnly:
            return;
        default:
            break;
    }
    step.hintShown = true;
    peers_->ShowHint(*target, step);
}

namespace {
// Calls `visit` with each box collider at or below `object`, inactive ones too, and
// whether a panel above every frame lies between it and the UI root.
template <typename Visit>
void ForEachUiCollider(engine::GameObject& object, bool onTop, Visit& visit) {
    if (auto* collider = object.GetComponent<engine::BoxCollider>()) visit(*collider, onTop);
    if (!onTop) {
        const auto* panel = object.GetComponent<engine::Panel>();
        onTop = panel && panel->Depth() > GuideManager::kTopPanelDepth;
    }
    for (engine::Transform* child : object.transform().Children()) ForEachUiCollider(child->gameObject(), onTop, visit);
}
}  // namespace

engine::GameObject* GuideManager::UiRoot() {
    if (!uiRoot_) uiRoot_ = engine::Ref<engine::GameObject>(FindUiRoot());
    return uiRoot_.Get();
}

void GuideManager::RestrictInputToTarget(const engine::Transform* target, bool sceneInput) {
    SetSceneInput(sceneInput);
    engine::GameObject* root = UiRoot();
    if (!root) return;
    const bool trainingBattle = peers_->IsTrainingBattle();
    auto restrict = [&](engine::BoxCollider& collider, bool onTop) {
        // A dialog or overlay above every frame keeps its buttons, however deep they sit.
        if (onTop) return;
        engine::GameObject& object = collider.gameObject();
        if (trainingBattle && IsTrainingExempt(object)) return;
        collider.SetEnabled(target && object.transform().IsChildOf(target));
    };
    ForEachUiCollider(*root, false, restrict);
}

bool GuideManager::IsTrainingExempt(const engine::GameObject& object) const {
    if (object.Name() == GuideNames::kTrainingPauseButton) return true;
    if (object.Name() != GuideNames::kTrainingSkipButton) return false;
    const engine::GameObject* parent = object.Parent();
    return parent && Holds(parent->Name(), GuideNames::kTrainingParentText);
}

void GuideManager::EndStep(GuideStep& step) {
    (void)step;
    SetSceneInput(true);
    peers_->HideHint();
    SetClockPaused(false);
    RestoreInput();
}

void GuideManager::RestoreInput() {
    SetSceneInput(true);
    engine::GameObject* root = UiRoot();
    if (!root) return;
    peers_->EnableAllButtons(*root);
    auto enable = [](engine::BoxCollider& collider, bool) { collider.SetEnabled(true); };
    ForEachUiCollider(*root, false, enable);
}

// ---- finishing ----

void GuideManager::FinishGuide() {
    const int32_t guideId = currentGuideId_;
    RecordFinished(guideId);
    if (guideId == config::ids::kRewardGuide) PayTutorialReward();
    SaveGame();
    if (forcedGuide) {
        if (const model::PBViewUser* player = Player()) guideEnabled = player->bGuideEnabled;
    }
    if (currentStep_) EndStep(*currentStep_);
    currentStep_ = nullptr;
    guideFinished_ = true;
    currentStepIndex_ = -1;
    if (IsFrameOpen(kMainHudFrameId)) peers_->RefreshResbarBuyBtn();
    currentSteps_ = nullptr;
    currentGuideId_ = 0;
    engine::Log::Info(services::TextUtil::Format(kGuideFinished, {guideId}));
    // Taken before starting: a guide that finishes at once must not find itself queued
    // again, and a request made while it starts must not be wiped out.
    const int32_t next = std::exchange(queuedGuideId_, 0);
    if (next != 0) StartGuide(next);
}

void GuideManager::RecordFinished(int32_t guideId) {
    model::PBViewUser* player = Player();
    if (!player) {
        engine::Log::Warning(services::TextUtil::Format(kNoPlayer, {guideId}));
        return;
    }
    const bool linked = std::ranges::find(config::ids::kLinkedGuides, guideId) != config::ids::kLinkedGuides.end();
    if (!linked) {
        player->NBGStatusDic[guideId] = true;
        return;
    }
    for (int32_t id : config::ids::kLinkedGuides) player->NBGStatusDic[id] = true;
}

void GuideManager::PayTutorialReward() {
    SaveGame();
    peers_->EarnCash(config::ids::kRewardGuideCash, config::CoinIncomeReason::TutorialDone);
    const services::Localization& texts = services::Localization::Shared();
    const std::string format = texts.HasKey(kRewardTextKey) ? texts.GetText(kRewardTextKey) : std::string(kRewardTextFallback);
    ui::UIUtil::ShowCommonDialog(services::TextUtil::Format(format, {config::ids::kRewardGuideCash}));
}

bool GuideManager::IsGuideDone(int32_t guideId) const {
    const std::vector<GuideStep>* steps = GuideSteps(guideId);
    if (!steps || !steps->front().bOnlyOnce) return false;
    const model::PBViewUser* player = Player();
    if (!player) return false;
    auto it = player->NBGStatusDic.find(guideId);
    return it != player->NBGStatusDic.end() && it->second;
}

// ---- clicks ----

bool GuideManager::ReportGuideClick(std::string_view clickedName) {
    // A nameless object never answers a step, not even one without a target.
    if (!currentStep_ || clickedName.empty()) return false;
    if (currentStep_->nameTarget1 == clickedName) {
        AdvanceGuide();
        return true;
    }
    if (currentStep_->passType == GuideKinds::kTwoTargets && currentStep_->nameTarget2 == clickedName) {
        AdvanceGuide();
        return true;
    }
    return false;
}

bool GuideManager::IsSceneInputStep() const {
    return currentStep_ && currentStep_->passType == GuideKinds::kTargetAndScene;
}

// ---- the game around the guides ----

int32_t GuideManager::CurrentStateId() const { return GuideServices::Host().CurrentStateId(); }

bool GuideManager::IsFrameOpen(int32_t frameId) const {
    ui::GuiManager* gui = GuideServices::Host().WorldGui();
    return gui && gui->IsFrameOpen(frameId);
}

void GuideManager::CloseFrame(int32_t frameId) {
    if (ui::GuiManager* gui = GuideServices::Host().WorldGui()) gui->CloseFrame(frameId);
}

void GuideManager::SetSceneInput(bool enabled) { GuideServices::Host().SetSceneInput(enabled); }

void GuideManager::SetClockPaused(bool paused) { GuideServices::Host().SetClockPaused(paused); }

void GuideManager::SaveGame() { model::ModelServices::Saves().SaveUser(); }

}  // namespace core
