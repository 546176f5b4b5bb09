#pragma once
// The view of the board's prize wheel: the wheel turns two full turns and the drawn
// slot's eighth, the winning slot shines, then the frame offers or gives the prize; once
// it is given the start button reads "close" and the wheel closes a second later. The
// template names the widgets ("widgets"), the eight slot labels ("lotteryLabels") and
// icons ("lotteryItems") and the labels to translate ("localizedLabels").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class TweenRotation;
class Tweener;
}  // namespace engine

namespace board {

class LotteryWrapper : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "LotteryWrapper";
    static constexpr std::string_view kStartKey = "board.lottery.start";
    static constexpr std::string_view kSpinningKey = "board.lottery.spinning";
    static constexpr std::string_view kCloseKey = "board.lottery.close";
    static constexpr float kExtraTurnsDegrees = 720.0f;
    static constexpr float kSlotDegrees = 45.0f;
    static constexpr float kCloseAfterSeconds = 1.0f;

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    Widget tr_lottery_bg, tr_lottery_shine, lb_startLottery, lotteryGroup, rewardVfx;
    std::vector<Widget> lotteryLabels, lotteryItems, lb_localizations;
    // ---- state ----
    int32_t lotteryTimes = 0;  // spins shown by this view
    bool viewSpinning = false;
    bool initialised = false;

    void Init();
    void StartLottery();
    void RefreshLotteryStart();
    void PendingClose();
    void InitLocalizationLabels();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    engine::TweenRotation* WheelTween() const;
    engine::Tweener* ShineTween() const;
    void OnWheelStopped();
    void OnShineDone();

    bool localized_ = false;
    std::vector<std::string> labelPaths_, itemPaths_, localizedPaths_;
};

}  // namespace board
