#pragma once
// One row of a main task list: the task's kind icon, name, description and reward, and
// one button. A completed task shows only its claim button; an open task with a place to
// go shows Go; an upgrade task without one shows its build button and price while the
// building list is open, else the not-done mark. Claiming records the reward as taken
// (the company's accumulated counter advances), grants it (coins and mana fly to their
// counters; items are announced and added) and refreshes the HUD's task bar and the list.
// Go leads to where the task is done and closes the task panel.
//
// Widgets are named in the template ("widgets": field name -> child path).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace config {
struct MainTaskConfig;
}
namespace engine {
class GameObject;
}

namespace ui {

// The list that owns the rows: asked to rebuild once a claim has gone through.
class TaskListOwner {
public:
    virtual ~TaskListOwner() = default;
    virtual void RefreshTaskList() = 0;
};

class TaskItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "TaskItem";
    // The reward icon fits a square of this side, keeping its proportions.
    static constexpr int32_t kRewardIconBox = 30;
    static constexpr std::string_view kNameOpenTag = "[ffffff]";
    static constexpr std::string_view kNameCloseTag = "[-]";
    static constexpr std::string_view kNowhereToGoKey = "task.go.nowhere";
    // Reward types.
    static constexpr int32_t kRewardCoins = 0;
    static constexpr int32_t kRewardMana = 1;
    static constexpr int32_t kRewardBook1 = 4;
    static constexpr int32_t kRewardBook2 = 5;
    static constexpr int32_t kRewardDrinks = 6;
    static constexpr int32_t kRewardEnergy = 7;
    static constexpr int32_t kRewardDice = 8;

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    Widget ahName, ahDesc, sp_taskType, goBtn, buildBtn, getRewardBtn, price_build, sp_reward, lb_reward, notDoneGo,
        sp_vfx;
    std::vector<Widget> lb_localizations;
    bool completed = false;
    const config::MainTaskConfig* task = nullptr;
    TaskListOwner* owner = nullptr;

    void Init(const config::MainTaskConfig& shown, TaskListOwner* list);
    void Go();
    void OnClick();

    // The size of a sprite of w x h fitted into the reward box.
    static std::pair<int32_t, int32_t> FitRewardIcon(int32_t w, int32_t h);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    void ShowButtons();
    void ShowRewardIcon();
    // After a grant: the HUD's task bar and the list.
    void RefreshAfterClaim();
    void CloseTaskPanel();

    std::vector<std::string> labelPaths_;
};

}  // namespace ui
