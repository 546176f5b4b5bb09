/*
 * Keeps the state of the quiz and moves it from prepare to goingon to finished. PrepareExam must
 * come first, as it draws the questions and resets the clock; StartExam then opens the first
 * question, and update advances the clock and the work on the current one. Each change of status
 * or question is reported to the owner, which redraws from the values held here, so fields are set
 * before the report goes out.
 */
#include "minigames/training/ExamMiniGameMgr.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/base/Random.h"
#include "minigames/training/ExamGame.h"
#include "services/localization/Localization.h"

namespace training {

std::string LessionType::LessionName(int32_t id) {
    // Math, id 1, looks up "exam.lession.1"; an id outside 0 to 2 is never looked up.
    if (id < domesticLang || id > foreignLang) return {};
    return services::Localization::Shared().GetText(std::string(kNameKeyPrefix) + std::to_string(id));
}

ExamMiniGameMgr::ExamMiniGameMgr() : ExamMiniGameMgr(nullptr) {}

ExamMiniGameMgr::ExamMiniGameMgr(ExamGame* owner) : questionCount(kQuestionCount), tester(owner) { instance = this; }

ExamMiniGameMgr::~ExamMiniGameMgr() {
    if (instance == this) instance = nullptr;
}

void ExamMiniGameMgr::PrepareExam(int32_t lession) {
    playerParam = CharacterParam{};
    examLession = lession;
    // A negative question count gives an empty exam and not a huge size after the cast.
    allQuestions.assign(static_cast<size_t>(std::max(questionCount, 0)), ExamQuestion{});
    for (ExamQuestion& question : allQuestions) {
        // The upper bound passed is 20, one past the highest difficulty, so that 19 can be drawn
        // as well.
        question.difficulty = engine::Random::Shared().Range(kLowestDifficulty, kHighestDifficulty + 1);
        question.score = kQuestionScore;
        question.bCorrect = false;
    }
    bPressing = false;
    basicFigureOutDuration = kSecondsPerQuestion;
    currentQuestionIdx = 0;
    currentQuestion = -1;
    // Ten questions at five seconds each give 50 seconds for the whole exam; time saved on one
    // question is left for the others.
    examDuration = questionCount * kSecondsPerQuestion;
    timeExam = 0;
    status = ExamStatus::prepare;
    RefreshStatus();
}

void ExamMiniGameMgr::StartExam() {
    // Set before StartNextQestion, which may finish the exam at once when there are no questions;
    // set afterwards, goingon would overwrite that.
    status = ExamStatus::goingon;
    RefreshStatus();
    StartNextQestion();
}

void ExamMiniGameMgr::StartNextQestion() {
    // Both limits are tested because questionCount is a public field and may differ from the
    // number of questions drawn.
    if (currentQuestionIdx >= questionCount || currentQuestionIdx >= static_cast<int32_t>(allQuestions.size())) {
        ChangeStatus(ExamStatus::finished);
        return;
    }
    currentQuestion = currentQuestionIdx;
    timeFiguringCurrentQuestion = 0;
    // Relies on currentQuestion set above. At level 15 a difficulty of 12 takes 12 / 15 * 5 = 4
    // seconds of pressing, and a difficulty of 15 takes 5.
    const int32_t level = PlayerLessionLevel();
    // A level of 0 or below cannot work anything out: the question takes for ever.
    durationFigureOutCurrentQuestion =
        level > 0 ? static_cast<float>(CurrentQuestionDifficulty()) / static_cast<float>(level) *
                        static_cast<float>(basicFigureOutDuration)
                  : std::numeric_limits<float>::infinity();
    ++currentQuestionIdx;
    RefreshQuestion();
}

void ExamMiniGameMgr::update(float frameTime) {
    if (status != ExamStatus::goingon) return;
    if (timeExam >= static_cast<float>(examDuration)) ChangeStatus(ExamStatus::finished);
    timeExam += frameTime;
    if (bPressing) {
        timeFiguringCurrentQuestion += frameTime;
        if (timeFiguringCurrentQuestion > durationFigureOutCurrentQuestion) {
            // Must run before StartNextQestion, which moves currentQuestion on; otherwise the next
            // question would get the credit.
            OnCurrentQuestionAnswered();
            if (currentQuestionIdx < questionCount) StartNextQestion();
            else ChangeStatus(ExamStatus::finished);
        }
    } else {
        // Drains while the button is up, but not below 0, so a long pause leaves no debt to work
        // off.
        timeFiguringCurrentQuestion = std::max(timeFiguringCurrentQuestion - frameTime, 0.0f);
    }
}

void ExamMiniGameMgr::ChangeStatus(int32_t newStatus) {
    status = newStatus;
    RefreshStatus();
}

void ExamMiniGameMgr::OnCurrentQuestionAnswered() {
    if (currentQuestion >= 0 && currentQuestion < static_cast<int32_t>(allQuestions.size()))
        allQuestions[static_cast<size_t>(currentQuestion)].bCorrect = true;
}

std::string ExamMiniGameMgr::TimeLeft() const {
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f", static_cast<double>(static_cast<float>(examDuration) - timeExam));
    return text;
}

float ExamMiniGameMgr::CurrentQuestionProgress() const {
    // Before the first question the duration is 0, and this avoids dividing by it.
    if (durationFigureOutCurrentQuestion <= 0) return 0;
    return timeFiguringCurrentQuestion / durationFigureOutCurrentQuestion;
}

int32_t ExamMiniGameMgr::CurrentQuestionDifficulty() const {
    if (currentQuestion < 0 || currentQuestion >= static_cast<int32_t>(allQuestions.size())) return 0;
    return allQuestions[static_cast<size_t>(currentQuestion)].difficulty;
}

int32_t ExamMiniGameMgr::PlayerLessionLevel() const {
    // Keeps an unknown subject from indexing outside the three levels; its level of 0 makes every
    // question endless.
    if (examLession < LessionType::domesticLang || examLession > LessionType::foreignLang) return 0;
    return playerParam.lessionLevel[examLession];
}

int32_t ExamMiniGameMgr::CorrectAnswerCount() const {
    return static_cast<int32_t>(std::count_if(allQuestions.begin(), allQuestions.end(), [](const ExamQuestion& q) { return q.bCorrect; }));
}

int32_t ExamMiniGameMgr::FinalScore() const {
    int32_t score = 0;
    // Added up from the flags on each call, so there is no running total to keep in step.
    for (const ExamQuestion& q : allQuestions)
        if (q.bCorrect) score += q.score;
    return score;
}

void ExamMiniGameMgr::RefreshStatus() {
    // A manager made without an owner runs the same exam and reports to no one.
    if (tester) tester->RefreshStatus();
}

void ExamMiniGameMgr::RefreshQuestion() {
    if (tester) tester->RefreshQuestion();
}

}  // namespace training
