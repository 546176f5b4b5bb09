#pragma once
// State 7: the world map. It lives in the airport level: entering switches the level's
// world-map root on (and the airport's shading off), puts the map camera on the scene
// rig with the world map's input mode, and opens the city map screen, or the city board
// of one route when it was asked to focus it. A label stands over each open city,
// created once per run (the labels survive leaving the map, whose root is only switched
// off). The company's route openings drive the labels through it.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "services/states/GameState.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
namespace scene {
class CityMapLabel;
}

namespace core {

// Entering the map for one route's city board instead of the city map.
class WorldMapParam : public StateParam {
public:
    WorldMapParam() = default;
    WorldMapParam(bool focusRoute, int32_t focusRouteId) : focusRoute(focusRoute), focusRouteId(focusRouteId) {}
    bool focusRoute = false;
    // The route type to focus, or else a city id.
    int32_t focusRouteId = 0;
};

class WorldMapState : public GameState {
public:
    // Below the world-map root: the camera object, its tweened child, the labels' parent.
    static constexpr std::string_view kMapCameraName = "MapCamera";
    static constexpr std::string_view kTweenedChildName = "MapCameraSway";
    static constexpr std::string_view kMarksParentName = "CityMarks";
    // The home city's label, and the prefix of the others' (followed by the city id).
    static constexpr std::string_view kHomeMarkName = "HomeCityMark";
    static constexpr std::string_view kMarkPrefix = "CityMark_";
    static constexpr int32_t kHomeRouteType = 20001;
    static constexpr float kMarkDelayStep = 0.1f;
    // The camera sinks from 9 to 7 over the map at this x (channel 1 and above at the other).
    static constexpr float kCameraX = -499.0f;
    static constexpr float kCameraXChannel = -498.5661f;
    static constexpr float kCameraHighY = 9.0f;
    static constexpr float kCameraLowY = 7.0f;
    static constexpr float kCameraZ = -0.5422968f;
    // The map camera's settings, in their declared order.
    static constexpr float kCameraSpeed = 30;
    static constexpr float kCameraMaxSize = 10;
    static constexpr float kCameraInitialSize = 5;
    static constexpr float kCameraMinSize = 4;
    static constexpr float kCameraPanFactor = 3;

    // The account channel the camera's x follows (0 here: the game runs on one channel).
    static inline int32_t channelId = 0;

    WorldMapState();

    engine::Task Enter(std::shared_ptr<StateParam> param) override;
    void Exit() override;

    void OnSelect(int32_t selectCity);
    scene::CityMapLabel* GetMark(int32_t cityId) const;
    void ShowMarkProgress(int32_t cityId);
    void HideMarkProgress(int32_t cityId);
    void MarkCityOwned(int32_t cityId);
    // Refreshes every label.
    void RefreshMarks();

    const std::vector<engine::Ref<scene::CityMapLabel>>& Marks() const { return marks_; }
    engine::Camera* MapCamera() const { return mapCamera_.Get(); }
    bool FocusRoute() const { return focusRoute_; }
    int32_t FocusRouteId() const { return focusRouteId_; }

private:
    void SetupMapCamera();
    void ShowMapScreens();
    void CreateMapMarks();

    std::vector<engine::Ref<scene::CityMapLabel>> marks_;
    engine::Ref<engine::Camera> mapCamera_;
    engine::Ref<engine::GameObject> mapCameraObject_;
    bool focusRoute_ = false;
    int32_t focusRouteId_ = 0;
};

}  // namespace core
