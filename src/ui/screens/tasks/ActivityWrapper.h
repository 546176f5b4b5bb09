#pragma once
// The view of the activity centre: five tabs and their pages (sign-in, slot machine,
// two contests without content, lottery), the sign-in week's seven day tiles and the
// doubled-reward choice, the slot machine's counters, and the lottery wheel, which turns
// to the drawn slot (two full turns and the slot's eighth), shines, and then has the
// frame pay the result. The template names the widgets ("widgets"), the lists
// ("choosetoggles", "tagPages", "signInItems", "lotteryLabels") and the labels to
// translate ("localizedLabels").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace ui {
class SignInDayItem;
}

namespace tasks {

class ActivityWrapper : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "ActivityWrapper";
    static constexpr std::string_view kTemplate = "activity_frame";
    static constexpr std::string_view kFrameTableTemplate = "frame_activity";
    static constexpr std::string_view kCaptionKey = "activity.signin.caption";
    static constexpr std::string_view kStartKey = "activity.lottery.start";
    static constexpr std::string_view kAdvertStartKey = "activity.lottery.advert";
    static constexpr std::string_view kTotalPrefix = "+";
    static constexpr engine::Color kTabOnColor{0.83137256f, 0.31764707f, 0.31764707f, 1};
    static constexpr engine::Color kTabOffColor{1, 0.8039216f, 0.69411767f, 1};
    static constexpr float kSpinSeconds = 2.0f;
    static constexpr float kShineSeconds = 0.5f;
    static constexpr float kSlotDegrees = 45.0f;
    static constexpr float kExtraTurnsDegrees = 720.0f;
    // On a phone with a home bar the tab row moves down by this much.
    static constexpr int kHomeBarShift = 20;
    static constexpr int32_t kQuizPage = 3;

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    std::vector<Widget> choosetoggles, tagPages, lotteryLabels, lb_localizations;
    std::vector<engine::Ref<ui::SignInDayItem>> signInItems;
    Widget signInCaption, signInRewardDoubleGroup, lb_totalRewards, lb_timesLeft, tr_lottery_bg, tr_lottery_shine,
        lb_startLottery, sp_advLottery, lotteryGroup, sp_tagBg, backBtnSprite, quizContestRDR;
    // ---- state ----
    int32_t lotteryTimes = 0;  // spins started in this view
    int32_t shownPage = -1;
    bool spinning = false;
    bool lotteryPrepared = false;
    float spinElapsed = 0;
    float shineElapsed = -1;
    float spinTarget = 0;

    void ShowPage(int32_t page);
    // Back to the sign-in tab with the others off.
    void ResetPage();
    void RefreshPage1();
    void InitPage2();
    void ShowSignInRewardDoubleGroup();
    void GetSignInRewardVfx(int32_t day);
    void StartLottery(int32_t resultIndex);
    void RefreshLotteryStart();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void InitPage1();
    void InitLotteryPage();
    void FinishSpin();
    // Once, at the first start: the tab row's shift on a phone with a home bar.
    void ApplyHomeBar();

    std::vector<std::string> togglePaths_, pagePaths_, itemPaths_, lotteryLabelPaths_, labelPaths_;
};

}  // namespace tasks
