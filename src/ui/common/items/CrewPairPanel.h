#pragma once
// A pilot and an attendant of the configuration side by side (one bond of the staff
// list's bond page): each half with the portrait on its quality colour, the name, the
// level stars and where the employee works (or that the person is not hired), and a
// hint line about the pair's effect: active when both fly on one route, else what the
// player still has to do. A missing person record leaves its half as it was.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace config {
struct PeopleConfig;
}
namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine

namespace ui {

class CrewPairPanel : public TemplateItem {
public:
    static constexpr const char* kTypeName = "CrewPairPanel";
    static constexpr int kStarCount = 6;
    // What the hint line asks for.
    enum class PairState { Complete, PilotMissing, AttendantMissing };

    // ---- widgets ("widgets": field -> child path; the stars as lists of paths) ----
    engine::Ref<engine::Sprite> sp_curPilot, sp_curPilotBg, sp_curHostress, sp_curHostressBg, sp_hint;
    engine::Ref<engine::Label> lb_pilotNameAvatar, lb_hostressNameAvatar, lb_pilotStatus, lb_pilotName;
    engine::Ref<engine::Label> lb_hostressStatus, lb_hostressName, lb_hint, lb_effect1, lb_effect2;
    std::array<engine::Ref<engine::Sprite>, kStarCount> curPilotStars, curHostressStars;

    int32_t pilotId = 0;
    int32_t hostressId = 0;
    PairState state = PairState::Complete;

    void Initialize(int32_t pilotCharacterId, int32_t hostressCharacterId);
    void Refresh();

protected:
    void Awake() override;

private:
    void Resolve();
    // One half; false when the person is not hired.
    bool ShowHalf(const config::PeopleConfig& person, engine::Sprite* avatar, engine::Sprite* avatarBg,
                  engine::Label* nameAvatar, engine::Label* name, engine::Label* status,
                  const std::array<engine::Ref<engine::Sprite>, kStarCount>& stars, engine::Label* effect);
    bool resolved_ = false;
};

}  // namespace ui
