/*
 * Runs the timed search shown between a watched advert and the candidate's card. Start shows the
 * overlay and arms the recruiting flag, Step adds up frame time until the duration is reached and
 * then swaps the progress for the card, and Close drops both flag and overlay.
 */
#include "ui/screens/shop/RecruitSearch.h"

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/screens/shop/ShopText.h"
#include "engine/ui/Controls.h"
#include "ui/common/items/StaffCard.h"
#include "ui/common/util/WidgetBinding.h"

namespace shop {

using ui::binding::Part;
using ui::binding::Show;

void RecruitSearch::Start() {
    Show(recruitResultGroupGo, true);
    Show(recruitInProgressGroup, true);
    Show(recruitResult, false);
    if (auto* bar = Part<engine::ProgressBar>(pb_recruiting)) bar->SetValue(0);
    recruiting = true;
    recruitElapsed = 0;
    for (const Object& tween : ts_recruitInProgress) ui::binding::Replay(tween);
}

bool RecruitSearch::Step(float deltaTime, int32_t personId) {
    if (!recruiting) return false;
    recruitElapsed += deltaTime;
    // A duration of 0 or less counts as finished, so there is no division by zero; with 3 seconds,
    // 1.5 elapsed puts 0.5 on the bar.
    const float progress = recruitDuration > 0 ? recruitElapsed / recruitDuration : 1;
    if (progress < 1) {
        if (auto* bar = Part<engine::ProgressBar>(pb_recruiting)) bar->SetValue(progress);
        return false;
    }
    // Cleared first so that later steps return false and the caller sees the end once.
    recruiting = false;
    Show(recruitResult, true);
    Show(recruitInProgressGroup, false);
    const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(personId);
    if (auto* card = Part<ui::StaffCard>(recruitResult); card && person) card->Refresh(person, true, false);
    return true;
}

void RecruitSearch::Close() {
    recruiting = false;
    Show(recruitResultGroupGo, false);
}

void WelcomeHire(int32_t characterId) {
    Save();
    ui::UIUtil::ShowToast(Text(text::kHired));
    ui::UiServices::Host().PlaySound(kHireSound);
    ui::UIUtil::ShowHiredLine(characterId);
}

}  // namespace shop
