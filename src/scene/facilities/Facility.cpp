#include "scene/facilities/Facility.h"

#include <algorithm>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "core/guides/GuideManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/MeshRenderer.h"
#include "engine/view3d/Physics.h"
#include "model/records/PBContainerObject.h"
#include "model/records/PBFlight.h"
#include "model/records/PBViewCompany.h"
#include "scene/AirportSceneManager.h"
#include "scene/MovingChar.h"
#include "scene/SceneContext.h"
#include "scene/SceneNames.h"
#include "scene/SceneTextCache.h"
#include "scene/SceneWidgets.h"
#include "scene/camera/CameraRig.h"
#include "scene/movement/GridMap.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/util/UiFormat.h"
#include "ui/framework/frames/GuiManager.h"

namespace scene {
namespace {

namespace n = names;
constexpr int32_t kBuildFrameId = 29;
constexpr int32_t kFacilityDetailFrameId = 21;
constexpr int32_t kMainHudFrameId = 5;
constexpr int32_t kFocusLayerMask = 1 << 7;
constexpr float kWideBuildLabel = 3.2f;
constexpr float kNarrowBuildLabel = 2.0f;
constexpr int32_t kWideLabelLanguage = 1;

std::vector<engine::Ref<engine::GameObject>> ResolveList(engine::GameObject& owner, const engine::Json& fields,
                                                         std::string_view key) {
    std::vector<engine::Ref<engine::GameObject>> out;
    const engine::Json& list = engine::json::Member(fields, key);
    if (!list.is_array()) return out;
    for (const auto& item : list) {
        auto path = engine::json::ToText(item);
        if (!path) continue;
        if (engine::GameObject* child = owner.FindChild(*path)) out.emplace_back(child);
        else engine::Log::Warning("Facility " + owner.Name() + ": no child " + *path);
    }
    return out;
}

engine::GameObject* ResolveChild(engine::GameObject& owner, const engine::Json& fields, std::string_view key) {
    std::string path = engine::json::GetString(fields, key);
    if (path.empty()) return nullptr;
    engine::GameObject* child = owner.FindChild(path);
    if (!child) engine::Log::Warning("Facility " + owner.Name() + ": no child " + path);
    return child;
}

// The two lines of each bubble key (the key with the suffix 1 or 2).
std::string_view BubbleKey(std::string_view key, int n) {
    static const std::string keys[3][2] = {
        {std::string(n::kBoardingBubble) + "1", std::string(n::kBoardingBubble) + "2"},
        {std::string(n::kSecurityBubble) + "1", std::string(n::kSecurityBubble) + "2"},
        {std::string(n::kCheckInBubble) + "1", std::string(n::kCheckInBubble) + "2"},
    };
    const int row = key == n::kBoardingBubble ? 0 : key == n::kSecurityBubble ? 1 : 2;
    return keys[row][n == 1 ? 0 : 1];
}

}  // namespace

// ---- set-up -------------------------------------------------------------------------

void Facility::Configure(const engine::Json& fields) {
    category = CategoryFromInt(engine::json::GetInt(fields, "category", static_cast<int32_t>(category)));
    takeNoTime = engine::json::GetBool(fields, "takeNoTime", takeNoTime);
    configuredServiceSeconds_ = engine::json::GetFloat(fields, "serviceDuration", configuredServiceSeconds_);
    serviceDuration = configuredServiceSeconds_;
    pendingFields_ = fields;
}

void Facility::Awake() { ResolveChildren(); }

void Facility::ResolveChildren() {
    if (pendingFields_.is_null()) return;
    engine::GameObject& self = gameObject();
    entrance = ResolveChild(self, pendingFields_, "entrance");
    exit = ResolveList(self, pendingFields_, "exit");
    queuePoint = ResolveList(self, pendingFields_, "queuePoints");
    childrenObjs1 = ResolveList(self, pendingFields_, "children1");
    childrenObjs2 = ResolveList(self, pendingFields_, "children2");
    suiteCasePlaceHolders = ResolveList(self, pendingFields_, "suitcasePlaces");
    lockedGroup = ResolveChild(self, pendingFields_, "lockedGroup");
    if (engine::GameObject* label = ResolveChild(self, pendingFields_, "label"))
        tm = label->GetComponent<engine::MeshRenderer>();
    pendingFields_ = nullptr;
}

void Facility::Start() { InitFacility(); }

void Facility::InitFacility() {
    ResolveChildren();
    if (bLocked) {
        RefreshLabelTexts();
        if (bCanBuild && objectConfig_ && objectConfig_->buildable && SceneContext::CompanyLevel() != 1)
            CreateBuildInfo();
        return;
    }
    gridBlocker_ = gameObject().GetComponent<GridBlocker>();
    if (!objectConfig_)
        if (AirportSceneManager* manager = AirportSceneManager::Instance()) manager->RegisterFacility(*this);
    PrepareWidgets();
    if (takeNoTime || category == FacilityCategory::bench || category == FacilityCategory::shop ||
        category == FacilityCategory::conveyer)
        return;

    if (!queuePoint.empty() && queuePoint.front()) serviceFacing = EntrancePosition() - queuePoint.front()->transform().Position();
    queueSlots.clear();
    for (size_t i = 0; i < queuePoint.size(); ++i) {
        FacilityQueueSlot slot;
        slot.QueueSlotIndex = static_cast<int32_t>(i);
        slot.pointObject = queuePoint[i];
        queueSlots.push_back(slot);
    }
    if (container)
        for (const auto& [type, level] : container->children)
            if (level > 0) ShowUpgradeChild(type, level, false);
    servedPassenger.Reset();
    CreatePBar();
    RefreshLabelTexts();
}

void Facility::SetContainer(model::PBContainerObject* c) {
    container = c;
    RefreshLabelTexts();
}

int32_t Facility::QueueCapacityNow() const {
    const int32_t points = static_cast<int32_t>(queuePoint.size());
    // Without an upgrade that sets the capacity, every queue point is usable.
    if (!queueCapacitySet_) return points;
    return std::max(0, std::min(points, queueCapacity));
}

engine::Vec3 Facility::EntrancePosition() const {
    engine::GameObject* e = entrance.Get();
    return e ? e->transform().Position() : transform().Position();
}

// ---- upgrades -----------------------------------------------------------------------

void Facility::ApplyUpgrades() {
    if (bLocked) return;
    if (container) {
        const config::ConfigDatabase& db = SceneContext::Config();
        for (const auto& [type, level] : container->children) {
            const config::ObjectLevelConfig* row = db.GetObjectLevel(type, level);
            if (!row) continue;
            if (row->attr1Kind == kEffectQueueCapacity) {
                queueCapacity = static_cast<int32_t>(row->attr1Value);
                queueCapacitySet_ = true;
            }
            else if (row->attr1Kind == kEffectServiceTime) serviceTimeReduction = row->attr1Value;
        }
    }
    const float base = objectConfig_ ? objectConfig_->serviceSeconds : configuredServiceSeconds_;
    serviceDuration = base - serviceTimeReduction;
}

void Facility::ShowUpgradeChild(int32_t childType, int32_t level, bool withEffect) {
    auto activate = [](engine::Ref<engine::GameObject>& ref, bool on) {
        if (engine::GameObject* o = ref.Get()) o->SetActive(on);
    };
    auto positionOf = [](const engine::Ref<engine::GameObject>& ref) {
        engine::GameObject* o = ref.Get();
        return o ? o->transform().Position() : engine::Vec3{};
    };
    const int count1 = static_cast<int>(childrenObjs1.size());
    // Upgrade children that switch models.
    switch (childType) {
        case config::ids::kGateBenches:
            if (childrenObjs1.empty()) return;
            for (int i = 0; i < std::min(level, count1); ++i) activate(childrenObjs1[static_cast<size_t>(i)], true);
            if (withEffect && level >= 1 && level <= count1) PlayNewChildEffect(positionOf(childrenObjs1[static_cast<size_t>(level - 1)]));
            return;
        case config::ids::kSecurityScanners:
        case config::ids::kCheckInCounters: {
            auto& models = childType == config::ids::kSecurityScanners ? childrenObjs2 : childrenObjs1;
            if (models.empty()) return;
            for (auto& m : models) activate(m, false);
            // A level past the models is a configuration error: the last model stands in.
            const int index = std::clamp(level - 1, 0, static_cast<int>(models.size()) - 1);
            activate(models[static_cast<size_t>(index)], true);
            if (withEffect) PlayNewChildEffect(positionOf(models[static_cast<size_t>(index)]));
            return;
        }
        default: return;
    }
}

void Facility::PlayNewChildEffect(engine::Vec3 position) {
    if (!engine::Templates::Exists(n::kNewChildEffectTemplate)) return;
    if (engine::GameObject* fx = engine::Templates::Instantiate(n::kNewChildEffectTemplate))
        fx->transform().SetPosition(position);
}

void Facility::ShowQueueMarkers(bool on) {
    for (int32_t i = 0; i < QueueCapacityNow(); ++i) {
        engine::GameObject* point = queuePoint[static_cast<size_t>(i)].Get();
        if (!point || point->transform().ChildCount() == 0) continue;
        point->transform().GetChild(0)->gameObject().SetActive(on);
    }
}

// ---- queue --------------------------------------------------------------------------

int32_t Facility::FreeQueueIndex(const MovingChar* passenger) const {
    const int32_t n = std::min<int32_t>(QueueCapacityNow(), static_cast<int32_t>(queueSlots.size()));
    for (int32_t i = 0; i < n; ++i) {
        const FacilityQueueSlot& slot = queueSlots[static_cast<size_t>(i)];
        if (!slot.reserved || (passenger && slot.occupant.Get() == passenger)) return i;
    }
    return -1;
}

engine::GameObject* Facility::ReserveQueueSlot(int32_t index, MovingChar* passenger) {
    if (index < 0 || index >= QueueCapacityNow() || index >= static_cast<int32_t>(queueSlots.size())) return nullptr;
    FacilityQueueSlot& slot = queueSlots[static_cast<size_t>(index)];
    if (passenger) slot.occupant = passenger;
    slot.reserved = true;
    return slot.pointObject.Get();
}

const FacilityQueueSlot* Facility::GetQueueSlot(int32_t index) const {
    if (index < 0 || index >= QueueCapacityNow() || index >= static_cast<int32_t>(queueSlots.size())) return nullptr;
    return &queueSlots[static_cast<size_t>(index)];
}

void Facility::ReleasePassenger(const MovingChar* passenger) {
    for (auto& slot : queueSlots) {
        if (slot.occupant.Get() != passenger) continue;
        slot.occupant.Reset();
        slot.reserved = false;
    }
}

bool Facility::AnyArrived() const {
    return std::any_of(queueSlots.begin(), queueSlots.end(), [](const FacilityQueueSlot& s) { return s.arrived; });
}

void Facility::OnArrivedAtQueue(int32_t index, MovingChar* passenger) {
    if (takeNoTime) {
        if (passenger) passenger->OnCurrentGoalFinished(false);
        return;
    }
    if (index < 0 || index >= QueueCapacityNow() || index >= static_cast<int32_t>(queueSlots.size())) return;
    queueSlots[static_cast<size_t>(index)].arrived = true;
    if (passenger) {
        passenger->ChangeForward(serviceFacing);
        passenger->ChangeStatus(CharStatus::inQueue);
    }
    if (index == 0) ServeNext();
    else StepForward(index, passenger);
}

void Facility::StepForward(int32_t index, MovingChar* passenger) {
    FacilityQueueSlot& ahead = queueSlots[static_cast<size_t>(index - 1)];
    FacilityQueueSlot& here = queueSlots[static_cast<size_t>(index)];
    MovingChar* late = ahead.occupant.Get();
    if (!ahead.reserved || ahead.arrived || !late || !passenger) return;
    engine::GameObject* aheadPoint = ahead.pointObject.Get();
    engine::GameObject* herePoint = here.pointObject.Get();
    if (!aheadPoint || !herePoint) return;
    if (engine::Vec3::Distance(late->transform().Position(), aheadPoint->transform().Position()) <= kStillWalkingDistance)
        return;
    ahead.occupant = passenger;
    here.occupant = late;
    here.arrived = false;
    late->Move2QueuePoint(index, *herePoint);
    late->PlayMoveAnim();
    ahead.arrived = true;
    passenger->Move2QueuePoint(index - 1, *aheadPoint);
    passenger->PlayMoveAnim();
}

// ---- service ------------------------------------------------------------------------

bool Facility::CanServe() const {
    if (category != FacilityCategory::boardingDesk) return !bLocked;
    const model::PBViewCompany* company = SceneContext::Company();
    if (!container || !company) return false;
    for (int32_t routeType : container->paramList) {
        const model::PBRoute* route = company->FindRoute(routeType);
        if (!route) continue;
        for (const auto& flight : route->flights)
            if (flight->bActivated && flight->status == model::FlightStatus::Boarding) return true;
    }
    return false;
}

void Facility::ServeNext() {
    if (!CanServe() || servedPassenger || queueSlots.empty() || !queueSlots[0].arrived) return;
    BeginService(queueSlots[0].occupant.Get());
    queueSlots[0].Clear();

    const int32_t capacity = std::min<int32_t>(QueueCapacityNow(), static_cast<int32_t>(queueSlots.size()));
    for (int32_t i = 0; i + 1 < capacity; ++i) {
        FacilityQueueSlot& to = queueSlots[static_cast<size_t>(i)];
        FacilityQueueSlot& from = queueSlots[static_cast<size_t>(i + 1)];
        to.occupant = from.occupant;
        to.reserved = from.reserved;
        to.arrived = from.arrived;
        from.Clear();
        MovingChar* moved = to.occupant.Get();
        engine::GameObject* point = to.pointObject.Get();
        if (moved && point) moved->Move2QueuePoint(i, *point);
    }

    AirportSceneManager* manager = AirportSceneManager::Instance();
    if (!manager) return;
    // One wanderer for each free place. Once nobody is found nothing has changed, so
    // the search would find nobody for the places after it either.
    for (int32_t i = 0; i < capacity; ++i) {
        if (queueSlots[static_cast<size_t>(i)].reserved) continue;
        MovingChar* wanderer = manager->FindNearestWanderer(*this);
        if (!wanderer) break;
        wanderer->StopWander();
        wanderer->FindDestByNeed(false);
    }
}

void Facility::BeginService(MovingChar* passenger) {
    if (!passenger) {
        engine::Log::Error("Facility " + gameObject().Name() + ": the first queue place has nobody to serve");
        return;
    }
    servedPassenger = passenger;
    passenger->peopleInServiceStatusTime = 0;
    SetServiceState(1);
    passenger->TweenTo(EntrancePosition(), kSlideSeconds);
    passenger->ChangeStatus(CharStatus::inSerivce);
    // The walk to the service point (the suitcase on the belt) starts once, as the
    // passenger enters the service point, not again on every frame of the slide.
    passenger->Go2ServiceEntrace(*this);
}

void Facility::ServiceStep() {
    MovingChar* passenger = servedPassenger.Get();
    switch (serviceState) {
        case 0:
            if (!passenger && AnyArrived()) ServeNext();
            return;
        case 1:
            if (!passenger || passenger->MovingByTween()) return;
            passenger->peopleInServiceStatusTime = 0;
            SetServiceState(2);
            passenger->ChangeForward(serviceFacing);
            passenger->StartService(serviceDuration, *this);
            ShowProgressBar(true);
            return;
        case 2: {
            if (!passenger) return;
            ProductionLabel* label = productionLabel_.Get();
            if (label && label->gameObject().ActiveSelf() && serviceDuration > 0)
                label->SetProgress(passenger->peopleInServiceStatusTime / serviceDuration);
            if (passenger->peopleInServiceStatusTime < serviceDuration) return;
            ShowProgressBar(false);
            passenger->OnServiceDone(category, nullptr);
            SetServiceState(3);
            passenger->ChangeStatus(CharStatus::leavingService);
            if (exit.size() == 1 && exit[0]) {
                passenger->TweenTo(exit[0]->transform().Position(), kSlideSeconds);
            } else if (exit.size() > 1) {
                std::vector<engine::Vec3> points;
                for (auto& e : exit)
                    if (e) points.push_back(e->transform().Position());
                passenger->TweenAlongPath(points, kSlideSeconds);
            } else {
                // Without a way out the passenger would wait for a slide that never ends.
                passenger->OnCurrentGoalFinished(false);
            }
            return;
        }
        case 3:
            servedPassenger.Reset();
            SetServiceState(0);
            return;
        default: return;
    }
}

void Facility::SetServiceState(int32_t newState) {
    if (newState == serviceState) return;
    std::string_view key;
    if (serviceState == 0 && newState == 1) {
        if (category == FacilityCategory::boardingDesk) key = n::kBoardingBubble;
        else if (category == FacilityCategory::securityDesk) key = n::kSecurityBubble;
    } else if (serviceState == 2 && newState == 3 && category == FacilityCategory::checkInDesk) {
        key = n::kCheckInBubble;
    }
    if (!key.empty() && services::TextUtil::RollPercent(kBubbleChance))
        ShowDialog(SceneTextCache::Text(BubbleKey(key, 1 + engine::Random::Shared().Below(2))));
    serviceState = newState;
}

// ---- frame steps --------------------------------------------------------------------

void Facility::Update() {
    ServiceStep();
    RotateLabelText(engine::Time::deltaTime);
}

void Facility::FixedUpdate() {
    engine::GameObject* b = bubble_.Get();
    if (!b || !b->ActiveSelf()) return;
    bubbleTimer += engine::Time::fixedDeltaTime;
    if (bubbleTimer > bubbleDuration) HideBubble();
}

void Facility::OnDestroy() {
    if (AirportSceneManager* manager = AirportSceneManager::Instance()) manager->UnregisterFacility(*this);
}

// ---- labels and widgets -------------------------------------------------------------

void Facility::RefreshLabelTexts() {
    // The scene may set a facility up before its object woke (inside a build batch).
    ResolveChildren();
    labelTexts.clear();
    if (tm && levelConfig_) {
        std::string name = objectConfig_ ? objectConfig_->GetName() : gameObject().Name();
        labelTexts.push_back(ui::UiFormat::GetObjName(name, levelConfig_->level));
    }
    if (container && objectConfig_ && objectConfig_->upgradeable && !container->paramList.empty())
        if (auto lines = container->GetServedFlightLines()) labelTexts.insert(labelTexts.end(), lines->begin(), lines->end());
    labelIndex = 0;
    labelTimer = 0;
    if (auto* label = tm.Get(); label && !labelTexts.empty()) label->text = labelTexts.front();
}

void Facility::RotateLabelText(float dt) {
    labelTimer += dt;
    if (labelTexts.size() < 2 || labelTimer <= labelInterval) return;
    labelIndex = (labelIndex + 1) % static_cast<int32_t>(labelTexts.size());
    if (auto* label = tm.Get()) label->text = labelTexts[static_cast<size_t>(labelIndex)];
    labelTimer = 0;
}

engine::Vec3 Facility::WidgetPosition() const {
    if (entrance) {
        engine::Vec3 e = EntrancePosition();
        return {e.x, kWidgetHeight, e.z};
    }
    return transform().Position();
}

void Facility::CreatePBar() {
    if (progressBar_ || !engine::Templates::Exists(n::kProgressBarTemplate)) return;
    engine::GameObject* bar = engine::Templates::Instantiate(n::kProgressBarTemplate);
    if (!bar) return;
    bar->transform().SetPosition(WidgetPosition());
    bar->SetName(std::string(n::kProgressBarPrefix) + gameObject().Name());
    progressBar_ = bar->GetOrAddComponent<WorldProgressBar>();
    productionLabel_ = bar->GetOrAddComponent<ProductionLabel>();
    bar->SetActive(false);
}

void Facility::ShowProgressBar(bool on) {
    WorldProgressBar* bar = progressBar_.Get();
    if (!bar) return;
    bar->gameObject().SetActive(on);
    bar->SetValue(0);
}

engine::GameObject* Facility::MoneyPopupObject() {
    if (engine::GameObject* popup = moneyPopup_.Get()) return popup;
    if (!engine::Templates::Exists(n::kMoneyPopupTemplate)) return nullptr;
    engine::Vec3 e = EntrancePosition();
    engine::Vec3 at = entrance ? engine::Vec3{e.x, kWidgetHeight, e.z} : transform().Position();
    engine::GameObject* popup = engine::Templates::InstantiateAt(n::kMoneyPopupTemplate, nullptr, at, {45, 45, 0});
    if (!popup) return nullptr;
    popup->SetName(std::string(n::kMoneyPopupPrefix) + gameObject().Name());
    moneyPopup_ = popup;
    return popup;
}

engine::GameObject* Facility::BubbleObject() {
    if (engine::GameObject* b = bubble_.Get()) return b;
    if (!engine::Templates::Exists(n::kBubbleTemplate)) return nullptr;
    engine::GameObject* b = engine::Templates::Instantiate(n::kBubbleTemplate);
    if (!b) return nullptr;
    b->transform().SetPosition(transform().Position() + engine::Vec3{0, kWidgetHeight, 0});
    bubble_ = b;
    return b;
}

void Facility::PrepareWidgets() {
    // Built hidden when the facility starts, so the busy frames in which it first
    // pays or talks do not build them.
    if (!moneyPopup_)
        if (engine::GameObject* popup = MoneyPopupObject()) popup->SetActive(false);
    if (!bubble_)
        if (engine::GameObject* b = BubbleObject()) b->SetActive(false);
}

void Facility::ShowGetMoney(int32_t amount) {
    engine::GameObject* popup = MoneyPopupObject();
    if (!popup) return;
    const std::string& text = SceneTextCache::Money(amount);
    if (auto* p = popup->GetComponent<WorldPopup>()) p->Show(text);
    else if (auto* label = popup->GetComponent<WorldTextLabel>()) {
        label->SetText(text);
        popup->SetActive(true);
    }
}

void Facility::ShowDialog(std::string_view text) {
    engine::GameObject* b = BubbleObject();
    if (!b) return;
    b->SetActive(true);
    if (auto* speech = b->GetComponent<SpeechBubble>()) speech->Say(text, nullptr);
    bubbleTimer = 0;
}

void Facility::HideBubble() {
    bubbleTimer = 0;
    if (engine::GameObject* b = bubble_.Get()) b->SetActive(false);
}

void Facility::CreateBuildInfo() {
    if (buildLabel_ || !engine::Templates::Exists(n::kBuildLabelTemplate)) return;
    engine::GameObject* label =
        engine::Templates::InstantiateAt(n::kBuildLabelTemplate, nullptr, transform().Position(), {45, 45, 0});
    if (!label) return;
    label->SetName(std::string(n::kBuildLabelPrefix) + gameObject().Name());
    buildLabel_ = label;
    RefreshBuildText();
}

void Facility::RefreshBuildText() {
    engine::GameObject* label = buildLabel_.Get();
    if (!label) return;
    auto* text = label->GetComponent<WorldTextLabel>();
    if (!text) return;
    text->SetText(SceneContext::Text(n::kBuildText));
    const bool wide = services::Localization::Shared().CurrentLanguage() == kWideLabelLanguage;
    text->SetWidth(wide ? kWideBuildLabel : kNarrowBuildLabel);
}

void Facility::RemoveBuildText() {
    if (engine::GameObject* label = buildLabel_.Get()) engine::Destroy(label);
    buildLabel_.Reset();
}

// ---- notices ------------------------------------------------------------------------

void Facility::OnFlightStatusForFacility(const model::PBFlight& flight) {
    if (category != FacilityCategory::boardingDesk || flight.status != model::FlightStatus::Boarding) return;
    const model::PBRoute* route = flight.GetOwnerRoute();
    std::string routeName = route ? route->GetDisplayName() : std::string();
    ShowDialog(services::TextUtil::Format(SceneContext::Text(n::kFlightBoardingFormat), {routeName, flight.name}));
}

// ---- taps ---------------------------------------------------------------------------

bool Facility::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == n::kDoClick) {
        DoClick();
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

bool Facility::UiBlocksTap() const { return SceneContext::PointerOverUi(); }

void Facility::RequestClick() {
    if (!SceneContext::CanResponseClick()) return;
    Invoke(std::string(n::kDoClick), kClickDelay);
}

void Facility::DoClick() {
    if (SceneContext::RecentUiClick() || !SceneContext::CanResponseClick() || UiBlocksTap()) return;
    if (SceneContext::CompanyLevel() == 1 && !SceneContext::IsGuiding()) return;
    if (bLocked) {
        OpenBuildFrame();
        return;
    }
    if (engine::Camera* camera = CameraRig::Shared().Camera()) {
        engine::RaycastHit hit;
        engine::Ray ray{camera->transform().Position(), camera->transform().Forward()};
        if (!engine::Physics::Raycast(ray, hit, engine::Physics::kInfinity, kFocusLayerMask)) return;
        engine::Vec3 p = transform().Position();
        if (auto* controller = CameraRig::Shared().AirportController())
            controller->FocusWithZoom(p.x - hit.point.x, p.z - hit.point.z, kTapZoomSize);
    }
    OpenDetailFrame();
}

void Facility::OpenBuildFrame() {
    if (ui::GuiManager* gui = SceneContext::Gui()) gui->OpenFrame(kBuildFrameId);
}

void Facility::OpenDetailFrame() {
    AirportSceneManager::SetDetailTarget(this);
    ui::GuiManager* gui = SceneContext::Gui();
    if (!gui) return;
    gui->OpenFrameInPlaceOf(kFacilityDetailFrameId, kMainHudFrameId);
}

}  // namespace scene
