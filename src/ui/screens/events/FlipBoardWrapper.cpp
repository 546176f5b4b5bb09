/*
 * Draws the flip-card board and runs its timed steps, while the rules and counts stay with
 * FlipBoardFrame and the card values with the user model. Operations arrive by name through
 * HandleMessage, change the widgets and, where a step must come later, schedule it with Invoke. A
 * card that has turned up reports back through OnCardTurnedUp, which pays it and has the frame
 * check the lines. ConfigureFields reads the widget paths, BindOwn resolves them and Start opens
 * the tabs, so a tab choice before Start is ignored. A reset runs through TryResetBoard,
 * ResetGameBoard and PendingResetBoardDone in that order.
 */
#include "ui/screens/events/FlipBoardWrapper.h"

#include <algorithm>

#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "ui/common/UIUtil.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/screens/events/FlipBoardFrame.h"

namespace events {

void RegisterEventView(std::string_view templateName, std::string_view frameTableName);

namespace {

using ui::binding::Part;
using ui::binding::SetColor;
using ui::binding::SetText;
using ui::binding::Show;

using Widget = FlipBoardWrapper::Widget;
using Member = Widget FlipBoardWrapper::*;

constexpr int32_t kFlipTicketKind = 1102;
constexpr int32_t kEventTicketKind = 1002;
// Index arithmetic for the card list: kSide is the step from one row to the next and counts the
// bonus place, while kLines is how many ordinary cards a line has. With a side of 6 and 5 lines,
// the ordinary rows start at 0, 6, 12, 18 and 24, and the row from 30 on holds the column bonuses.
constexpr int32_t kSide = model::CompanyController::kCardBoardSide;
constexpr int32_t kLines = model::CompanyController::kCardBoardLines;

// May be null, so callers test the result before they use it.
FlipBoardFrame* Board() { return FlipBoardFrame::Instance(); }

// Pairs each widget name with the member that BindAll fills; a new single widget needs an entry
// here to be bound.
const std::vector<std::pair<std::string_view, Member>>& OwnFields() {
    using V = FlipBoardWrapper;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"lb_lotteryTicketCount", &V::lb_lotteryTicketCount},
        {"sp_lotteryTicket", &V::sp_lotteryTicket},
        {"lb_lotteryTicketUsedCount", &V::lb_lotteryTicketUsedCount},
        {"sp_lotteryTicketUsed", &V::sp_lotteryTicketUsed},
        {"sp_usedProgress", &V::sp_usedProgress},
    };
    return fields;
}

}  // namespace

void FlipBoardWrapper::Register() {
    engine::BehaviourRegistry::Register<FlipBoardWrapper>(kTypeName);
    RegisterEventView(kTemplate, kFrameTableTemplate);
}

CommercialEventFrame* FlipBoardWrapper::Frame() const { return Board(); }

// Only the paths are kept at this point; the objects are looked up later, in BindOwn.
void FlipBoardWrapper::ConfigureFields(const engine::Json& fields) {
    CommercialEventView::ConfigureFields(fields);
    togglePaths_ = ui::ObjectPath::ReadList(fields, "choosetoggles");
    pagePaths_ = ui::ObjectPath::ReadList(fields, "tagPages");
    spritePaths_ = ui::ObjectPath::ReadList(fields, "chooseSprite");
    labelPaths_ = ui::ObjectPath::ReadList(fields, "chooseLabel");
    itemPaths_ = ui::ObjectPath::ReadList(fields, "items");
    milestonePaths_ = ui::ObjectPath::ReadList(fields, "rewards4Used");
}

void FlipBoardWrapper::BindOwn() {
    BindAll(*this, OwnFields());
    choosetoggles = ui::ObjectPath::ResolveAll(gameObject(), togglePaths_);
    tagPages = ui::ObjectPath::ResolveAll(gameObject(), pagePaths_);
    chooseSprite = ui::ObjectPath::ResolveAll(gameObject(), spritePaths_);
    chooseLabel = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
    items = ui::ObjectPath::ResolveAll(gameObject(), itemPaths_);
    rewards4Used = ui::ObjectPath::ResolveAll(gameObject(), milestonePaths_);
    // A toggle's place in the list is the page number it sends, so the list must keep the order
    // tasks, board, exchange. An entry that resolves to nothing is skipped without shifting the
    // others.
    for (size_t i = 0; i < choosetoggles.size(); ++i)
        if (engine::GameObject* tab = choosetoggles[i].Get())
            engine::ButtonEvents::Get(*tab).onClick.Add(this, [this, i] { changeType(static_cast<int32_t>(i)); });
}

