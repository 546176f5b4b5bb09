#pragma once
// The saved record of the player: currencies and items, daily counters, sign-in and task
// progress, tutorial and feature flags, settings, advert allowances and the daily
// finance reports. It owns the company record, which owns everything else the player
// has; the save files write the whole of it as one record.

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/SharedRecords.h"
#include "model/records/PBViewCompany.h"
#include "model/records/RecordIo.h"

namespace model {

class PBViewUser {
public:
    using IsSavedRecord = void;

    static constexpr size_t kCardBoardSize = 36;
    static constexpr size_t kMaxDailyInfos = 30;
    // Saves stamped before this version get their city items renumbered.
    static constexpr int32_t kCityItemsFixMain = 1;
    static constexpr int32_t kCityItemsFixSub = 0;
    static constexpr int32_t kCityItemsFixMinor = 28;

    // Identity and currencies.
    int32_t id = 0;
    int32_t exp = 0;
    int32_t level = 0;
    std::string name;
    std::string baseCity;
    std::unique_ptr<PBViewCompany> myCompany;  // attached by the new-game step
    int32_t mana = 0;
    int32_t manaDelta2Confirm = 0;
    int32_t moneyDelta2Confirm = 0;
    bool bGuideEnabled = false;
    float accelerationPowerLeft = 0;

    // Items.
    int32_t skipAdTicket = 0;
    int32_t saveTimeCard = 0;
    int32_t recoverSteminaDrink = 0;
    int32_t tigerMachineTickets = 1;
    int32_t tigerMachineTodayRewards = 0;
    int32_t lotteryTickets = 1;
    int32_t lotteryTimes = 0;
    int32_t lotteryTotalTimes = 0;
    int32_t lotteryTopRewardTimes = 0;

    // Feature-unlock flags.
    bool bNewRoute = false;
    bool bConstruction = false;
    bool bFood = false;
    bool bReview = false;
    bool bStaff = false;
    bool bCityDetail = false;
    bool bCafe = false;
    bool bAdv2Mana = false;
    bool bDailyTasks = false;
    bool bSignIn = false;
    bool bLottery = false;

    // Guide, settings and interface state.
    std::map<int32_t, bool> NBGStatusDic;
    bool bCityDetailEntered = false;
    bool bSoundOn = false;
    bool bMusicOn = false;
    bool bHighQuality = false;
    bool bEnegryMode = false;
    bool bFlightStatus = false;
    bool mainUIFoldBarExpanded = false;
    bool bNewDayLogin = false;

    // Advert-offer allowances and counters.
    int32_t timesLeftForAdv2Mana = 0;
    bool bTodayFreeManaGot = false;
    int32_t advTimesToday = 0;
    int32_t advTimes2HireToday = 0;
    int32_t advTimesTotal = 0;
    int32_t interstitialAdvTimesToday = 0;
    float advAndPurchaseValueToday = 0;
    int32_t manaGotFromAdvTimesToday = 0;
    int32_t timesLeftForAdv2Money = 0;
    int32_t timesLeftForAdv2RaisePrice = 0;
    int32_t timesLeftForAdv2SaveTimeCard = 0;
    int32_t timesLeftForAdv2RecoverFatigue = 0;
    int32_t timeslLeftForAdv2Recruit0 = 0;
    int32_t timeslLeftForAdv2Recruit1 = 0;
    int32_t timeslLeftForAdv2Recruit2 = 0;
    int32_t timesLeftForAdv2SpeedUpFoodProduction = 0;
    bool bSettingNoticeRead = false;

    // Save stamp and advert times.
    int32_t saveSlotMainVersion = 0;
    int32_t saveSlotSubVersion = 0;
    int32_t saveSlotMinorVersion = 0;
    int32_t dayLeft4NextBuffAdv = 0;
    int32_t dayLeft4NextBagItemAdv = 0;
    int64_t lastRewardAd4DiamondPlayTick = 0;
    int64_t lastRewardAd4GiftBoxPlayTick = 0;
    int64_t lastRewardAd4MoneyPlayTick = 0;

