/*
 * Implements the pieces of the ticket event screens: task rows that earn tickets, shop offers that
 * cost them, milestone markers and flip cards. Each piece gets its EventTicketScreen on set-up and
 * asks it for the mode, ticket variant or balance, while the company model holds task progress and
 * receives what is bought. Claims and purchases change the model first, then refresh the screen,
 * and save the user. Flip cards keep their own face state and report to the screen when a turn to
 * the front has finished.
 */
#include "ui/common/items/EventTicketItems.h"

#include <algorithm>
#include <cmath>

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "engine/render/Atlas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "services/localization/Localization.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/items/EmployeeListItem.h"

namespace ui {

namespace {

using binding::SetText;

// Reward kinds that TicketShopItem::Buy can pay out besides a crew member. Buy lists them in two
// switches, one to accept the offer and one to grant it.
constexpr int32_t kBook1 = 4;
constexpr int32_t kBook2 = 5;
constexpr int32_t kStaminaDrinks = 6;
constexpr int32_t kEnergy = 7;
constexpr int32_t kRemoteDice = 8;
constexpr int32_t kSaveTimeCard = 10;

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
model::CompanyController* Company() { return UiServices::Company(); }

void Show(engine::Behaviour* part, bool on) {
    if (part) part->gameObject().SetActive(on);
}

void SetRewardSprite(engine::Sprite* sprite, int32_t kind) {
    // The star stands in when the icon atlas has no sprite for this kind.
    binding::SetSpriteOr(sprite, engine::art::kIconAtlas, UiFormat::GetRewardSpriteName(kind, false), engine::art::kIconAtlas,
                         engine::art::kStar);
}

bool IsEmployed(int32_t peopleId) {
    const model::CompanyController* company = Company();
    return company && company->IsCharacterEmployed(peopleId);
}

}  // namespace

void SetTicketSprite(engine::Sprite* sprite, int32_t kind, int32_t variant) {
    // The variant is appended to the kind's sprite name as digits, so variant 2 looks for that
    // name followed by "2".
    binding::SetSpriteOr(sprite, engine::art::kIconAtlas, UiFormat::GetRewardSpriteName(kind, false) + std::to_string(variant),
                         engine::art::kIconAtlas, engine::art::kStar);
}

engine::Vec2 FitIntoBox(int32_t box, int32_t width, int32_t height) {
    const int32_t longest = std::max(width, height);
    // Sizes without a positive side cannot be scaled and would divide by zero, so the full square
    // is returned.
    if (longest <= 0) return {static_cast<float>(box), static_cast<float>(box)};
    // Scaling by the longer side keeps the proportions and also enlarges small art. With box 100,
    // a 64 by 33 picture has scale 1.5625 and becomes 100 by 51, since 51.5625 is rounded down.
    // The cast avoids an integer division, which would give a scale of 1 here.
    const double scale = static_cast<double>(box) / longest;
    return {static_cast<float>(std::floor(scale * width)), static_cast<float>(std::floor(scale * height))};
}

void FitSpriteIntoBox(engine::Sprite* sprite, int32_t box) {
    if (!sprite) return;
    // Measures the art the sprite names at this moment, so callers set the sprite first and fit it
    // afterwards. With no art found the old size stays.
    const engine::SpriteData* art = engine::Atlases::FindSprite(sprite->AtlasName(), sprite->SpriteName());
    if (!art) return;
    const engine::Vec2 size = FitIntoBox(box, art->width, art->height);
    sprite->SetWidth(static_cast<int>(size.x));
    sprite->SetHeight(static_cast<int>(size.y));
}

// ---- a task row ------------------------------------------------------------------------------

void EventTaskItem::Awake() {
    Bind(lb_name, "lb_name");
    Bind(lb_progress, "lb_progress");
    Bind(lb_getReward, "lb_getReward");
    Bind(lb_reward, "lb_reward");
    Bind(sp_taskType, "sp_taskType");
    Bind(sp_getRewardBtn, "sp_getRewardBtn");
    Bind(sp_reward, "sp_reward");
    // The claim button is a child widget with its own click event, so the row subscribes to it
    // here rather than handling a click message in HandleMessage.
    if (engine::Sprite* button = sp_getRewardBtn.Get())
        engine::ButtonEvents::Get(button->gameObject()).onClick.Add(this, [this] { OnClick(); });
}

bool EventTaskItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<EventTaskItem> table{
        {"PendingRrefreshWrapper", &EventTaskItem::PendingRrefreshWrapper},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

void EventTaskItem::Init(const config::MainTaskConfig& shown, EventTicketScreen* owner) {
    task = shown;
    screen = owner;
    // Without a screen the mode is 0, and later steps that need the screen check for it again.
    mode = owner ? owner->EventMode() : 0;
    RefreshTask();
}

void EventTaskItem::RefreshTask() {
    const model::CompanyController* company = Company();
    const int32_t progress = company ? company->GetDailyCounterProgress(task) : 0;
    // Reaching the target exactly is enough: progress 5 of 5 can be claimed, 4 of 5 cannot.
    // Without a company the progress counts as 0.
    claimable = progress >= task.target;
    if (claimable) {
        SetText(lb_getReward, Text(kClaimKey));
        binding::SetColor(sp_getRewardBtn, kClaimColor);
    } else {
        SetText(lb_getReward, Text(kNotDoneKey));
    }
    SetText(lb_name, task.GetDescription());
    SetText(lb_progress, std::to_string(progress) + std::string(kProgressSeparator) + std::to_string(task.target));
    if (engine::Sprite* kind = sp_taskType.Get()) kind->SetSpriteName(task.GetIconName());
    SetText(lb_reward, std::to_string(task.rewardAmount));
    // On the flip board the row shows the flip ticket whatever reward kind the task names; in
    // other modes it shows the task's own kind with the event's variant.
    if (mode == EventTicketScreen::kFlipBoardMode) SetRewardSprite(sp_reward.Get(), kFlipTicketKind);
    else SetTicketSprite(sp_reward.Get(), task.rewardKind, screen ? screen->TicketVariant() : 0);
    FitSpriteIntoBox(sp_reward.Get(), kRewardIconBox);
}

void EventTaskItem::OnClick() {
    if (!claimable) return;
    model::CompanyController* company = Company();
    if (!company) return;
    // Marked in every running event; claimed once, the row takes no second claim.
    company->MarkTimedEventTaskDone(task.id);
    claimable = false;
    // Only kinds above 3 go on to credit tickets and play the effect; for the others the claim
    // ends with the done mark.
    if (task.rewardKind <= 3) return;
    if (screen) screen->AddTaskReward(task.rewardAmount);
    // Each event's own ticket flies to its own counter.
    const int32_t effect = mode == EventTicketScreen::kFlipBoardMode ? RewardEffects::kFlipTickets : RewardEffects::kTaskTickets;
    // The effect call below takes no variant argument, so the shared value has to be set before
    // it.
    if (mode != EventTicketScreen::kFlipBoardMode && screen) RewardEffects::taskTicketVariant = screen->TicketVariant();
    // The tickets fly from the reward icon, or from the row itself when the icon is not bound.
    engine::GameObject& from = sp_reward.Get() ? sp_reward->gameObject() : gameObject();
    UIUtil::ShowGetRewardVfx(effect, task.rewardAmount, UIUtil::GetWidgetUIPosition(from), false);
    // The refresh is delayed by name, and the string must match the entry in HandleMessage's
    // table, odd spelling included.
    Invoke("PendingRrefreshWrapper", kRefreshDelaySeconds);
    model::ModelServices::Saves().SaveUser();
}

void EventTaskItem::PendingRrefreshWrapper() {
    // A row set up without a screen has nothing to refresh.
    if (!screen) return;
    screen->RefreshTasks();
    if (mode == EventTicketScreen::kFlipBoardMode) screen->RefreshTicket();
}

// ---- a reward bought with tickets ------------------------------------------------------------

void TicketShopItem::Awake() {
    Bind(sp_icon, "sp_icon");
    Bind(sp_avatar, "sp_avatar");
    Bind(sp_bg, "sp_bg");
    Bind(sp_ticket, "sp_ticket");
    Bind(cost, "cost");
    Bind(lb_already, "lb_already");
    Bind(lb_cost, "lb_cost");
    Bind(lb_count, "lb_count");
    Bind(clickAvatarMsgItem, "clickAvatarMsgItem");
}

bool TicketShopItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == engine::ui_events::kOnClick) {
        OnClick();
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

void TicketShopItem::Init(const config::TicketReward& shown, EventTicketScreen* owner) {
    offer = shown;
    screen = owner;
    mode = owner ? owner->EventMode() : 0;
    RefreshTicketItem();
}

void TicketShopItem::RefreshTicketItem() {
    // Offer widgets show the task-ticket sprite with the event's digit.
    SetTicketSprite(sp_ticket.Get(), EventTaskItem::kTaskTicketKind, screen ? screen->TicketVariant() : 0);
    SetText(lb_cost, std::to_string(offer.cost));
    // For a crew member rewardAmount is not an amount but the character's id, used below for the
    // record, the employment check and the avatar button.
    if (offer.rewardKind == kCrewMemberKind) {
        Show(sp_icon.Get(), false);
        Show(sp_avatar.Get(), true);
        if (const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(offer.rewardAmount)) {
            if (engine::Sprite* avatar = sp_avatar.Get()) {
                avatar->SetSpriteName(person->GetAvatarName());
                EmployeeListItem::KeepAvatarDrawable(*avatar, *person);
            }
            binding::SetColor(sp_bg, person->GetQualityColor());
        }
        const bool employed = IsEmployed(offer.rewardAmount);
        // The "already" label and the price exclude each other: a hired character shows the label,
        // one still for sale shows the price.
        if (lb_already) {
            binding::Show(lb_already, employed);
            binding::Show(cost, !employed);
        }
        // Gives the avatar's own button the character id to send, separate from the tap on the
        // offer that buys it.
        if (MessageButton* button = clickAvatarMsgItem.Get()) button->msgData = offer.rewardAmount;
        return;
    }
    // Both the icon and the avatar are switched in each branch, so an offer widget can be reused
    // for the other kind of reward.
    Show(sp_icon.Get(), true);
    SetRewardSprite(sp_icon.Get(), offer.rewardKind);
    Show(sp_avatar.Get(), false);
    if (lb_count) SetText(lb_count, std::string(kCountPrefix) + std::to_string(offer.rewardAmount));
}

void TicketShopItem::OnClick() { Buy(); }

bool TicketShopItem::Buy() {
    model::CompanyController* company = Company();
    if (!company || !screen) return false;
    const bool crewMember = offer.rewardKind == kCrewMemberKind;
    if (crewMember && company->IsCharacterEmployed(offer.rewardAmount)) {
        UIUtil::ShowToast(Text(kAlreadyOwnedKey));
        return false;
    }
    // A balance equal to the cost is enough: 10 tickets buy an offer of 10, while 9 bring up the
    // toast.
    if (screen->Tickets() < offer.cost) {
        UIUtil::ShowToast(Text(kNotEnoughKey));
        return false;
    }
    const config::PeopleConfig* person = crewMember ? config::ConfigDatabase::Shared().GetPerson(offer.rewardAmount) : nullptr;
    // A crew member without a record cannot be hired: refused before any ticket is taken.
    if (crewMember && !person) {
        UIUtil::ShowToast(Text(kNotHireableKey));
        return false;
    }
    const bool flipShop = mode == EventTicketScreen::kFlipBoardMode;
    bool granted = true;
    // Decides whether the offer can be paid out before anything is taken. The two books and crew
    // members pass in any mode, the four consumable kinds only in the flip shop, and other kinds
    // are refused without a toast.
    switch (offer.rewardKind) {
        case kBook1: case kBook2: break;
        case kStaminaDrinks: case kEnergy: case kRemoteDice: case kSaveTimeCard: granted = flipShop; break;
        case kCrewMemberKind: break;
        default: granted = false;
    }
    if (!granted) return false;
    // Hiring can fail, so it comes before the tickets are spent and a refusal costs the player
    // nothing.
    if (crewMember && !company->HireEmployee(offer.rewardAmount)) {
        UIUtil::ShowToast(Text(kNotHireableKey));
        return false;
    }
    // Past this point nothing returns early, so the price and the reward go together.
    screen->SpendTickets(offer.cost);
    // A kind accepted by the switch above also needs a case here, or its tickets would be spent
    // with nothing granted.
    switch (offer.rewardKind) {
        // The second argument tells the two book kinds apart, 1 for kBook1 and 2 for kBook2.
        case kBook1: company->AddTrainBooks(offer.rewardAmount, 1); break;
        case kBook2: company->AddTrainBooks(offer.rewardAmount, 2); break;
        case kStaminaDrinks: company->AddStaminaDrinks(offer.rewardAmount); break;
        case kEnergy: company->AddEnergy(offer.rewardAmount, false); break;
        case kRemoteDice: company->AddRemoteDice(offer.rewardAmount); break;
        case kSaveTimeCard: company->AddTimeCard(); break;
        // Crew members end up here, as they were hired before the payment.
        default: break;
    }
    if (crewMember) {
        UIUtil::ShowHiredLine(offer.rewardAmount);
        // A hire changes whether the character counts as employed, which RefreshTicketItem reads
        // to choose between label and price.
        screen->RefreshRewards();
    } else {
        UIUtil::ShowUnlockNotification(offer.rewardKind, offer.rewardAmount);
    }
    screen->RefreshTicket();
    // Saved last, so that the spent tickets and the granted reward are both in the model by then.
    model::ModelServices::Saves().SaveUser();
    return true;
}

// ---- a flip milestone ------------------------------------------------------------------------

void MilestoneRewardItem::Awake() {
    Bind(sp_icon, "sp_icon");
    Bind(sp_bg, "sp_bg");
    Bind(lb_already, "lb_already");
    Bind(lb_cost, "lb_cost");
    Bind(lb_rewardCount, "lb_rewardCount");
}

void MilestoneRewardItem::Init(const config::TicketReward& shown, int32_t milestoneIndex, EventTicketScreen* owner) {
    offer = shown;
    index = milestoneIndex;
    screen = owner;
    // Without a screen the milestone is drawn as if none had been claimed.
    RefreshMilestone(owner ? owner->MilestonesClaimed() : 0);
}

void MilestoneRewardItem::RefreshMilestone(int32_t progress) {
    SetText(lb_cost, std::to_string(offer.cost));
    SetText(lb_rewardCount, std::string(kCountPrefix) + std::to_string(offer.rewardAmount));
    if (engine::Sprite* icon = sp_icon.Get()) {
        // The sprite has to be set before the fit, which reads its size from the current art.
        SetRewardSprite(icon, offer.rewardKind);
        FitSpriteIntoBox(icon, kIconBox);
    }
    SetReached(progress);
}

// Compares with the milestone's own index, so with progress 3 the milestones of index 3 and below
// show the label and index 4 does not.
void MilestoneRewardItem::SetReached(int32_t progress) { binding::Show(lb_already, progress >= index); }

// ---- a card of the flip board ----------------------------------------------------------------

void FlipCardItem::Awake() {
    Bind(sp_frame, "sp_frame");
    Bind(sp_lock, "sp_lock");
    Bind(sp_bg, "sp_bg");
    Bind(sp_icon, "sp_icon");
    Bind(lb_count, "lb_count");
    Bind(ts_flip, "ts_flip");
    Bind(tc, "tc");
    Bind(ts_icon, "ts_icon");
    // The card rests face down, unflashed; its tweens play only when asked.
    if (engine::TweenScale* flip = ts_flip.Get()) {
        // The scale tweens are parked at their end value and the colour tween at its start, and
        // disabling them keeps them from running on their own.
        flip->Sample(1, false);
        flip->SetEnabled(false);
    }
    if (engine::TweenColor* colour = tc.Get()) {
        colour->Sample(0, false);
        colour->SetEnabled(false);
    }
    if (engine::TweenScale* iconTween = ts_icon.Get()) {
        iconTween->Sample(1, false);
        iconTween->SetEnabled(false);
    }
}

bool FlipCardItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<FlipCardItem> table{
        {"ShowTweenColorReverse", &FlipCardItem::ShowTweenColorReverse},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

void FlipCardItem::Initialize(int32_t value, bool isFlipped, bool /*nextToSide*/, bool isSideCard, EventTicketScreen* owner) {
    rewardIndex = value;
    flipped = isFlipped;
    sideCard = isSideCard;
    frontShown = false;
    screen = owner;
    // A card already turned up on set-up is drawn directly and plays no tween, so it does not
    // reach OnFlipFinished and is not reported to the screen again.
    if (flipped) {
        ShowFront();
        return;
    }
    if (engine::TweenScale* flip = ts_flip.Get()) {
        flip->AddOnFinished(this, "OnFlipFinished", [this] { OnFlipFinished(); });
        flip->ResetToBeginning();
        flip->SetEnabled(false);
        // Resetting the tween may leave the card at the tween's starting scale, so full size is
        // set explicitly for the resting card.
        flip->transform().SetLocalScale({1, 1, 1});
    }
    ShowBack();
}

void FlipCardItem::ShowFront() {
    std::optional<config::RewardItem> reward = screen ? screen->CardReward(rewardIndex) : std::nullopt;
    if (!reward) return;  // outside the table: no front
    engine::Sprite* icon = sp_icon.Get();
    // The screen can be used without a check here, because a reward exists only if there was a
    // screen to ask.
    if (reward->kind == kFlipTicketsKind) SetTicketSprite(icon, reward->kind, screen->TicketVariant());
    else SetRewardSprite(icon, reward->kind);
    FitSpriteIntoBox(icon, kIconBox);
    SetText(lb_count, std::string(kCountPrefix) + std::to_string(reward->amount));
    Show(lb_count.Get(), true);
    Show(sp_lock.Get(), false);
    if (icon) icon->SetColor(engine::Color::White());
    binding::SetColor(sp_bg, kFrontColor);
    frontShown = true;
}

// Changes only the look; the callers set `flipped` and `frontShown` themselves.
void FlipCardItem::ShowBack() {
    Show(lb_count.Get(), false);
    engine::Sprite* icon = sp_icon.Get();
    // Side cards and ordinary cards differ in back sprite, fallback and colour, and only side
    // cards show the lock.
    binding::SetSpriteOr(icon, engine::art::kCommonAtlas, std::string(sideCard ? kSideBackSprite : kBackSprite),
                         engine::art::kIconAtlas, sideCard ? engine::art::kStar : engine::art::kPlane);
    binding::SetColor(sp_bg, sideCard ? kSideBackColor : kBackColor);
    Show(sp_lock.Get(), sideCard);
    FitSpriteIntoBox(icon, kIconBox);
}

void FlipCardItem::FlipToFront() {
    // Guards against a second turn while the front is up, which would restart the tween and report
    // the card again.
    if (frontShown) return;
    ShowFront();
    flipped = true;
    // ShowFront returns before setting this when the card has no reward, so setting it here keeps
    // the face state the same in both cases, and OnFlipFinished depends on it.
    frontShown = true;
    if (engine::TweenScale* flip = ts_flip.Get()) {
        flip->AddOnFinished(this, "OnFlipFinished", [this] { OnFlipFinished(); });
        flip->ResetToBeginning();
        flip->PlayForward();
    } else {
        // Without a tween there is no finish event to wait for, so the turn counts as finished at
        // once.
        OnFlipFinished();
    }
}

void FlipCardItem::FlipToBack() {
    if (!frontShown) return;
    flipped = false;
    // Cleared before the reverse starts, so a finish that arrives from now on cannot pass the
    // check in OnFlipFinished.
    frontShown = false;
    if (engine::TweenScale* flip = ts_flip.Get()) flip->PlayReverse();
    ShowBack();
}

void FlipCardItem::OnFlipFinished() {
    engine::TweenScale* flip = ts_flip.Get();
    // The same handler runs for both directions, and the tween's direction tells a turn to the
    // front from a turn back.
    if (flip && !flip->IsForward()) {
        // Turned back by a new deal: the card stands face down again and pays nothing.
        flip->transform().SetLocalScale({1, 1, 1});
        return;
    }
    if (!frontShown) return;
    if (screen) screen->OnCardTurnedUp(rewardIndex);
    // Only side cards play the icon tween, and only after the screen has been told of the card.
    if (sideCard)
        if (engine::TweenScale* iconTween = ts_icon.Get()) {
            iconTween->ResetToBeginning();
            iconTween->PlayForward();
        }
}

void FlipCardItem::PlayColorFlash(int32_t position) {
    engine::TweenColor* colour = tc.Get();
    if (!colour) return;
    colour->ResetToBeginning();
    // Staggers the flash along the cards: position 0 starts at once and position 3 waits three
    // steps.
    colour->delay = static_cast<float>(position) * kFlashStepSeconds;
    colour->PlayForward();
    // Waits for the delay plus one run, so the colour starts back just as the forward run is due
    // to end.
    Invoke("ShowTweenColorReverse", colour->delay + colour->duration);
}

void FlipCardItem::ShowTweenColorReverse() {
    engine::TweenColor* colour = tc.Get();
    if (!colour) return;
    // Dropped so that the way back starts at once and does not wait out the card's stagger a
    // second time.
    colour->delay = 0;
    colour->PlayReverse();
}

}  // namespace ui
