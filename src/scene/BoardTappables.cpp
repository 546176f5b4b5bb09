/*
 * Gives small scene objects their responses to taps, frame updates and arrival messages. Configure
 * copies JSON fields into members and keeps the current values of most fields that are absent;
 * Start then puts those values to work, so configuration has to come first. Taps end in a toast, a
 * restarted tween or a message posted to the GUI manager, while arrivals restart tweens or hide
 * the object. The behaviours share no state with one another and look up sibling components on
 * their own object when needed.
 */
#include "scene/BoardTappables.h"

#include <algorithm>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/WorldRecords.h"
#include "engine/base/Json.h"
#include "engine/input/UiEventSystem.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/tween/UiTweens.h"
#include "model/records/PBViewCompany.h"
#include "scene/SceneContext.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"

namespace scene {

namespace {
std::vector<std::string> ReadNames(const engine::Json& fields, std::string_view key) {
    std::vector<std::string> names;
    const engine::Json& list = engine::json::Member(fields, key);
    if (!list.is_array()) return names;
    // An entry with no text form becomes an empty name instead of being dropped, so later names
    // keep their positions.
    for (const engine::Json& entry : list) names.push_back(engine::json::ToText(entry).value_or(std::string()));
    return names;
}
}  // namespace

// ---- TextureBillboard ------------------------------------------------------------------------

void TextureBillboard::Configure(const engine::Json& fields) {
    if (engine::json::IsObject(fields) && fields.contains("textures")) textures = ReadNames(fields, "textures");
    period = engine::json::GetFloat(fields, "period", period);
}

void TextureBillboard::Start() {
    // Starting from -1 makes the first Next land on picture 0.
    index_ = -1;
    Next();
}

void TextureBillboard::Next() {
    if (textures.empty()) return;
    // With three pictures the index runs 0, 1, 2, then (2 + 1) % 3 = 0. The empty-list return
    // above also keeps this from dividing by zero.
    index_ = (index_ + 1) % static_cast<int>(textures.size());
    const std::string& texture = textures[static_cast<size_t>(index_)];
    if (texture.empty()) return;  // the timer keeps running: the next frame tries the next one
    shown_ = texture;
    timer_ = 0;
}

void TextureBillboard::Update() {
    timer_ += engine::Time::deltaTime;
    if (timer_ >= period) Next();
}

void TextureBillboard::OnTap() {
    const model::PBViewCompany* company = SceneContext::Company();
    // Without a company the level falls back to 0. If the configuration has no row for the level,
    // the toast is skipped but the sound still plays.
    const int32_t level = company ? company->GetHighestObjectLevel(config::ids::kHourlyIncomeObject) : 0;
    if (const config::ObjectLevelConfig* row = SceneContext::Config().GetObjectLevel(config::ids::kHourlyIncomeObject, level))
        ui::UIUtil::ShowToast(services::TextUtil::Format(SceneContext::Text(kToastFormat), {static_cast<double>(row->attr1Value)}));
    SceneContext::PlaySound(kTapSound);
}

// ---- BounceOnTap -----------------------------------------------------------------------------

void BounceOnTap::OnTap() {
    if (!SceneContext::CanResponseClick() || SceneContext::PointerOverUi()) return;
    if (auto* bounce = gameObject().GetComponent<engine::TweenScale>()) {
        bounce->ResetToBeginning();
        bounce->PlayForward();
    }
}

// ---- BoardSpot -------------------------------------------------------------------------------

void BoardSpot::Configure(const engine::Json& fields) {
    msgName = engine::json::GetString(fields, "msgName", msgName);
    msgData = engine::json::GetInt(fields, "msgData", msgData);
    msgData2 = engine::json::GetInt(fields, "msgData2", msgData2);
    const engine::Json& size = engine::json::Member(fields, "colliderSize");
    // Only a list of exactly three entries is accepted, and an entry that does not convert to a
    // number leaves that axis as it was.
    if (size.is_array() && size.size() == 3) {
        float v[3] = {colliderSize.x, colliderSize.y, colliderSize.z};
        for (size_t i = 0; i < 3; ++i)
            if (auto d = engine::json::ToDouble(size[i])) v[i] = static_cast<float>(*d);
        colliderSize = {v[0], v[1], v[2]};
    }
    starNames_ = ReadNames(fields, "stars");
}

void BoardSpot::Start() {
    FindStars();
    if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->size = colliderSize;
}

void BoardSpot::FindStars() {
    // The lookup runs only while the list is empty, so names configured after the stars were found
    // have no effect. A child that is not found still takes a place as a null reference, which the
    // callers skip.
    if (stars.empty())
        for (const std::string& name : starNames_) stars.emplace_back(gameObject().FindChild(name));
}

void BoardSpot::HideStars() {
    FindStars();
    for (const auto& star : stars)
        if (star) star->SetActive(false);
}

void BoardSpot::ShowStars(int count) {
    FindStars();
    // Stars are only switched on here, so showing fewer than before needs HideStars first. With
    // three stars, a count of 5 shows three and a count of 0 or less shows none.
    for (int i = 0; i < count && i < static_cast<int>(stars.size()); ++i)
        if (engine::GameObject* star = stars[static_cast<size_t>(i)].Get()) star->SetActive(true);
}

void BoardSpot::OnTap() {
    ui::GuiManager* gui = SceneContext::Gui();
    if (gui && gui->IsFrameOpen(kPairGameFrameId)) return;
    // Names must match exactly; hovering over another object, or over nothing, lets the tap
    // through.
    if (engine::GameObject* hovered = engine::UiEventSystem::HoveredObject())
        if (std::ranges::find(kBlockingNames, hovered->Name()) != std::end(kBlockingNames)) return;
    auto message = std::make_unique<ui::GuiDataMessage>(msgName);
    message->intValue = msgData;
    // The second number travels as a float, which is exact for whole numbers up to 16,777,216.
    message->floatValue = static_cast<float>(msgData2);
    if (gui) gui->Post(std::move(message));
    SceneContext::PlaySound(kTapSound);
}

// ---- ArrivalEffects and TweenOnArrive --------------------------------------------------------

void ArrivalEffects::Play() {
    // Either tween may be absent; the one present still restarts from its beginning.
    if (auto* position = gameObject().GetComponent<engine::TweenPosition>()) {
        position->ResetToBeginning();
        position->PlayForward();
    }
    if (auto* rotation = gameObject().GetComponent<engine::TweenRotation>()) {
        rotation->ResetToBeginning();
        rotation->PlayForward();
    }
}

bool TweenOnArrive::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // Returning true marks the message as handled; other names go on to the base class.
    if (name == kArrivedMessage) {
        gameObject().SetActive(false);
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

void RegisterBoardTappables() {
    engine::BehaviourRegistry::Register<TextureBillboard>(std::string(TextureBillboard::kTypeName));
    engine::BehaviourRegistry::Register<BounceOnTap>(std::string(BounceOnTap::kTypeName));
    engine::BehaviourRegistry::Register<BoardSpot>(std::string(BoardSpot::kTypeName));
    engine::BehaviourRegistry::Register<ArrivalEffects>(std::string(ArrivalEffects::kTypeName));
    engine::BehaviourRegistry::Register<TweenOnArrive>(std::string(TweenOnArrive::kTypeName));
}

}  // namespace scene
