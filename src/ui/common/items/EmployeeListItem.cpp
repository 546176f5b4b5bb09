/*
 * Shows one character as a list row, either as an employee with mood, stars and portrait or as a
 * locked silhouette. The two Initialize overloads choose the state through `employee` and
 * `locked`, which the refresh methods and OnClick read afterwards. The portrait comes in two
 * steps: the sprite name is set at once, and a task then loads the atlas for the face and falls
 * back to a job figure if the art is absent.
 */
#include "ui/common/items/EmployeeListItem.h"

#include <utility>

#include "config/PeopleRecords.h"
#include "engine/render/Atlas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewEmployee.h"
#include "services/localization/Localization.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/common/util/ObjectPath.h"

namespace ui {

namespace {

constexpr std::string_view kEmptySlotKey = "item.employee.empty_slot";
constexpr std::string_view kUnknownNameKey = "item.employee.unknown_name";
constexpr std::string_view kIdleKey = "item.employee.idle";
constexpr std::string_view kStarsField = "sp_stars";
constexpr engine::Color kSilhouetteColor{0, 0, 0, 1};
constexpr engine::Color kPortraitColor{1, 1, 1, 1};

constexpr EmployeeListItem::FaceVariant kCheerful{"_a", "_a"};
constexpr EmployeeListItem::FaceVariant kWeary{"_b", "_b"};
constexpr EmployeeListItem::FaceVariant kTired{"_c", "_c"};

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

// A character's figure of the built-in character atlas, for avatars without art of
// their own.
std::string_view JobFigure(const config::PeopleConfig& person) {
    return person.type == model::PBViewEmployee::kPilot ? engine::art::kPilot : engine::art::kAttendant;
}

// The arguments are taken by value because the coroutine goes on after ShowPortrait has returned,
// when references to its locals or to the caller's record might no longer hold.
engine::Task LoadAvatarAtlas(engine::Ref<engine::Sprite> icon, std::string atlasName, config::PeopleConfig person) {
    const engine::Atlas* atlas = co_await UiServices::Host().LoadAtlas(atlasName);
    engine::Sprite* sprite = icon.Get();
    // The sprite is looked up only after the wait, since the widget may have gone while the atlas
    // was loading.
    if (!sprite) co_return;
    if (atlas) sprite->SetAtlasName(atlas->Name());
    // Must follow the atlas change, because the check looks for the sprite name in whatever atlas
    // the sprite has now. If the load gave nothing, the old atlas is checked instead.
    EmployeeListItem::KeepAvatarDrawable(*sprite, person);
}

}  // namespace

EmployeeListItem::FaceVariant EmployeeListItem::FaceOf(int32_t curMood) {
    // The bounds are exclusive: mood 8 gives "_a", moods 7 down to 2 give "_b", and 1 or less
    // gives "_c".
    if (curMood > 7) return kCheerful;
    if (curMood > 1) return kWeary;
    return kTired;
}

void EmployeeListItem::KeepAvatarDrawable(engine::Sprite& sprite, const config::PeopleConfig& person) {
    const engine::Atlas* atlas = sprite.GetAtlas();
    if (atlas && atlas->FindSprite(sprite.SpriteName())) return;
    sprite.Set(engine::art::kCharacterAtlas, std::string(JobFigure(person)));
}

// ---- set-up ------------------------------------------------------------------------------

void EmployeeListItem::ConfigureFields(const engine::Json& fields) {
    msgName = engine::json::GetString(fields, "msgName", msgName);
}

void EmployeeListItem::Awake() { ResolveWidgets(); }

void EmployeeListItem::ResolveWidgets() {
    engine::GameObject& self = gameObject();
    Bind(lb_level, "lb_level");
    Bind(lb_name, "lb_name");
    Bind(sp_icon, "sp_icon");
    Bind(sp_bg, "sp_bg");
    Bind(sp_mood, "sp_mood");
    const engine::Json& stars = engine::json::Member(WidgetPaths(), kStarsField);
    if (!stars.is_array()) return;
    // Stops at the shorter of the two lists, so surplus paths are ignored and missing ones leave
    // their stars unbound. Entry i belongs to star i, so a skipped entry leaves a gap and does not
    // shift the later stars.
    for (size_t i = 0; i < sp_stars.size() && i < stars.size(); ++i) {
        if (!stars[i].is_string()) continue;
        engine::GameObject* star = ObjectPath::Resolve(self, stars[i].get<std::string>());
        if (engine::Sprite* sprite = star ? star->GetComponent<engine::Sprite>() : nullptr) sp_stars[i] = sprite;
    }
}

// ---- showing -----------------------------------------------------------------------------

void EmployeeListItem::Initialize(const model::PBViewEmployee* shown) {
    using namespace binding;
    employee = shown;
    if (!shown) {
        // An empty slot can still be tapped; OnClick then posts kNoEmployee.
        locked = false;
        SetText(lb_name, Text(kEmptySlotKey));
        return;
    }
    SetText(lb_name, shown->GetDisplayName());
    const config::PeopleConfig* person = shown->GetPeopleConfig();
    if (!person) return;  // every employee has a character record; nothing more to show without one
    StopAllTasks();  // an atlas still on its way for an earlier face is not wanted any more
    // Has to come after StopAllTasks, which would otherwise also cancel the atlas load started
    // here.
    ShowPortrait(*this, sp_icon, *person, FaceFor(*shown));
    Enable(sp_mood, true);
    RefreshMood();
    RefreshStars();
    SetColor(sp_bg, person->GetQualityColor());
    locked = false;
}

EmployeeListItem::FaceVariant EmployeeListItem::FaceFor(const model::PBViewEmployee& shown) {
    const model::CompanyController* company = UiServices::Company();
    // Mood counts only for characters the company employs, so a record shown for someone not hired
    // gets the cheerful face whatever its curMood says.
    if (company && company->IsCharacterEmployed(shown.characterId)) return FaceOf(shown.curMood);
    return kCheerful;
}

void EmployeeListItem::ShowPortrait(engine::Behaviour& owner, const engine::Ref<engine::Sprite>& icon,
                                    const config::PeopleConfig& person, FaceVariant face) {
    engine::Sprite* sprite = icon.Get();
    if (!sprite) return;
    sprite->SetEnabled(true);
    sprite->SetColor(kPortraitColor);
    sprite->SetSpriteName(person.GetAvatarName() + std::string(face.spriteSuffix));
    // The atlas name is the prefix plus the face's suffix, for example "avatars_b" for a weary
    // face, and matches the suffix just added to the sprite name.
    owner.StartTask(LoadAvatarAtlas(icon, std::string(kAvatarAtlasPrefix) + std::string(face.atlasSuffix), person));
}

void EmployeeListItem::Initialize(const config::PeopleConfig& person) {
    using namespace binding;
    employee = nullptr;
    SetText(lb_name, Text(kUnknownNameKey));
    if (engine::Sprite* icon = sp_icon.Get()) {
        icon->SetSpriteName(person.GetAvatarName());
        // Runs before the black tint so that the silhouette has a drawable shape, be it the avatar
        // or the job figure.
        KeepAvatarDrawable(*icon, person);
        icon->SetColor(kSilhouetteColor);
    }
    Enable(sp_mood, false);
    // With `employee` cleared above, this switches off all the stars.
    RefreshStars();
    SetColor(sp_bg, person.GetQualityColor());
    locked = true;
}

void EmployeeListItem::RefreshStars() {
    for (size_t i = 0; i < sp_stars.size(); ++i)
        binding::Enable(sp_stars[i], employee && static_cast<int32_t>(i) < employee->level);
}

void EmployeeListItem::RefreshMood() {
    if (!employee) return;
    binding::SetSprite(sp_mood, std::string(kMoodIconPrefix) + std::to_string(employee->GetMoodLevel()));
}

void EmployeeListItem::ShowJob() {
    if (!employee) return;
    // Writes over the name label, so the name returns only with another Initialize call.
    if (employee->routeId < 1) {
        binding::SetText(lb_name, Text(kIdleKey));
        return;
    }
    const model::CompanyController* company = UiServices::Company();
    const model::PBRoute* route = company ? company->FindRoute(employee->routeId) : nullptr;
    binding::SetText(lb_name, route ? route->GetDisplayName() : std::string());
}

// ---- tap ---------------------------------------------------------------------------------

void EmployeeListItem::OnClick() {
    if (locked) return;
    // The sweep over the parent's children includes this item, so ShowSelected must come after it
    // or the new highlight would be cleared at once. Without a parent only this item is reset.
    if (engine::GameObject* parent = gameObject().Parent()) {
        for (engine::Transform* child : parent->transform().Children())
            for (EmployeeListItem* item : child->gameObject().GetComponents<EmployeeListItem>()) item->ShowUnselected();
    } else {
        ShowUnselected();
    }
    ShowSelected();
    ClickMessages::PostInt(msgName, employee ? employee->characterId : kNoEmployee);
    UiHost& host = UiServices::Host();
    if (host.IsGuideActive()) host.ReportGuideClick(gameObject().Name());
}

bool EmployeeListItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // The click is handled ahead of the table, which holds just the refresh messages that can be
    // sent by name.
    if (name == engine::ui_events::kOnClick) {
        OnClick();
        return true;
    }
    static const engine::MessageTable<EmployeeListItem> table{
        {"RefreshStars", &EmployeeListItem::RefreshStars},
        {"RefreshMood", &EmployeeListItem::RefreshMood},
        {"ShowJob", &EmployeeListItem::ShowJob},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
