/*
 * Binds the shared UI behaviour classes to their kTypeName strings in the engine's registry. One
 * function does it, first running the engine's own UI registration and then one templated call per
 * class. A constant at the end of the file calls that function while static objects are being
 * initialised, and a flag inside the function turns later calls into no-ops. The list is the link
 * between a type name written in data and the C++ class, so a class left out of it is not
 * registered here.
 */
#include "ui/common/CommonBehaviours.h"

#include "engine/input/UiBehaviours.h"
#include "engine/scene/Templates.h"
#include "ui/common/DialogShowcase.h"
#include "ui/common/dialogs/AdvertOfferDialog.h"
#include "ui/common/dialogs/ClickToClose.h"
#include "ui/common/dialogs/CommonDialog.h"
#include "ui/common/dialogs/ConfirmDialog.h"
#include "ui/common/dialogs/DialogueView.h"
#include "ui/common/dialogs/FlightEventDialog.h"
#include "ui/common/dialogs/FreeManaDialog.h"
#include "ui/common/dialogs/HarvestFoodDialog.h"
#include "ui/common/dialogs/OfflineBenefitsDialog.h"
#include "ui/common/dialogs/SimpleDialogueView.h"
#include "ui/common/dialogs/SkipAdDialog.h"
#include "ui/common/dialogs/SpeedUpOfferDialog.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/common/effects/UiMovers.h"
#include "ui/common/items/ChatBubble.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/items/MessageSenders.h"
#include "ui/common/items/RouteInfoPanel.h"
#include "ui/common/items/ConfigChildItem.h"
#include "ui/common/items/CrewPairPanel.h"
#include "ui/common/items/CrewRouteItem.h"
#include "ui/common/items/DecorationItem.h"
#include "ui/common/items/EmployeeListItem.h"
#include "ui/common/items/FlightBoardRow.h"
#include "ui/common/items/ReviewItem.h"
#include "ui/common/items/CashManaLabels.h"
#include "ui/common/items/FlightControlItem.h"
#include "ui/common/items/FlightInfoItem.h"
#include "ui/common/items/FoodItems.h"
#include "ui/common/items/LoginDayRewardItem.h"
#include "ui/common/items/MailListItem.h"
#include "ui/common/items/PairGameIcon.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/items/RecruitAvatarItem.h"
#include "ui/common/items/RecruitOptions.h"
#include "ui/common/items/RedDotBadge.h"
#include "ui/common/items/RouteListItem.h"
#include "ui/common/items/RouteServiceItem.h"
#include "ui/common/items/SideMessageLabel.h"
#include "ui/common/items/SignInDayItem.h"
#include "ui/common/items/SkillItem.h"
#include "ui/common/items/StaffCard.h"
#include "ui/common/items/TaskItem.h"
#include "ui/common/items/UnlockRewardItem.h"
#include "ui/common/widgets/ClickSound.h"
#include "ui/common/widgets/CountingLabels.h"
#include "ui/common/widgets/FlyingIcon.h"
#include "ui/common/widgets/GameButton.h"
#include "ui/common/widgets/MessageFeed.h"

namespace ui {

namespace {
// T must offer a static kTypeName, the one source of the registered name; a class without it fails
// to compile here. Add<DialogShowcase>() registers under "DialogShowcase".
template <typename T>
void Add() {
    engine::BehaviourRegistry::Register<T>(T::kTypeName);
}
}  // namespace

void RegisterCommonUiBehaviours() {
    // Constant-initialised, so it already reads false when the call comes from a static
    // initialiser, whatever order the source files are initialised in.
    static bool done = false;
    if (done) return;
    // Set before the registrations, not after, so that a call made from within them would return
    // at once instead of starting the list again.
    done = true;
    // One call brings in the engine's UI behaviours too, so callers need not register them
    // separately.
    engine::RegisterUiBehaviours();
    // A new shared behaviour needs its header included above and its own line here; nothing
    // discovers classes by itself.
    Add<CommonDialog>();
    Add<DialogueView>();
    Add<SimpleDialogueView>();
    Add<ConfirmDialog>();
    // Some types, like this one, have no header of the same name: look for them in a header that
    // groups related classes.
    Add<ToastView>();
    Add<CompleteToastView>();
    Add<ClickToClose>();
    Add<Adv2CoinDialog>();
    Add<Adv2PromotionDialog>();
    Add<Adv2RecoverFatigueDialog>();
    Add<Adv2SaveTimeCardDialog>();
    Add<DoubleGetDialog>();
    Add<Adv2RaisePriceDialog>();
    Add<NewRouteDoneDialog>();
    Add<SelfLocalizedLabel>();
    Add<FreeManaDialog>();
    Add<OfflineBenefitsDialog>();
    Add<SpeedUpOfferDialog>();
    Add<FlightEventDialog>();
    Add<SkipAdDialog>();
    // DialogShowcase looks up this type among the children of the UI root to fill in prices.
    Add<PriceInfo>();
    Add<RedDotBadge>();
    Add<RouteListItem>();
    Add<RedDotClearButton>();
    Add<ClickMessageLabel>();
    Add<ClickMessageGoItem>();
    Add<AnswerButton>();
    Add<MessageButton>();
    Add<GuideMessageButton>();
    Add<TextMessageButton>();
    Add<PressMessageSender>();
    Add<HoldButton>();
    Add<CurrencyOfferItem>();
    Add<RewardCountItem>();
    Add<PriceAddonLabels>();
    Add<ReelSymbolValue>();
    Add<IdleComponent>();
    Add<RouteInfoPanel>();
    Add<EmptyMarkerA>();
    Add<EmptyMarkerB>();
    Add<EmployeeListItem>();
    Add<CrewRouteItem>();
    Add<SkillItem>();
    // The class name starts with a lower-case letter; data must use the string in its kTypeName,
    // which need not match the C++ spelling.
    Add<recruitOptions>();
    Add<RecruitAvatarItem>();
    Add<FlightControlItem>();
    Add<FlightInfoItem>();
    Add<FlightBoardRow>();
    Add<FlightListRow>();
    Add<ReviewItem>();
    Add<CashManaLabels>();
    Add<FoodStorageItem>();
    Add<FoodResearchItem>();
    Add<BeltProductItem>();
    Add<RouteServiceItem>();
    Add<RouteMarker>();
    Add<HarvestFoodProductionDialog>();
    Add<FoodSlotItem>();
    Add<ConfigChildItem>();
    Add<DecorationItem>();
    Add<StaffCard>();
    Add<MailListItem>();
    Add<UnlockRewardItem>();
    Add<PairGameIcon>();
    Add<CrewPairPanel>();
    Add<TaskItem>();
    Add<SignInDayItem>();
    Add<LoginDayRewardItem>();
    Add<ButtonColor>();
    Add<GameButton>();
    Add<ClickSound>();
    Add<NumberRollLabel>();
    Add<CashCounterLabel>();
    Add<ProficiencyBar>();
    Add<FlyingIcon>();
    Add<MessageFeed>();
    Add<FeedMessage>();
    Add<SideMessageLabel>();
    Add<ChatBubble>();
    Add<TweenThenDestroy>();
    Add<TwoStepMover>();
    Add<GroupTwoStepMover>();
    // The showcase is registered like the others, so a level can place it by name and set its
    // fields through Configure.
    Add<DialogShowcase>();
}

// Linked with the dialogs, so the types exist before the first level is read.
[[maybe_unused]] const bool kRegisteredAtStart = (RegisterCommonUiBehaviours(), true);

}  // namespace ui
