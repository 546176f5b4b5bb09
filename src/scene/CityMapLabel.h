#pragma once
// The label that floats over a city on the world map: the city's name, or for a city the
// company flies to, the name with the route's stage and a weather icon, a ring that runs
// while a new route to the city is being opened, and an effect while the route is cold
// or hot. A tap (on the world map only) sends the city message with the city id. The
// world map state makes one per open city from the label template and drives them.
//
// The template's children: "Plate" (the coloured plate that carries the name),
// "NameBg" (the band behind it, for a city with a route), "Weather" (the icon, for a
// city with a route) and "Progress" (a WorldProgressBar).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine
namespace model {
class PBRoute;
}

namespace scene {

class WorldProgressBar;

class CityMapLabel : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "CityMapLabel";
    static constexpr std::string_view kTemplate = "scene_city_label";
    // The effect of a cold route, of a hot one, and of any other hotness.
    static constexpr std::string_view kColdEffect = "scene_hotness_cold";
    static constexpr std::string_view kHotEffect = "scene_hotness_hot";
    static constexpr std::string_view kDefaultEffect = "scene_hotness";
    static constexpr int kEffectLayer = 8;
    // The city message, carrying the city id.
    static constexpr std::string_view kCityMessage = "ClickMarkMsg";
    static constexpr std::string_view kStageFormat = "map.label.stage";  // {0} stage number
    static constexpr std::string_view kSeparator = " ";
    static constexpr float kClickDelay = 0.1f;
    static constexpr float kDefaultProgressCycle = 2.0f;
    // While this guide group runs, only the first route's label answers, and it tells the guide.
    static constexpr int32_t kRouteGuideGroup = 52008;
    static constexpr engine::Color kOwnedColor{0.9245f, 0.2572f, 0.2572f, 1};
    static constexpr engine::Color kPlainColor{1, 1, 1, 1};

    // Entry k - 1 colours the icon of weather kind k.
    std::vector<engine::Color> weatherColors;
    float progressCycle = kDefaultProgressCycle;

    // The name shown, the city, the company's route to it (or none) and how long after
    // creation the label appears.
    void Init(std::string_view name, int32_t cityId, model::PBRoute* route, float delayToShow);
    // Rewrites the texts and the icon.
    void Refresh();
    void ShowProgress();
    void HideProgress();
    // The city is the company's now: red plate and its route.
    void MarkOwned();
    // The world map state selected another city; a label shows no selection.
    void Deselect() {}
    int32_t GetCityId() const { return cityId_; }
    // A tap on the label's collider; the click runs a moment later.
    void OnClick();

    // ---- what it shows (tests, the map screen) ----
    std::string NameText() const;
    bool NameBackgroundShown() const;
    bool WeatherShown() const;
    engine::Color WeatherColor() const;
    engine::Color PlateColor() const;
    bool ProgressShown() const { return progressShown_; }
    float ProgressValue() const;
    bool Appeared() const { return appeared_; }
    float DelayToShow() const { return delayToShow_; }
    engine::GameObject* HotnessEffect() const { return hotnessEffect_.Get(); }
    // The company's route to the city, looked up in the live company each time (a loaded
    // game replaces the company's records while the labels live on).
    model::PBRoute* Route() const;

    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void DoClick();
    void CreateHotnessEffect();
    void SetVisualsShown(bool shown);
    engine::MeshRenderer* Part(std::string_view child) const;

    engine::Ref<engine::MeshRenderer> plate_, name_, weather_;
    engine::Ref<engine::GameObject> nameBg_, progressObject_, hotnessEffect_;
    engine::Ref<WorldProgressBar> progress_;
    int32_t cityId_ = 0;
    int32_t routeType_ = 0;
    bool progressShown_ = false;
    float progressTime_ = 0;
    bool hotnessLoading_ = false;
    float delayToShow_ = 0;
    float age_ = 0;
    bool appeared_ = true;
};

}  // namespace scene
