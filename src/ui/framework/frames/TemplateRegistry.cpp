/*
 * Pairs frame ids with the names of their view templates and passes each pair to the frame loader.
 * The pairs sit in two constant tables with one function each, and neither function calls the
 * other, so a caller that wants a view for every id listed here has to run both.
 */
#include "ui/framework/frames/TemplateRegistry.h"

#include <cstdint>

#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/FrameLoader.h"

namespace ui {

namespace {
// The path is a string literal, so the pointer stays valid for the whole run. It holds the bare
// template name, with no folder or extension.
struct Entry {
    int32_t id;
    const char* path;
};

using F = FrameIdTable;

// Rows are registered from top to bottom, and that order is not the numeric order of the ids:
// Reserved499 comes before Reserved3.
constexpr Entry kTable[] = {
    {F::DebugPanel, "frame_debug_panel"},
    {F::Reserved499, "frame_reserved_499"},
    {F::InfoPopup, "frame_info_popup"},
    {F::SimplePopup, "frame_simple_popup"},
    {F::LoadingTip, "frame_loading_tip"},
    {F::Reserved3, "frame_reserved_3"},
    {F::Login, "frame_login"},
    {F::MainHud, "frame_main_hud"},
    {F::Setting, "frame_setting"},
    {F::StaffShop, "frame_staff_shop"},
    {F::FreeDiamond, "frame_free_diamond"},
    {F::Reserved109, "frame_reserved_109"},
    {F::Reserved105, "frame_reserved_105"},
    {F::Hint, "frame_hint"},
    {F::ScreenFade, "frame_screen_fade"},
    {F::Dialogue, "frame_dialogue"},
    {F::Scenario, "frame_scenario"},
    {F::PendingClose, "frame_pending_close"},
    {F::FacilityDetail, "frame_facility_detail"},
    {F::RouteList, "frame_route_list"},
    {F::RouteDetail, "frame_route_detail"},
    {F::Decoration, "frame_decoration"},
    {F::StaffList, "frame_staff_list"},
    {F::CityMap, "frame_city_map"},
    {F::Food, "frame_food"},
    {F::Review, "frame_review"},
    {F::TaskReward, "frame_task_reward"},
    {F::CityBoard, "frame_city_board"},
    {F::FlightList, "frame_flight_list"},
    {F::CompanyLevel, "frame_company_level"},
    {F::SlotMachine, "frame_slot_machine"},
    {F::CardGame, "frame_card_game"},
    {F::EscapeGame, "frame_escape_game"},
    {F::Lottery, "frame_lottery"},
    {F::PairGame, "frame_pair_game"},
    {F::Promotion, "frame_promotion"},
    {F::DailyReport, "frame_daily_report"},
    {F::StaffDetail, "frame_staff_detail"},
    {F::Empty, "frame_empty"},
    {F::RewardClaim, "frame_reward_claim"},
    {F::TaskTicket, "frame_task_ticket"},
    {F::FlipBoard, "frame_flip_board"},
    {F::Recruit, "frame_recruit"},
    {F::Mail, "frame_mail"},
};
// Stops the build when a row is added or lost without changing the count. It checks the number of
// rows only, so a repeated id or a wrong name would still compile.
static_assert(std::size(kTable) == 44);

// Kept apart so that the table above holds exactly its 44 rows; a view added here leaves that
// count alone.
constexpr Entry kUnlisted[] = {
    {F::Activity, "frame_activity"},
    {F::ItemShop, "frame_item_shop"},
    {F::Battle, "frame_battle"},
};
}  // namespace

void TemplateRegistry::RegisterAllFrames(FrameLoader& loader) {
    for (const Entry& e : kTable) loader.RegisterTemplate(e.id, e.path);
}

// Adds three more rows to the 44 of RegisterAllFrames, 47 in total when both have run.
void TemplateRegistry::RegisterUnlistedFrames(FrameLoader& loader) {
    for (const Entry& e : kUnlisted) loader.RegisterTemplate(e.id, e.path);
}

}  // namespace ui
