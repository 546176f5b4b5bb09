#pragma once
// The reviews screen's panel for one route: everything that shapes its reviews and its
// income. The crew on duty (portraits with their mood faces, quality frames and level
// stars, the hostess's service effect), the airplane, seats and entertainment with their
// service values, the three in-flight foods with their effects and the stock left, the
// service score, the good-review rate and the ticket price; a tap shows the ticket
// price's breakdown until its background is tapped.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace model {
class PBRoute;
class PBViewEmployee;
}  // namespace model

namespace ui {

class RouteInfoPanel : public TemplateItem {
public:
    static constexpr const char* kTypeName = "RouteInfoPanel";
    static constexpr int kStarCount = 6;
    static constexpr int kFoodSlots = 3;
    // The breakdown's background grows to this many units per character of its longest
    // line, counting at least kMinDetailChars.
    static constexpr int32_t kDetailUnitsPerChar = 9;
    static constexpr int32_t kMinDetailChars = 10;

    static constexpr std::string_view kFiguresTag = "[2b3a6a]";
    static constexpr std::string_view kStockTag = "[2b3a6a]";
    static constexpr std::string_view kEmptyStockTag = "[d23c3c]";
    static constexpr std::string_view kRefreshEmptyStockTag = "[e04848]";
    static constexpr std::string_view kTagEnd = "[-]";

    using Object = engine::Ref<engine::GameObject>;
    using Stars = std::array<engine::Ref<engine::Sprite>, kStarCount>;

    // ---- widgets (template field "widgets": field -> child path; the stars are
    // "curPilotStars"/"curHostressStars": [paths]) ----
    engine::Ref<engine::Label> lb_routeName, lb_airplane;
    engine::Ref<engine::Sprite> sp_airplane;
    engine::Ref<engine::Sprite> sp_curPilot, sp_curPilotBg, sp_curHostress, sp_curHostressBg;
    Object sp_noPilot, sp_noHostress;
    Stars curPilotStars, curHostressStars;
    engine::Ref<engine::Label> lb_hostressEffect;
    engine::Ref<engine::Sprite> sp_seat, sp_entertainment;
    engine::Ref<engine::Label> lb_seat, lb_entertainment;
    std::array<engine::Ref<engine::Sprite>, kFoodSlots> sp_food;
    std::array<engine::Ref<engine::Label>, kFoodSlots> lb_food, lb_foodCount;
    engine::Ref<engine::Label> lb_GoodReviewNum, lb_GoodReviewRate, lb_ticketPrice;
    Object goodRateUp;
    Object priceDetailGroup, ta_priceDetai;
    engine::Ref<engine::Sprite> sp_priceDtailBg;
    std::array<engine::Ref<engine::Label>, 5> lb_price;

    // The route shown; owned by the company.
    const model::PBRoute* route = nullptr;

    void Initialize(const model::PBRoute& shown);
    // Rewrites the stock of every food slot whose food exists.
    void RefreshFoodStorage();
    void RefreshInfo();
    void HidePriceDetail();
    // The tap: shows the ticket price's breakdown (nothing while it is shown).
    void OnClick();

    // The stock text of a food: n portions in the colour of n, after the count prefix.
    static std::string StockText(int32_t portions, std::string_view emptyTag);
    // The breakdown's size: kDetailUnitsPerChar per character of the longest line.
    static int32_t DetailSize(const std::array<std::string, 4>& lines);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;

private:
    void ShowCrewMember(const model::PBViewEmployee* member, const engine::Ref<engine::Sprite>& portrait,
                        const engine::Ref<engine::Sprite>& frame, const Object& emptySeat, const Stars& stars);
    void ShowEquipment();
    void ShowFood(int slot, int32_t foodId);
};

}  // namespace ui
