#pragma once
// The view of the main task panel: the rows of the current main tasks (at most four, at
// most two of the kinds 14 to 23) and the accumulated reward's progress bar, which grows
// to its new width in about a second. The template names the widgets ("widgets"), the
// row template ("itemPrefab") and the labels to translate ("localizedLabels").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TaskItem.h"
#include "ui/common/items/TemplateItem.h"

namespace config {
struct MainTaskConfig;
}

namespace tasks {

class AccumulatedRewardView : public ui::TemplateItem, public ui::TaskListOwner {
public:
    static constexpr const char* kTypeName = "AccumulatedRewardView";
    static constexpr std::string_view kTemplate = "task_reward_frame";
    static constexpr std::string_view kFrameTableTemplate = "frame_task_reward";
    static constexpr int32_t maxWidth = 400;
    static constexpr int32_t minWidth = 52;
    static constexpr int32_t kShownTasks = 4;
    static constexpr int32_t kShownOfGroup = 2;
    static constexpr int32_t kBonusMana = 5;
    static constexpr std::string_view kProgressSuffix = "/10";
    static constexpr float kGridTopInset = 67;

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    Widget sp_progress, lb_progress, sp_rewardIcon, lb_rewardCount, itemGrid;
    std::vector<Widget> lb_localizations;
    std::string itemPrefab;
    // ---- the bar's growth ----
    bool isAnimating = false;
    int32_t targetWidth = minWidth;
    int32_t startWidth = minWidth;
    float elapsedGrowth = 0;
    float growthPerSecond = 30;

    void Refresh();
    void RefreshAccumulateReward();
    void RefreshTaskList() override { Refresh(); }

    // The tasks the panel lists, in order, from the company's current main tasks.
    static std::vector<const config::MainTaskConfig*> ShownTasks(const std::vector<const config::MainTaskConfig*>& current);
    // The bar's width for n claimed tasks (1..9).
    static int32_t BarWidth(int32_t claimed);
    // The rows under the grid, in order.
    std::vector<ui::TaskItem*> Rows() const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::vector<std::string> labelPaths_;
};

}  // namespace tasks
