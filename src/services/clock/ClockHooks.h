#pragma once
// What the game clock drives and reads of the running game. The clock sits below the
// data model, the airport scene and the save files, so each of them implements one of
// these small interfaces and registers it with the clock when it starts; the clock then
// runs, and is tested, with any of them missing.

#include <cstdint>

namespace services {

// The company controller: its periodic steps and the two records the clock keeps
// current (the clock record and the player's offline mark).
class ClockCompany {
public:
    virtual ~ClockCompany() = default;

    // Whole real seconds passed (the clock passes 1 each second).
    virtual void OnSecondTick(int32_t seconds) = 0;
    virtual void OnProductionTick(float step) = 0;
    virtual void OnRealMinuteTick() = 0;
    virtual void OnGameMinuteStep() = 0;
    virtual void OnGameHourStep() = 0;
    virtual void OnGameDayStep() = 0;
    // Time spent away, in whole seconds (never negative).
    virtual void OnOfflineBenefit(int32_t seconds) = 0;

    // The clock record: game minutes since the start, and the ticks of the game's time
    // at the last minute step.
    virtual int32_t ClockRecordMinutes() const = 0;
    virtual int64_t ClockRecordLocalTicks() const = 0;
    virtual void StoreClockMinute(int32_t addedMinutes, int64_t localTicks) = 0;
    // The game hour at which the calendar starts.
    virtual int32_t GameStartHour() const = 0;
    // Milliseconds: the moment from which offline benefit is still owed (0 for none).
    virtual int64_t OfflineBenefitMark() const = 0;
    virtual void SetOfflineBenefitMark(int64_t milliseconds) = 0;
};

// The airport scene, registered while it exists: the calendar only moves then.
class ClockScene {
public:
    virtual ~ClockScene() = default;
    virtual void OnGameMinute() = 0;
};

// Writes the clock record to the current save slot.
class ClockRecordSaver {
public:
    virtual ~ClockRecordSaver() = default;
    virtual void SaveGameTime() = 0;
};

// The advert manager's flag that cancels the offline credit of a resume.
class ClockAdvertFlag {
public:
    virtual ~ClockAdvertFlag() = default;
    virtual bool ShouldCancelReward() const = 0;
};

}  // namespace services
