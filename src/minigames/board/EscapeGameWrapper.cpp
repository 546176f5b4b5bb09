/*
 * Moves the car, places the zone and judges the stop, while the frame keeps the status that steers
 * it all. The frame's messages arrive in HandleMessage: Init sets up a game, RefreshStatus follows
 * the button, and Update slides the car only while the status is kMoving. A stop starts a delayed
 * check whose verdict goes to the frame, which sends it back here as OnGameDone to be shown.
 * ConfigureFields has to run before Awake, which resolves the paths it reads.
 */
#include "minigames/board/EscapeGameWrapper.h"

#include <algorithm>

#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Sprite.h"
#include "minigames/board/EscapeGameFrame.h"
#include "services/localization/Localization.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"

namespace board {

namespace {

using ui::binding::SetText;
using ui::binding::Show;
using Member = EscapeGameWrapper::Widget EscapeGameWrapper::*;

// Pairs the widget names of the template with the members that BindAll fills in Awake. A new
// widget needs its member and an entry here.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = EscapeGameWrapper;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"lb_btnGo", &V::lb_btnGo}, {"carGo", &V::carGo},         {"sp_safeArea", &V::sp_safeArea},
        {"ts_result", &V::ts_result}, {"vfxSucess", &V::vfxSucess},
    };
    return fields;
}

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

// Three integers of a template list; missing or bad entries keep their defaults.
void ReadThree(const engine::Json& fields, std::string_view key, std::array<int32_t, 3>& values) {
    const engine::Json& list = engine::json::Member(fields, key);
    if (!list.is_array()) return;
    // The shorter of the two lengths ends the loop, so a list of two numbers replaces the first
    // two values and leaves the third. Values are held to 0..100000 before they are narrowed to 32
    // bits.
    for (size_t i = 0; i < values.size() && i < list.size(); ++i)
        if (auto v = engine::json::ToInt64(list[i])) values[i] = static_cast<int32_t>(std::clamp<int64_t>(*v, 0, 100000));
}

}  // namespace

void EscapeGameWrapper::ConfigureFields(const engine::Json& fields) {
    carXMin = engine::json::GetInt(fields, "carXMin", carXMin);
    carXMax = engine::json::GetInt(fields, "carXMax", carXMax);
    // Update and Init rely on carXMin being the lower end, so a reversed pair is swapped.
    if (carXMax < carXMin) std::swap(carXMin, carXMax);
    ReadThree(fields, "speedLevel", speedLevel);
    ReadThree(fields, "safeRange", safeRange);
    localizedPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void EscapeGameWrapper::Awake() {
    BindAll(*this, WidgetFields());
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), localizedPaths_);
}

void EscapeGameWrapper::Start() { InitLocalizationLabels(); }

// Start and Init both call this, and the flag lets whichever comes first do the work.
void EscapeGameWrapper::InitLocalizationLabels() {
    if (localized_) return;
    localized_ = true;
    ui::binding::LocalizeLabels(lb_localizations);
}

