#pragma once
// Two horizontal scroll views on the kit's scroll view. UIScrollViewDiscrete is a page
// view: a drag on a page (PageDragItem) starts a move of exactly one page width in the
// drag's direction, and a row of indicators marks the current page. UIScrollViewScale is
// a strip whose items (ScaledScrollItem) are drawn larger and in front the nearer they
// are to the centre. Both expect their pages or items below a child named kContentRoot.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Panel;
class Sprite;
class Transform;
}  // namespace engine

namespace ui {

inline constexpr const char* kContentRoot = "Content";

class UIScrollViewDiscrete : public engine::ScrollView {
public:
    // The indicator's object template (its root carries a sprite) and where the copies go.
    std::string indicatorTemplate;
    engine::Ref<engine::GameObject> indicatorGroup;
    std::vector<engine::Ref<engine::Sprite>> indicators;
    int32_t pageCount = 0;
    int32_t currentPage = 1;

    void UpdateIndicators();
    // Brings the content back inside its bounds at once when the view would not spring it
    // back itself; true when it had to move.
    bool RestrictNow();
    void CreateIndicators();

    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
    void OnApplicationQuit() override;
};

class PageDragItem : public engine::Behaviour {
public:
    engine::Ref<UIScrollViewDiscrete> scrollView;
    float moveSpeed = 2;
    float pageWidth = 0;
    float direction = 1;
    int32_t siblingCount = 0;

    bool IsMoving() const { return moving_; }
    // One frame of a page move.
    void MoveStep(float deltaTime);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Find();
    engine::Ref<UIScrollViewDiscrete> foundLast_;
    bool autoFound_ = false;
    bool started_ = false;
    float moved_ = 0;
    bool moving_ = false;
};

class UIScrollViewScale : public engine::ScrollView {
public:
    float itemWidth = 200;
    float maxScale = 1;
    float minScale = 0.6f;
    float scaleStep = 0.2f;
    int32_t currentIndex = 1;
    float curIdxFloat = 1;
    int32_t maxDepth = 10;
    int32_t itemCount = 0;

    int32_t CurrentIndex() const { return currentIndex; }
    void UpdateCurrentIndex();
    void MoveRelative(engine::Vec3 relative) override;
    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
};

class ScaledScrollItem : public engine::Behaviour {
public:
    engine::Ref<UIScrollViewScale> scrollView;
    int32_t index = 1;
    int32_t siblingCount = 0;
    engine::Ref<engine::Panel> ownPanel;

    // Scale and depth from the strip's position.
    void Follow();
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Find();
    engine::Ref<UIScrollViewScale> foundLast_;
    bool autoFound_ = false;
    bool started_ = false;
};

}  // namespace ui
