/*
 * Starts, repairs and converts the saved count of game minutes.
 */
#include "model/records/GameTime.h"

#include <string>

#include "engine/base/Log.h"
#include "model/ModelServices.h"

namespace model {

GameTime::GameTime() : localSysTime(ReadClock().nowTicks) {}

GameCalendar GameTime::CalendarOf(int32_t minutes) {
    // The sum is 64 bits wide because a count near the int32 limit would overflow once the start
    // hour is added. Example: minute 1260 gives 1440, which is day 2 of month 1, 00:00, with
    // dayCount 1.
    const int64_t total = static_cast<int64_t>(minutes < 0 ? 0 : minutes) + gameStartHour * 60;
    GameCalendar c;
    const int64_t dayNumber = total / kMinutesPerDay;
    const int64_t wholeYears = total / kMinutesPerYear;
    // A year is 360 days, so this runs from 0 to 359 and the month stays within 1 to 12.
    const int64_t dayOfYear = dayNumber - wholeYears * 360;
    c.year = static_cast<int32_t>(wholeYears + 1);
    c.month = static_cast<int32_t>(dayOfYear / 30 + 1);
    c.day = static_cast<int32_t>(dayOfYear % 30 + 1);
    const int64_t minuteOfDay = total % kMinutesPerDay;
    c.hour = static_cast<int32_t>(minuteOfDay / 60);
    c.minute = static_cast<int32_t>(minuteOfDay % 60);
    c.dayCount = static_cast<int32_t>(dayNumber);
    return c;
}

void GameTime::RepairAfterLoad() {
    if (gameMinutes >= 0) return;
    engine::Log::Warning("game time: saved minute count " + std::to_string(gameMinutes) + " is negative; reset to 0");
    gameMinutes = 0;
}

}  // namespace model
