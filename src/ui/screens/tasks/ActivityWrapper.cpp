/*
 * Draws the activity centre's pages and animates the lottery wheel for ActivityFrame, whose
 * requests arrive by name in HandleMessage. ConfigureFields keeps the widget paths, Awake turns
 * them into objects, and Start picks the first page. Sign-in days, slot counters and lottery
 * tickets are read from the user record at each refresh, so a change to the record shows only
 * after one. A spin passes from StartLottery through Update to FinishSpin, which share spinning,
 * spinElapsed and shineElapsed, and ends by asking the frame to pay.
 */
#include "ui/screens/tasks/ActivityWrapper.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "model/ModelServices.h"
#include "model/records/PBViewUser.h"
#include "net/platform/AdManager.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/RedDotBadge.h"
#include "ui/common/items/SignInDayItem.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/screens/tasks/ActivityFrame.h"

namespace tasks {

namespace {

using ui::binding::SetText;
using ui::binding::Show;

using Widget = ActivityWrapper::Widget;
using Member = Widget ActivityWrapper::*;

// Pairs a widget's name in the template with the member that receives it; Awake hands the pairs to
// BindAll. A new single widget needs an entry here, whereas lists of widgets come in through
// ConfigureFields.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = ActivityWrapper;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"signInCaption", &V::signInCaption},     {"signInRewardDoubleGroup", &V::signInRewardDoubleGroup},
        {"lb_totalRewards", &V::lb_totalRewards}, {"lb_timesLeft", &V::lb_timesLeft},
        {"tr_lottery_bg", &V::tr_lottery_bg},     {"tr_lottery_shine", &V::tr_lottery_shine},
        {"lb_startLottery", &V::lb_startLottery}, {"sp_advLottery", &V::sp_advLottery},
        {"lotteryGroup", &V::lotteryGroup},       {"sp_tagBg", &V::sp_tagBg},
        {"backBtnSprite", &V::backBtnSprite},     {"quizContestRDR", &V::quizContestRDR},
    };
    return fields;
}

constexpr std::string_view kTabLabelChild = "Label";
constexpr std::string_view kSeparatorOpen = " (";
constexpr std::string_view kSeparatorMiddle = "/";
constexpr std::string_view kSeparatorClose = ")";
// Sign-in kinds of the activity tables as the day tiles' reward kinds.
constexpr int32_t kTileCash = 0;
constexpr int32_t kTileMana = 1;
constexpr int32_t kTileNothing = -1;

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

ActivityFrame* Frame() { return ActivityFrame::Instance(); }

// Looks a slot up in the frame's sign-in table, or in a default table built once when there is no
// frame or its table is empty. The result points into that table, so use it at once and do not
// keep it across a change to signInTable. An unknown slot gives null.
const ActivityEntry* EntryOf(int32_t slot) {
    static const std::vector<ActivityEntry> fallback = ActivityFrame::SignInTable();
    const std::vector<ActivityEntry>& table = Frame() && !Frame()->signInTable.empty() ? Frame()->signInTable : fallback;
    for (const ActivityEntry& entry : table)
        if (entry.slot == slot) return &entry;
    return nullptr;
}

// Translates between two numberings: the activity table uses 0 for nothing and 1 for cash, while
// the tiles use -1 for nothing and 0 for cash. An entry of kind 2 with count 30 becomes {1, 30};
// an item id passes through unchanged, and a null entry counts as nothing.
config::RewardItem TileReward(const ActivityEntry* entry) {
    if (!entry || entry->rewardKind == 0) return {kTileNothing, 0};
    if (entry->rewardKind == ActivityFrame::kCash) return {kTileCash, entry->count};
    if (entry->rewardKind == ActivityFrame::kMana) return {kTileMana, entry->count};
    return {entry->rewardKind, entry->count};
}

}  // namespace

