#pragma once
// The classroom's scene side of the quiz: the controller that makes the exam manager and
// ticks it each frame, the panel that shows the exam and holds its start, next and retry
// buttons, the teacher who walks the room while the exam runs (decoration only), and the
// hold button that works out the current question.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "minigames/training/ExamMiniGameMgr.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace scene {
class CharacterAnimator;
}

namespace training {

class ExamPanel;

class ExamGame : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ExamGame";

    engine::Ref<engine::GameObject> teacher;
    engine::Ref<ExamPanel> ui;
    std::unique_ptr<ExamMiniGameMgr> gameMgr;

    void RefreshStatus();
    void RefreshQuestion();

    // Fields: "teacher", "ui" (paths from the scene's root objects).
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::string teacherName_, uiName_;
};

class ExamPanel : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "ExamPanel";
    static constexpr std::string_view kQuestionFormatKey = "exam.question";
    static constexpr std::string_view kDifficultyFormatKey = "exam.difficulty";
    static constexpr std::string_view kCorrectFormatKey = "exam.correct";

    engine::Ref<engine::Label> lb_lession, lb_currentQuestion, lb_difficulty, lb_timeLeft, lb_figure,
        lb_correctQuestions, lb_finalScore;
    engine::Ref<engine::Sprite> sp_pbar_fg;
    // The progress bar the fill belongs to (shown while the exam runs).
    engine::Ref<engine::GameObject> progressBar;
    engine::Ref<engine::GameObject> infoGroupFiguring, infoGroupScore, btnGroup0, btnGroup1, btnGroup2;
    engine::Ref<engine::GameObject> btnStart, btnNext, btnRetry;
    std::vector<engine::Ref<engine::GameObject>> lb_localizations;

    void RefreshStatusView();
    void RefreshQuestionView();
    void ClickStart();
    void ClickNext();
    void ClickRetry();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    ExamMiniGameMgr* Manager();
    ExamMiniGameMgr* mgr_ = nullptr;
};

class TeacherPatrol : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "TeacherPatrol";
    static constexpr float kShortestPatrol = 5;
    static constexpr float kLongestPatrol = 8;

    struct ExamTeacherPath {
        engine::Ref<engine::GameObject> start, end;
    };

    engine::Ref<scene::CharacterAnimator> anim;
    std::vector<ExamTeacherPath> paths;
    float patrolDuration = 5;
    bool patrolling = false;

    void OnTeacherPatrolFinished();

    // Fields: "paths": [["start object", "end object"], ...] (scene object names).
    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<std::pair<std::string, std::string>> pathNames_;
};

// On the classroom's buttons: each press and each release toggles the exam's pressing
// flag; the answer key (type 1) refuses to start pressing on a question harder than the
// examinee's level, with a toast (its release is refused the same way).
class ExamHoldButton : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ExamHoldButton";
    static constexpr int32_t kAnswerKey = 1;
    static constexpr std::string_view kTooHardKey = "exam.toast.too_hard";

    int32_t type = 0;

    void OnPress(bool pressed);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Fields: "type".
    void Configure(const engine::Json& fields) override;
};

}  // namespace training
