#pragma once
// The view of the escape game: the car slides between carXMin and carXMax and turns at
// each end; the safe zone's width and the car's speed come from the difficulty; a stop
// is judged a second later (both zone edges lose), the result pops, and the frame closes
// a second after that. Template fields: "widgets", "carXMin", "carXMax", "speedLevel",
// "safeRange" (three values each) and "localizedLabels".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace board {

class EscapeGameWrapper : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "EscapeGameWrapper";
    static constexpr std::string_view kStartKey = "board.escape.start";
    static constexpr std::string_view kStopKey = "board.escape.stop";
    static constexpr std::string_view kCheckingKey = "board.escape.checking";
    static constexpr std::string_view kSuccessKey = "board.escape.success";
    static constexpr std::string_view kFailureKey = "board.escape.failure";
    static constexpr float kJudgeAfterSeconds = 1.0f;
    static constexpr float kCloseAfterSeconds = 1.0f;

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets and scene values ----
    Widget lb_btnGo, carGo, sp_safeArea, ts_result, vfxSucess;
    std::vector<Widget> lb_localizations;
    int32_t carXMin = -300;
    int32_t carXMax = 300;
    int32_t safeAreaPos = 0;
    int32_t safeAreaRange = 0;
    float moveSign = 1;
    float moveSpeed = 10;
    std::array<int32_t, 3> speedLevel{400, 500, 600};
    std::array<int32_t, 3> safeRange{80, 60, 40};

    void Init();
    void RefreshStatus();
    void OnGameDone(bool success);
    void pendingCheckGameDone();
    void PendingCloseFrame();
    // Whether the car stands strictly inside the zone; ends the judging.
    bool CheckResult();
    float CarX() const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void InitLocalizationLabels();
    void SetCarX(float x);

    bool localized_ = false;
    std::vector<std::string> localizedPaths_;
};

}  // namespace board