// Only stores the paths; Awake resolves them, so this has to run first or the lists stay empty.
void ActivityWrapper::ConfigureFields(const engine::Json& fields) {
    togglePaths_ = ui::ObjectPath::ReadList(fields, "choosetoggles");
    pagePaths_ = ui::ObjectPath::ReadList(fields, "tagPages");
    itemPaths_ = ui::ObjectPath::ReadList(fields, "signInItems");
    lotteryLabelPaths_ = ui::ObjectPath::ReadList(fields, "lotteryLabels");
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void ActivityWrapper::Awake() {
    BindAll(*this, WidgetFields());
    choosetoggles = ui::ObjectPath::ResolveAll(gameObject(), togglePaths_);
    tagPages = ui::ObjectPath::ResolveAll(gameObject(), pagePaths_);
    lotteryLabels = ui::ObjectPath::ResolveAll(gameObject(), lotteryLabelPaths_);
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
    // A tile without a SignInDayItem still takes a place as a null reference. Position i stands
    // for day i + 1 of the week, and skipping a missing tile would shift the later days.
    signInItems.clear();
    for (const Widget& object : ui::ObjectPath::ResolveAll(gameObject(), itemPaths_))
        signInItems.emplace_back(object ? object->GetComponent<ui::SignInDayItem>() : nullptr);
}

void ActivityWrapper::Start() {
    ui::binding::LocalizeLabels(lb_localizations);
    // A page that was already shown before the first start is kept; -1 means none was chosen yet.
    if (shownPage < 0) ShowPage(Frame() ? Frame()->lastPage : ActivityFrame::kSignInPage);
    if (shownPage == kQuizPage)
        if (auto* dot = ui::binding::Part<ui::RedDotBadge>(quizContestRDR)) dot->RefreshDot(0);
    ApplyHomeBar();
}

// Adds to the anchors instead of setting them, so a second call would move the row down by another
// 20.
void ActivityWrapper::ApplyHomeBar() {
    if (!ui::UIUtil::IsIOSHomeBar()) return;
    std::vector<Widget> shifted = choosetoggles;
    shifted.push_back(backBtnSprite);
    shifted.push_back(sp_tagBg);
    for (const Widget& widget : shifted)
        if (auto* part = ui::binding::Part<engine::Widget>(widget)) part->TopAnchor().absolute += kHomeBarShift;
}

bool ActivityWrapper::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<ActivityWrapper> table{
        {std::string(ActivityFrame::kViewShowPage), &ActivityWrapper::ShowPage},
        {std::string(ActivityFrame::kViewResetPage), &ActivityWrapper::ResetPage},
        {std::string(ActivityFrame::kViewRefreshPage1), &ActivityWrapper::RefreshPage1},
        {std::string(ActivityFrame::kViewInitPage2), &ActivityWrapper::InitPage2},
        {std::string(ActivityFrame::kViewToggleDouble), &ActivityWrapper::ShowSignInRewardDoubleGroup},
        {std::string(ActivityFrame::kViewSignInVfx), &ActivityWrapper::GetSignInRewardVfx},
        {std::string(ActivityFrame::kViewStartLottery), &ActivityWrapper::StartLottery},
        {std::string(ActivityFrame::kViewRefreshLottery), &ActivityWrapper::RefreshLotteryStart},
    };
    // Names outside the table go on to the base class, so its own messages keep working.
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// ---- pages ---------------------------------------------------------------------------------

void ActivityWrapper::ShowPage(int32_t page) {
    // Pages 0 to 4 are accepted even if the template lists fewer page objects; the loops below run
    // over the lists' real sizes, so a short list is harmless.
    if (page < 0 || page >= static_cast<int32_t>(std::max(tagPages.size(), size_t{5}))) return;
    shownPage = page;
    for (size_t i = 0; i < tagPages.size(); ++i) Show(tagPages[i], static_cast<int32_t>(i) == page);
    for (size_t i = 0; i < choosetoggles.size(); ++i) {
        const bool on = static_cast<int32_t>(i) == page;
        ui::binding::SetColor(choosetoggles[i], on ? kTabOnColor : kTabOffColor);
        // The chosen tab's name shakes.
        engine::GameObject* tab = choosetoggles[i].Get();
        engine::GameObject* name = tab ? tab->FindChild(kTabLabelChild) : nullptr;
        if (auto* label = name ? name->GetComponent<engine::Label>() : nullptr)
            label->SetEffect(on ? engine::LabelEffect::Shake : engine::LabelEffect::None);
    }
    // The page is filled on every visit, which keeps its numbers current. Pages 2 and 3 have
    // nothing to fill.
    if (page == ActivityFrame::kSignInPage) InitPage1();
    else if (page == ActivityFrame::kSlotPage) InitPage2();
    else if (page == ActivityFrame::kLotteryPage) InitLotteryPage();
}

void ActivityWrapper::ResetPage() { ShowPage(ActivityFrame::kSignInPage); }

// Entering the page requests the rewarded advert, so that loading begins before the player can
// choose the doubled reward, and closes a choice left open from an earlier visit.
void ActivityWrapper::InitPage1() {
    ui::UiServices::Host().LoadAd(net::AdPlacements::kRewardOrLottery);
    const model::PBViewUser* user = model::ModelServices::User();
    SetText(signInCaption, services::TextUtil::Format(Text(kCaptionKey), {user ? user->signInDays : 0}));
    Show(signInRewardDoubleGroup, false);
    RefreshPage1();
}

void ActivityWrapper::RefreshPage1() {
    const model::PBViewUser* user = model::ModelServices::User();
    if (!user) return;
    // The week of today's sign-in day: days 7w - 6 .. 7w.
    const int32_t today = std::max(user->signInDays, 1);
    // Adding 6 rounds up: day 7 gives 13 / 7 = 1 and day 8 gives 14 / 7 = 2, so the tiles then
    // cover days 8 to 14. Raising 0 days to 1 keeps a new player in week 1; week 0 would number
    // the tiles from -6.
    const int32_t week = (today + 6) / 7;
    for (size_t i = 0; i < signInItems.size(); ++i) {
        ui::SignInDayItem* item = signInItems[i].Get();
        if (!item) continue;
        const int32_t dayNumber = 7 * week - 6 + static_cast<int32_t>(i);
        // A day without an entry in the map counts as not received.
        auto got = user->signinRewardGotStatus.find(dayNumber);
        const bool received = got != user->signinRewardGotStatus.end() && got->second;
        // The table is keyed by the day modulo 7, so the seventh day is slot 0: day 14 looks up
        // slot 0, day 9 slot 2. The third argument tells whether the player has reached that day.
        item->Init(static_cast<int32_t>(i), received, dayNumber <= user->signInDays, TileReward(EntryOf(dayNumber % 7)));
    }
}

// The same message opens and closes the choice, since it flips whatever state the group is in.
void ActivityWrapper::ShowSignInRewardDoubleGroup() {
    if (engine::GameObject* group = signInRewardDoubleGroup.Get()) group->SetActive(!group->ActiveSelf());
}

void ActivityWrapper::GetSignInRewardVfx(int32_t day) {
    // Day 0 is the seventh tile, matching slot 0 of the table; day 3 is index 2. A negative day
    // wraps to a huge index and is turned away by the check below.
    const size_t index = day == 0 ? 6 : static_cast<size_t>(day - 1);
    if (index >= signInItems.size()) return;
    ui::SignInDayItem* item = signInItems[index].Get();
    const ActivityEntry* entry = EntryOf(day % 7);
    if (!item || !entry) return;
    // Mana has its own effect; every other kind flies as coins.
    const int32_t effect = entry->rewardKind == ActivityFrame::kMana ? ui::RewardEffects::kMana : ui::RewardEffects::kCoins;
    const int32_t m = Frame() ? Frame()->multiplier : 1;
    // The effect starts at the icon, or at the tile itself when it has no icon.
    engine::GameObject* icon = item->sp_icon.Get() ? item->sp_icon.Get() : &item->gameObject();
    ui::UIUtil::ShowGetRewardVfx(effect, entry->count * m, ui::UIUtil::GetWidgetUIPosition(*icon), false);
}

void ActivityWrapper::InitPage2() {
    const model::PBViewUser* user = model::ModelServices::User();
    if (!user) return;
    SetText(lb_totalRewards, std::string(kTotalPrefix) + std::to_string(user->tigerMachineTodayRewards));
    SetText(lb_timesLeft, std::to_string(user->tigerMachineTickets));
}

// ---- the lottery ---------------------------------------------------------------------------

void ActivityWrapper::InitLotteryPage() {
    const model::PBViewUser* user = model::ModelServices::User();
    // Without the unlock the group is hidden and lotteryPrepared stays false, so the wheel is
    // still set up on the first visit after bLottery turns true.
    if (!user || !user->bLottery) {
        Show(lotteryGroup, false);
        return;
    }
    Show(lotteryGroup, true);
    if (!lotteryPrepared) {
        lotteryPrepared = true;
        Show(tr_lottery_shine, false);
        const std::vector<ActivityEntry> table = Frame() ? Frame()->lotteryTable : ActivityFrame::LotteryTable();
        // Runs once per view. Only cash and mana prizes get their count written; for other prizes
        // the label keeps the template's content.
        for (size_t i = 0; i < lotteryLabels.size() && i < table.size(); ++i)
            if (table[i].rewardKind == ActivityFrame::kCash || table[i].rewardKind == ActivityFrame::kMana)
                SetText(lotteryLabels[i], std::to_string(table[i].count));
    }
    RefreshLotteryStart();
}

void ActivityWrapper::RefreshLotteryStart() {
    const model::PBViewUser* user = model::ModelServices::User();
    if (!user) return;
    // With no ticket left the button offers the advert: a lotteryTimes of 1 ends the caption in "
    // (1/3)". This is the user record's lotteryTimes, not this view's count of spins.
    if (user->lotteryTickets < 1) {
        SetText(lb_startLottery, Text(kAdvertStartKey) + std::string(kSeparatorOpen) + std::to_string(user->lotteryTimes) +
                                     std::string(kSeparatorMiddle) + std::to_string(ActivityFrame::kAdSpinsPerDay) +
                                     std::string(kSeparatorClose));
        Show(sp_advLottery, true);
    } else {
        SetText(lb_startLottery, Text(kStartKey));
        Show(sp_advLottery, false);
    }
}

void ActivityWrapper::StartLottery(int32_t resultIndex) {
    // A request during a spin is dropped, because restarting would replace the target while the
    // wheel is still turning.
    if (spinning) return;
    spinning = true;
    ++lotteryTimes;
    spinElapsed = 0;
    shineElapsed = -1;
    // Slot 3 gives 3 * 45 + 720 = 855 degrees: two full turns and 135 more. The angle counts from
    // zero, hence the wheel's reset below.
    spinTarget = static_cast<float>(resultIndex) * kSlotDegrees + kExtraTurnsDegrees;
    if (engine::GameObject* wheel = tr_lottery_bg.Get()) wheel->transform().SetLocalEulerAngles({0, 0, 0});
}

void ActivityWrapper::Update() {
    if (!spinning) return;
    const float dt = engine::Time::deltaTime;
    // A negative shineElapsed means the wheel is still turning; zero or more means it has stopped
    // and is shining.
    if (shineElapsed < 0) {
        spinElapsed += dt;
        // Capped at 1 so that a long frame cannot carry the wheel past its slot. Halfway through,
        // t = 0.5 eases to 0.75, so a target of 855 degrees stands at 641.25.
        const float t = std::min(spinElapsed / kSpinSeconds, 1.0f);
        // Eases out: fast at first, slowing to a stop on the slot.
        const float eased = 1 - (1 - t) * (1 - t);
        if (engine::GameObject* wheel = tr_lottery_bg.Get()) wheel->transform().SetLocalEulerAngles({0, 0, -spinTarget * eased});
        if (t >= 1) {
            shineElapsed = 0;
            Show(tr_lottery_shine, true);
        }
        return;
    }
    shineElapsed += dt;
    if (shineElapsed >= kShineSeconds) FinishSpin();
}

void ActivityWrapper::FinishSpin() {
    // Cleared before the frame is called, so a new StartLottery sent while it pays is accepted
    // rather than dropped.
    spinning = false;
    shineElapsed = -1;
    Show(tr_lottery_shine, false);
    if (ActivityFrame* frame = Frame()) frame->PayLotteryResult();
}

}  // namespace tasks
