/*
 * Plays the effects that go with rewards: icons that fly across the UI to a counter, labels and
 * effects placed in the 3D scene, and the unlock popup. Most public calls start a detached
 * coroutine that loads a template, checks that the objects it needs still exist and then places a
 * copy. For flights, screen, world and widget positions are first turned into one space, centred
 * on the screen and measured in UI root units. One reward can be parked in static fields and
 * played later.
 */
#include "ui/common/effects/RewardEffects.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/ConfigDatabase.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Task.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiRoot.h"
#include "engine/view3d/Camera.h"
#include "services/localization/Localization.h"
#include "services/util/StateIds.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/widgets/FlyingIcon.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/UiFrame.h"

namespace ui {

namespace {

constexpr float kCounterFlightSeconds = 2.0f;
constexpr float kTicketFlightSeconds = 1.5f;
constexpr float kElementFlightSeconds = 1.0f;
constexpr float kPatternFlightSeconds = 1.0f;
constexpr float kMoneyLabelRise = 1.5f;
const engine::Vec3 kMoneyLabelEuler{45, 45, 0};
const engine::Vec3 kAttributeEffectOffset{0, 0, 1};

// The target path is relative to the UI root, since RewardFlyInTask looks it up with FindChild
// there.
struct RewardKind {
    std::string iconTemplate;
    std::string targetPath;
    float seconds = 0;
};

// The icon, the counter it flies to and the flight time of a kind; false for another kind.
bool LookUpKind(int32_t type, RewardKind& kind) {
    // Coins and mana share this bar prefix; the other kinds use their target constant as the whole
    // path.
    const std::string prefix(RewardEffects::kRewardBarPrefix);
    switch (type) {
        case RewardEffects::kCoins:
            kind = {std::string(RewardEffects::kCoinIcon), prefix + std::string(RewardEffects::kCoinTarget), kCounterFlightSeconds};
            return true;
        case RewardEffects::kMana:
            kind = {std::string(RewardEffects::kManaIcon), prefix + std::string(RewardEffects::kManaTarget), kCounterFlightSeconds};
            return true;
        case RewardEffects::kEnergy: {
            // The energy counter sits at a different path in each state. Any state but the airport
            // gets the map path, which is enough because RewardFlyInTask has already turned away
            // states other than these two.
            const bool inAirport = UiServices::Host().CurrentStateId() == core::StateIds::kScene;
            kind = {std::string(RewardEffects::kEnergyIcon),
                    std::string(inAirport ? RewardEffects::kSceneEnergyTarget : RewardEffects::kMapEnergyTarget),
                    kCounterFlightSeconds};
            return true;
        }
        case RewardEffects::kTaskTickets:
            // The variant number is appended to the prefix, so variant 2 asks for the template
            // whose name ends in 2.
            kind = {std::string(RewardEffects::kTicketIconPrefix) + std::to_string(RewardEffects::taskTicketVariant),
                    std::string(RewardEffects::kTaskTicketTarget), kTicketFlightSeconds};
            return true;
        case RewardEffects::kFlipTickets:
            kind = {std::string(RewardEffects::kFlipTicketIcon), std::string(RewardEffects::kFlipTicketTarget), kTicketFlightSeconds};
            return true;
        // The kind is left untouched here, so callers must test the result before using it.
        default:
            return false;
    }
}

// No GUI manager counts as a closed board.
bool CityBoardOpen() {
    GuiManager* gui = UiServices::Host().Gui();
    return gui && gui->IsFrameOpen(FrameIdTable::CityBoard);
}

// The camera 3D start points are seen by: the airport's in the airport, the world map's
// (the city board's while that board is open) on the world map; null elsewhere.
engine::Camera* EffectCamera() {
    UiHost& host = UiServices::Host();
    const int32_t state = host.CurrentStateId();
    if (state == core::StateIds::kScene) return host.CurrentStateCamera();
    if (state != core::StateIds::kWorldMap) return nullptr;
    engine::Camera* camera = host.CurrentStateCamera();
    // If the board is open but its camera object or component cannot be found, the world map's own
    // camera stays in use.
    if (CityBoardOpen())
        if (engine::GameObject* board = engine::GameObject::Find(RewardEffects::kCityBoardCameraName, true))
            if (auto* boardCamera = board->GetComponent<engine::Camera>()) camera = boardCamera;
    return camera;
}

// Resets the scale after parenting and puts the whole subtree on the given layer. Returns null
// when no copy could be made.
engine::GameObject* MakeUnder(const std::string& templateName, engine::GameObject& parent, int layer) {
    engine::GameObject* copy = engine::Templates::Instantiate(templateName, &parent);
    if (!copy) return nullptr;
    copy->transform().SetLocalScale({1, 1, 1});
    copy->SetLayerRecursive(layer);
    return copy;
}

engine::Task RewardFlyInTask(int32_t type, int32_t count, engine::Vec3 fromPos, bool b3DPos) {
    // Rewards fly only in the airport and on the world map.
    const int32_t state = UiServices::Host().CurrentStateId();
    if (state != core::StateIds::kScene && state != core::StateIds::kWorldMap) co_return;
    // Without b3DPos the position is already in UI coordinates and is used as it stands, with z
    // dropped.
    engine::Vec2 start{fromPos.x, fromPos.y};
    if (b3DPos) {
        // The 3D start is converted before the template is awaited, while the camera is still the
        // one the reward was seen by; the state or the open board may change during the load.
        engine::Camera* camera = EffectCamera();
        if (!camera) co_return;
        const engine::Vec3 s = RewardEffects::GetUIPosition(fromPos, *camera);
        start = {s.x, s.y};
    }
    engine::GameObject* root = UiServices::FindUiRoot();
    RewardKind kind;
    if (!root || !LookUpKind(type, kind)) co_return;
    // The UI root can be destroyed while the template loads. The Ref is read again after the wait,
    // and the raw pointer from before it must not be used.
    engine::Ref<engine::GameObject> rootRef(root);
    const bool loaded = co_await UiServices::Host().LoadTemplate(kind.iconTemplate);
    root = rootRef.Get();
    if (!root) co_return;
    if (!loaded) {
        engine::Log::Warning("Reward effect: no icon template " + kind.iconTemplate);
        co_return;
    }
    // The counter is looked up after the load, so the flight aims at where it is when the icons
    // start. A missing counter means no icons.
    engine::GameObject* target = root->FindChild(kind.targetPath);
    if (!target) co_return;
    const engine::Vec3 end = RewardEffects::GetWidgetUIPosition(*target);
    // The count sets the number of icons only up to the cap; larger rewards show no more than
    // that. All icons get the same start, end and flight time.
    const int32_t icons = std::min(count, RewardEffects::kMaxRewardIcons);
    for (int32_t i = 0; i < icons; ++i) {
        engine::GameObject* icon = MakeUnder(kind.iconTemplate, *root, RewardEffects::kRewardIconLayer);
        if (!icon) co_return;
        RewardEffects::SetUpFlight(*icon, start, {end.x, end.y}, kind.seconds);
    }
}

engine::Task PatternTask(int32_t type, int32_t idx, engine::Vec2 start, std::function<void(int32_t)> onArrived) {
    engine::GameObject* root = UiServices::FindUiRoot();
    if (!root) co_return;
    engine::Ref<engine::GameObject> rootRef(root);
    const std::string name(RewardEffects::kPatternIcon);
    const bool loaded = co_await UiServices::Host().LoadTemplate(name);
    root = rootRef.Get();
    if (!root || !loaded) co_return;
    engine::GameObject* target = root->FindChild(RewardEffects::kPatternTarget);
    if (!target) co_return;
    const engine::Vec3 end = RewardEffects::GetWidgetUIPosition(*target);
    engine::GameObject* icon = MakeUnder(name, *root, RewardEffects::kRewardIconLayer);
    if (!icon) co_return;
    FlyToTarget* flight = RewardEffects::SetUpFlight(*icon, start, {end.x, end.y}, kPatternFlightSeconds);
    // The index and the callback are attached right after the launch, before the coroutine ends.
    // An empty callback is not added.
    flight->Idx = idx;
    if (onArrived) flight->OnFlyComplete.Add(nullptr, std::move(onArrived));
    // Gives the icon its pattern type; a template with no receiver for the message is accepted.
    icon->SendMessage("Init", type, engine::SendOptions::DontRequireReceiver);
}

// Runs only on the world map. The start is already in UI coordinates, while the end is a world
// position and is converted before the wait, so the camera pointer is not needed after it.
engine::Task CityInvestTask(int32_t type, int32_t level, engine::Vec2 start, engine::Vec3 toPos) {
    engine::GameObject* root = UiServices::FindUiRoot();
    engine::Camera* camera = nullptr;
    if (UiServices::Host().CurrentStateId() == core::StateIds::kWorldMap) camera = EffectCamera();
    if (!root || !camera) co_return;
    const engine::Vec3 end = RewardEffects::GetUIPosition(toPos, *camera);
    engine::Ref<engine::GameObject> rootRef(root);
    const std::string name(RewardEffects::kCityInvestIcon);
    const bool loaded = co_await UiServices::Host().LoadTemplate(name);
    root = rootRef.Get();
    if (!root || !loaded) co_return;
    // The level row names no icon of its own: the icon is its object's.
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    // The level row serves only as an existence check: an unknown level leaves the object null,
    // and the icon is then initialised with an empty name.
    const config::ObjectConfig* object = db.GetObjectLevel(type, level) ? db.GetObject(type) : nullptr;
    engine::GameObject* icon = MakeUnder(name, *root, RewardEffects::kRewardIconLayer);
    if (!icon) co_return;
    icon->transform().SetLocalPosition({start.x, start.y, 0});
    if (auto* flying = icon->GetComponent<FlyingIcon>())
        flying->Initialize(object ? object->GetIconName() : std::string(), start, {end.x, end.y});
}

// Both copies are made without a parent, so pos is a position in the scene and not in the UI. The
// label goes 1.5 above it: a y of 2 puts the label at 3.5 and the effect at 2. If the label's
// template does not load, the effect is skipped too.
engine::Task MoneyTask(int32_t money, engine::Vec3 pos) {
    const std::string label(RewardEffects::kMoneyLabelTemplate);
    if (co_await UiServices::Host().LoadTemplate(label)) {
        if (engine::GameObject* copy = engine::Templates::Instantiate(label)) {
            copy->transform().SetLocalEulerAngles(kMoneyLabelEuler);
            copy->transform().SetLocalPosition({pos.x, pos.y + kMoneyLabelRise, pos.z});
            copy->SetName(std::string(RewardEffects::kMoneyLabelName));
            copy->SendMessage("ShowPrice", money, engine::SendOptions::DontRequireReceiver);
        }
    } else {
        co_return;
    }
    const std::string effect(RewardEffects::kMoneyEffectTemplate);
    if (!co_await UiServices::Host().LoadTemplate(effect)) co_return;
    if (engine::GameObject* copy = engine::Templates::Instantiate(effect)) copy->transform().SetLocalPosition(pos);
}

// The parent travels as a Ref because it may be destroyed during the load, in which case nothing
// is attached. A negative layer keeps the template's own. The layer is set on the copy itself, not
// on its children as MakeUnder does.
engine::Task AttachTask(std::string templateName, engine::Ref<engine::GameObject> parent, engine::Vec3 localPosition,
                        int layer) {
    const bool loaded = co_await UiServices::Host().LoadTemplate(templateName);
    engine::GameObject* under = parent.Get();
    if (!loaded || !under) co_return;
    engine::GameObject* copy = engine::Templates::Instantiate(templateName, under);
    if (!copy) co_return;
    copy->transform().SetLocalScale({1, 1, 1});
    copy->transform().SetLocalPosition(localPosition);
    if (layer >= 0) copy->SetLayer(layer);
}

// No handle is kept, so a launched effect cannot be cancelled from here. That is why the tasks
// take their arguments by value and check their objects again after waiting.
void Launch(engine::Task task) { task.Detach(); }

}  // namespace

// ---- coordinates ------------------------------------------------------------------------

engine::Vec3 RewardEffects::ScreenPointToUIPosition(engine::Vec2 p) {
    const engine::Vec2 screen = engine::UiRoot::ScreenSize();
    // Guards the divisions below; an unknown screen size gives the centre of the UI.
    if (screen.x <= 0 || screen.y <= 0) return {};
    engine::GameObject* rootObject = UiServices::FindUiRoot();
    const engine::UiRoot* root = rootObject ? rootObject->GetComponent<engine::UiRoot>() : nullptr;
    const float h = root ? root->Height() : static_cast<float>(engine::UiRoot::kDefaultManualHeight);
    // The UI height is fixed by the root and the width follows the screen's shape. On a 1920 x
    // 1080 screen with a root height of 720 the width is 1280, and the point (1440, 270) becomes
    // (960 - 640, 180 - 360) = (320, -180).
    const float w = h * screen.x / screen.y;
    return {p.x / screen.x * w - w * 0.5f, p.y / screen.y * h - h * 0.5f, 0};
}

engine::Vec3 RewardEffects::GetUIPosition(engine::Vec3 pos3D, const engine::Camera& c) {
    // Only x and y are passed on; the depth from the projection is dropped.
    const engine::Vec3 p = c.WorldToScreenPoint(pos3D);
    return ScreenPointToUIPosition({p.x, p.y});
}

// One helper object is found by name and reused for every measurement, and it is created under the
// UI root the first time. Null means there was neither a helper nor a root.
engine::Transform* RewardEffects::FindPosIndicator() {
    if (engine::GameObject* found = engine::GameObject::Find(kPosIndicatorName, true)) return &found->transform();
    engine::GameObject* root = UiServices::FindUiRoot();
    if (!root) return nullptr;
    return &engine::GameObject::Create(std::string(kPosIndicatorName), root)->transform();
}

// Moves the shared helper onto the widget and adds up local positions from it to just below the UI
// root. A helper at (10, 5) under a panel at (100, -20) gives (110, -15). Only offsets are added,
// so objects between the helper and the root must be unscaled and unrotated. Each call moves the
// helper again.
engine::Vec3 RewardEffects::GetWidgetUIPosition(const engine::GameObject& widget) {
    engine::Transform* indicator = FindPosIndicator();
    if (!indicator) return {};
    indicator->SetPosition(widget.transform().Position());
    engine::Vec3 sum = indicator->LocalPosition();
    for (engine::GameObject* at = &indicator->gameObject();;) {
        engine::GameObject* parent = at->Parent();
        if (!parent) return at->transform().LocalPosition();
        if (parent->GetComponent<engine::UiRoot>()) return sum;
        sum = sum + parent->transform().LocalPosition();
        at = parent;
    }
}

// ---- flights ----------------------------------------------------------------------------

FlyToTarget* RewardEffects::SetUpFlight(engine::GameObject& object, engine::Vec2 from, engine::Vec2 to, float seconds) {
    return FlyToTarget::Launch(object, from, to, seconds);
}

void RewardEffects::ShowGetRewardVfx(int32_t type, int32_t count, engine::Vec3 fromPos, bool b3DPos) {
    // Zero and negative counts stop here, so the task can assume at least one icon.
    if (count < 1) return;
    Launch(RewardFlyInTask(type, count, fromPos, b3DPos));
}

// There is a single slot: a second call before the reward is played replaces the first.
void RewardEffects::PendingPlayRewardVfx(int32_t type, int32_t count, engine::Vec3 pos) {
    bPendingPlayRewardVfx = true;
    rewardVfxType = type;
    rewardVfxCount = count;
    rewardVfxSrcPos = pos;
}

void RewardEffects::PlayPendingRewardVfx() {
    if (!bPendingPlayRewardVfx) return;
    // The stored position is played as a UI position, so callers must not park a 3D one.
    ShowGetRewardVfx(rewardVfxType, rewardVfxCount, rewardVfxSrcPos, false);
    bPendingPlayRewardVfx = false;
}

// Flies the element itself, not a copy. It is moved under the root first because the flight works
// in the root's coordinates, and its start is measured after that. The destination must already be
// in UI coordinates.
void RewardEffects::FlyUIElement2Pos(engine::GameObject* element, engine::Vec3 destPos) {
    engine::GameObject* root = UiServices::FindUiRoot();
    if (!element || !root) return;
    element->transform().SetParent(&root->transform(), true);
    const engine::Vec3 start = GetWidgetUIPosition(*element);
    element->SetLayerRecursive(kFlyingUiLayer);
    SetUpFlight(*element, {start.x, start.y}, {destPos.x, destPos.y}, kElementFlightSeconds);
}

// Describes the reward by type with a localized caption, while ShowItemReward fills in an item id
// and an entry kind instead.
void RewardEffects::ShowUnlockNotification(int32_t type, int32_t count) {
    config::UnlockConfig record;
    record.type = type;
    record.name = services::Localization::Shared().GetText(kUnlockCaptionKey);
    record.count = count;
    ShowRewardPopup({std::move(record)});
}

void RewardEffects::ShowItemReward(int32_t itemId, int32_t count) {
    config::UnlockConfig record;
    record.id = itemId;
    record.unlockKind = kItemEntry;
    record.count = count;
    ShowRewardPopup({std::move(record)});
}

void RewardEffects::ShowRewardPopup(std::vector<config::UnlockConfig> records) {
    GuiManager* gui = UiServices::Host().Gui();
    // A missing manager, an unbuilt frame and a frame of another type all end in the same warning,
    // and the records are dropped.
    UnlockNotificationList* list =
        gui ? dynamic_cast<UnlockNotificationList*>(gui->GetFrame(FrameIdTable::PendingClose)) : nullptr;
    if (!list) {
        engine::Log::Warning("Unlock notification: the notification frame is not built");
        return;
    }
    // The entries are replaced, not appended, and are set before the frame opens so that it opens
    // with the new list.
    list->Entries() = std::move(records);
    gui->OpenFrame(FrameIdTable::PendingClose);
}

void RewardEffects::ShowMathcedPatternVfx(int32_t type, int32_t idx, engine::Vec3 fromPos, engine::Camera* plateCamera,
                                          std::function<void(int32_t)> onArrived) {
    if (!plateCamera) return;
    // Converted here, before the task starts, so the caller's camera need not outlive this call.
    const engine::Vec3 s = GetUIPosition(fromPos, *plateCamera);
    Launch(PatternTask(type, idx, {s.x, s.y}, std::move(onArrived)));
}

// The two positions are in different spaces: fromPos in UI coordinates, toPos in the world.
void RewardEffects::ShowCityInvestDoneVfx(int32_t type, int32_t level, engine::Vec3 fromPos, engine::Vec3 toPos) {
    Launch(CityInvestTask(type, level, {fromPos.x, fromPos.y}, toPos));
}

void RewardEffects::ShowGetMoneyVfx(int32_t money, engine::Vec3 pos) { Launch(MoneyTask(money, pos)); }

void RewardEffects::ShowAttributeChangeVfx(engine::Transform* t) {
    if (!t) return;
    Launch(AttachTask(std::string(kAttributeEffectTemplate), engine::Ref<engine::GameObject>(&t->gameObject()),
                      kAttributeEffectOffset, kFlyingUiLayer));
}

// Sits at the parent's origin, and -1 leaves the template's layer as it is.
void RewardEffects::AttachLightVfx(engine::Transform* t) {
    if (!t) return;
    Launch(AttachTask(std::string(kLightEffectTemplate), engine::Ref<engine::GameObject>(&t->gameObject()), {}, -1));
}

// The holder is made on the first request to show and named so that later calls find it. Showing
// and hiding switch only its child, and hiding when no holder exists creates nothing.
void RewardEffects::ShowFireworks(bool bShow) {
    engine::GameObject* fireworks = engine::GameObject::Find(kFireworksName, true);
    if (!fireworks && bShow)
        if (engine::GameObject* root = UiServices::FindUiRoot()) {
            fireworks = engine::Templates::Instantiate(kFireworksTemplate, root);
            if (fireworks) fireworks->SetName(std::string(kFireworksName));
        }
    if (!fireworks) return;
    if (engine::GameObject* child = fireworks->FindChild(kFireworksChild)) child->SetActive(bShow);
}

}  // namespace ui
