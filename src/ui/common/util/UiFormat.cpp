/*
 * Turns game values into the texts, colours and sprite names that labels and icons show. Times are
 * split into hours, minutes and seconds and padded by TwoDigits; attribute values are first
 * reduced to a level, which then selects a localisation key or a colour. Table lookups check their
 * index and fall back to an empty text or a default colour. The methods keep no state, but they
 * read the shared localisation, configuration, clock and random generator, so a result can change
 * with language, time or a roll.
 */
#include "ui/common/util/UiFormat.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/render/ProceduralArt.h"
#include "model/ModelServices.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"

namespace ui {

namespace {

// Localisation keys and key prefixes.
constexpr std::string_view kHourUnitKey = "ui.time.unit.hour";
constexpr std::string_view kMinuteUnitKey = "ui.time.unit.minute";
constexpr std::string_view kSecondUnitKey = "ui.time.unit.second";
constexpr std::string_view kDateFormatKey = "ui.time.date";
constexpr std::string_view kCharmKeyPrefix = "ui.charm.";
constexpr std::string_view kStrengthKeyPrefix = "ui.strength.";
constexpr std::string_view kMoodKeyPrefix = "ui.mood.";
constexpr std::string_view kSeasonKeyPrefix = "ui.season.";
constexpr std::string_view kFemaleKey = "ui.gender.female";
constexpr std::string_view kMaleKey = "ui.gender.male";
// The position is the room index. GetRoomName checks against the array's size, so adding a key
// here extends its range.
constexpr std::array<std::string_view, 5> kRoomKeys = {"ui.room.0", "ui.room.1", "ui.room.2", "ui.room.3",
                                                        "ui.room.4"};

// Fixed texts that are not localised.
constexpr std::array<std::string_view, 3> kTitles = {"Junior", "Senior", "Chief"};
constexpr std::string_view kWeatherDefault = "Sunny";
constexpr std::string_view kWeatherFirst = "Rainy";
constexpr std::string_view kWeatherSecond = "Snowy";
constexpr std::string_view kWeatherVariantA = "Cloudy";
constexpr std::string_view kWeatherVariantB = "Windy";
constexpr int32_t kWeatherVariantPercent = 30;
constexpr int32_t kEvenPercent = 50;

// Label colour tags of attribute levels 0..5; level 0 shares the basic quality's colour.
constexpr std::array<std::string_view, 6> kAttributeColors = {config::BalanceTables::QualityMarkup[0], "[5fb04a]",
                                                               "[3f9fd0]", "[9a5fd0]", "[e08a30]", "[e04a3a]"};

// Sprite names.
constexpr std::array<std::string_view, 4> kMoodIcons = {"mood_0", "mood_1", "mood_2", "mood_3"};
constexpr std::string_view kCoinPileSprite = "coin_pile";
constexpr std::string_view kDiamondPileSprite = "diamond_pile";
constexpr std::string_view kTicketSprite = "ticket_";
constexpr std::string_view kReviewAvatarPrefix = "review_";
constexpr std::string_view kReviewGroupA = "a";
constexpr std::string_view kReviewGroupB = "b";
constexpr std::string_view kReviewGoodSuffix = "_good";
constexpr std::string_view kReviewBadSuffix = "_bad";

constexpr int32_t kSecondsPerHour = 3600;
constexpr int32_t kSecondsPerMinute = 60;
// Levels are steps of ten, and the top level starts at 50; values above 59 stay on it.
constexpr int32_t kTopAttributeLevel = 5;
constexpr int32_t kTopAttributeValue = 59;

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

std::string Keyed(std::string_view prefix, int32_t value) { return Text(std::string(prefix) + std::to_string(value)); }

// A two-digit field: the filler text before numbers below 10.
std::string TwoDigits(int32_t v) {
    return v < 10 ? std::string(UiFormat::kFiller) + std::to_string(v) : std::to_string(v);
}

// The hour keeps its 24-hour number: 11 gets the morning suffix, 12 the afternoon one, and 15
// stays 15.
std::string Suffixed(int32_t hour) {
    return std::to_string(hour) + std::string(hour < 12 ? UiFormat::kMorningSuffix : UiFormat::kAfternoonSuffix);
}

}  // namespace

std::string UiFormat::Num2Time(int32_t v) { return v > 9 ? std::to_string(v) : std::string(kFiller) + std::to_string(v); }

std::string UiFormat::GetTimeString(int32_t hour, int32_t minute) {
    return TwoDigits(hour) + std::string(kTimeSeparator) + TwoDigits(minute);
}

// Below one minute the number stands alone without filler, so 45 gives "45". From there on minutes
// are not split into hours: 3725 shows 62 minutes and a padded 5.
std::string UiFormat::GetTimeStringV2(int32_t second) {
    const auto minutes = static_cast<int32_t>(std::floor(static_cast<double>(second) / kSecondsPerMinute));
    if (minutes < 1) return std::to_string(second);
    const int32_t rest = second - kSecondsPerMinute * minutes;
    return std::to_string(minutes) + std::string(kTimeSeparator) + TwoDigits(rest);
}

// Fractions are cut off, not rounded, and leading fields appear only once their unit is reached.
// 125.9 shows the fields 2 and 5; 3725 shows 1, 2 and 5. Negative input gives the fixed no-time
// text.
std::string UiFormat::SecToStr(float sec) {
    if (sec < 0) return std::string(kNoTime);
    const auto s = static_cast<int32_t>(sec);
    const std::string separator(kTimeSeparator);
    const std::string hourField = TwoDigits(s / kSecondsPerHour) + separator;
    const std::string minuteField = TwoDigits((s % kSecondsPerHour) / kSecondsPerMinute) + separator;
    const std::string secondField = TwoDigits(s % kSecondsPerMinute);
    if (sec < kSecondsPerMinute) return secondField;
    if (sec < kSecondsPerHour) return minuteField + secondField;
    return hourField + minuteField + secondField;
}

// Like SecToStr but with localised unit names and without zero parts: 3605 shows 1 hour and 5
// seconds with no minutes. Exactly 0 gives an empty string, so a caller that needs visible text
// must handle it.
std::string UiFormat::SecToTimeStr(float sec) {
    if (sec < 0) return std::string(kNoTime);
    const auto s = static_cast<int32_t>(sec);
    const int32_t h = s / kSecondsPerHour;
    const int32_t m = (s % kSecondsPerHour) / kSecondsPerMinute;
    const int32_t q = s % kSecondsPerMinute;
    const std::string hourPart = s >= kSecondsPerHour ? std::to_string(h) + Text(kHourUnitKey) : std::string();
    const std::string minutePart = m > 0 ? std::to_string(m) + Text(kMinuteUnitKey) : std::string();
    const std::string secondPart = q > 0 ? std::to_string(q) + Text(kSecondUnitKey) : std::string();
    if (sec < kSecondsPerMinute) return secondPart;
    if (sec < kSecondsPerHour) return minutePart + secondPart;
    return hourPart + minutePart + secondPart;
}

// Formats the distance to the moment that lies `seconds` after `tick`. The sign is dropped, so
// past that moment the text counts up: 90 seconds after tick with a span of 60, left is -30
// seconds and the fields read 0, 0 and 30.
std::string UiFormat::GetTimeLeftString(int64_t tick, int32_t seconds) {
    // Widening seconds first keeps the multiplication in 64 bits; tick must come from the same
    // clock as NowTicks.
    const int64_t left = static_cast<int64_t>(seconds) * engine::DateTime::kTicksPerSecond - (NowTicks() - tick);
    const int64_t total = std::llabs(left) / engine::DateTime::kTicksPerSecond;
    const std::string separator(kTimeSeparator);
    // The cap is applied in 64 bits, before the cast, so the hour count fits int32_t.
    const auto hours = static_cast<int32_t>(std::min<int64_t>(total / kSecondsPerHour, 999999));
    // % and / bind equally and run left to right: 3725 % 3600 is 125, and 125 / 60 gives 2
    // minutes.
    return TwoDigits(hours) + separator + TwoDigits(static_cast<int32_t>(total % kSecondsPerHour / kSecondsPerMinute)) +
           separator + TwoDigits(static_cast<int32_t>(total % kSecondsPerMinute));
}

// The localised pattern decides how year, month and day are arranged.
std::string UiFormat::GetDateTimeString(int32_t year, int32_t month, int32_t day) {
    return services::TextUtil::Format(Text(kDateFormatKey), {year, month, day});
}

std::string UiFormat::GetServiceTimeString(int32_t start, int32_t end) {
    return Suffixed(start) + std::string(kRangeSeparator) + Suffixed(end);
}

std::string UiFormat::GetCashString(int32_t cash) { return std::to_string(cash); }

std::string UiFormat::GetIdxName(int32_t v) { return v < 10 ? std::string(kFiller) + std::to_string(v) : std::to_string(v); }

std::string UiFormat::GetFlightName(std::string_view prefix, int32_t flightIdx) {
    return services::TextUtil::FlightName(prefix, flightIdx);
}

std::string UiFormat::GetFeatureLockedText(int32_t feature, int32_t companyLevel) {
    const services::Localization& texts = services::Localization::Shared();
    // The name and the sentence are joined without a separator, so any space between them has to
    // come from the texts. The sentence receives the level that unlocks the feature, then the
    // company's present level.
    std::string text = texts.GetText(std::string(kFeatureNamePrefix) + std::to_string(feature));
    text += services::TextUtil::Format(texts.GetText(kFeatureLockedSentence),
                                       {config::ConfigDatabase::Shared().GetUnlockLevel(feature), companyLevel});
    return text;
}

// Works on its own copy of the line and swaps the value marks for a colour tag and its closing
// tag.
std::string UiFormat::ColorAttributeValues(std::string line, std::string_view valueColor) {
    auto replace = [&line](std::string_view from, std::string_view to) {
        // Searching resumes behind the inserted text, so a replacement that contains the mark
        // cannot be matched again and loop forever.
        for (size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size()))
            line.replace(at, from.size(), to);
    };
    replace(kAttributeValueMark, valueColor);
    replace(kAttributeValueEnd, kColorEnd);
    return line;
}

