/*
 * Keeps one city's label on the world map in step with the route that leads there: name and stage,
 * plate colour, weather, progress ring and hotness effect. Init fills the label, and Update counts
 * down the delay before it appears, cycles the ring, and adds or removes the effect. Refresh
 * rewrites what depends on the route. The label stores the route's type, 0 for none, and looks the
 * route up again at each use. A tap is acted on after a short delay and ends in a message that
 * carries the city's id.
 */
#include "scene/CityMapLabel.h"

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "config/WorldRecords.h"
#include "core/guides/GuideManager.h"
#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/view3d/MeshRenderer.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "scene/SceneContext.h"
#include "scene/SceneHost.h"
#include "scene/SceneWidgets.h"
#include "services/util/TextUtil.h"

namespace scene {

namespace {
constexpr std::string_view kPlate = "Plate";
// As both names lead to the same child, plate_ and name_ refer to one renderer: Init writes its
// text through one and its colour through the other.
constexpr std::string_view kName = "Plate";  // the plate carries the name
constexpr std::string_view kNameBg = "NameBg";
constexpr std::string_view kWeather = "Weather";
constexpr std::string_view kProgress = "Progress";

// Returns the first route whose configuration leads to the city, skipping empty entries and routes
// without a configuration. The pointer belongs to the company's list.
model::PBRoute* RouteToCity(int32_t cityId) {
    const model::PBViewCompany* company = SceneContext::Company();
    if (!company) return nullptr;
    for (const auto& route : company->allRoutes) {
        if (!route) continue;
        const config::RouteConfig* config = route->GetRouteConfig();
        if (config && config->cityId == cityId) return route.get();
    }
    return nullptr;
}

std::string_view EffectOf(int32_t hotness) {
    if (hotness == 1) return CityMapLabel::kColdEffect;
    if (hotness == 2) return CityMapLabel::kHotEffect;
    // CreateHotnessEffect asks just for a status of 1 or more, so this covers 3 and above.
    return CityMapLabel::kDefaultEffect;
}
}  // namespace

void CityMapLabel::Configure(const engine::Json& fields) {
    progressCycle = engine::json::GetFloat(fields, "progressCycle", progressCycle);
    const engine::Json& colors = engine::json::Member(fields, "weatherColors");
    // Without an array the present colours stay. An array, even an empty one, replaces them all.
    if (!colors.is_array()) return;
    weatherColors.clear();
    for (const engine::Json& c : colors) {
        // Each entry [r, g, b(, a)]; anything else is white.
        float v[4] = {1, 1, 1, 1};
        // Missing or non-numeric components stay 1, so [0.5, 0.2] becomes 0.5, 0.2, 1, 1. The
        // entry is added in any case, because Refresh finds colours by position.
        if (c.is_array())
            for (size_t i = 0; i < 4 && i < c.size(); ++i)
                if (auto d = engine::json::ToDouble(c[i])) v[i] = static_cast<float>(*d);
        weatherColors.push_back({v[0], v[1], v[2], v[3]});
    }
}

engine::MeshRenderer* CityMapLabel::Part(std::string_view child) const {
    engine::GameObject* object = gameObject().FindChild(child);
    return object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
}

void CityMapLabel::Awake() {
    plate_ = Part(kPlate);
    name_ = Part(kName);
    weather_ = Part(kWeather);
    nameBg_ = gameObject().FindChild(kNameBg);
    progressObject_ = gameObject().FindChild(kProgress);
    if (engine::GameObject* p = progressObject_.Get()) progress_ = p->GetComponent<WorldProgressBar>();
}

void CityMapLabel::Init(std::string_view name, int32_t cityId, model::PBRoute* route, float delayToShow) {
    // This text lasts just where Refresh, called at the end, finds neither a route nor a record of
    // the city; otherwise it is replaced.
    if (engine::MeshRenderer* text = name_.Get()) text->text = std::string(name);
    cityId_ = cityId;
    // Has to be set before CreateHotnessEffect and Refresh, which find the route through this type
    // and not through the argument.
    routeType_ = route ? route->type : 0;
    delayToShow_ = delayToShow;
    age_ = 0;
    SetVisualsShown(delayToShow <= 0);
    if (route) {
        CreateHotnessEffect();
    } else {
        if (engine::MeshRenderer* plate = plate_.Get()) plate->color = kPlainColor;
        HideProgress();
        const model::PBViewCompany* company = SceneContext::Company();
        // A city without a route shows the ring if the route now being opened leads to it.
        if (company && company->newRouteId > 0) {
            const config::RouteConfig* opening = SceneContext::Config().GetRoute(company->newRouteId);
            if (opening && opening->cityId == cityId) ShowProgress();
        }
    }
    Refresh();
}

void CityMapLabel::SetVisualsShown(bool shown) {
    // Set first, because the Refresh below reads it to decide on the name background and the
    // weather. Those two are skipped in the loop since they need a route as well as an appeared
    // label.
    appeared_ = shown;
    for (engine::Transform* child : transform().Children()) {
        engine::GameObject& object = child->gameObject();
        // The ring keeps its own switch; the effect is the route's.
        if (&object == progressObject_.Get() || &object == hotnessEffect_.Get()) continue;
        if (&object == nameBg_.Get() || (weather_ && &object == &weather_->gameObject())) continue;
        object.SetActive(shown);
    }
    if (progressObject_) progressObject_->SetActive(shown && progressShown_);
    Refresh();
}

model::PBRoute* CityMapLabel::Route() const {
    const model::PBViewCompany* company = SceneContext::Company();
    return company && routeType_ != 0 ? company->FindRoute(routeType_) : nullptr;
}

// Can be called at any time, as it rebuilds text and switches from the current records. With a
// route, the text is the city's name, the separator and the stage, counted from 1: exploration
// level 0 reads as stage 1.
void CityMapLabel::Refresh() {
    engine::MeshRenderer* text = name_.Get();
    const model::PBRoute* route = Route();
    const bool hasRoute = route != nullptr;
    if (hasRoute) {
        const config::RouteConfig* config = route->GetRouteConfig();
        const config::CityConfig* city = config ? SceneContext::Config().GetCity(config->cityId) : nullptr;
        const std::string stage =
            services::TextUtil::Format(SceneContext::Text(kStageFormat), {route->GetExplorationLevel() + 1});
        if (text) text->text = (city ? city->GetName() : std::string()) + std::string(kSeparator) + stage;
        const int kind = config::WeatherTable::GetWeatherCategory(route->cityWeather);
        // Categories count from 1 and the colours from 0, so category 2 takes weatherColors[1]. A
        // category without a colour keeps the previous one.
        if (weather_ && kind >= 1 && kind <= static_cast<int>(weatherColors.size()))
            weather_->color = weatherColors[static_cast<size_t>(kind - 1)];
    } else if (const config::CityConfig* city = SceneContext::Config().GetCity(cityId_); city && text) {
        text->text = city->GetName();
    }
    if (nameBg_) nameBg_->SetActive(appeared_ && hasRoute);
    if (weather_) weather_->gameObject().SetActive(appeared_ && hasRoute);
}

// Starts the ring from zero. Before the label has appeared this just sets the flag, and
// SetVisualsShown switches the ring on later.
void CityMapLabel::ShowProgress() {
    progressShown_ = true;
    progressTime_ = 0;
    if (WorldProgressBar* bar = progress_.Get()) bar->SetValue(0);
    if (progressObject_) progressObject_->SetActive(appeared_);
}

void CityMapLabel::HideProgress() {
    progressShown_ = false;
    if (progressObject_) progressObject_->SetActive(false);
}

void CityMapLabel::MarkOwned() {
    if (engine::MeshRenderer* plate = plate_.Get()) plate->color = kOwnedColor;
    // The route is searched by city because the label may have been set up without one. Once its
    // type is stored, Refresh shows the stage and weather, and Update adds a hotness effect if the
    // route has one.
    const model::PBRoute* route = RouteToCity(cityId_);
    routeType_ = route ? route->type : 0;
    Refresh();
}

void CityMapLabel::Update() {
    const float dt = engine::Time::deltaTime;
    if (!appeared_) {
        // Time is added up just until the label appears; after that age_ stands still.
        age_ += dt;
        if (age_ >= delayToShow_) SetVisualsShown(true);
    }
    if (progressShown_) {
        progressTime_ += dt;
        // The ring fills over progressCycle seconds and starts over. With a cycle of 4, one second
        // gives 0.25, and the first frame past 4 seconds resets time and value to 0. A cycle of
        // zero or less keeps the ring empty and avoids the division.
        float value = progressCycle > 0 ? progressTime_ / progressCycle : 0;
        if (value > 1) {
            progressTime_ = 0;
            value = 0;
        }
        if (WorldProgressBar* bar = progress_.Get()) bar->SetValue(value);
    }
    // Compares the effect with the route on each update, so a status change needs no call to the
    // label. The type test comes first and spares the lookup for labels without a route.
    if (const model::PBRoute* route = routeType_ != 0 && !hotnessLoading_ ? Route() : nullptr) {
        if (route->hotnessStatus == 0 && hotnessEffect_) {
            engine::Destroy(hotnessEffect_.Get());
            // Clearing the reference lets a later rise of the status create a new effect.
            hotnessEffect_.Reset();
        } else if (route->hotnessStatus > 0 && !hotnessEffect_) {
            CreateHotnessEffect();
        }
    }
}

void CityMapLabel::CreateHotnessEffect() {
    // Keeps Update from starting a second effect while this one is being made.
    hotnessLoading_ = true;
    if (const model::PBRoute* route = Route(); route && route->hotnessStatus >= 1) {
        const std::string_view path = EffectOf(route->hotnessStatus);
        if (engine::GameObject* effect = engine::Templates::Instantiate(path, &gameObject())) {
            effect->transform().SetLocalPosition({0, 0, 0});
            effect->transform().SetLocalScale({1, 1, 1});
            effect->SetLayer(kEffectLayer);
            // If the template gives no object, the reference stays empty and Update tries again on
            // its next call.
            hotnessEffect_ = effect;
        }
    }
    hotnessLoading_ = false;
}

float CityMapLabel::ProgressValue() const {
    const WorldProgressBar* bar = progress_.Get();
    return bar ? bar->Value() : 0;
}

std::string CityMapLabel::NameText() const {
    const engine::MeshRenderer* text = name_.Get();
    return text ? text->text : std::string();
}

bool CityMapLabel::NameBackgroundShown() const { return nameBg_ && nameBg_->ActiveSelf(); }
bool CityMapLabel::WeatherShown() const { return weather_ && weather_->gameObject().ActiveSelf(); }
// White also stands for a missing renderer, so the result alone doesn't tell the two apart.
engine::Color CityMapLabel::WeatherColor() const { return weather_ ? weather_->color : engine::Color::White(); }
engine::Color CityMapLabel::PlateColor() const { return plate_ ? plate_->color : engine::Color::White(); }

// ---- taps --------------------------------------------------------------------------------

void CityMapLabel::OnClick() {
    // Whether UI covers the label is tested at the moment of the tap; whether the world map is
    // still showing is tested in DoClick, after the delay.
    if (SceneContext::PointerOverUi()) return;
    RunAfter(kClickDelay, [this] { DoClick(); });
}

void CityMapLabel::DoClick() {
    if (!SceneServices::Host().OnWorldMap()) return;
    const model::PBRoute* route = Route();
    // While the route guide is running, labels of routes other than the company's first ignore the
    // tap. The first one reports the click to the guide and then opens the city as usual. A label
    // without a route isn't held back here.
    if (SceneContext::IsGuiding() && route) {
        if (core::GuideManager* guides = SceneContext::Guides(); guides && guides->CurrentGuideId() == kRouteGuideGroup) {
            const model::PBViewCompany* company = SceneContext::Company();
            const bool first = company && !company->allRoutes.empty() && company->allRoutes.front().get() == route;
            if (!first) return;
            guides->ReportGuideClick(gameObject().Name());
        }
    }
    // A label with no valid city id posts nothing.
    if (cityId_ > 0) SceneContext::PostUiMessage(kCityMessage, cityId_);
}

}  // namespace scene
