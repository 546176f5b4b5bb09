#pragma once
// The plate game's HUD: the clock and the pairs while the game runs, the hint before it,
// the row of patterns won, the time-up sign, and the final score that counts up before
// the result is given.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class Label;
}
namespace ui {
class PairGameIcon;
}

namespace training {

class PairGameView : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "PairGameView";
    static constexpr std::string_view kScoreFormatKey = "pair.score";
    static constexpr std::string_view kTimePrefixKey = "pair.time";
    static constexpr std::string_view kTimeUpKey = "pair.timeup";
    static constexpr float kScoreCountRate = 10;
    static constexpr float kResultDelay = 2;
    static constexpr float kIconShift = 10;

    engine::Ref<engine::GameObject> topGroup;
    engine::Ref<engine::Label> lb_time, lb_score, lb_hint, lb_finalScore;
    engine::Ref<engine::GameObject> ts_score, wdg_patternsGotGroup, timeUpGroup, ts_timeup, scoreGroup, tp_finalScore;
    std::string pairPatternPrefab = "item_pair_pattern";
    std::vector<engine::Ref<engine::GameObject>> lb_localizations;

    std::vector<engine::Ref<ui::PairGameIcon>> patternIcons;
    float shownScore = 0;
    bool countingScore = false;

    void Init();
    void OnGameStart();
    void OnPairDone();
    void OnGameDone();
    void OnPairPatternVFXFlyComplete(int32_t id);
    void ShowFinalScore();
    void PendingShowResult();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void ConfigureFields(const engine::Json& fields) override;
    void Awake() override;
    void Update() override;

private:
    std::string ScoreText(int32_t score) const;
    std::string TimeText(int32_t seconds) const;
    // The clock label's text for each whole second of the game.
    std::vector<std::string> timeTexts_;
    // The whole seconds the clock label shows (-1: none yet).
    int32_t shownSeconds_ = -1;
};

}  // namespace training
