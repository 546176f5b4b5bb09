/*
 * Paints one day's reward tile and handles its tap. Init stores the day, its state and the reward,
 * then draws the mark, colours and amount, and ends with ShowIcon, which reads the stored reward
 * and may rewrite the amount label. OnClick relies on the same stored state to decide whether the
 * tile can be claimed.
 */
#include "ui/common/items/SignInDayItem.h"

#include <string>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "engine/render/Atlas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

namespace {

using binding::Part;
using binding::SetText;
using binding::Show;

using Widget = SignInDayItem::Widget;
using Member = Widget SignInDayItem::*;

// Pairs each template name with the member it fills, for BindAll in Awake. The strings are lookup
// keys and must match the template letter for letter, including the spelling of "sp_avaialble".
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using S = SignInDayItem;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"sp_avaialble", &S::sp_avaialble}, {"sp_icon", &S::sp_icon}, {"lb_count", &S::lb_count},
        {"lb_day", &S::lb_day},             {"sp_got", &S::sp_got},
    };
    return fields;
}

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

constexpr std::string_view kNameColorTag = "[ffffff]";
constexpr std::string_view kColorEnd = "[-]";

}  // namespace

void SignInDayItem::Awake() { BindAll(*this, WidgetFields()); }

bool SignInDayItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<SignInDayItem> table{
        {engine::ui_events::kOnClick, &SignInDayItem::OnClick},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

void SignInDayItem::Init(int32_t dayIndex, bool isReceived, bool isAvailable, const config::RewardItem& shown) {
    day = dayIndex;
    received = isReceived;
    available = isAvailable;
    reward = shown;
    Show(sp_got, received);
    // The index counts from 0 and the label from 1, so index 0 reads as day 1. OnClick still posts
    // the index.
    SetText(lb_day, services::TextUtil::Format(Text(kDayFormatKey), {day + 1}));
    auto* dayLabel = Part<engine::Label>(lb_day);
    // Three cases: a day not yet available is grey and still, an available unclaimed one is
    // coloured and shakes, and an available claimed one keeps the colour and effect it already
    // has.
    if (!available) {
        binding::SetColor(sp_avaialble, kNotAvailableColor);
        if (dayLabel) dayLabel->SetEffect(engine::LabelEffect::None);
    } else if (!received) {
        binding::SetColor(sp_avaialble, kClaimableColor);
        if (dayLabel) dayLabel->SetEffect(engine::LabelEffect::Shake);
    }
    // Written before ShowIcon, which replaces it with a name for a character. An amount of 50
    // reads "x50".
    SetText(lb_count, std::string(kCountPrefix) + std::to_string(reward.amount));
    ShowIcon();
}

void SignInDayItem::ShowIcon() {
    auto* icon = Part<engine::Sprite>(sp_icon);
    // Kinds below 10 draw from the icon atlas. Of the rest only the character kind has a picture
    // here; others leave the icon unchanged.
    if (reward.kind < 10) {
        // The pile drawn for a day's reward, or the plain icon of its kind where the
        // atlas has no pile.
        std::string name = UiFormat::GetRewardSpriteName(reward.kind, true);
        if (!engine::Atlases::FindSprite(engine::art::kIconAtlas, name)) name = UiFormat::GetRewardSpriteName(reward.kind, false);
        if (icon) icon->Set(engine::art::kIconAtlas, name);
        return;
    }
    if (reward.kind != kCharacterReward) return;
    // For a character the amount is not a quantity but the id of the person.
    const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(reward.amount);
    if (!person) return;
    if (icon) {
        const std::string portrait = person->GetAvatarName();
        // A portrait that the atlas lacks is replaced by a general figure: the pilot for type 0,
        // the attendant for any other type.
        const bool hasPortrait = engine::Atlases::FindSprite(engine::art::kCharacterAtlas, portrait) != nullptr;
        const char* figure = person->type == 0 ? engine::art::kPilot : engine::art::kAttendant;
        icon->Set(engine::art::kCharacterAtlas, hasPortrait ? portrait : std::string(figure));
    }
    SetText(lb_count, std::string(kNameColorTag) + person->GetName() + std::string(kSeparator) + person->GetQualityName() +
                          person->GetJobName() + std::string(kColorEnd));
}

void SignInDayItem::OnClick() {
    if (received || !available) return;
    ClickMessages::PostInt(kClickMessage, day);
    // Marked at once, without waiting for an answer to the message, so a second tap posts nothing.
    received = true;
    Show(sp_got, true);
    UiHost& host = UiServices::Host();
    host.PlaySound(ClickMessages::kClickSound);
}

}  // namespace ui