void FlipBoardWrapper::Start() {
    // The tabs come back as the player left them while the game runs.
    ignoreTabEvents = false;
    // The flag has to be cleared first, or changeType would return at once and show no page.
    // Without a frame the task page opens.
    changeType(Board() ? Board()->lastPage : kTaskPage);
    RefreshTicket();
    RefreshRewards();
}

bool FlipBoardWrapper::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // The delayed steps are listed because Invoke names them by the same strings; keep both
    // spellings equal.
    static const engine::MessageTable<FlipBoardWrapper> table{
        {std::string(CommercialEventFrame::kViewInit), &FlipBoardWrapper::Init},
        {std::string(CommercialEventFrame::kViewRefreshTicket), &FlipBoardWrapper::RefreshTicket},
        {std::string(FlipBoardFrame::kViewRefreshAddonRewards), &FlipBoardWrapper::RefreshAddonRewards},
        {std::string(FlipBoardFrame::kViewShowGetTicketVfx), &FlipBoardWrapper::ShowGetTicketVfx},
        {std::string(FlipBoardFrame::kViewFlipCard), &FlipBoardWrapper::FlipCard},
        {std::string(FlipBoardFrame::kViewShowRowEffect), &FlipBoardWrapper::ShowRowEffect},
        {std::string(FlipBoardFrame::kViewShowColEffect), &FlipBoardWrapper::ShowColEffect},
        {std::string(FlipBoardFrame::kViewTryResetBoard), &FlipBoardWrapper::TryResetBoard},
        {"TryFlipSideCardOfRow", &FlipBoardWrapper::TryFlipSideCardOfRow},
        {"TryFlipSideCardOfCol", &FlipBoardWrapper::TryFlipSideCardOfCol},
        {"ResetGameBoard", &FlipBoardWrapper::ResetGameBoard},
        {"PendingResetBoardDone", &FlipBoardWrapper::PendingResetBoardDone},
        {"ResetPage", &FlipBoardWrapper::ResetPage},
        {"changeType", &FlipBoardWrapper::changeType},
    };
    return table.Dispatch(*this, name, arg) || CommercialEventView::HandleMessage(name, arg);
}

// ---- pages -----------------------------------------------------------------------------------

void FlipBoardWrapper::Init() {
    // A reopened board shows the page it was left on, refreshed.
    if (shownPage >= 0) ShowPageContent(shownPage);
    // Before the first page is chosen shownPage is -1, so this refresh is all that Init does.
    RefreshTicket();
}

void FlipBoardWrapper::ColourTab(size_t tab, bool selected) {
    if (tab < chooseLabel.size())
        if (auto* label = Part<engine::Label>(chooseLabel[tab])) label->SetColor(selected ? kSelectedLabelColor : engine::Color::White());
    if (tab < chooseSprite.size()) SetColor(chooseSprite[tab], selected ? kSelectedSpriteColor : kUnselectedSpriteColor);
}

// The choice is stored twice: shownPage serves this view, and lastPage on the frame is what Start
// reads when a view is built again. A page outside 0 to 2 changes nothing.
void FlipBoardWrapper::changeType(int32_t page) {
    if (ignoreTabEvents || page < kTaskPage || page > kExchangePage) return;
    shownPage = page;
    if (FlipBoardFrame* frame = Board()) frame->lastPage = page;
    // The two lists may differ in length, so the loop runs to the longer one and ColourTab checks
    // each by itself.
    for (size_t i = 0; i < std::max(chooseLabel.size(), chooseSprite.size()); ++i) ColourTab(i, static_cast<int32_t>(i) == page);
    ShowPageContent(page);
}

