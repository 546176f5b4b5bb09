#pragma once
// Two route widgets. RouteServiceItem is one row of the kitchen's route list for a stored
// food: the route's name, service score and three foods, ticked when the route carries
// the food looked at, and toggled by a tap (posting the route type and the new state).
// RouteMarker is a label over a route or place in the world: it shows after a delay,
// posts its city id when clicked, and carries a hotness effect while its route is hot.
// No screen places a marker yet.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
namespace model {
class PBRoute;
}

namespace ui {

class RouteServiceItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "RouteServiceItem";
    static constexpr std::string_view kDefaultMessage = "ClickRouteItem4FoodStorage";
    static constexpr std::string_view kNoneKey = "item.route_service.none";
    static constexpr std::string_view kSelectedKey = "item.route_service.selected";
    static constexpr std::string_view kUnselectedKey = "item.route_service.unselected";

    engine::Ref<engine::GameObject> selectSign;
    engine::Ref<engine::Label> lb_name, lb_service, lb_btn;
    std::array<engine::Ref<engine::Label>, 3> lb_foods;
    std::string msgName{kDefaultMessage};
    const model::PBRoute* route = nullptr;
    bool selected = false;

    // Shows the route; when it carries `chosenFoodId` the row starts ticked and its route
    // type is appended to `chosenRoutes` (when given).
    void Initialize(const model::PBRoute& shown, int32_t chosenFoodId, std::vector<int32_t>* chosenRoutes);
    void Select();
    void Deselect();
    // Flips the tick and posts msgName with the route type and the new state.
    void OnClick();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    void Resolve();
    bool resolved_ = false;
    std::vector<std::string> labelPaths_;
};

class RouteMarker : public TemplateItem {
public:
    static constexpr const char* kTypeName = "RouteMarker";
    static constexpr std::string_view kMarkMessage = "ClickMarkMsg";
    static constexpr std::string_view kHotEffect1 = "vfx_route_hot_1";
    static constexpr std::string_view kHotEffect2 = "vfx_route_hot_2";
    static constexpr int kEffectLayer = 8;
    static constexpr engine::Color kClickedColor{1, 1, 0, 1};
    static constexpr engine::Color kHighlightColor{0.9245f, 0.2572f, 0.2572f, 1};

    engine::Ref<engine::Label> label;
    engine::Ref<engine::Sprite> sp_bg, sp_progress, sp_airline;
    int32_t data = 0;
    bool progressRunning = false;
    float progressTime = 0;
    float progressPeriod = 2;
    model::PBRoute* route = nullptr;
    engine::Ref<engine::GameObject> hotnessEffect;
    bool loading = false;
    // Seconds until the marker shows (the fade-in's delay).
    float showDelay = 0;
    // How many effect loads were started (one per turn to hot).
    int32_t effectLoads = 0;

    void Init(std::string_view text, int32_t value, bool isRoute, float delaySeconds);
    int32_t GetData() const { return data; }
    void OnClick();
    void StartProgress();
    void StopProgress();
    void ResetLabelColor();
    void HighlightBackground();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Resolve();
    engine::Task Check2CreateHotnessVfx();
    bool resolved_ = false;
};

}  // namespace ui
