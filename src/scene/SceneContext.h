#pragma once
// What the airport scene reads of the game around it, in one place: the game clock's
// speed and pause, the live company, the configuration, the localised texts, the frame
// manager and the tutorial guides. Each answer has a safe default when the part of the
// game it comes from is absent (tests, a scene shown on its own).

#include <cstdint>
#include <string>
#include <string_view>

namespace config {
class ConfigDatabase;
}
namespace model {
class PBViewCompany;
class PBViewUser;
}  // namespace model
namespace ui {
class GuiManager;
}
namespace core {
class GuideManager;
}

namespace scene {

struct SceneContext {
    // 1 normally, 4 while time runs fast.
    static int32_t SpeedMultiplier();
    // The game clock's pause: movers stand still and service time stops.
    static bool IsPaused();
    // The game hour (0..23) and minute; 12:00 without a clock.
    static int32_t Hour();
    static int32_t Minute();

    static model::PBViewCompany* Company();
    static model::PBViewUser* User();
    // The company's level; 0 without a company.
    static int32_t CompanyLevel();
    static const config::ConfigDatabase& Config();
    static std::string Text(std::string_view key);

    // A tap on the scene may be answered (no dialog or detail screen in the way).
    static bool CanResponseClick();
    // The pointer is over a UI widget other than the UI root.
    static bool PointerOverUi();
    // A UI button was clicked within the last half second.
    static bool RecentUiClick();

    // Queues a named UI message carrying one number.
    static void PostUiMessage(std::string_view name, int32_t value);
    static void PlaySound(std::string_view name);

    // Null without the service hub.
    static ui::GuiManager* Gui();
    static core::GuideManager* Guides();
    // A guide step runs.
    static bool IsGuiding();
    // Guides are on and the guide is not yet done.
    static bool IsGuidePending(int32_t guideId);
    // The guide is recorded done, whether or not guides are on (false without guides).
    static bool IsGuideDone(int32_t guideId);
    // What a one-step guide watches for has happened. When the guide runs, its step is
    // done; when it has not started yet (the moment came before the guide's trigger) and
    // no other guide runs, it is started and ended at once, so that it is recorded done
    // and never starts later to wait for what has already been seen.
    static void CompleteGuide(int32_t guideId);
};

}  // namespace scene