// Unlike changeType, this works even while tab events are ignored, and it uses its own pair of
// sprite colours. The first entries are coloured after the loops, which would otherwise paint over
// them.
void FlipBoardWrapper::ResetPage() {
    for (const Widget& label : chooseLabel)
        if (auto* l = Part<engine::Label>(label)) l->SetColor(engine::Color::White());
    for (const Widget& sprite : chooseSprite) SetColor(sprite, kResetSpriteColor);
    if (!chooseLabel.empty())
        if (auto* first = Part<engine::Label>(chooseLabel.front())) first->SetColor(kSelectedLabelColor);
    if (!chooseSprite.empty()) SetColor(chooseSprite.front(), kResetFirstSpriteColor);
    shownPage = kTaskPage;
    if (FlipBoardFrame* frame = Board()) frame->lastPage = kTaskPage;
    ShowPageContent(kTaskPage);
}

// Shows the page with this index, hides the others and refreshes only the one shown.
void FlipBoardWrapper::ShowPageContent(int32_t page) {
    for (size_t i = 0; i < tagPages.size(); ++i) Show(tagPages[i], static_cast<int32_t>(i) == page);
    if (page == kTaskPage) RefreshTasks();
    else if (page == kBoardPage) InitBoard();
    else if (page == kExchangePage) RefreshRewards();
}

// Sets every card from the user's stored board; without a user, cards and milestones stay as they
// are.
void FlipBoardWrapper::InitBoard() {
    const model::PBViewUser* user = model::ModelServices::User();
    if (!user) return;
    for (int32_t i = 0; i < static_cast<int32_t>(items.size()); ++i) {
        ui::FlipCardItem* card = Card(i);
        if (!card) continue;
        const auto at = static_cast<size_t>(i);
        // One index serves the widget, its value, its status and the bonus test, so the "items"
        // list must be in board order.
        card->Initialize(user->commersialType2CardBoard[at], user->commersialType2CardBoardStatus[at] == 1, false,
                         model::CompanyController::IsBonusCard(i), this);
    }
    const std::vector<config::TicketReward> milestones = FlipBoardFrame::Milestones();
    // Stops at the shorter of the two lists. Milestones are numbered from 1, so the widget at
    // index 0 gets number 1.
    for (size_t i = 0; i < rewards4Used.size() && i < milestones.size(); ++i)
        if (auto* milestone = Part<ui::MilestoneRewardItem>(rewards4Used[i]))
            milestone->Init(milestones[i], static_cast<int32_t>(i) + 1, this);
    // Comes after the milestones' Init so that the newly set items receive the claimed count.
    RefreshAddonRewards();
}

// ---- counts ----------------------------------------------------------------------------------

void FlipBoardWrapper::RefreshTicket() {
    const FlipBoardFrame* frame = Board();
    SetText(lb_ticketCount, std::to_string(Tickets()));
    ui::SetTicketSprite(Part<engine::Sprite>(sp_ticket), kEventTicketKind, TicketVariant());
    SetText(lb_lotteryTicketCount, std::to_string(frame ? frame->GetLotteryTickets() : 0));
}

// Each flip adds one unit to a starting width of 5, up to 305: 0 flips give 5, 120 give 125, and
// 300 or more give 305. A negative count is taken as 0.
int32_t FlipBoardWrapper::UsedBarWidth(int32_t flips) { return std::min(kUsedBarMaximum, kUsedBarStart + std::max(flips, 0)); }

void FlipBoardWrapper::RefreshAddonRewards() {
    const FlipBoardFrame* frame = Board();
    const int32_t used = frame ? frame->GetLotteryTicketsUsed() : 0;
    const int32_t claimed = frame ? frame->GetMilestonesClaimed() : 0;
    SetText(lb_lotteryTicketUsedCount, std::to_string(used));
    if (auto* bar = Part<engine::Widget>(sp_usedProgress)) bar->SetWidth(UsedBarWidth(used));
    for (const Widget& widget : rewards4Used)
        if (auto* milestone = Part<ui::MilestoneRewardItem>(widget)) milestone->SetReached(claimed);
}

void FlipBoardWrapper::ShowGetTicketVfx(int32_t delta) {
    ui::UIUtil::ShowGetRewardVfx(kFlipTicketKind, delta, {0, 0, 0}, false);
}

// ---- the board -------------------------------------------------------------------------------