    // Tasks, sign-in and days.
    std::vector<int32_t> achievementDone;
    std::vector<int32_t> mainTaskRewardGot;
    std::vector<int32_t> dailyTaskDone;
    int32_t currentAccumulateMainTaskGot = 0;
    bool dailyTaskGrandRewardGot = false;
    std::vector<int32_t> curDailyTasks;
    int32_t signInYear = 0;
    int32_t signInMonth = 0;
    int32_t signInDay = 0;
    int32_t signInDays = 0;
    int32_t signInRewardGotDays = 0;
    bool bNewSaveFirstDay = false;
    int32_t lastCheckYear = 0;
    int32_t lastCheckMonth = 0;
    int32_t lastCheckDay = 0;
    int64_t tickNotGetOfflineBenifit = 0;  // milliseconds
    int32_t newGameYear = 0;
    int32_t newGameMonth = 0;
    int32_t newGameDay = 0;
    int32_t loginDayz = 0;
    int32_t loginDayRewardStatus = 0;
    std::map<int32_t, bool> signinRewardGotStatus;
    std::vector<config::DailyFinanceEntry> dailyInfos;  // newest first
    int32_t diceUsedToday = 0;
    int32_t recruitTimesToday = 0;
    int32_t diamondUsedToday = 0;
    int32_t freeUpgradeUsedToday = 0;
    int32_t pseudoRandom_recruitTimes = 0;
    int32_t pseudoRandom_cityObjTimes = 0;

    // Events.
    std::vector<int32_t> commersialType1TaskDone;
    int32_t commersialType1SubType = 0;
    std::vector<int32_t> commersialType2TaskDone;
    int32_t commersialType2SubType = 0;
    std::vector<int32_t> commersialType2CardBoard = std::vector<int32_t>(kCardBoardSize, 0);
    std::vector<int32_t> commersialType2CardBoardStatus = std::vector<int32_t>(kCardBoardSize, 0);
    int64_t discountChanceAppearTick = 0;
    bool discountChanceUsed = false;
    int32_t discountChanceId = 0;

    PBViewUser() = default;
    PBViewUser(const PBViewUser&) = delete;
    PBViewUser& operator=(const PBViewUser&) = delete;

    // The load repair's part of the player record: daily tasks, employee names, the
    // companion objects of boarding gates and the new-game date.
    void RepairAfterLoad();
    // Renumbers the city items of saves stamped before 1.0.28.
    void MigrateCityItems(int32_t mainVersion, int32_t subVersion, int32_t minorVersion);
    static bool NeedsCityItemsMigration(int32_t mainVersion, int32_t subVersion, int32_t minorVersion);
    // Adds today's finance entry at the front, keeping at most 30.
    void PushDailyInfo();
    // Empties today's daily tasks.
    void ResetDailyTasks();
    // Takes one skip-advert ticket; false, changing nothing, when none is left.
    bool UseSkipAdTicket() {
        if (skipAdTicket <= 0) return false;
        --skipAdTicket;
        return true;
    }
    // The settings screen's switches (the record is saved when the screen closes).
    void SetSoundSwitches(bool soundOn, bool musicOn) {
        bSoundOn = soundOn;
        bMusicOn = musicOn;
    }
    void SetHighQuality(bool on) { bHighQuality = on; }
    void SetEnergyMode(bool on) { bEnegryMode = on; }
    // Flips the flight-status side messages; true when they are now on.
    bool ToggleFlightStatus() { return bFlightStatus = !bFlightStatus; }
    void MarkSettingNoticeRead() { bSettingNoticeRead = true; }
    // The board wheel's prize counters: one more prize (and one more top prize), and the
    // count started again by a guaranteed spin. They stop at the largest value.
    void CountLotteryPrize(bool topPrize) {
        if (lotteryTotalTimes < INT32_MAX) ++lotteryTotalTimes;
        if (topPrize && lotteryTopRewardTimes < INT32_MAX) ++lotteryTopRewardTimes;
    }
    void RestartLotteryCount() { lotteryTotalTimes = 0; }
    // One more advert watched to its end, today and in all.
    void CountAdvertWatched() {
        ++advTimesToday;
        ++advTimesTotal;
    }

