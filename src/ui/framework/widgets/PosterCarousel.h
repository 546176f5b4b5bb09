#pragma once
// A horizontal banner of posters that shows one at a time, moves on to the next by
// itself after a pause, can be swiped both ways, wraps from the last poster to the first
// and back, and marks the current poster in a row of indicators. Every poster moves by
// itself (UIScrollViewAutoMove), all of them one page at a time together; the poster at
// x = 0 of the view's content is the current one. PosterItem holds a poster's texts and
// part animations; RectSwitchTween reveals its main picture through a clip rectangle.
//
//   carousel->StartTask(carousel->AddPoster(PosterType::popular, "Today's favourites"));
//   carousel->StartTask(carousel->CreateIndicators());

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/tween/Ease.h"

namespace engine {
class Label;
class ScrollView;
class Sprite;
class TextureWidget;
class Transform;
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace engine

namespace ui {

class UIGrid;
class PosterItem;
class UIScrollViewAutoMove;
class RectSwitchTween;

enum class PosterType {
    none = 0,
    shopInfo = 1,
    popular = 2,
    ingredients = 3,
    promotion1 = 4,
    promotion2 = 5,
    promotion3 = 6,
    tips = 7,
    challenge = 8,
    tigerMachine = 9,
    chefContest = 10,
    headHunt = 11,
};

class PosterCarousel : public engine::Behaviour {
public:
    static constexpr const char* kPosterTemplatePrefix = "poster_";
    static constexpr const char* kIndicatorTemplate = "poster_indicator";
    static constexpr const char* kPopularDecoKey = "ui.poster.popular.deco";
    static constexpr const char* kHeadHuntDecoKey = "ui.poster.headhunt.deco";
    static constexpr engine::Color kCurrentColor{1, 0, 0, 1};
    static constexpr engine::Color kOtherColor{1, 1, 1, 1};

    int32_t contentWidth = 600;
    engine::Ref<UIGrid> indicatorGrid;
    int32_t currentPosterIdx = 0;
    int32_t posterCount = 0;
    std::vector<engine::Ref<UIScrollViewAutoMove>> posters;
    std::vector<engine::Ref<engine::Sprite>> indicatorSprites;
    bool bAutoMove = true;

    engine::Task AddPoster(PosterType type, std::string info);
    engine::Task CreateIndicators();
    void ShowNext();
    void ShowPrevious();
    void ShowPosterType(PosterType type);
    void ShiftAllOnePage();
    void RefreshIndicators();
    int32_t PosterCount() const { return posterCount; }

    void Configure(const engine::Json& fields) override;

};

class UIScrollViewAutoMove : public engine::Behaviour {
public:
    float showDuration = 1;
    float moveSpeed = -2;
    float shownTime = 0;
    float movedDistance = 0;
    bool moving = false;
    float pageWidth = 0;
    int32_t idx = 0;
    engine::Ref<PosterItem> poster;
    engine::Ref<PosterCarousel> carousel;
    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<engine::ScrollView> draggablePanel;
    bool moveBack = false;

    void RequestNext();
    void RequestPrevious();
    void JumpOnePageLeft();
    void MoveStep(float deltaTime);
    // One frame: the page move, or the rest time and an automatic move.
    void Step(float deltaTime);
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void FindScrollView();
    void CheckCentred();
    void SnapToPage();
    int32_t Count() const;
    engine::Ref<engine::ScrollView> foundLast_;
    bool autoFound_ = false;
    bool started_ = false;
};

class PosterItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> go_Bg, go_Main, go_Title;
    engine::Ref<engine::GameObject> msgItem;
    engine::Ref<engine::Label> lb_info;
    engine::Ref<engine::Sprite> sp_icon;
    engine::Ref<engine::TextureWidget> sp_bg;
    engine::Ref<engine::TweenPosition> bgPosition, mainPosition, titlePosition;
    engine::Ref<engine::TweenScale> bgScale;
    engine::Ref<RectSwitchTween> mainRect;
    engine::Ref<engine::TweenAlpha> titleAlpha;
    engine::Ref<engine::Label> lb_deco;
    int32_t posterType = 0;
    engine::Ref<PosterCarousel> posterMgr;

    void Reset();
    void PlayShowTweens();
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // The part objects and labels by their paths below the poster.
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    std::string bgPath_, mainPath_, titlePath_, infoPath_, decoPath_;
};

class RectSwitchTween : public engine::Behaviour {
public:
    engine::Ref<engine::TextureWidget> texture;
    float duration = 1;
    float delay = 0;
    engine::EaseType easeType = engine::EaseType::Linear;
    engine::Rect rect_start{0, 0, 0, 1};
    engine::Rect rect_end{0, 0, 1, 1};
    bool bActiveWhenStarted = true;
    engine::Rect current_rect;

    void ResetToStart();
    void Arm();
    void UpdateSwitchTween(const engine::Rect& rect);
    void OnTweenComplete() {}
    bool IsArmed() const { return armed_; }
    bool IsStarted() const { return started_; }

    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PlaySwitch();
    bool ApplyRect(const engine::Rect& rect);
    float elapsed_ = 0;
    float tweenTime_ = 0;
    bool started_ = false;
    bool armed_ = false;
    bool tweening_ = false;
};

}  // namespace ui