ui::FlipCardItem* FlipBoardWrapper::Card(int32_t index) const {
    // A bad index gives null, which also covers the pending bonus fields at their starting value
    // of -1: FlipCard then does nothing.
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return nullptr;
    return Part<ui::FlipCardItem>(items[static_cast<size_t>(index)]);
}

void FlipBoardWrapper::FlipCard(int32_t index) {
    if (ui::FlipCardItem* card = Card(index)) card->FlipToFront();
}

// A row is walked with step 1 and a column with step kSide. The loop ends at kLines, so the bonus
// card does not flash, and k tells each card its place in the line.
void FlipBoardWrapper::FlashLine(int32_t first, int32_t step) {
    for (int32_t k = 0; k < kLines; ++k)
        if (ui::FlipCardItem* card = Card(first + k * step)) card->PlayColorFlash(k);
}

void FlipBoardWrapper::ShowRowEffect(int32_t row) {
    FlashLine(row * kSide, 1);
    // The bonus card closes the row: with a side of 6, row 2 starts at 12 and its bonus is 12 + 6
    // - 1 = 17. The index waits in a member because the delayed method takes no argument.
    pendingRowBonus = row * kSide + kSide - 1;
    Invoke("TryFlipSideCardOfRow", kBonusFlipDelay);
}

void FlipBoardWrapper::ShowColEffect(int32_t column) {
    FlashLine(column, kSide);
    // Column bonuses lie in the row below the ordinary ones: with 5 lines and a side of 6, column
    // 3 gives 5 * 6 + 3 = 33. A separate field and delayed method keep it apart from a row
    // completed by the same card.
    pendingColumnBonus = kLines * kSide + column;
    Invoke("TryFlipSideCardOfCol", kBonusFlipDelay);
}

void FlipBoardWrapper::TryFlipSideCardOfRow() { FlipCard(pendingRowBonus); }
void FlipBoardWrapper::TryFlipSideCardOfCol() { FlipCard(pendingColumnBonus); }

// The frame learns of the reset at once, but the cards turn back only 2 seconds later and EndReset
// follows 1.5 seconds after that, 3.5 seconds in all.
void FlipBoardWrapper::TryResetBoard() {
    if (FlipBoardFrame* frame = Board()) frame->BeginReset();
    Invoke("ResetGameBoard", kResetDelay);
}

void FlipBoardWrapper::ResetGameBoard() {
    FlipBoardFrame* frame = Board();
    // Must come before the loop, which copies the newly dealt values from the user model into the
    // cards.
    if (frame) frame->DealAnew();
    const model::PBViewUser* user = model::ModelServices::User();
    for (int32_t i = 0; i < static_cast<int32_t>(items.size()); ++i) {
        ui::FlipCardItem* card = Card(i);
        if (!card) continue;
        // Turned back without paying; the new values show when the card turns up.
        card->FlipToBack();
        if (user) card->rewardIndex = user->commersialType2CardBoard[static_cast<size_t>(i)];
    }
    Invoke("PendingResetBoardDone", kResetDoneDelay);
}

void FlipBoardWrapper::PendingResetBoardDone() {
    if (FlipBoardFrame* frame = Board()) frame->EndReset();
}

// ---- the list items' screen ------------------------------------------------------------------

void FlipBoardWrapper::AddTaskReward(int32_t amount) {
    if (FlipBoardFrame* frame = Board()) frame->AddLotteryTickets(amount);
}

std::optional<config::RewardItem> FlipBoardWrapper::CardReward(int32_t value) const { return FlipBoardFrame::GetCardReward(value); }

// The card is paid before the lines are checked. A value without a reward pays nothing but still
// leads to the line check.
void FlipBoardWrapper::OnCardTurnedUp(int32_t value) {
    FlipBoardFrame* frame = Board();
    if (!frame) return;
    if (std::optional<config::RewardItem> reward = FlipBoardFrame::GetCardReward(value)) frame->GrantCardReward(*reward);
    frame->CheckLines();
}

int32_t FlipBoardWrapper::MilestonesClaimed() const {
    const FlipBoardFrame* frame = Board();
    return frame ? frame->GetMilestonesClaimed() : 0;
}

}  // namespace events
