#pragma once
// The view of the card-pair game: the twelve cards ("cardList"), the flips left and the
// pairs found, the give-up button until the first flip, and the ending: the won pictures
// fly to the reward, the amount rolls up, and the collect button (or the close button
// when nothing was won) ends the game 1.5 s after it is pressed.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace board {

class cardGameItem;

class CardGameWrapper : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "CardGameWrapper";
    static constexpr std::string_view kCollectKey = "board.cards.collect";
    static constexpr std::string_view kCloseKey = "board.cards.close";
    static constexpr float kMismatchEndSeconds = 1.0f;
    static constexpr float kCloseAfterSeconds = 1.5f;

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    std::vector<engine::Ref<cardGameItem>> cardList;
    std::array<int32_t, 12> cardSpriteSurfixes{12001, 12002, 12003, 12004, 12005, 12006,
                                               12001, 12002, 12003, 12004, 12005, 12006};
    Widget lb_clickTimesLeft, lb_paired, movingDest, movingGroup, getBtnGo, lb_getBtn, resultGroup, sp_reward,
        lb_rewardCount, ts_reward, ts_pair, rewardVfx, giveupBtn;
    std::vector<Widget> lb_localizations;

    void ResetCards();
    void RefreshInfo(bool pair);
    void HideGiveupBtn();
    void AfterShowDefault();
    void OnGameCompleted();
    void StartRewardAnimation(int32_t amount);
    void OnRewardNumberAnimDone();
    void OnGetReward();
    void PendingClose();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<std::string> cardPaths_, localizedPaths_;
};

}  // namespace board
