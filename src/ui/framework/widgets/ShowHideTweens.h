#pragma once
// Small components that animate a UI object as it is shown or hidden. Each sits on the
// object it animates and plays its tweens through TweenOps:
//   StagedShow     reveals a listed set of widgets one by one when it becomes active
//   ShowHideTween  configurable pop-in when active, configurable shrink on Hide
//   PopupShowHide  fixed pop-in and fade-in; fixed shrink and fade-out on Hide
//   VanishOnStart  shrinks, fades out and destroys its object
//   ShrinkHide     shrinks and deactivates on Hide, then lets the city board go on
//   GrowOnCreate   grows from 0.8 to 1 when added

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/framework/widgets/CellTween.h"

namespace engine {
class Widget;
}

namespace ui {

// A frame that continues its turn once a detail panel has shrunk away (the city board).
class PanelResumeHost {
public:
    virtual ~PanelResumeHost() = default;
    virtual void ResumeAfterPanel() = 0;
};

class StagedShow : public engine::Behaviour {
public:
    CellTweenType ceilTweenType = CellTweenType::None;
    bool bDoTweenOnce = false;
    CeilTweenInfo ceilTweenInfo;
    float delayToShow = 0.5f;
    bool bInverse = false;
    std::vector<engine::Ref<engine::Widget>> parts2Show;
    bool bExecuting = false;

    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void StartStagedShow();
    std::vector<std::string> partPaths_;
};

class ShowHideTween : public engine::Behaviour {
public:
    static constexpr float kSeconds = 0.2f;
    engine::Vec3 scaleFromWhenShow, scaleToWhenShow;
    float scaleFromWhenHide = 0, scaleToWhenHide = 0;
    engine::Vec3 posFromWhenShow, posToWhenShow;

    void Show();
    void Hide(bool instant);
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void OnEnable() override;
};

class PopupShowHide : public engine::Behaviour {
public:
    static constexpr float kSeconds = 0.2f;
    void Show();
    void Hide(bool instant);
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void OnEnable() override;
};

class VanishOnStart : public engine::Behaviour {
public:
    static constexpr float kSeconds = 0.2f;

protected:
    void Start() override;
};

class ShrinkHide : public engine::Behaviour {
public:
    static constexpr float kSeconds = 0.2f;
    void Hide();
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
};

class GrowOnCreate : public engine::Behaviour {
public:
    static constexpr float kSeconds = 0.2f;

protected:
    void Awake() override;
};

}  // namespace ui
