#pragma once
// Small records that several subsystems share and that carry no table data: mail from
// the server with its attachments, event board cells, login notices and the daily
// finance entry of the company.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

namespace config {

struct RewardItem {
    int32_t kind = 0;
    int32_t amount = 0;
};

struct MailMessage {
    int32_t mailId = 0;
    std::map<int32_t, std::string> titles;    // by language index
    std::map<int32_t, std::string> contents;  // by language index
    int32_t attachmentState = 0;              // 2 once collected
    bool read = false;
    engine::DateTime sentAt;
    engine::DateTime expiresAt;
    std::vector<RewardItem> attachments;

    // The text in the current language, else the default language; a dictionary with
    // one entry or none answers from language index 0. Empty when nothing fits.
    std::string GetTitle() const;
    std::string GetContent() const;
    // Negative when a goes first: unread before read, then the later `sentAt` first.
    static int CompareForList(const MailMessage& a, const MailMessage& b);

    static std::string PickText(const std::map<int32_t, std::string>& texts, int currentLanguage,
                                int defaultLanguage);
};

struct TicketReward {
    int32_t cost = 0;
    int32_t rewardKind = 0;
    int32_t rewardAmount = 0;
    bool claimed = false;
};

struct LoginNotice {
    std::string title;
    std::string content;
};

struct DailyFinanceEntry {
    static constexpr int kMaxEntries = 30;

    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t ticketIncome = 0;
    int32_t hourlyIncome = 0;
    int32_t serviceIncome = 0;
    int32_t offlineIncome = 0;
    int32_t otherIncome = 0;
    int32_t routeIncome = 0;
    int32_t salaryCost = 0;
    int32_t investCost = 0;
    int32_t routeOpenCost = 0;
    int32_t buildCost = 0;
    int32_t flightCost = 0;
    int32_t miscCost = 0;
    int32_t fuelCost = 0;
    int32_t passengers = 0;
    int32_t fuelPrice = 0;  // drawn uniformly from 8 to 11 when the entry is created

    static constexpr int32_t kMinFuelPrice = 8;
    static constexpr int32_t kMaxFuelPrice = 11;

    int64_t GetProfit() const;
    int32_t GetSeason() const { return month / 3 + 1; }
    // Files an amount under a coin income / spending reason code; 417 is not filed.
    void BookIncome(int reason, int32_t amount);
    void BookSpending(int reason, int32_t amount);
};

}  // namespace config
