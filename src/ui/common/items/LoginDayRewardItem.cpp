/*
 * Works out the state of one login day tile from the player record, shows it, and claims the
 * reward on a tap. Init turns the record's counts into bReceived and bAvailable. OnClick decides
 * from these two flags and does not compare the counts again, so Init must run once more before
 * the tile follows a changed record. A claim writes its day back to the shared record and saves
 * it. The character card works apart from this and is filled each time it opens.
 */
#include "ui/common/items/LoginDayRewardItem.h"

#include <string>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/PeopleRecords.h"
#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEvents.h"
#include "model/ModelServices.h"
#include "model/records/PBViewUser.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/framework/widgets/UIGrid.h"

namespace ui {

namespace {

using binding::Part;
using binding::SetText;
using binding::Show;

using Widget = LoginDayRewardItem::Widget;
using Member = Widget LoginDayRewardItem::*;

// Pairs each template field name with the member that holds its handle. Pointers to members belong
// to the class and not to one tile, so a single table, built on the first call, serves every
// instance.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using L = LoginDayRewardItem;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"lb_day", &L::lb_day},           {"lb_itemName", &L::lb_itemName}, {"sp_banner", &L::sp_banner},
        {"lb_bannerText", &L::lb_bannerText}, {"previewGroup", &L::previewGroup}, {"lb_roleName", &L::lb_roleName},
        {"lb_charm", &L::lb_charm},       {"lb_strength", &L::lb_strength}, {"lb_salary", &L::lb_salary},
        {"lb_btn", &L::lb_btn},           {"skillGrid", &L::skillGrid},     {"lb_skill", &L::lb_skill},
        {"previewButton", &L::previewButton},
    };
    return fields;
}

constexpr std::string_view kTextTag = "[ffffff]";
constexpr std::string_view kSeparator = ": ";
constexpr std::string_view kColorOpen = "[";
constexpr std::string_view kColorClose = "]";
constexpr std::string_view kColorEnd = "[-]";

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

// Builds one line of the card with the level's word in its own colour. With the title Charm, value
// 80, colour 00ff00 and word High it gives "[ffffff]Charm: 80[00ff00]High[-]".
std::string AttributeLine(std::string_view titleKey, int32_t value, int32_t level, const std::string& word) {
    return std::string(kTextTag) + Text(titleKey) + std::string(kSeparator) + std::to_string(value) + std::string(kColorOpen) +
           UiFormat::GetAttributeLevelColor(level) + std::string(kColorClose) + word + std::string(kColorEnd);
}

}  // namespace

void LoginDayRewardItem::ConfigureFields(const engine::Json& fields) {
    day = engine::json::GetInt(fields, "day", day);
    rewardItemId = engine::json::GetInt(fields, "rewardItemId", rewardItemId);
}

void LoginDayRewardItem::Awake() {
    BindAll(*this, WidgetFields());
    if (engine::GameObject* button = previewButton.Get())
        engine::ButtonEvents::Get(*button).onClick.Add(this, [this] { ShowEmployeePreview(); });
}

void LoginDayRewardItem::Start() { Init(); }

bool LoginDayRewardItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<LoginDayRewardItem> table{
        {engine::ui_events::kOnClick, &LoginDayRewardItem::OnClick},
        {std::string(kPreviewMessage), &LoginDayRewardItem::ShowEmployeePreview},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

void LoginDayRewardItem::Init() {
    const model::PBViewUser* user = model::ModelServices::User();
    // Without a player record both counts are zero, so a tile for day 1 or later is neither
    // received nor available.
    const int32_t status = user ? user->loginDayRewardStatus : 0;
    const int32_t loggedDays = user ? user->loginDayz : 0;
    // Replaces any id from the template; the preview later looks the person up by this same field.
    if (day == kCharacterDay) rewardItemId = config::ids::kLoginDayCharacter;
    // Every day, the character's too, reads its received state from the player record,
    // so a claimed character cannot be claimed again when the board opens anew.
    bReceived = (day - 1) < status;
    // With a status of 1 and two logged days, day 1 is received (0 < 1), day 2 can be claimed (1 <
    // 1 fails, 2 >= 2) and day 3 is still closed (2 >= 3 fails).
    bAvailable = loggedDays >= day;
    // Only the character's tile has a card to show.
    Show(previewButton, day == kCharacterDay);
    Show(sp_banner, bReceived);
    if (bReceived) ShowBanner();
    SetText(lb_day, Text(kDayPrefixKey) + std::to_string(day) + Text(kDaySuffixKey));
    if (auto* label = Part<engine::Label>(lb_day))
        label->SetEffect(bAvailable && !bReceived ? engine::LabelEffect::Shake : engine::LabelEffect::None);
}

void LoginDayRewardItem::ShowBanner() {
    Show(sp_banner, true);
    SetText(lb_bannerText, Text(kClaimedKey));
}

void LoginDayRewardItem::OnClick() {
    if (bReceived) {
        UIUtil::ShowToast(Text(kAlreadyClaimedKey));
        return;
    }
    if (day < 1 || day > kCharacterDay) return;
    if (!bAvailable) {
        UIUtil::ShowToast(Text(kNotYetKey));
        return;
    }
    model::PBViewUser* user = model::ModelServices::User();
    // Leaves before the popup opens, as there is no record to mark the claim in.
    if (!user) return;
    UIUtil::ShowItemReward(rewardItemId, 1);
    // The flag turns away a second tap on this tile at once; the status does so after the next
    // Init, where day 2 gives 1 < 2. Both are set before the save, so the save comes last.
    bReceived = true;
    user->loginDayRewardStatus = day;
    ShowBanner();
    model::ModelServices::Saves().SaveUser();
}

void LoginDayRewardItem::ShowEmployeePreview() {
    engine::GameObject* group = previewGroup.Get();
    if (!group) return;
    // Each call flips the group, so the same button opens and closes the card. Closing returns
    // early and leaves the labels alone.
    const bool visible = !group->ActiveSelf();
    group->SetActive(visible);
    if (!visible) return;
    const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(rewardItemId);
    if (!person) return;
    SetText(lb_roleName, person->GetName());
    SetText(lb_charm, AttributeLine(kCharmKey, person->charm, UiFormat::GetCharmLevel(person->charm),
                                    UiFormat::GetCharmString(person->charm)));
    SetText(lb_strength, AttributeLine(kStrengthKey, person->strength, UiFormat::GetStrengthLevel(person->strength),
                                       UiFormat::GetStrengthString(person->strength)));
    SetText(lb_salary, services::TextUtil::Format(Text(kSalaryKey), {person->baseSalary}));
    SetText(lb_btn, Text(kButtonKey));
    if (auto* grid = Part<UIGrid>(skillGrid)) grid->ArrangeCells();
}

}  // namespace ui
