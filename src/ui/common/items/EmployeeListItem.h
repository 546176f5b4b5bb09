#pragma once
// One employee on the staff screens' lists: the avatar with a face that follows the
// mood, the name (or the job), a frame in the character's quality colour, up to six
// level stars and a mood icon. A character not employed is shown as a locked silhouette
// that ignores taps. A tap selects the item among its siblings and posts `msgName` with
// the employee's character id (-1 for an item without an employee). The crew route item
// derives from it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace config {
struct PeopleConfig;
}
namespace model {
class PBViewEmployee;
}

namespace ui {

class EmployeeListItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "EmployeeListItem";
    static constexpr int kStarCount = 6;
    // Handled by the staff list frame: the employee picked (intValue: character id).
    static constexpr std::string_view kEmployeeSelectedMsg = "SelectEmployeeMsg";
    static constexpr int32_t kNoEmployee = -1;

    // The avatar face for a mood: sprite-name and atlas-name suffixes. Cheerful above 7,
    // weary above 1, tired otherwise.
    struct FaceVariant {
        std::string_view spriteSuffix;
        std::string_view atlasSuffix;
    };
    static FaceVariant FaceOf(int32_t curMood);
    static constexpr std::string_view kAvatarAtlasPrefix = "avatars";
    static constexpr std::string_view kMoodIconPrefix = "mood_";
    // An avatar sprite its atlas has no art for shows the character's job figure of the
    // built-in character atlas instead, so the item never shows an empty portrait.
    static void KeepAvatarDrawable(engine::Sprite& sprite, const config::PeopleConfig& person);
    // The face an employee shows: by mood while employed, else cheerful.
    static FaceVariant FaceFor(const model::PBViewEmployee& shown);
    // Shows the character's avatar with the face on the sprite; the face's atlas is loaded
    // by a task of `owner` and set when it arrives.
    static void ShowPortrait(engine::Behaviour& owner, const engine::Ref<engine::Sprite>& icon,
                             const config::PeopleConfig& person, FaceVariant face);

    // ---- widgets (template field "widgets": field name -> child path; the stars are
    // "sp_stars": [paths]) ----
    engine::Ref<engine::Label> lb_level, lb_name;
    engine::Ref<engine::Sprite> sp_icon, sp_bg, sp_mood;
    std::array<engine::Ref<engine::Sprite>, kStarCount> sp_stars;
    std::string msgName{kEmployeeSelectedMsg};

    // ---- state ----
    // The employee shown (owned by the company or the caller), or none.
    const model::PBViewEmployee* employee = nullptr;
    // Set while the item shows a character that is not employed.
    bool locked = false;

    // Shows an employee, or the empty-slot text for none. The avatar's atlas is loaded by
    // a task of this item and set when it arrives.
    virtual void Initialize(const model::PBViewEmployee* shown);
    virtual void ShowSelected() {}
    // Shows a character that is not employed as a locked silhouette.
    virtual void Initialize(const config::PeopleConfig& person);
    virtual void ShowUnselected() {}

    void RefreshStars();
    void RefreshMood();
    // The job line instead of the name: idle, or the name of the route worked on.
    void ShowJob();
    // The tap: ignored while locked; selects this item among its siblings and posts.
    void OnClick();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Fields: "widgets" (field -> child path, "sp_stars" a list of paths), "msgName".
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    // Reads the widgets named in the template (a widget whose path does not resolve keeps
    // what it holds); subclasses read theirs after the base's.
    virtual void ResolveWidgets();
};

}  // namespace ui
