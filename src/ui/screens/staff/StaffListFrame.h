#pragma once
// The staff list (frame 27): the company's employees with type filters, sorting and the
// people not yet hired; the training games that earn books; the paid recruit with its
// three-second draw, the candidate's hire (or the compensation for a duplicate); and the
// way into one employee's detail. The frame keeps every state the view reads; neither
// changes the model except through the company controller's operations.

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/framework/frames/UiFrame.h"

namespace config {
struct PeopleConfig;
}
namespace model {
class PBViewCompany;
class PBViewEmployee;
}  // namespace model

namespace staff {

class StaffListFrame : public ui::UiFrame {
public:
    static constexpr int32_t kFreeTrainGames = 3;
    static constexpr int32_t kVipExtraTrainGames = 6;
    static constexpr int32_t kGiftBooks = 2;
    static constexpr int32_t kBooksPerScorePoints = 5;
    static constexpr int32_t kNoBooksScenario = 1103;
    static constexpr int32_t kStaffInfoScenario = 1105;
    static constexpr int32_t kBook1Notice = 4;
    static constexpr int32_t kBook2Notice = 5;
    static constexpr int32_t kTypeFilterAll = 2;
    static constexpr int32_t kLastRecruitOption = 2;

    // What the view is asked to do, by name.
    struct View {
        static constexpr std::string_view kResetPage = "ResetPage";
        static constexpr std::string_view kInitAllStaff = "InitAllStaff";
        static constexpr std::string_view kRefreshTrain = "RefreshTrain";
        static constexpr std::string_view kRefreshRecruitOptions = "RefreshRecruitOptions";
        static constexpr std::string_view kShowRecruitOptions = "ShowRecruitOptions";
        static constexpr std::string_view kRefreshRecruitPrice = "RefreshRecruitPrice";
        static constexpr std::string_view kShowStaffSort = "ShowStaffSort";
        static constexpr std::string_view kRefreshSortType = "RefreshSortType";
        static constexpr std::string_view kSwitchSortOrder = "SwitchSortOrder";
        static constexpr std::string_view kShowNotGot = "ShowNotGot";
        static constexpr std::string_view kShowJob = "ShowJob";
        static constexpr std::string_view kRefreshStaffStars = "RefreshStaffStars";
        static constexpr std::string_view kRefreshStaffMood = "RefreshStaffMood";
        static constexpr std::string_view kClickBg = "ClickBg";
        static constexpr std::string_view kOnClickRecruitBg = "OnClickRecruitBg";
        static constexpr std::string_view kShowRecruitProgress = "ShowRecruitProgress";
        static constexpr std::string_view kCloseRecruit = "CloseRecruit";
        static constexpr std::string_view kHideHints = "HideHints";
    };

    // Whether one more training game of a book may start today: free, after an advert,
    // or not at all.
    enum class TrainChance { Free, Advert, None };
    static TrainChance TrainGameChance(int32_t gamesDoneToday, int32_t vipLevel);
    // The advert games of a day on top of the free ones.
    static int32_t ExtraTrainGamesPerDay(int32_t vipLevel);
    // Today's games of a book (1 or 2), 0 for any other.
    static int32_t TrainGamesDone(const model::PBViewCompany& company, int32_t book);

    // The employees the list keeps for the filter, in company order.
    static std::vector<model::PBViewEmployee*> KeptStaff(const model::PBViewCompany& company, bool selectMode,
                                                         int32_t typeFilter);
    // Sorts by the sort type and order; an empty entry (character id 0) always last,
    // any other sort type leaves the order as it is.
    static void SortStaff(std::vector<model::PBViewEmployee*>& staff, int32_t sortType, bool flipped);
    // The people of the filter not on the staff, pilots before attendants, in
    // configuration order.
    static std::vector<const config::PeopleConfig*> NotGotPeople(const model::PBViewCompany& company,
                                                                 int32_t typeFilter);

    static StaffListFrame* Instance();

    explicit StaffListFrame(int32_t frameId);
    ~StaffListFrame() override;

    void Active() override;
    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // ---- operations other screens call ----
    void RefreshTrain();
    // The training-game advert was watched while the list is open.
    void StartTrainGame();
    // The training game's result: `wonBooks` of `trainBookType`.
    void GrantTrainGameReward(int32_t wonBooks);
    void RebuildStaffList();
    // The tutorial's gift of books, once; the view's training panel follows when asked.
    void GrantTutorialBooks(bool refreshView);

    // ---- fields (kept across openings except what Active clears) ----
    bool selectMode = false;
    int32_t typeFilter = kTypeFilterAll;
    int32_t selectedStaffId = 0;
    int32_t recruitKind = 0;
    int32_t recruitedCharacterId = 0;
    int32_t recruitOption = 0;
    // Read by the training game's result frame; no flow of this screen sets it.
    bool trainRewardPending = false;
    int32_t trainBookType = 1;
    int32_t sortType = 0;
    bool sortFlipped = false;
    bool showNotGot = false;
    bool showJob = false;
    int32_t recruitPanelOpen = 0;
    // The player's VIP level (none in this game yet: 0).
    int32_t vipLevel = 0;

    // The tab shown (0 staff page, 1 bond page); written by the view.
    void SetCurrentTab(int32_t tab) { currentTab = tab; }

private:
    void CloseMsg(const ui::GuiMessage& message);
    void CloseStaffDetail(const ui::GuiMessage& message);
    void ChooseStaffFilterMsg(const ui::GuiMessage& message);
    void ClickStaffItemMsg(const ui::GuiMessage& message);
    void PlayTrainGameMsg(const ui::GuiMessage& message);
    void CloseRecruitMsg(const ui::GuiMessage& message);
    void ChooseRecruitTypeMsg(const ui::GuiMessage& message);
    void HireStaffMsg(const ui::GuiMessage& message);
    void AssignStaffMsg(const ui::GuiMessage& message);
    void StaffListIdleMsg(const ui::GuiMessage& message);
    void ClickStaffInfoMsg(const ui::GuiMessage& message);
    void TryRecruitMsg(const ui::GuiMessage& message);
    void ClickRecruitBgMsg(const ui::GuiMessage& message);
    void SwitchTrainAndRecruitMsg(const ui::GuiMessage& message);
    void ClickBgMsg(const ui::GuiMessage& message);
    void ClickStaffFilterSettingMsg(const ui::GuiMessage& message);
    void ClickStaffSortTypeMsg(const ui::GuiMessage& message);
    void ClickStaffSortOrderMsg(const ui::GuiMessage& message);
    void ClickStaffShowNotGotMsg(const ui::GuiMessage& message);
    void ClickStaffShowJobMsg(const ui::GuiMessage& message);

    void StartRecruit();
    void OnStaffMoodChanged();
    void WatchMoods();
    void UnwatchMoods();
    void ToView(std::string_view call, const engine::MessageArg& arg = {});

    // The employees whose mood changes are watched, by character id.
    std::vector<int32_t> watchedMoods_;
};

}  // namespace staff
