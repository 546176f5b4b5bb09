#pragma once
// Small tappable objects of the scenes: TextureBillboard (a board that cycles through
// pictures and, tapped, tells the effect of the player's hourly-income building),
// BounceOnTap (bounces when tapped), BoardSpot (a city board spot that sends a named UI
// message when tapped and shows up to a number of stars), ArrivalEffects (plays its
// tweens when the board token arrives) and TweenOnArrive (hides itself when its move
// ends). The scene input modes call OnTap when a tap ray hits them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace scene {

class TextureBillboard : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "TextureBillboard";
    static constexpr std::string_view kToastFormat = "scene.billboard.income";  // {0} effect value
    static constexpr std::string_view kTapSound = "sfx_click";
    static constexpr float kDefaultPeriod = 10;

    engine::Ref<engine::MeshRenderer> boardRenderer;
    // The pictures by name; an empty name is a picture that is missing. (The scene's
    // renderers draw no pictures: the board keeps the name of the one it shows.)
    std::vector<std::string> textures;
    float period = kDefaultPeriod;

    void Next();
    void OnTap();
    int Index() const { return index_; }
    const std::string& Shown() const { return shown_; }

    // Fields: "textures" (names), "period".
    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    int index_ = -1;
    float timer_ = 0;
    std::string shown_;
};

class BounceOnTap : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "BounceOnTap";
    void OnTap();
};

class BoardSpot : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "BoardSpot";
    static constexpr std::string_view kDefaultMessage = "ClickBoardSpotMsg";
    static constexpr std::string_view kTapSound = "sfx_click";
    // The card-pair game's frame: spots do not answer while it is open.
    static constexpr int32_t kPairGameFrameId = 61;
    // Hovered UI objects that let no tap through to the board.
    static constexpr std::string_view kBlockingNames[] = {"DiceButton", "RemoteDice", "BoardPanel"};

    std::string msgName{kDefaultMessage};
    int32_t msgData = 0;
    int32_t msgData2 = 0;
    engine::Vec3 colliderSize{1, 1, 1};
    std::vector<engine::Ref<engine::GameObject>> stars;

    void HideStars();
    void ShowStars(int count);
    void OnTap();

    // Fields: "msgName", "msgData", "msgData2", "colliderSize", "stars" (child names).
    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;

private:
    // The stars by their names, once (a spot may show stars before it first runs).
    void FindStars();
    std::vector<std::string> starNames_;
};

class ArrivalEffects : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "ArrivalEffects";
    // Restarts the object's position and rotation tweens (the spinner's speed-up comes
    // with the spinners).
    void Play();
};

class TweenOnArrive : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "TweenOnArrive";
    // The completion message the move's tween sends.
    static constexpr std::string_view kArrivedMessage = "OnMoveArrived";
    std::vector<int32_t> data;  // carried, not read
    engine::Vec3 gatePos;       // carried, not read
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
};

void RegisterBoardTappables();

}  // namespace scene