// Index 7 becomes the prefix, the filler and 7, and 42 becomes the prefix and 42. From 100 on the
// prefix returns alone, so those names no longer differ.
std::string UiFormat::GetObjName(std::string_view prefix, int32_t Idx) {
    std::string name(prefix);
    if (Idx < 10) return name + std::string(kFiller) + std::to_string(Idx);
    if (Idx < 100) return name + std::to_string(Idx);
    return name;
}

// Integer division gives the level: 34 is level 3 and 59 is level 5. The check stops 60 and above
// from producing a level without a text or colour.
int32_t UiFormat::GetCharmLevel(int32_t charm) { return charm > kTopAttributeValue ? kTopAttributeLevel : charm / 10; }

// Uses the same scale as charm; the two share the top constants, so changing those moves both.
int32_t UiFormat::GetStrengthLevel(int32_t strength) {
    return strength > kTopAttributeValue ? kTopAttributeLevel : strength / 10;
}

// A charm of 34 reads the key "ui.charm.3".
std::string UiFormat::GetCharmString(int32_t charm) { return Keyed(kCharmKeyPrefix, GetCharmLevel(charm)); }

std::string UiFormat::GetStrengthString(int32_t strength) {
    return Keyed(kStrengthKeyPrefix, GetStrengthLevel(strength));
}