// Names missing from the table go on to the base class. The two pending steps are listed as well,
// so they can be run by name besides through RunAfter.
bool EscapeGameWrapper::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<EscapeGameWrapper> table{
        {std::string(EscapeGameFrame::kViewInit), &EscapeGameWrapper::Init},
        {std::string(EscapeGameFrame::kViewRefreshStatus), &EscapeGameWrapper::RefreshStatus},
        {std::string(EscapeGameFrame::kViewOnGameDone), &EscapeGameWrapper::OnGameDone},
        {"pendingCheckGameDone", &EscapeGameWrapper::pendingCheckGameDone},
        {"PendingCloseFrame", &EscapeGameWrapper::PendingCloseFrame},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// A missing car counts as standing at carXMin.
float EscapeGameWrapper::CarX() const {
    const engine::GameObject* car = carGo.Get();
    return car ? car->transform().LocalPosition().x : static_cast<float>(carXMin);
}

void EscapeGameWrapper::SetCarX(float x) {
    if (engine::GameObject* car = carGo.Get()) car->transform().SetLocalPosition({x, 0, 0});
}

void EscapeGameWrapper::Init() {
    InitLocalizationLabels();
    const EscapeGameFrame* frame = EscapeGameFrame::Instance();
    // The clamp keeps the index inside the three-value arrays, and without a frame the easiest
    // values are used.
    const size_t d = static_cast<size_t>(std::clamp(frame ? frame->difficulty : 0, 0, 2));
    SetCarX(static_cast<float>(carXMin));
    moveSign = 1;
    moveSpeed = static_cast<float>(speedLevel[d]);
    safeAreaRange = safeRange[d];
    int32_t w = safeAreaRange;
    if (auto* zone = ui::binding::Part<engine::Sprite>(sp_safeArea)) {
        zone->SetWidth(safeAreaRange);
        w = zone->Width();
    }
    // A track too short for the zone puts it in the middle.
    const int32_t low = carXMin + w;
    const int32_t high = carXMax - w;
    safeAreaPos = high > low ? engine::Random::Shared().Range(low, high) : (carXMin + carXMax) / 2;
    if (engine::GameObject* zone = sp_safeArea.Get())
        zone->transform().SetLocalPosition({static_cast<float>(safeAreaPos), 0, 0});
    SetText(lb_btnGo, Text(kStartKey));
    Show(vfxSucess, false);
}

void EscapeGameWrapper::Update() {
    const EscapeGameFrame* frame = EscapeGameFrame::Instance();
    if (!frame || frame->status != EscapeGameFrame::kMoving) return;
    // Speed is in units per second: at 400 and a frame of 0.02 s the car moves 8 units. From 296
    // going right it would reach 304, so it is set to 300 and turns back on the next frame.
    float x = CarX() + moveSign * moveSpeed * engine::Time::deltaTime;
    if (x > static_cast<float>(carXMax)) {
        x = static_cast<float>(carXMax);
        moveSign = -1;
    } else if (x < static_cast<float>(carXMin)) {
        x = static_cast<float>(carXMin);
        moveSign = 1;
    }
    SetCarX(x);
}

void EscapeGameWrapper::RefreshStatus() {
    EscapeGameFrame* frame = EscapeGameFrame::Instance();
    if (!frame) return;
    if (frame->status == EscapeGameFrame::kMoving) {
        SetText(lb_btnGo, Text(kStopKey));
    } else if (frame->status == EscapeGameFrame::kJudging) {
        SetText(lb_btnGo, Text(kCheckingKey));
        // Makes the frame ignore the button until CheckResult clears the flag. The status is no
        // longer kMoving, so Update leaves the car where it stopped for the whole wait.
        frame->bChecking = true;
        RunAfter(kJudgeAfterSeconds, [this] { pendingCheckGameDone(); });
    }
}

void EscapeGameWrapper::pendingCheckGameDone() {
    const bool success = CheckResult();
    // The frame records the result first and then sends it to OnGameDone below.
    if (EscapeGameFrame* frame = EscapeGameFrame::Instance()) frame->OnGameDone(success);
}

bool EscapeGameWrapper::CheckResult() {
    // Cleared before the result is known to the frame, so that a press after the verdict can close
    // it.
    if (EscapeGameFrame* frame = EscapeGameFrame::Instance()) frame->bChecking = false;
    const float x = CarX();
    const float half = static_cast<float>(safeAreaRange) * 0.5f;
    // With the zone at 100 and a range of 80, any x between 60 and 140 wins, while exactly 60 or
    // 140 loses.
    return static_cast<float>(safeAreaPos) - half < x && x < static_cast<float>(safeAreaPos) + half;
}

void EscapeGameWrapper::OnGameDone(bool success) {
    ui::binding::Replay(ts_result);
    if (success) {
        Show(vfxSucess, true);
        ui::binding::PlayParticles(vfxSucess);
    }
    SetText(lb_btnGo, Text(success ? kSuccessKey : kFailureKey));
    RunAfter(kCloseAfterSeconds, [this] { PendingCloseFrame(); });
}

void EscapeGameWrapper::PendingCloseFrame() {
    // The player may have closed the frame with the button during the delay, hence the call that
    // closes it only if open.
    if (EscapeGameFrame* frame = EscapeGameFrame::Instance()) frame->CloseIfOpen();
}

}  // namespace board
