#pragma once
// The employee's animated picture in the airport scene, as the staff screens show it:
// a relief (a grid mesh raised by a depth image) coloured by the employee's picture,
// which follows the mood, turning slowly to and fro. It stands on a stage far below the
// airport, seen by its own camera, which draws over the screens, left of their window,
// while a staff screen is the top frame. The pictures and the
// depth image are painted by the program (ReliefPictures). The airport scene manager
// owns one and calls SetAvatar for the employee shown.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class MeshRenderer;
}  // namespace engine

namespace scene {

class AvatarLoader : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "AvatarLoader";
    // The relief's grid: every (kSkip + 1)-th pixel of the depth image, heights up to
    // kZScale depth-image pixels.
    static constexpr int kSkip = 1;
    static constexpr float kZScale = 50;
    // The stage: where it stands, its camera's half view height and distance, the
    // relief's height as a share of the view height and its place from the view's
    // middle (shares of the half width and half height).
    static constexpr float kStageY = -5000;
    static constexpr float kStageHalfHeight = 100;
    static constexpr float kCameraDistance = 300;
    static constexpr float kViewShare = 0.5f;
    static constexpr float kRightShare = -0.76f;
    static constexpr float kUpShare = -0.05f;
    static constexpr float kSwingDegrees = 18;
    static constexpr float kSwingSeconds = 4;

    // The mesh renderer that shows the picture, made with the template instance.
    engine::Ref<engine::MeshRenderer> rnd;
    engine::Ref<engine::GameObject> templateInstance;
    // The stage's camera.
    engine::Ref<engine::Camera> stageCamera;
    int32_t shownId = -1;
    std::shared_ptr<const engine::Image> picture;
    // The second picture: nothing assigns it.
    std::shared_ptr<const engine::Image> secondPicture;
    // Pictures painted so far (a second call for the shown id paints none).
    int32_t picturesLoaded = 0;

    // Shows the character's picture for its employee's mood (the cheerful one without an
    // employee); nothing happens when that id is shown already.
    void SetAvatar(int32_t characterId);
    // Shows or hides the relief (the shown id stays); shown, it still waits for a staff
    // screen on top.
    void SetShown(bool shown);
    bool IsShown() const;
    // The picture's name for the id and the mood of its employee.
    static std::string PictureName(int32_t characterId);

protected:
    void Update() override;

private:
    void EnsureTemplate();
    void PlaceOnStage();
    // A staff screen is the top frame and no dialog is open.
    static bool StaffScreenOnTop();
    float swingTime_ = 0;
    bool wanted_ = false;
};

}  // namespace scene