    // After a load: the company's crew links and saved indices mended, the finance list
    // cut to its 30 rows and the fixed-size card boards restored.
    void RelinkAfterLoad();

    template <typename Self, typename V>
    static void VisitFields(Self& r, V& v) {
        v("id", r.id);
        v("exp", r.exp);
        v("level", r.level);
        v("name", r.name);
        v("baseCity", r.baseCity);
        v("myCompany", r.myCompany);
        v("mana", r.mana);
        v("manaDelta2Confirm", r.manaDelta2Confirm);
        v("moneyDelta2Confirm", r.moneyDelta2Confirm);
        v("bGuideEnabled", r.bGuideEnabled);
        v("accelerationPowerLeft", r.accelerationPowerLeft);
        v("skipAdTicket", r.skipAdTicket);
        v("saveTimeCard", r.saveTimeCard);
        v("recoverSteminaDrink", r.recoverSteminaDrink);
        v("tigerMachineTickets", r.tigerMachineTickets);
        v("tigerMachineTodayRewards", r.tigerMachineTodayRewards);
        v("lotteryTickets", r.lotteryTickets);
        v("lotteryTimes", r.lotteryTimes);
        v("lotteryTotalTimes", r.lotteryTotalTimes);
        v("lotteryTopRewardTimes", r.lotteryTopRewardTimes);
        v("bNewRoute", r.bNewRoute);
        v("bConstruction", r.bConstruction);
        v("bFood", r.bFood);
        v("bReview", r.bReview);
        v("bStaff", r.bStaff);
        v("bCityDetail", r.bCityDetail);
        v("bCafe", r.bCafe);
        v("bAdv2Mana", r.bAdv2Mana);
        v("bDailyTasks", r.bDailyTasks);
        v("bSignIn", r.bSignIn);
        v("bLottery", r.bLottery);
        v("NBGStatusDic", r.NBGStatusDic);
        v("bCityDetailEntered", r.bCityDetailEntered);
        v("bSoundOn", r.bSoundOn);
        v("bMusicOn", r.bMusicOn);
        v("bHighQuality", r.bHighQuality);
        v("bEnegryMode", r.bEnegryMode);
        v("bFlightStatus", r.bFlightStatus);
        v("mainUIFoldBarExpanded", r.mainUIFoldBarExpanded);
        v("bNewDayLogin", r.bNewDayLogin);
        v("timesLeftForAdv2Mana", r.timesLeftForAdv2Mana);
        v("bTodayFreeManaGot", r.bTodayFreeManaGot);
        v("advTimesToday", r.advTimesToday);
        v("advTimes2HireToday", r.advTimes2HireToday);
        v("advTimesTotal", r.advTimesTotal);
        v("interstitialAdvTimesToday", r.interstitialAdvTimesToday);
        v("advAndPurchaseValueToday", r.advAndPurchaseValueToday);
        v("manaGotFromAdvTimesToday", r.manaGotFromAdvTimesToday);
        v("timesLeftForAdv2Money", r.timesLeftForAdv2Money);
        v("timesLeftForAdv2RaisePrice", r.timesLeftForAdv2RaisePrice);
        v("timesLeftForAdv2SaveTimeCard", r.timesLeftForAdv2SaveTimeCard);
        v("timesLeftForAdv2RecoverFatigue", r.timesLeftForAdv2RecoverFatigue);
        v("timeslLeftForAdv2Recruit0", r.timeslLeftForAdv2Recruit0);
        v("timeslLeftForAdv2Recruit1", r.timeslLeftForAdv2Recruit1);
        v("timeslLeftForAdv2Recruit2", r.timeslLeftForAdv2Recruit2);
        v("timesLeftForAdv2SpeedUpFoodProduction", r.timesLeftForAdv2SpeedUpFoodProduction);
        v("bSettingNoticeRead", r.bSettingNoticeRead);
        v("saveSlotMainVersion", r.saveSlotMainVersion);
        v("saveSlotSubVersion", r.saveSlotSubVersion);
        v("saveSlotMinorVersion", r.saveSlotMinorVersion);
        v("dayLeft4NextBuffAdv", r.dayLeft4NextBuffAdv);
        v("dayLeft4NextBagItemAdv", r.dayLeft4NextBagItemAdv);
        v("lastRewardAd4DiamondPlayTick", r.lastRewardAd4DiamondPlayTick);
        v("lastRewardAd4GiftBoxPlayTick", r.lastRewardAd4GiftBoxPlayTick);
        v("lastRewardAd4MoneyPlayTick", r.lastRewardAd4MoneyPlayTick);
        v("achievementDone", r.achievementDone);
        v("mainTaskRewardGot", r.mainTaskRewardGot);
        v("dailyTaskDone", r.dailyTaskDone);
        v("currentAccumulateMainTaskGot", r.currentAccumulateMainTaskGot);
        v("dailyTaskGrandRewardGot", r.dailyTaskGrandRewardGot);
        v("curDailyTasks", r.curDailyTasks);
        v("signInYear", r.signInYear);
        v("signInMonth", r.signInMonth);
        v("signInDay", r.signInDay);
        v("signInDays", r.signInDays);
        v("signInRewardGotDays", r.signInRewardGotDays);
        v("bNewSaveFirstDay", r.bNewSaveFirstDay);
        v("lastCheckYear", r.lastCheckYear);
        v("lastCheckMonth", r.lastCheckMonth);
        v("lastCheckDay", r.lastCheckDay);
        v("tickNotGetOfflineBenifit", r.tickNotGetOfflineBenifit);
        v("newGameYear", r.newGameYear);
        v("newGameMonth", r.newGameMonth);
        v("newGameDay", r.newGameDay);
        v("loginDayz", r.loginDayz);
        v("loginDayRewardStatus", r.loginDayRewardStatus);
        v("signinRewardGotStatus", r.signinRewardGotStatus);
        v("dailyInfos", r.dailyInfos);
        v("diceUsedToday", r.diceUsedToday);
        v("recruitTimesToday", r.recruitTimesToday);
        v("diamondUsedToday", r.diamondUsedToday);
        v("freeUpgradeUsedToday", r.freeUpgradeUsedToday);
        v("pseudoRandom_recruitTimes", r.pseudoRandom_recruitTimes);
        v("pseudoRandom_cityObjTimes", r.pseudoRandom_cityObjTimes);
        v("commersialType1TaskDone", r.commersialType1TaskDone);
        v("commersialType1SubType", r.commersialType1SubType);
        v("commersialType2TaskDone", r.commersialType2TaskDone);
        v("commersialType2SubType", r.commersialType2SubType);
        v("commersialType2CardBoard", r.commersialType2CardBoard);
        v("commersialType2CardBoardStatus", r.commersialType2CardBoardStatus);
        v("discountChanceAppearTick", r.discountChanceAppearTick);
        v("discountChanceUsed", r.discountChanceUsed);
        v("discountChanceId", r.discountChanceId);
    }

private:
    void MigrateRouteCityItems(PBRoute& route) const;
};

// The daily finance entry is a shared record of the configuration; its fields are saved
// with the player record in this order.
template <>
struct ExternalRecord<config::DailyFinanceEntry> {
    using IsSavedRecord = void;
    template <typename Self, typename V>
    static void VisitFields(Self& r, V& v) {
        v("year", r.year);
        v("month", r.month);
        v("day", r.day);
        v("ticketIncome", r.ticketIncome);
        v("hourlyIncome", r.hourlyIncome);
        v("serviceIncome", r.serviceIncome);
        v("offlineIncome", r.offlineIncome);
        v("otherIncome", r.otherIncome);
        v("routeIncome", r.routeIncome);
        v("salaryCost", r.salaryCost);
        v("investCost", r.investCost);
        v("routeOpenCost", r.routeOpenCost);
        v("buildCost", r.buildCost);
        v("flightCost", r.flightCost);
        v("miscCost", r.miscCost);
        v("fuelCost", r.fuelCost);
        v("passengers", r.passengers);
        v("fuelPrice", r.fuelPrice);
    }
};

}  // namespace model
