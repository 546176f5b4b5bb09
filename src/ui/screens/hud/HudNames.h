/*
 * Keeps the strings that tie the HUD's buttons, frame and views together. A name from msg is
 * looked up by the hash of its text in MainHudFrame's message table, and many of the handlers
 * found there pass a name from view on to the view through SendToRoot. Text keys are looked up
 * through Localization, and TextUtil::Format can fill placeholders such as {0} in the result. The
 * compiler does not link a string to its receiver, so a changed value must be changed wherever the
 * text is repeated.
 */
#pragma once
// The names the main HUD and its resource bar use: the GUI messages their buttons post,
// the view operations the frame calls by name, the text keys of the localisation file,
// and the frames and guides they open or start.

#include <cstdint>
#include <string_view>

#include "ui/framework/frames/FrameIdTable.h"

namespace hud {

// ---- GUI messages (each button posts the name of its handler) ----
namespace msg {
inline constexpr std::string_view kBtnSetting = "BtnSettingMsg";
inline constexpr std::string_view kBtnMail = "BtnMailMsg";
inline constexpr std::string_view kClickRoute = "ClickRouteMsg";
inline constexpr std::string_view kClickDailyInfo = "ClickDailyInfoMsg";
inline constexpr std::string_view kClickTask = "ClickTaskMsg";
// Carries a number: MainHudFrame opens the flight list when it is 1 and ignores other values.
inline constexpr std::string_view kClickFlightList = "ClickFlightListMsg";
// The airport, food, staff and review buttons depend on unlock flags in the user record. While the
// flag is off, the handler shows a toast with the feature's lock text instead of opening the
// screen.
inline constexpr std::string_view kClickAirport = "ClickAirportMsg";
inline constexpr std::string_view kClickFood = "ClickFoodMsg";
inline constexpr std::string_view kClickStaff = "ClickStaffMsg";
inline constexpr std::string_view kClickReview = "ClickReviewMsg";
// At company level 1 this is ignored until the first route has at least two active flights.
inline constexpr std::string_view kClickWorld = "ClickWorldMsg";
inline constexpr std::string_view kClickActivity = "ClickActivityMsg";
inline constexpr std::string_view kOpenShop = "OpenShopMsg";
// Carries the event number: 1 leads to TaskTicket and 2 to FlipBoard, and other numbers are
// dropped. If that event is not running, the buttons are refreshed and nothing opens.
inline constexpr std::string_view kOpenCommersial = "OpenCommersialMsg";
inline constexpr std::string_view kClickOfflineBenifit = "ClickOfflineBenifitBtn";
inline constexpr std::string_view kFoldBar = "FoldBarMsg";
// This pair and kHideTicket have the same text as their namesakes in view. The message reaches the
// frame's handler, which then sends the view operation, so these stay two separate steps despite
// the equal strings.
inline constexpr std::string_view kOpenTutorial = "OpenTutorial";
inline constexpr std::string_view kCloseTutorial = "CloseTutorial";
// Next and previous share one view operation, kSwitchTutorialPage, sent with 1 or -1.
inline constexpr std::string_view kNextTutorialPage = "NextTutorialPageMsg";
inline constexpr std::string_view kPrevTutorialPage = "PrevTutorialPageMsg";
inline constexpr std::string_view kBtnHongbao = "BtnHongbaoMsg";
inline constexpr std::string_view kHideTicket = "HideTicket";
// A tapped passenger past check-in (the int: its passenger record id).
inline constexpr std::string_view kShowPassengerTicket = "ShowPassengerTicketMsg";
inline constexpr std::string_view kFollowTicketPassenger = "FollowTicketPassengerMsg";
inline constexpr std::string_view kBtnCode = "BtnCodeMsg";
// Hold switches the clock to the fast speed and release puts it back to normal. Both are ignored
// while a guide runs.
inline constexpr std::string_view kHoldAcceleration = "HoldAcceleration";
inline constexpr std::string_view kReleaseAcceleration = "ReleaseAcceleration";
inline constexpr std::string_view kClickAcceleration = "ClickAcceleration";
inline constexpr std::string_view kRecoverPowerByAdv = "RecoverPowerByAdvMsg";
inline constexpr std::string_view kClosePowerPanel = "ClosePowerPanelMsg";
inline constexpr std::string_view kShowBoxes = "ShowBoxes";
// This name and kResetTab lead to the same handler, ResetTabsMsg, so a poster may use either.
inline constexpr std::string_view kResetTabs = "ResetTabsMsg";
inline constexpr std::string_view kResetTab = "ResetTabMsg";
inline constexpr std::string_view kGuideHint = "GuideHintMsg";
inline constexpr std::string_view kShowDiscount = "ShowDiscountMsg";
inline constexpr std::string_view kShowAdvShop = "ShowAdvShopMsg";
inline constexpr std::string_view kCloseAdv4Diamond = "CloseAdv4DiamondMsg";
inline constexpr std::string_view kClaimFreeMana = "ClaimFreeManaMsg";
inline constexpr std::string_view kClaimAdvMilestone = "ClaimAdvMilestoneMsg";
inline constexpr std::string_view kBuySkipAdTickets = "BuySkipAdTicketsMsg";
inline constexpr std::string_view kConfirmBuyItem = "ConfirmBuyItemMsg";
inline constexpr std::string_view kExchangeOffer = "ExchangeOfferMsg";
inline constexpr std::string_view kCoinAdv = "CoinAdvMsg";
inline constexpr std::string_view kRaisePriceByAdv = "RaisePriceByAdvMsg";
inline constexpr std::string_view kRecoverFatigueByAdv = "RecoverFatigueByAdvMsg";
inline constexpr std::string_view kShowAdv2SaveTimeCardDlg = "ShowAdv2SaveTimeCardDlg";
inline constexpr std::string_view kTry2GetFreeDiamond = "Try2GetFreeDiamondMsg";
}  // namespace msg

// ---- view operations (MainUIFrameWrapper) ----
namespace view {
// Sent first when the frame is activated, ahead of the advert buttons' refresh, the fold bar and
// the guide check.
inline constexpr std::string_view kInitialize = "Initialize";
// Sent at activation when the user record says the bar is not expanded; the button's message sends
// kFoldBar instead.
inline constexpr std::string_view kInitFoldBar = "InitFoldBar";
inline constexpr std::string_view kFoldBar = "FoldBar";
inline constexpr std::string_view kRefreshButtons = "RefreshButtons";
inline constexpr std::string_view kRefreshCommerisalBtns = "RefreshCommerisalBtns";
inline constexpr std::string_view kUpdateTaskBar = "UpdateTaskBar";
inline constexpr std::string_view kShowTaskBar = "ShowTaskBar";
inline constexpr std::string_view kShowBtns = "ShowBtns";
inline constexpr std::string_view kShowOfflineBenifitBtn = "ShowOfflineBenifitBtn";
inline constexpr std::string_view kShowHongbao = "ShowHongbao";
inline constexpr std::string_view kRefreshReviewRedDot = "RefreshReviewRedDot";
// Sent with the food id that the company's storage event passes on; the review, staff and setting
// dots go without an argument.
inline constexpr std::string_view kRefreshFoodRedDot = "RefreshFoodRedDot";
inline constexpr std::string_view kRefreshStaffRedDot = "RefreshStaffRedDot";
inline constexpr std::string_view kRefreshSettingRedDot = "RefreshSettingRedDot";
inline constexpr std::string_view kRefreshMailRedDots = "RefreshMailRedDots";
inline constexpr std::string_view kRefreshCommersialType1RedDots = "RefreshCommersialType1RedDots";
inline constexpr std::string_view kRefreshSignInBtn = "RefreshSignInBtn";
inline constexpr std::string_view kRefreshSignInRewardRedDots = "RefreshSignInRewardRedDots";
inline constexpr std::string_view kRefresPage3RightBtns = "RefresPage3RightBtns";
inline constexpr std::string_view kOpenTutorial = "OpenTutorial";
inline constexpr std::string_view kCloseTutorial = "CloseTutorial";
inline constexpr std::string_view kSwitchTutorialPage = "SwitchTutorialPage";
// The argument is a pointer to the passenger's record, not a copy. The frame keeps the id and
// looks the record up again when it needs it later.
inline constexpr std::string_view kShowTicket = "ShowTicket";
inline constexpr std::string_view kHideTicket = "HideTicket";
inline constexpr std::string_view kShowAirplaneAnimation = "ShowAirplaneAnimation";
// Sent by CheckGuideTriggers once its early exits are passed, before a guide is chosen and whether
// or not one starts.
inline constexpr std::string_view kCheck2ActivateNBG = "Check2ActivateNBG";
// The text differs from the constant's name. Renaming the constant changes nothing at run time,
// while editing the string changes what the view receives.
inline constexpr std::string_view kRefreshAcceleration = "RefreshAccleration";
inline constexpr std::string_view kShowAccelerationEffect = "ShowAccelerationEffect";
inline constexpr std::string_view kHideAccelerationEffect = "HideAccelerationEffect";
// Sent when the button is released with no power left, or clicked with power below the refill
// share.
inline constexpr std::string_view kShowAd2RecoverAccelerationPower = "ShowAd2RecoverAccelerationPower";
inline constexpr std::string_view kHideAd2RecoverAccelerationPower = "HideAd2RecoverAccelerationPower";
inline constexpr std::string_view kShowBoxes = "ShowBoxes";
inline constexpr std::string_view kResetTabs = "ResetTabs";
inline constexpr std::string_view kGuideHint = "GuideHint";
inline constexpr std::string_view kShowGetMoneyByAdvBtn = "ShowGetMoneyByAdvBtn";
inline constexpr std::string_view kShowPromotionByAdvBtn = "ShowPromotionByAdvBtn";
inline constexpr std::string_view kShowRaisePriceByAdvBtn = "ShowRaisePriceByAdvBtn";
inline constexpr std::string_view kShowAdvShopGroup = "ShowAdvShopGroup";
inline constexpr std::string_view kHideAdvShopGroup = "HideAdvShopGroup";
inline constexpr std::string_view kRefreshTodayAdvMana = "RefreshTodayAdvMana";
inline constexpr std::string_view kRefreshFreeManaLine = "RefreshFreeManaLine";
inline constexpr std::string_view kCheck2ShowDiscountBtn = "Check2ShowDiscountBtn";
inline constexpr std::string_view kPendingCheck2ShowDiscountBtn = "PendingCheck2ShowDiscountBtn";
// The text equals that of msg::kShowAdv2SaveTimeCardDlg though the constants' names differ, so a
// search by constant name finds one of the two.
inline constexpr std::string_view kShowSaveTimeCardOffer = "ShowAdv2SaveTimeCardDlg";
// Delayed calls of the view on itself.
inline constexpr std::string_view kStartFlyby = "StartAirplaneFlyby";
inline constexpr std::string_view kEndAnimation = "EndAirplaneAnimation";
inline constexpr std::string_view kHideAnimation = "HideAirplaneAnimation";
}  // namespace view

// ---- resource bar operations (ResBar) ----
namespace bar {
inline constexpr std::string_view kRefreshBuyBtn = "RefreshBuyBtn";
inline constexpr std::string_view kRefresh = "Refresh";
inline constexpr std::string_view kRrefreshRedDot = "RrefreshRedDot";
inline constexpr std::string_view kClickLevel = "ClickLevel";
inline constexpr std::string_view kShowTimeAccelerationEffect = "ShowTimeAccelerationEffect";
inline constexpr std::string_view kHideTimeAccelerationEffect = "HideTimeAccelerationEffect";
inline constexpr std::string_view kPendingHideShowIncome = "PendingHideShowIncome";
inline constexpr std::string_view kPendingHideShowIncome2 = "PendingHideShowIncome2";
// The level button's name, as the guides know it.
inline constexpr std::string_view kLevelButtonName = "LevelButton";
}  // namespace bar

// ---- text keys ----
namespace text {
inline constexpr std::string_view kSignInLocked = "hud.signin.locked";       // {0} unlock level
inline constexpr std::string_view kCodeNotice = "hud.code.notice";
inline constexpr std::string_view kPowerRestored = "hud.acceleration.restored";
inline constexpr std::string_view kAccelerating = "hud.acceleration.active";
inline constexpr std::string_view kAccelerationIdle = "hud.acceleration.idle";
inline constexpr std::string_view kSecondsFormat = "hud.time.seconds";       // {0} seconds
inline constexpr std::string_view kIncomeCoins = "resbar.income.coins";
inline constexpr std::string_view kIncomeOther = "resbar.income.other";
inline constexpr std::string_view kPlusMark = "+";
inline constexpr std::string_view kRaisePriceAdvert = "hud.advert.raise_price";
inline constexpr std::string_view kRaisePriceConfirm = "hud.advert.raise_price_confirm";
inline constexpr std::string_view kNoRaisePriceToday = "hud.advert.no_raise_price_today";
inline constexpr std::string_view kSkipTicketsBought = "hud.advert.skip_tickets_bought";  // followed by the count
inline constexpr std::string_view kExchangeConfirm = "hud.advert.exchange_confirm";       // {0} diamonds, {1} coins
inline constexpr std::string_view kExchangeDone = "hud.advert.exchange_done";
inline constexpr std::string_view kFreeDiamonds = "shop.free_diamonds";
inline constexpr std::string_view kOutOfChances = "shop.out_of_chances";
inline constexpr std::string_view kMilestoneRequirement = "hud.advert.milestone_requirement";  // {0} adverts
inline constexpr std::string_view kSkipTicketOffer = "hud.advert.skip_ticket_offer";          // {0} tickets, {1} diamonds
inline constexpr std::string_view kTicketsOwned = "hud.advert.tickets_owned";                 // {0} tickets
inline constexpr std::string_view kItemAmountPrefix = "shop.amount_prefix";
inline constexpr std::string_view kItemOwnedPrefix = "shop.owned_prefix";
inline constexpr std::string_view kMinuteWord = "recruit.offer.minutes";
inline constexpr std::string_view kSecondWord = "recruit.offer.seconds";
}  // namespace text

// ---- frames, features, guides and ids ----
namespace ids {
using ui::FrameIdTable;
// These four numbers choose the lock text in UiFormat::GetFeatureLockedText. The unlock test
// itself reads flags in the user record, not these numbers.
inline constexpr int32_t kFeatureConstruction = 12;
inline constexpr int32_t kFeatureKitchen = 13;
inline constexpr int32_t kFeatureStaff = 14;
inline constexpr int32_t kFeatureReviews = 15;
// An id for the unlock lookup, not a level: GetUnlockLevel turns it into the level shown in the
// toast.
inline constexpr int32_t kSignInUnlock = 4;
inline constexpr int32_t kCommercialReward1 = 1001;
inline constexpr int32_t kCommercialReward2 = 1002;
// The activity screen starts on this tab when the lottery is unlocked, turns are left and no
// sign-in reward waits; otherwise it starts on 0.
inline constexpr int32_t kLotteryTab = 4;
// The test is lotteryTimes < 3, so counts 0, 1 and 2 still lead to the lottery tab and 3 does not.
inline constexpr int32_t kLotteryTimesPerDay = 3;
inline constexpr int32_t kRewardClaimFromLevel = 3;
inline constexpr int32_t kLevelLeftTopGroup = 2;  // the left top group shows above this level
inline constexpr int32_t kRoutesForReport = 2;    // the report button shows above this many routes
inline constexpr int32_t kCommercialFromLevel = 3;
}  // namespace ids

}  // namespace hud
