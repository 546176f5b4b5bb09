#pragma once
// The ids of every frame of the game: the key of a frame in the frame manager and of its
// view template in the frame loader. Screens open and close each other by these ids.

#include <cstdint>

namespace ui {

struct FrameIdTable {
    static constexpr int32_t SimplePopup = 1;
    static constexpr int32_t LoadingTip = 2;
    static constexpr int32_t Reserved3 = 3;
    static constexpr int32_t InfoPopup = 4;
    static constexpr int32_t MainHud = 5;
    static constexpr int32_t Battle = 6;
    static constexpr int32_t StaffShop = 7;
    static constexpr int32_t Login = 8;
    static constexpr int32_t Empty = 9;
    static constexpr int32_t Setting = 10;
    static constexpr int32_t Activity = 11;
    static constexpr int32_t FreeDiamond = 12;
    static constexpr int32_t Mail = 14;
    static constexpr int32_t Dialogue = 15;
    static constexpr int32_t Scenario = 16;
    static constexpr int32_t FacilityDetail = 21;
    static constexpr int32_t CityMap = 22;
    static constexpr int32_t Food = 23;
    static constexpr int32_t RouteList = 24;
    static constexpr int32_t RouteDetail = 25;
    static constexpr int32_t Review = 26;
    static constexpr int32_t StaffList = 27;
    static constexpr int32_t FlightList = 28;
    static constexpr int32_t Decoration = 29;
    static constexpr int32_t TaskReward = 30;
    static constexpr int32_t CityBoard = 31;
    static constexpr int32_t DailyReport = 32;
    static constexpr int32_t StaffDetail = 33;
    static constexpr int32_t SlotMachine = 60;
    static constexpr int32_t CardGame = 61;
    static constexpr int32_t EscapeGame = 62;
    static constexpr int32_t Promotion = 63;
    static constexpr int32_t PendingClose = 64;
    static constexpr int32_t Lottery = 65;
    static constexpr int32_t PairGame = 66;
    static constexpr int32_t Recruit = 70;
    static constexpr int32_t TaskTicket = 71;
    static constexpr int32_t FlipBoard = 72;
    static constexpr int32_t CompanyLevel = 101;
    static constexpr int32_t RewardClaim = 103;
    static constexpr int32_t ItemShop = 104;
    static constexpr int32_t Reserved105 = 105;
    static constexpr int32_t Reserved109 = 109;
    static constexpr int32_t Reserved499 = 499;
    static constexpr int32_t Hint = 500;
    static constexpr int32_t ScreenFade = 600;
    static constexpr int32_t DebugPanel = 1000;
    // A modal frame of this id keeps its own input blocker and gets none added.
    static constexpr int32_t NoModalCollider = 300;
};

}  // namespace ui
