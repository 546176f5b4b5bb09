// The classroom quiz's manager and its hold button: how long a question takes by its
// difficulty, the answer key refusing questions above the examinee's level, the drain on
// release, the perfect exam, the clock running out and the retry.

#include <string>

#include "minigames/training/ExamGame.h"
#include "minigames/training/ExamMiniGameMgr.h"
#include "minigames/training/TrainingFixture.h"

namespace training_test {
namespace {

using training::ExamHoldButton;
using training::ExamMiniGameMgr;
using training::ExamStatus;
using training::LessionType;

// The length of one simulated frame in seconds. The rules are tested on a bare manager whose clock
// moves only through update, so hundreds of exam seconds pass without real waiting and the results
// repeat exactly. A test prepares the exam, levels the difficulties, starts it, and then sets
// bPressing and feeds it frames. The button tests go one layer up: they press a real hold button,
// which reaches the exam through the manager's static instance.
constexpr float kFrame = 0.05f;

// A maths exam whose questions all have one difficulty, begun.
void StartWithDifficulty(ExamMiniGameMgr& exam, int32_t difficulty) {
    // The order matters. Preparing deals the questions with random difficulties, so they are
    // overwritten after it, and starting puts up the first question with its duration, so they
    // must be in place before it.
    exam.PrepareExam(LessionType::math);
    for (auto& question : exam.allQuestions) question.difficulty = difficulty;
    exam.StartExam();
}

// Holds the press for `seconds` in frames of kFrame.
void Hold(ExamMiniGameMgr& exam, float seconds) {
    exam.bPressing = true;
    // The small margin absorbs the rounding of repeated additions of 0.05; without it a hold of 2
    // s could run 41 frames instead of 40. The press stays on afterwards, so a caller that wants a
    // release must set it.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) exam.update(kFrame);
}

TEST(ExamRules, AQuestionTakesItsDifficultyOverTheLevelTimesFiveSecondsOfPressing) {
    struct Case {
        int32_t difficulty;
        float seconds;
    };
    // The expected times follow from an examinee of level 15: difficulty 15 takes 15 / 15 * 5 = 5
    // s, 19 takes about 6.33 s and 10 about 3.33 s.
    for (const Case& c : {Case{15, 5.0f}, Case{19, 19.0f / 15.0f * 5.0f}, Case{10, 10.0f / 15.0f * 5.0f}}) {
        SCOPED_TRACE("difficulty " + std::to_string(c.difficulty));
        ExamMiniGameMgr exam;
        StartWithDifficulty(exam, c.difficulty);
        EXPECT_FLOAT_EQ(exam.durationFigureOutCurrentQuestion, c.seconds);
        // The index counts from one, so 1 stands for allQuestions[0], and 0 means that no question
        // is up yet.
        EXPECT_EQ(exam.currentQuestionIdx, 1);
        // Just short of the time the question is still open ...
        exam.bPressing = true;
        exam.update(c.seconds - 0.01f);
        EXPECT_EQ(exam.currentQuestionIdx, 1);
        EXPECT_FALSE(exam.allQuestions[0].bCorrect);
        // ... and past it, answered, with the next one up.
        exam.update(0.02f);
        EXPECT_TRUE(exam.allQuestions[0].bCorrect);
        EXPECT_EQ(exam.currentQuestionIdx, 2);
        // The hundredth of a second beyond the answer is dropped and not credited to the next
        // question.
        EXPECT_FLOAT_EQ(exam.timeFiguringCurrentQuestion, 0.0f);
    }
}

TEST(ExamRules, LettingGoDrainsTheProgressAtTheSameRateButNeverBelowZero) {
    ExamMiniGameMgr exam;
    StartWithDifficulty(exam, 15);
    Hold(exam, 2.0f);
    EXPECT_NEAR(exam.timeFiguringCurrentQuestion, 2.0f, 1e-3f);
    // Two of the five seconds needed give 0.4.
    EXPECT_NEAR(exam.CurrentQuestionProgress(), 0.4f, 1e-3f);
    exam.bPressing = false;
    exam.update(1.5f);
    EXPECT_NEAR(exam.timeFiguringCurrentQuestion, 0.5f, 1e-3f);
    // Another 1.5 s taken from 0.5 would give -1.0, so the exact zero shows the limit at work.
    exam.update(1.5f);
    EXPECT_FLOAT_EQ(exam.timeFiguringCurrentQuestion, 0.0f);
}

TEST(ExamRules, TenCorrectAnswersScoreAHundredAndEndTheExamAtOnce) {
    ExamMiniGameMgr exam;
    StartWithDifficulty(exam, 10);
    exam.bPressing = true;
    int frames = 0;
    // The limit of 2000 frames is 100 s of exam time; an exam that never ends then fails the
    // checks below instead of hanging the test.
    while (exam.Status() == ExamStatus::goingon && frames < 2000) {
        exam.update(kFrame);
        ++frames;
    }
    EXPECT_EQ(exam.Status(), ExamStatus::finished);
    EXPECT_EQ(exam.CorrectAnswerCount(), 10);
    EXPECT_EQ(exam.FinalScore(), 100);
    // Ten questions of 3.33 s each, well within the 50 s.
    EXPECT_LT(exam.timeExam, 34.0f);
    EXPECT_GT(exam.timeExam, 33.0f);
}

TEST(ExamRules, TheClockEndsTheExamWithTheAnswersSoFarAndRetryStartsAfresh) {
    ExamMiniGameMgr exam;
    StartWithDifficulty(exam, 15);
    Hold(exam, 5.1f);  // one answered
    EXPECT_EQ(exam.CorrectAnswerCount(), 1);
    // Without the release the remaining time would go on answering questions, and the count would
    // not stay at one.
    exam.bPressing = false;
    // The newest manager registers itself as the instance, which is how the hold buttons further
    // down find their exam without being given it.
    ExamMiniGameMgr* instance = ExamMiniGameMgr::instance;
    EXPECT_EQ(instance, &exam);
    // About 45 s are left after the hold, some 900 frames, so the limit of 1000 leaves room for
    // the clock to run out.
    for (int i = 0; i < 1000 && exam.Status() == ExamStatus::goingon; ++i) exam.update(kFrame);
    EXPECT_EQ(exam.Status(), ExamStatus::finished);
    EXPECT_GE(exam.timeExam, 50.0f);
    EXPECT_LT(exam.timeExam, 50.2f);
    EXPECT_EQ(exam.CorrectAnswerCount(), 1);
    EXPECT_EQ(exam.FinalScore(), 10);

    // Preparing the same manager again is the retry: it must clear the clock, the index and the
    // answers, and deal ten new questions.
    exam.PrepareExam(LessionType::math);
    EXPECT_EQ(exam.Status(), ExamStatus::prepare);
    EXPECT_EQ(exam.CorrectAnswerCount(), 0);
    EXPECT_EQ(exam.currentQuestionIdx, 0);
    EXPECT_FLOAT_EQ(exam.timeExam, 0.0f);
    ASSERT_EQ(exam.allQuestions.size(), 10u);
    for (const auto& q : exam.allQuestions) {
        EXPECT_GE(q.difficulty, 10);
        EXPECT_LE(q.difficulty, 19);
        // Ten questions of 10 points each make the hundred of a perfect exam.
        EXPECT_EQ(q.score, 10);
    }
}

TEST(ExamRules, SkippingPastTheLastQuestionFinishesTheExam) {
    ExamMiniGameMgr exam;
    StartWithDifficulty(exam, 12);
    // Starting put up question 1, so nine skips lead to question 10, which is still open. The
    // tenth skip finds no next question and ends the exam, and skipped questions do not count as
    // correct.
    for (int i = 0; i < 9; ++i) exam.StartNextQestion();
    EXPECT_EQ(exam.currentQuestionIdx, 10);
    EXPECT_EQ(exam.Status(), ExamStatus::goingon);
    exam.StartNextQestion();
    EXPECT_EQ(exam.Status(), ExamStatus::finished);
    EXPECT_EQ(exam.CorrectAnswerCount(), 0);
}

class ExamButtonTest : public TrainingTest {
protected:
    // Builds a bare button on an object of its own. It is tied to no exam here; on a press it acts
    // on the manager that is the instance at that time.
    ExamHoldButton& Button(int32_t type) {
        engine::GameObject* object = engine::GameObject::Create("Press");
        ExamHoldButton* button = object->AddComponent<ExamHoldButton>();
        button->type = type;
        return *button;
    }
    // The toast shown since the last call (its text), then the toasts are cleared.
    std::string TakeToast() {
        // The steps give a toast asked for by the press time to appear. The reset afterwards
        // matters because a text left behind would be taken for the answer to the next press.
        Step(2);
        std::string text = ToastText();
        ui::UIUtil::ResetDialogs();
        return text;
    }
};

TEST_F(ExamButtonTest, TheAnswerKeyRefusesQuestionsAboveTheLevelWithAToastOnPressAndOnRelease) {
    // 16 is the lowest difficulty above the examinee's 15, and 19 is the highest that a maths exam
    // deals.
    for (int32_t difficulty : {16, 19}) {
        SCOPED_TRACE("difficulty " + std::to_string(difficulty));
        ExamMiniGameMgr exam;
        StartWithDifficulty(exam, difficulty);
        ExamHoldButton& key = Button(ExamHoldButton::kAnswerKey);
        const std::string refused = Text(ExamHoldButton::kTooHardKey);
        key.OnPress(true);
        EXPECT_FALSE(exam.bPressing);
        EXPECT_EQ(TakeToast(), refused);
        // A full second of exam time would show as progress if the refused press had got through.
        exam.update(1.0f);
        EXPECT_FLOAT_EQ(exam.CurrentQuestionProgress(), 0.0f) << "the bar does not move";
        key.OnPress(false);
        EXPECT_FALSE(exam.bPressing);
        EXPECT_EQ(TakeToast(), refused) << "the release is refused too";
    }
}

TEST_F(ExamButtonTest, AKeyTogglesOnPressAndReleaseWhereNoLevelTestStopsIt) {
    struct Case {
        int32_t type;
        int32_t difficulty;
    };
    // The answer key accepts 15 because a difficulty equal to the level is not above it. Type 0
    // has no level test, so even 19 goes through.
    for (const Case& c : {Case{ExamHoldButton::kAnswerKey, 15}, Case{0, 19}}) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ", difficulty " + std::to_string(c.difficulty));
        ExamMiniGameMgr exam;
        StartWithDifficulty(exam, c.difficulty);
        ExamHoldButton& key = Button(c.type);
        key.OnPress(true);
        EXPECT_TRUE(exam.bPressing);
        key.OnPress(false);
        EXPECT_FALSE(exam.bPressing);
        // Taken after both the press and the release, so an empty text covers the two of them.
        EXPECT_EQ(TakeToast(), "");
    }
}

}  // namespace
}  // namespace training_test
