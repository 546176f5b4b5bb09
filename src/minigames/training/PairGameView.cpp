/*
 * Shows the plate game's progress as calls by name arrive from its frame, and polls the game in
 * Update for the clock. Init sets the waiting look, OnGameStart swaps the hint for clock and
 * score, and OnGameDone leads, directly or after the time-up sign's tween, to ShowFinalScore.
 * Update then counts the score up while a delayed call runs towards the game's ShowResult. That
 * last call matters: the game stays in its finished state, which refuses to close, until the
 * result is shown.
 */
#include "minigames/training/PairGameView.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureWidget.h"
#include "minigames/training/PairGameFrame.h"
#include "minigames/training/PlateMatchGame.h"
#include "minigames/training/TrainingArt.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/common/items/PairGameIcon.h"
#include "ui/common/util/WidgetBinding.h"

namespace training {

namespace {

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

// Cuts the fraction off and never goes below 0: 12.9 gives 12, and a last step's -0.01 gives 0.
// The result can therefore also serve as an index into timeTexts_.
int32_t WholeSeconds(float seconds) { return static_cast<int32_t>(std::max(seconds, 0.0f)); }

}  // namespace

void PairGameView::ConfigureFields(const engine::Json& fields) {
    pairPatternPrefab = engine::json::GetString(fields, "pairPatternPrefab", pairPatternPrefab);
}

void PairGameView::Awake() {
    Bind(topGroup, "topGroup");
    Bind(lb_time, "lb_time");
    Bind(lb_score, "lb_score");
    Bind(ts_score, "ts_score");
    Bind(lb_hint, "lb_hint");
    Bind(wdg_patternsGotGroup, "wdg_patternsGotGroup");
    Bind(timeUpGroup, "timeUpGroup");
    Bind(ts_timeup, "ts_timeup");
    Bind(scoreGroup, "scoreGroup");
    Bind(lb_finalScore, "lb_finalScore");
    Bind(tp_finalScore, "tp_finalScore");
    lb_localizations = FindAll("localizedLabels");
    ui::binding::LocalizeLabels(lb_localizations);
    // Below a notch the top row moves down by the notch's height.
    if (ui::UIUtil::IsIOSBangScreen())
        if (engine::GameObject* top = topGroup.Get()) {
            engine::Vec3 p = top->transform().LocalPosition();
            // Floored, so that the row moves by a whole number of units.
            p.y -= std::floor(ui::UIUtil::SaveAreaModifier());
            top->transform().SetLocalPosition(p);
        }
}

bool PairGameView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    using V = PairGameFrame::View;
    if (name == V::kInit) Init();
    else if (name == V::kOnGameStart) OnGameStart();
    else if (name == V::kOnPairDone) OnPairDone();
    else if (name == V::kOnGameDone) OnGameDone();
    else if (name == V::kOnPairPatternVFXFlyComplete) {
        int32_t id = 0;
        arg.As(id);
        OnPairPatternVFXFlyComplete(id);
    } else {
        return Behaviour::HandleMessage(name, arg);
    }
    return true;
}

std::string PairGameView::ScoreText(int32_t score) const {
    return services::TextUtil::Format(Text(kScoreFormatKey), {std::to_string(score)});
}

void PairGameView::Init() {
    ui::binding::SetText(lb_score, ScoreText(0));
    ui::binding::Enable(lb_score, false);
    ui::binding::Enable(lb_time, false);
    ui::binding::Enable(lb_hint, true);
    ui::binding::Show(timeUpGroup, false);
    ui::binding::Show(scoreGroup, false);
    countingScore = false;
    shownScore = 0;
    const PlateMatchGame* game = PlateMatchGame::Instance();
    ui::binding::SetText(lb_time, ui::UIUtil::GetTimeStringV2(WholeSeconds(game ? game->timeLeft : 0)));
}

std::string PairGameView::TimeText(int32_t seconds) const {
    return services::TextUtil::Format(Text(kTimePrefixKey), {ui::UIUtil::GetTimeStringV2(seconds)});
}

void PairGameView::OnGameStart() {
    // WholeSeconds never gives -1, so the first Update of the game is sure to write the label.
    shownSeconds_ = -1;
    // The clock's texts of the whole game, made once.
    timeTexts_.clear();
    const PlateMatchGame* game = PlateMatchGame::Instance();
    const int32_t limit = game ? WholeSeconds(game->timeLimit) : 0;
    // The limit itself is included, so that each text's index is its second: a limit of 60 gives
    // 61 texts, 0 to 60.
    for (int32_t second = 0; second <= limit; ++second) timeTexts_.push_back(TimeText(second));
    ui::binding::Enable(lb_score, true);
    ui::binding::Enable(lb_time, true);
    ui::binding::Enable(lb_hint, false);
    // Icons from an earlier game go when the next one starts, not in Init. The refs are cleared
    // with them, because the list's size gives the next icon its index.
    for (const auto& icon : patternIcons)
        if (ui::PairGameIcon* i = icon.Get()) engine::Destroy(&i->gameObject());
    patternIcons.clear();
}

