#pragma once
// The game clock's saved state: game minutes since the save was started, and the time
// of the last game minute. A game year has 12 months of 30 days.

#include <cstdint>

namespace model {

struct GameCalendar {
    int32_t year = 1;
    int32_t month = 1;
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t dayCount = 0;  // whole game days since minute 0 of the calendar
};

class GameTime {
public:
    using IsSavedRecord = void;

    // The hour of day at which game minute 0 lies; shared, not saved.
    static constexpr int32_t gameStartHour = 3;
    static constexpr int32_t kMinutesPerDay = 1440;
    static constexpr int32_t kMinutesPerYear = 518400;

    // Game minute 0, at the clock's current time.
    GameTime();

    int64_t localSysTime = 0;  // ticks of the clock's current time at the last game minute
    int32_t gameMinutes = 0;

    // The calendar of a count of game minutes.
    static GameCalendar CalendarOf(int32_t gameMinutes);
    GameCalendar Calendar() const { return CalendarOf(gameMinutes); }

    // A negative minute count (a damaged save) starts again at 0, logged.
    void RepairAfterLoad();

    template <typename Self, typename V>
    static void VisitFields(Self& r, V& v) {
        v("localSysTime", r.localSysTime);
        v("gameMinutes", r.gameMinutes);
    }
};

}  // namespace model