std::string UiFormat::GetMoodString(int32_t moodLevel) { return Keyed(kMoodKeyPrefix, moodLevel); }

std::string UiFormat::GetSeasonString(int32_t season) { return Keyed(kSeasonKeyPrefix, season); }

// Only 1 selects the female text; other values, 0 included, read the male one.
std::string UiFormat::GetGenderString(int32_t gender) { return Text(gender == 1 ? kFemaleKey : kMaleKey); }

std::string UiFormat::GetRoomName(int32_t idx) {
    // The negative check has to come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (idx < 0 || idx >= static_cast<int32_t>(kRoomKeys.size())) return {};
    return Text(kRoomKeys[static_cast<size_t>(idx)]);
}

std::string UiFormat::GetTitleString(int32_t title) {
    if (title < 0 || title >= static_cast<int32_t>(kTitles.size())) return {};
    return std::string(kTitles[static_cast<size_t>(title)]);
}

// Weather 0 rolls on each call, so two calls may return different texts; keep the result where it
// must stay the same. With a 30 percent roll and an even split, about 70 percent are "Sunny" and
// 15 percent each "Cloudy" and "Windy". Values other than 0, 1 and 2 give "Sunny" without a roll.
std::string UiFormat::GetWeatherString(int32_t weather) {
    if (weather == 1) return std::string(kWeatherFirst);
    if (weather == 2) return std::string(kWeatherSecond);
    if (weather == 0 && services::TextUtil::RollPercent(kWeatherVariantPercent))
        return std::string(services::TextUtil::RollPercent(kEvenPercent) ? kWeatherVariantA : kWeatherVariantB);
    return std::string(kWeatherDefault);
}

