#pragma once
// The classroom quiz: ten questions against a clock of five seconds a question. Holding
// the press button works out the current question (its progress fills at one second a
// second and drains as fast when let go); a full bar answers it correctly and the next
// one comes up. A question harder than the examinee's level in the subject cannot be
// worked on and is skipped with the next button. The exam ends when every question is
// done or the clock runs out.

#include <cstdint>
#include <string>
#include <vector>

namespace training {

class ExamGame;

// Subject ids.
struct LessionType {
    static constexpr int32_t domesticLang = 0;
    static constexpr int32_t math = 1;
    static constexpr int32_t foreignLang = 2;
    static constexpr const char* kNameKeyPrefix = "exam.lession.";
    // The subject's display name; empty for an unknown id.
    static std::string LessionName(int32_t id);
};

struct ExamStatus {
    static constexpr int32_t prepare = 0;
    static constexpr int32_t goingon = 1;
    static constexpr int32_t finished = 2;
};

// The examinee.
struct CharacterParam {
    std::string surName, givenName;
    int32_t age = 7;
    int32_t gender = 0;
    int32_t actionPointMax = 0, currentActionPoint = 0;
    // Level in each subject, by subject id.
    int32_t lessionLevel[3] = {15, 15, 15};
};

class ExamMiniGameMgr {
public:
    struct ExamQuestion {
        int32_t difficulty = 0;
        int32_t score = 10;
        bool bCorrect = false;
    };

    static constexpr int32_t kQuestionCount = 10;
    static constexpr int32_t kSecondsPerQuestion = 5;
    static constexpr int32_t kLowestDifficulty = 10;
    static constexpr int32_t kHighestDifficulty = 19;
    static constexpr int32_t kExamineeLevel = 15;
    static constexpr int32_t kQuestionScore = 10;

    // The manager made last (every constructor stores itself; the destructor of that one
    // clears it).
    static inline ExamMiniGameMgr* instance = nullptr;

    ExamMiniGameMgr();
    explicit ExamMiniGameMgr(ExamGame* tester);
    ~ExamMiniGameMgr();
    ExamMiniGameMgr(const ExamMiniGameMgr&) = delete;
    ExamMiniGameMgr& operator=(const ExamMiniGameMgr&) = delete;

    void PrepareExam(int32_t lession);
    void StartExam();
    void StartNextQestion();
    // One frame of the exam, `frameTime` seconds long.
    void update(float frameTime);
    void ChangeStatus(int32_t newStatus);
    void OnCurrentQuestionAnswered();

    int32_t Status() const { return status; }
    // The seconds left, in one decimal.
    std::string TimeLeft() const;
    float CurrentQuestionProgress() const;
    int32_t CurrentQuestionDifficulty() const;
    int32_t PlayerLessionLevel() const;
    int32_t CorrectAnswerCount() const;
    int32_t FinalScore() const;

    int32_t examLession = 0;
    int32_t questionCount = kQuestionCount;
    int32_t examDuration = 0;
    float timeExam = 0;
    std::vector<ExamQuestion> allQuestions;
    int32_t basicFigureOutDuration = kSecondsPerQuestion;
    // Questions started so far (the 1-based number of the current one).
    int32_t currentQuestionIdx = 0;
    // Index into allQuestions of the current question, -1 before the first.
    int32_t currentQuestion = -1;
    float timeFiguringCurrentQuestion = 0;
    float durationFigureOutCurrentQuestion = 0;
    int32_t status = ExamStatus::prepare;
    bool bPressing = false;
    CharacterParam playerParam;
    ExamGame* tester = nullptr;

private:
    void RefreshStatus();
    void RefreshQuestion();
};

}  // namespace training