void PairGameView::Update() {
    const PlateMatchGame* game = PlateMatchGame::Instance();
    if (!game) return;
    // Texts change only when the whole number they show does, so a frame in between
    // builds none.
    if (game->state == PlateMatchGame::kStatePlaying) {
        const int32_t seconds = WholeSeconds(game->timeLeft);
        if (seconds == shownSeconds_) return;
        shownSeconds_ = seconds;
        if (seconds < static_cast<int32_t>(timeTexts_.size())) ui::binding::SetText(lb_time, timeTexts_[static_cast<size_t>(seconds)]);
        else ui::binding::SetText(lb_time, TimeText(seconds));
        return;
    }
    if (game->state != PlateMatchGame::kStateFinished || !countingScore) return;
    const int32_t before = static_cast<int32_t>(shownScore);
    // Ten pairs a second, whatever the frame rate: 15 pairs take 1.5 seconds. The last step is cut
    // to pairsMatched, so the count ends on the exact score.
    shownScore += engine::Time::deltaTime * kScoreCountRate;
    if (shownScore >= static_cast<float>(game->pairsMatched)) {
        shownScore = static_cast<float>(game->pairsMatched);
        countingScore = false;
    }
    if (static_cast<int32_t>(shownScore) != before)
        ui::binding::SetText(lb_finalScore, ScoreText(static_cast<int32_t>(shownScore)));
}

void PairGameView::OnPairDone() {
    const PlateMatchGame* game = PlateMatchGame::Instance();
    ui::binding::SetText(lb_score, ScoreText(game ? game->pairsMatched : 0));
    ui::binding::Replay(ts_score);
}

void PairGameView::OnPairPatternVFXFlyComplete(int32_t id) {
    engine::GameObject* group = wdg_patternsGotGroup.Get();
    if (!group || !engine::Templates::Exists(pairPatternPrefab)) return;
    engine::GameObject* object = engine::Templates::Instantiate(pairPatternPrefab, group);
    ui::PairGameIcon* icon = object ? object->GetComponent<ui::PairGameIcon>() : nullptr;
    if (!icon) return;
    object->transform().SetLocalPosition({0, 0, 0});
    object->transform().SetLocalScale({1, 1, 1});
    const PlateMatchGame* game = PlateMatchGame::Instance();
    icon->gameType = game ? game->gameType : 0;
    // The list's size before the append is the new icon's place in the row: 0 for the first, 1 for
    // the second.
    icon->StartTask(icon->Init(id, static_cast<int32_t>(patternIcons.size())));
    // The game draws its own patterns.
    if (engine::TextureWidget* picture = icon->icon.Get()) picture->SetImage(TrainingArt::Pattern(id, icon->gameType));
    // The newest icon sits at x 0 and the earlier ones make room to the left. With three won, they
    // stand at -20, -10 and 0. The append comes after the loop, or the new icon would be shifted
    // too.
    for (const auto& earlier : patternIcons)
        if (ui::PairGameIcon* e = earlier.Get()) {
            engine::Vec3 p = e->transform().LocalPosition();
            p.x -= kIconShift;
            e->transform().SetLocalPosition(p);
        }
    patternIcons.emplace_back(icon);
}

void PairGameView::OnGameDone() {
    const PlateMatchGame* game = PlateMatchGame::Instance();
    if (!game) return;
    ui::binding::SetText(lb_score, ScoreText(game->pairsMatched));
    // Time left over means that the last pair ended the game, so the time-up sign is passed over.
    if (game->timeLeft > 0) {
        ShowFinalScore();
        return;
    }
    ui::binding::SetText(lb_time, Text(kTimeUpKey));
    ui::binding::Show(timeUpGroup, true);
    engine::GameObject* tweenObject = ts_timeup.Get();
    engine::Tweener* tween = tweenObject ? tweenObject->GetComponent<engine::Tweener>() : nullptr;
    // Without a tween no finish call would come, and the result would never be given; the score is
    // shown straight away instead.
    if (!tween) {
        ShowFinalScore();
        return;
    }
    // Hooked up before the replay starts the tween. The ref turns the call into nothing if the
    // view is gone by then.
    tween->AddOnFinished(this, "ShowFinalScore", [self = engine::Ref<PairGameView>(this)] {
        if (PairGameView* view = self.Get()) view->ShowFinalScore();
    }, true);
    ui::binding::Replay(ts_timeup);
}

void PairGameView::ShowFinalScore() {
    ui::binding::SetText(lb_finalScore, ScoreText(0));
    ui::binding::Show(scoreGroup, true);
    shownScore = 0;
    countingScore = true;
    // countingScore is already set, so the count runs during this delay.
    RunAfter(kResultDelay, [this] { PendingShowResult(); });
}

void PairGameView::PendingShowResult() {
    if (PlateMatchGame* game = PlateMatchGame::Instance()) game->ShowResult();
}

}  // namespace training
