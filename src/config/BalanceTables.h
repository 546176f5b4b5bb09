#pragma once
// Game rules that are not in the data tables: prices, limits, durations and colours,
// the reason codes that tag every change of diamonds and coins, and the weather tables.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace config {

struct BalanceTables {
    // The game world's switches that pick alternative data; both stay at their defaults
    // in this game. The game core sets them once at start.
    static inline bool editionFlag = false;
    static inline int channelId = 0;

    static constexpr int32_t AccelPowerMax = 36;
    static constexpr float AccelPowerRegen = 0.01f;
    static constexpr int32_t SkipAdPackPrice = 50;
    static constexpr int32_t SkipAdPackTickets = 3;
    static constexpr int32_t FoodStorageSlots = 32;
    static constexpr int32_t FoodStorageOpenSlots = 4;
    static constexpr int32_t EnergyMax = 40;
    static constexpr int32_t BonusMoodAdd = 5;
    static constexpr int32_t DailyMoodRecovery = 2;
    static constexpr int32_t TrainingGain = 5;
    static constexpr int32_t MaxTrainingLevel = 6;
    static constexpr int32_t MaxSalary = 600;
    static constexpr int32_t LotteryDrawsPerDay = 3;
    static constexpr int32_t TrainingGamePlays = 3;
    static constexpr int32_t TrainingGameExtraPlays = 3;
    static constexpr int32_t MiniGameCooldownSeconds = 600;
    static constexpr int32_t HotnessDays = 2;
    static constexpr int32_t HotnessCount = 3;
    static int32_t AdMoneyTimes() { return editionFlag ? 5 : 10; }
    static int32_t AdManaTimes() { return editionFlag ? 5 : 10; }
    static constexpr int32_t AdRaisePriceTimes = 10;
    static constexpr int32_t AdSpeedUpFoodTimes = 5;
    static constexpr int32_t AdSaveTimeCardTimes = 3;
    static constexpr int32_t FreeDiamonds = 10;
    static constexpr int32_t CityBoardDiamonds = 2;
    static constexpr int32_t StaffBonusPrice = 2;
    static constexpr int32_t ActivityDiamonds = 5;
    static constexpr int32_t RecruitPriceTier2 = 30;
    static constexpr int32_t RecruitPriceTier1 = 10;
    static constexpr int32_t FoodActionPrice = 10;
    static constexpr float InvestCostBase = 1.1f;
    static constexpr float RaisePriceFactor = 0.5f;
    static constexpr int32_t RaisePriceSeconds = 300;
    static constexpr int32_t MaxRouteReviews = 30;
    static constexpr int32_t CharacterPrice = 150;
    static constexpr int32_t HarvestSpeedUpPrice = 20;
    static constexpr int32_t TipCount = 1;

    // Figures the neighbouring screens quote with these tables.
    static constexpr int32_t SpotUnlockDiamonds = 2;
    static constexpr int32_t AdLotterySpinsPerDay = 3;
    static constexpr int32_t SlotMachineTicketPrice = 5;
    static constexpr int32_t SpeedUpPricePerHalfHour = 10;

    static constexpr engine::Color ItemBackColor{0.990566f, 0.9465112f, 0.9204788f, 1};
    static constexpr engine::Color TabSelectedColor{0.972549f, 0.427451f, 0.3019608f, 1};
    static constexpr engine::Color ItemHighlightColor{1, 0.804f, 0.694f, 1};
    static constexpr engine::Color QualityColor2{0.825f, 0.5364f, 0.78f, 1};
    static constexpr engine::Color QualityColor1{0.3881f, 0.7799f, 0.9245f, 1};
    static constexpr engine::Color QualityColor0{0.6f, 0.88f, 0.556f, 1};
    static constexpr engine::Color QualityColor3{0.99f, 0.54f, 0.47f, 1};
    static constexpr engine::Color CrewTabColorA{0, 0.33f, 0.56f, 1};
    static constexpr engine::Color CrewTabColorB{0.51f, 0.67f, 0.81f, 1};
    static constexpr engine::Color ClaimableTaskColor{0.6f, 0.88f, 0.556f, 1};