engine::Color UiFormat::GetMoodColor(int32_t level) {
    static constexpr std::array<engine::Color, 4> kMoodColors = {
        engine::Color{0.227f, 0.227f, 0.227f, 1}, engine::Color{0.212f, 0.596f, 0.124f, 1},
        engine::Color{0.154f, 0.580f, 0.619f, 1}, engine::Color{0.557f, 0.145f, 0.619f, 1}};
    // An unknown level gets a neutral grey instead of reading outside the table.
    if (level < 0 || level >= static_cast<int32_t>(kMoodColors.size())) return {0.5f, 0.5f, 0.5f, 1};
    return kMoodColors[static_cast<size_t>(level)];
}

engine::Color UiFormat::GetRarenessColor(int32_t rareness) {
    static constexpr std::array<engine::Color, 5> kRarityColors = {
        engine::Color::Rgb255(178, 178, 178), engine::Color::Rgb255(88, 196, 146), engine::Color::Rgb255(75, 113, 209),
        engine::Color::Rgb255(204, 75, 209), engine::Color::Rgb255(209, 97, 75)};
    // Rareness counts from 1, hence the minus one below: 1 takes the first colour, 5 the last,
    // while 0 and 6 give white.
    if (rareness < 1 || rareness > static_cast<int32_t>(kRarityColors.size())) return engine::Color::White();
    return kRarityColors[static_cast<size_t>(rareness - 1)];
}

std::string UiFormat::GetAttributeLevelColor(int32_t level) {
    // Out-of-range levels use the level 0 tag rather than an empty text, so a caller that appends
    // a closing tag still has an opening one.
    if (level < 0 || level >= static_cast<int32_t>(kAttributeColors.size())) level = 0;
    return std::string(kAttributeColors[static_cast<size_t>(level)]);
}

// Qualities 2 and 3 share one colour, and values outside 1 to 3 use the basic one.
std::string UiFormat::GetPeopleQuailityColor(int32_t quality) {
    const auto& colours = config::BalanceTables::QualityMarkup;
    if (quality == 1) return std::string(colours[1]);
    if (quality == 2 || quality == 3) return std::string(colours[2]);
    return std::string(colours[0]);
}

std::string UiFormat::GetMoodIconName(int32_t level) {
    if (level < 0 || level >= static_cast<int32_t>(kMoodIcons.size())) return {};
    return std::string(kMoodIcons[static_cast<size_t>(level)]);
}

// The type numbers differ from the kinds of UnlockRewardItem: 6 is "stamina_drink" here but
// "clock" there, so the two lookups cannot stand in for each other. Only types 0, 1 and 3 look at
// `special`; an unknown type gives an empty name.
std::string UiFormat::GetRewardSpriteName(int32_t type, bool special) {
    switch (type) {
        case 0: return special ? std::string(kCoinPileSprite) : std::string(engine::art::kCoin);
        case 1:
        case 3: return special ? std::string(kDiamondPileSprite) : std::string(engine::art::kDiamond);
        case 4: return "book_1";
        case 5: return "book_2";
        case 6: return "stamina_drink";
        case 7: return "energy";
        case 8: return "remote_dice";
        case 9: return "gift_box";
        case 10: return "time_card";
        // Both types return the same name, which like that of 1102 ends in an underscore.
        case 1001:
        case 1002: return std::string(kTicketSprite);
        case 1102: return "card_ticket_";
        default: return {};
    }
}

// Picks one of two number groups, from 1 or from 101 upwards. GetReviewPassengerSpriteName tells
// them apart by the limit of 100, so the ranges and that limit must change together.
int32_t UiFormat::GetReviewPassengerIdx() {
    engine::Random& random = engine::Random::Shared();
    return random.Range(0, 2) == 0 ? random.Range(1, 41) : random.Range(101, 141);
}

// Numbers above 100 belong to the second group and drop the 100: 107 with bGood false gives
// "review_b", a padded 7 and "_bad".
std::string UiFormat::GetReviewPassengerSpriteName(int32_t passenger, bool bGood) {
    const bool firstGroup = passenger <= 100;
    const int32_t number = firstGroup ? passenger : passenger - 100;
    return std::string(kReviewAvatarPrefix) + std::string(firstGroup ? kReviewGroupA : kReviewGroupB) +
           TwoDigits(number) + std::string(bGood ? kReviewGoodSuffix : kReviewBadSuffix);
}

// Prefers the game clock and uses engine::DateTime::Now only while no clock exists.
int64_t UiFormat::NowTicks() {
    if (const services::GameClock* clock = model::ModelServices::Clock()) return clock->GetNow().Ticks();
    return engine::DateTime::Now().Ticks();
}

}  // namespace ui
