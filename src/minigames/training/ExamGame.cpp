/*
 * Runs the classroom scene around the quiz. The controller finds its panel, builds the manager and
 * ticks it; the manager calls back through RefreshStatus and RefreshQuestion, which pass the call
 * to the panel, and the panel reads what it shows from the manager. Clicks travel the other way,
 * from the panel into the manager. The panel, the teacher and the hold button reach the manager
 * through its static `instance`, so each of them has to cope with there being none.
 */
#include "minigames/training/ExamGame.h"

#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/ButtonEvents.h"
#include "scene/passengers/CharacterParts.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/common/util/WidgetBinding.h"

namespace training {

namespace {

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

// Wires a button to a panel method; a button that was not bound is skipped, so a scene may leave
// one out.
void OnClick(const engine::Ref<engine::GameObject>& button, ExamPanel* panel, void (ExamPanel::*action)()) {
    if (engine::GameObject* object = button.Get())
        engine::ButtonEvents::Get(*object).onClick.Add(panel, [panel, action] { (panel->*action)(); });
}

}  // namespace

// ---- ExamGame ---------------------------------------------------------------------------

void ExamGame::Configure(const engine::Json& fields) {
    teacherName_ = engine::json::GetString(fields, "teacher", teacherName_);
    uiName_ = engine::json::GetString(fields, "ui", uiName_);
}

void ExamGame::Awake() {
    // The classroom is a level of its own: started without the game, it loads the texts.
    services::Localization& texts = services::Localization::Shared();
    if (texts.Count() == 0) texts.LoadJson();
}

void ExamGame::Start() {
    if (!teacherName_.empty()) teacher = engine::Ref<engine::GameObject>(engine::GameObject::Find(teacherName_, true));
    if (!uiName_.empty())
        if (engine::GameObject* panel = engine::GameObject::Find(uiName_, true))
            ui = engine::Ref<ExamPanel>(panel->GetComponent<ExamPanel>());
    // The panel must be looked up before this point: PrepareExam calls back into RefreshStatus,
    // which reaches the panel through `ui`. Building the manager also sets the static instance
    // that the panel reads during that call.
    gameMgr = std::make_unique<ExamMiniGameMgr>(this);
    gameMgr->PrepareExam(LessionType::math);
}

void ExamGame::Update() {
    // There is no manager until Start has run.
    if (gameMgr) gameMgr->update(engine::Time::deltaTime);
}

void ExamGame::RefreshStatus() {
    if (ExamPanel* panel = ui.Get()) panel->RefreshStatusView();
}

void ExamGame::RefreshQuestion() {
    if (ExamPanel* panel = ui.Get()) panel->RefreshQuestionView();
}

// ---- ExamPanel --------------------------------------------------------------------------

void ExamPanel::Awake() {
    Bind(lb_lession, "lb_lession");
    Bind(lb_currentQuestion, "lb_currentQuestion");
    Bind(lb_difficulty, "lb_difficulty");
    Bind(lb_timeLeft, "lb_timeLeft");
    Bind(lb_figure, "lb_figure");
    Bind(lb_correctQuestions, "lb_correctQuestions");
    Bind(lb_finalScore, "lb_finalScore");
    Bind(sp_pbar_fg, "sp_pbar_fg");
    Bind(progressBar, "progressBar");
    Bind(infoGroupFiguring, "infoGroupFiguring");
    Bind(infoGroupScore, "infoGroupScore");
    Bind(btnGroup0, "btnGroup0");
    Bind(btnGroup1, "btnGroup1");
    Bind(btnGroup2, "btnGroup2");
    Bind(btnStart, "btnStart");
    Bind(btnNext, "btnNext");
    Bind(btnRetry, "btnRetry");
    lb_localizations = FindAll("localizedLabels");
    // The buttons must be bound by now, since OnClick ignores a reference that is still empty.
    OnClick(btnStart, this, &ExamPanel::ClickStart);
    OnClick(btnNext, this, &ExamPanel::ClickNext);
    OnClick(btnRetry, this, &ExamPanel::ClickRetry);
}

void ExamPanel::Start() {
    ui::binding::LocalizeLabels(lb_localizations);
    mgr_ = ExamMiniGameMgr::instance;
    // Works whichever starts first. If the controller has not started, there is no manager and
    // this does nothing; the refresh from PrepareExam fills the panel later.
    RefreshStatusView();
}

// The other methods go through here and not through mgr_, because the manager's destructor clears
// `instance`: a manager that is gone then comes back as null, and not as a stale pointer.
ExamMiniGameMgr* ExamPanel::Manager() {
    // The manager goes with the classroom; a newer one takes over.
    if (ExamMiniGameMgr::instance != mgr_) mgr_ = ExamMiniGameMgr::instance;
    return mgr_;
}

void ExamPanel::Update() {
    ExamMiniGameMgr* mgr = Manager();
    if (!mgr || mgr->Status() != ExamStatus::goingon) return;
    ui::binding::SetText(lb_timeLeft, mgr->TimeLeft());
    // A question that cannot be worked out has an infinite duration, so its progress is 0 and the
    // bar stays empty.
    if (engine::Sprite* fill = sp_pbar_fg.Get()) fill->SetFillAmount(std::clamp(mgr->CurrentQuestionProgress(), 0.0f, 1.0f));
}

// Derives every visibility from the status alone, so it can be called at any time and in any
// order. Each of the three statuses shows one button group: 0 to prepare, 1 while the exam runs, 2
// when it is finished.
void ExamPanel::RefreshStatusView() {
    ExamMiniGameMgr* mgr = Manager();
    if (!mgr) return;
    const int32_t status = mgr->Status();
    const bool goingOn = status == ExamStatus::goingon;
    using ui::binding::Enable;
    Enable(lb_timeLeft, goingOn);
    Enable(lb_currentQuestion, goingOn);
    Enable(lb_difficulty, goingOn);
    ui::binding::Show(progressBar, goingOn);
    ui::binding::Show(btnGroup0, status == ExamStatus::prepare);
    ui::binding::Show(btnGroup1, goingOn);
    ui::binding::Show(btnGroup2, status == ExamStatus::finished);
    ui::binding::Show(infoGroupScore, status == ExamStatus::finished);
    ui::binding::Show(infoGroupFiguring, goingOn);
    // PrepareExam sets the subject together with this status, so the label is written here and
    // simply stays through the rest of the exam.
    if (status == ExamStatus::prepare) ui::binding::SetText(lb_lession, LessionType::LessionName(mgr->examLession));
    if (status == ExamStatus::finished) {
        ui::binding::SetText(lb_correctQuestions,
                             services::TextUtil::Format(Text(kCorrectFormatKey), {std::to_string(mgr->CorrectAnswerCount())}));
        // Seven correct answers at 10 points each show as 70.
        ui::binding::SetText(lb_finalScore, std::to_string(mgr->FinalScore()));
    }
}

void ExamPanel::RefreshQuestionView() {
    ExamMiniGameMgr* mgr = Manager();
    if (!mgr) return;
    // StartNextQestion raises currentQuestionIdx before it asks for this refresh, so the first
    // question already reads as 1 of 10 and needs no + 1 here.
    ui::binding::SetText(lb_currentQuestion,
                         services::TextUtil::Format(Text(kQuestionFormatKey), {std::to_string(mgr->currentQuestionIdx),
                                                                              std::to_string(mgr->questionCount)}));
    ui::binding::SetText(lb_difficulty, services::TextUtil::Format(Text(kDifficultyFormatKey),
                                                                   {std::to_string(mgr->CurrentQuestionDifficulty()),
                                                                    std::to_string(mgr->PlayerLessionLevel())}));
}

void ExamPanel::ClickStart() {
    if (ExamMiniGameMgr* mgr = Manager()) mgr->StartExam();
}

// A skipped question keeps bCorrect false and earns nothing. On the last question this finishes
// the exam.
void ExamPanel::ClickNext() {
    if (ExamMiniGameMgr* mgr = Manager()) mgr->StartNextQestion();
}

void ExamPanel::ClickRetry() {
    // The same manager is used again: new difficulties are drawn and the panel returns to the
    // start button, so the clock waits for ClickStart.
    if (ExamMiniGameMgr* mgr = Manager()) mgr->PrepareExam(LessionType::math);
}

// ---- TeacherPatrol ----------------------------------------------------------------------

void TeacherPatrol::Configure(const engine::Json& fields) {
    const engine::Json& list = engine::json::Member(fields, "paths");
    // Without an array the names set earlier stay as they are.
    if (!list.is_array()) return;
    pathNames_.clear();
    // An entry needs two strings to count: ["a"] is dropped, and in ["a", "b", "c"] the third is
    // ignored.
    for (const engine::Json& pair : list)
        if (pair.is_array() && pair.size() >= 2 && pair[0].is_string() && pair[1].is_string())
            pathNames_.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
}

void TeacherPatrol::Start() {
    // An object that is not found still takes its place in the list, with an empty reference;
    // Update checks for that when it draws the path.
    paths.clear();
    for (const auto& [from, to] : pathNames_)
        paths.push_back({engine::Ref<engine::GameObject>(engine::GameObject::Find(from, true)),
                         engine::Ref<engine::GameObject>(engine::GameObject::Find(to, true))});
    if (!anim) anim = engine::Ref<scene::CharacterAnimator>(gameObject().GetComponentInChildren<scene::CharacterAnimator>());
    if (scene::CharacterAnimator* animator = anim.Get()) animator->PlayAnim(scene::AnimType::AnimType_Stop);
}

void TeacherPatrol::Update() {
    const ExamMiniGameMgr* mgr = ExamMiniGameMgr::instance;
    // `patrolling` allows one walk at a time. A new walk starts only while the exam runs, but one
    // already under way is not cut short when the exam ends.
    if (patrolling || paths.empty() || !mgr || mgr->Status() != ExamStatus::goingon) return;
    const ExamTeacherPath& path = paths[static_cast<size_t>(engine::Random::Shared().Below(static_cast<int>(paths.size())))];
    const engine::GameObject* start = path.start.Get();
    const engine::GameObject* end = path.end.Get();
    // Nothing has changed yet, so the next frame simply draws again and one incomplete path does
    // not block the others.
    if (!start || !end) return;
    transform().SetPosition(start->transform().Position());
    patrolDuration = engine::Random::Shared().RangeF(kShortestPatrol, kLongestPatrol);
    if (scene::CharacterAnimator* animator = anim.Get()) animator->PlayAnim(scene::AnimType::AnimType_Walk);
    const engine::Vec3 target = end->transform().Position();
    // The target is taken at the teacher's own height, so the figure turns without tilting up or
    // down. This has to follow SetPosition, which decides both that height and the direction.
    transform().LookAt({target.x, transform().Position().y, target.z});
    // Raised before the tween starts, so its completion always finds the flag up and lowers it.
    patrolling = true;
    engine::TweenParams params;
    params.time = patrolDuration;
    params.ease = engine::EaseType::Linear;
    // The callback looks the teacher up again through a Ref and does nothing if that comes back
    // empty, because the walk takes 5 to 8 seconds and the teacher may not last that long.
    params.onComplete = [self = engine::Ref<TeacherPatrol>(this)] {
        if (TeacherPatrol* teacher = self.Get()) teacher->OnTeacherPatrolFinished();
    };
    engine::Tweens::MoveTo(gameObject(), target, params);
}

// The one place that lowers `patrolling`; without this call the teacher would never set out again.
void TeacherPatrol::OnTeacherPatrolFinished() {
    if (scene::CharacterAnimator* animator = anim.Get()) animator->PlayAnim(scene::AnimType::AnimType_Stop);
    patrolling = false;
}

// ---- ExamHoldButton ---------------------------------------------------------------------

void ExamHoldButton::Configure(const engine::Json& fields) { type = engine::json::GetInt(fields, "type", type); }

void ExamHoldButton::OnPress(bool) {
    ExamMiniGameMgr* manager = ExamMiniGameMgr::instance;
    if (!manager) return;
    // With level 15 and difficulty 17 the press is refused and bPressing stays false, so the
    // release meets the same test and is refused too. If the release got through, the toggle would
    // turn pressing on with the button up. Equal level and difficulty are allowed.
    if (!manager->bPressing && type == kAnswerKey && manager->PlayerLessionLevel() < manager->CurrentQuestionDifficulty()) {
        ui::UIUtil::ShowToast(Text(kTooHardKey));
        return;
    }
    manager->bPressing = !manager->bPressing;
}

bool ExamHoldButton::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == engine::ui_events::kOnPress) {
        bool pressed = false;
        arg.As(pressed);
        OnPress(pressed);
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

}  // namespace training