    // Markup the screens put before label and value texts.
    static constexpr std::string_view ValueMarkup = "[b]";
    static constexpr std::string_view LabelMarkup = "[i]";
    static constexpr std::string_view CounterMarkup = "[c]";
    static constexpr std::string_view FoodLabelMarkup = "[f]";
    static constexpr std::string_view SafetyGoodMarkup = "[good]";
    static constexpr std::string_view SafetyBadMarkup = "[bad]";
    // Label colour tags of the people qualities (basic, good, best); the first is also the
    // colour of attribute level 0.
    static constexpr std::array<std::string_view, 3> QualityMarkup = {"[9a9a9a]", "[63c7ec]", "[d289c7]"};
    // Text keys of the loading tips.
    static constexpr std::array<std::string_view, TipCount> LoadingTips = {"tip.loading.1"};

    // The runtime switches: the main screen's right-side buttons and the diamond supply
    // (both start on) and the energy-saving mode default (starts off).
    static inline bool showRightButtons = true;
    static inline bool diamondSupply = true;
    static inline bool energyModeDefault = false;

    static engine::Color GetQualityColor(int quality);
    // The game server's base address: a deployment setting (AIRPORT_SERVER_URL), empty
    // when none is set; nothing is built in.
    static std::string GetServerBaseAddress();
};

// Diamond changes, sent with the server's diamond-change request.
struct DiamondChangeReason {
    static constexpr int CityBoardReward = 212;  // also diamonds from a mail attachment
    static constexpr int FreeClaim = 213;        // free claims and advert diamonds
    static constexpr int AdvertMilestone = 214;
    static constexpr int FlipBoardReward = 215;
    static constexpr int MainTaskReward = 216;  // also the unlock gift
    static constexpr int ActivityReward = 217;
    static constexpr int LotteryReward = 218;
    static constexpr int SettingsTestGrant = 219;
    static constexpr int DebugPanelGrant = 220;
    static constexpr int SignInReward = 221;
};

// Coin income; each code decides the line of the daily finance report.
struct CoinIncomeReason {
    static constexpr int Gift = 313;
    static constexpr int Ticket = 314;
    static constexpr int CityBoardAndTask = 316;
    static constexpr int Activity = 317;
    static constexpr int TutorialDone = 318;
    static constexpr int Offline = 319;
    static constexpr int Lottery = 320;
    static constexpr int Advert = 321;
    static constexpr int CoinPickup = 322;
    static constexpr int HourlyRouteIncome = 322;
    static constexpr int ServiceExtra = 323;
    static constexpr int CardGame = 324;
    static constexpr int RouteIncomeSum = 325;
    static constexpr int CoinShop = 326;
    static constexpr int DebugPanelGrant = 329;
    static constexpr int SignIn = 330;
};

// Coin spending.
struct CoinSpendReason {
    static constexpr int Salaries = 410;
    static constexpr int OpenRoute = 411;
    static constexpr int CityInvestment = 412;
    static constexpr int Building = 413;
    static constexpr int AddFlight = 414;
    static constexpr int Fuel = 415;
    static constexpr int Purchase = 416;
    static constexpr int DebtRepayment = 417;
};

// Weather ids, their grouping and the seasonal weather lists of each climate.
class WeatherTable {
public:
    static const std::vector<int>& AllWeatherIds();
    static int GetWeatherCategory(int weatherId);
    static int GetWeatherPenalty(int weatherId);
    static std::string GetWeatherName(int weatherId);
    static std::string GetWeatherLabel(int weatherId);
    static std::string GetWeatherIcon(int weatherId);
    // The list of climate 1..3 and season index 0..3; empty for anything else.
    static const std::vector<int>& GetSeasonWeathers(int climate, int seasonIndex);
    // Season index of a game month 1..12: months 1-2 give 0, 3-5 give 1, 6-8 give 2,
    // 9-12 give 3.
    static int SeasonIndexOfMonth(int month);
    // While the company level is 4 or lower the rough weathers 14, 26, 37 and 47 are
    // replaced by 12.
    static int MildWeatherFor(int weatherId, int companyLevel);
};

// The three climates' four seasonal lists, built by the configuration database.
using SeasonWeatherTables = std::array<std::array<std::vector<int>, 4>, 3>;
SeasonWeatherTables BuildSeasonWeatherTables();

}  // namespace config
