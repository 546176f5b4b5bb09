#pragma once
// Game values turned into the texts, sprite names and colours that labels and sprites
// show: clock and countdown texts, index and flight names, staff attribute levels,
// localised names of moods, seasons and rooms, colours of moods, rarity and attribute
// levels, and the sprite names of reward kinds. Pure functions: no state, no failure;
// a value outside a table gives that table's fixed default.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace ui {

class UiFormat {
public:
    // Fixed texts of the formats.
    // The tab sprites' colours of the window screens: the chosen tab, and the others.
    static constexpr engine::Color kTabSpriteChosen{0.2941f, 0.4078f, 0.8823f, 1};
    static constexpr engine::Color kTabSpriteOther{0.2186f, 0.3186f, 0.7358f, 1};
    static constexpr std::string_view kFiller = "0";         // before a one-digit number
    static constexpr std::string_view kTimeSeparator = ":";
    static constexpr std::string_view kNoTime = "--:--";
    static constexpr std::string_view kRangeSeparator = " - ";
    static constexpr std::string_view kMorningSuffix = "AM";
    static constexpr std::string_view kAfternoonSuffix = "PM";
    static constexpr std::string_view kChannelName = "local";
    // The localised name of unlock feature N is under this prefix and N; the sentence
    // after it takes the unlock level and the company's level.
    static constexpr std::string_view kFeatureNamePrefix = "unlock.name.";
    static constexpr std::string_view kFeatureLockedSentence = "hud.locked.level";

    // ---- clock, countdown and date texts ----
    static std::string Num2Time(int32_t v);
    static std::string GetTimeString(int32_t hour, int32_t minute);
    // Seconds as "m:ss", or the seconds alone below a minute.
    static std::string GetTimeStringV2(int32_t second);
    // "ss", "mm:ss" or "hh:mm:ss" by the size of `sec`; the no-time text below 0.
    static std::string SecToStr(float sec);
    // Numbers with the localised hour, minute and second units (parts that are 0 left out).
    static std::string SecToTimeStr(float sec);
    // What is left of `seconds` started at the date-time `tick`, against the game clock,
    // as "hh:mm:ss" (total hours; the sign of a period already over is not written).
    static std::string GetTimeLeftString(int64_t tick, int32_t seconds);
    static std::string GetDateTimeString(int32_t year, int32_t month, int32_t day);
    static std::string GetServiceTimeString(int32_t start, int32_t end);

    // ---- numbers and names ----
    static std::string GetCashString(int32_t cash);
    static std::string GetIdxName(int32_t v);
    static std::string GetFlightName(std::string_view prefix, int32_t flightIdx);
    static std::string GetObjName(std::string_view prefix, int32_t Idx);
    // "<feature name> opens at company level N (your company is at level M)": the name of
    // an unlock feature and the level that unlocks it (-1 when the unlock table has no
    // entry), with the company's level.
    static std::string GetFeatureLockedText(int32_t feature, int32_t companyLevel);
    // An attribute line (AttributeText) with its value marks turned into a colour tag
    // pair: `valueColor` at each opening mark and the colour's end at each closing one.
    static constexpr std::string_view kAttributeValueMark = "[b]";
    static constexpr std::string_view kAttributeValueEnd = "[/b]";
    static constexpr std::string_view kColorEnd = "[-]";
    static std::string ColorAttributeValues(std::string line, std::string_view valueColor);

    // ---- staff attribute levels and localised names ----
    static int32_t GetCharmLevel(int32_t charm);
    static int32_t GetStrengthLevel(int32_t strength);
    static std::string GetCharmString(int32_t charm);
    static std::string GetStrengthString(int32_t strength);
    static std::string GetMoodString(int32_t moodLevel);
    static std::string GetSeasonString(int32_t season);
    static std::string GetGenderString(int32_t gender);
    static std::string GetRoomName(int32_t idx);
    static std::string GetTitleString(int32_t title);
    // Weather 0 is sometimes (30 in 100) one of two variants.
    static std::string GetWeatherString(int32_t weather);
    static std::string GetStaticChannelName() { return std::string(kChannelName); }

    // ---- colours ----
    static engine::Color GetMoodColor(int32_t level);
    static engine::Color GetRarenessColor(int32_t rareness);
    // A label colour tag for attribute levels 0..5 (others: level 0's).
    static std::string GetAttributeLevelColor(int32_t level);
    static std::string GetPeopleQuailityColor(int32_t quality);

    // ---- sprite names ----
    static std::string GetMoodIconName(int32_t level);
    static std::string GetRewardSpriteName(int32_t type, bool special);
    // 1..40 or 101..140, with even chance.
    static int32_t GetReviewPassengerIdx();
    static std::string GetReviewPassengerSpriteName(int32_t passenger, bool bGood);

    // The game clock's now in ticks (the wall clock's local time before there is one).
    static int64_t NowTicks();
};

}  // namespace ui
