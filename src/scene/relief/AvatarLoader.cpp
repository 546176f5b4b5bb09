#include "scene/relief/AvatarLoader.h"

#include <cmath>
#include <memory>

#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/Mesh.h"
#include "engine/view3d/MeshRenderer.h"
#include "model/ModelServices.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "scene/SceneContext.h"
#include "scene/camera/CameraRig.h"
#include "scene/relief/ReliefMesh.h"
#include "scene/relief/ReliefPictures.h"
#include "scene/relief/ScalarKalmanFilter.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace scene {

namespace {
constexpr std::string_view kPicturePrefix = "avatar_relief_";
constexpr std::string_view kTemplateName = "AvatarRelief";
constexpr float kPi = 3.14159265f;

std::string_view MoodSuffix(int32_t characterId) {
    const model::PBViewCompany* company = model::ModelServices::LiveCompany();
    const model::PBViewEmployee* employee = company ? company->FindEmployee(characterId) : nullptr;
    if (!employee || employee->curMood > 7) return relief_pictures::kCheerful;
    if (employee->curMood > 1) return relief_pictures::kWeary;
    return relief_pictures::kTired;
}
}  // namespace

std::string AvatarLoader::PictureName(int32_t characterId) {
    return std::string(kPicturePrefix) + std::to_string(characterId) + std::string(MoodSuffix(characterId));
}

void AvatarLoader::EnsureTemplate() {
    if (templateInstance.Get()) return;
    engine::GameObject* instance = engine::GameObject::Create(std::string(kTemplateName), &gameObject());
    // The relief faces the camera: its heights rise towards the viewer.
    instance->transform().SetLocalRotation(engine::Quat::AngleAxis(180, engine::Vec3::Up()));
    auto* renderer = instance->AddComponent<engine::MeshRenderer>();
    renderer->shape = engine::MeshRenderer::Shape::Mesh;
    renderer->sortingOrder = 100;
    const engine::Image depth = relief_pictures::Depth();
    const float w = static_cast<float>(depth.Width()), h = static_cast<float>(depth.Height());
    ScalarKalmanFilter filter(kReliefProcessNoise, kReliefMeasurementNoise);
    auto mesh = std::make_shared<engine::Mesh>(
        BuildReliefMesh(depth, depth.Width(), depth.Height(), {-w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, kSkip, kZScale, filter));
    renderer->mesh = std::move(mesh);
    rnd = engine::Ref<engine::MeshRenderer>(renderer);
    templateInstance = engine::Ref<engine::GameObject>(instance);
}

void AvatarLoader::SetAvatar(int32_t characterId) {
    SetShown(true);
    if (shownId == characterId) return;
    EnsureTemplate();
    const std::string name = PictureName(characterId);
    const std::string_view suffix = std::string_view(name).substr(name.size() - relief_pictures::kCheerful.size());
    picture = std::make_shared<engine::Image>(relief_pictures::Picture(characterId, suffix));
    ++picturesLoaded;
    if (engine::MeshRenderer* renderer = rnd.Get()) renderer->texture = picture;
    shownId = characterId;
    FollowCamera();
}

void AvatarLoader::SetShown(bool shown) {
    if (engine::GameObject* instance = templateInstance.Get()) instance->SetActive(shown);
}

bool AvatarLoader::IsShown() const {
    const engine::GameObject* instance = templateInstance.Get();
    return instance && instance->ActiveSelf();
}

void AvatarLoader::Update() {
    if (!IsShown()) return;
    // Only the staff screens and the route detail show the picture.
    if (const ui::GuiManager* gui = SceneContext::Gui();
        gui && !gui->IsFrameOpen(ui::FrameIdTable::StaffDetail) && !gui->IsFrameOpen(ui::FrameIdTable::StaffList) &&
        !gui->IsFrameOpen(ui::FrameIdTable::RouteDetail)) {
        SetShown(false);
        return;
    }
    swingTime_ += engine::Time::deltaTime;
    const float angle = 180 + kSwingDegrees * std::sin(2 * kPi * swingTime_ / kSwingSeconds);
    if (engine::GameObject* instance = templateInstance.Get())
        instance->transform().SetLocalRotation(engine::Quat::AngleAxis(angle, engine::Vec3::Up()));
    FollowCamera();
}

void AvatarLoader::FollowCamera() {
    engine::Camera* camera = CameraRig::Shared().Camera();
    if (!camera) return;
    const engine::Transform& eye = camera->transform();
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * camera->Aspect();
    engine::Transform& self = transform();
    self.SetRotation(eye.Rotation());
    self.SetPosition(eye.Position() + eye.Forward() * kCameraDistance + eye.Right() * (kRightShare * halfWidth) +
                     eye.Up() * (kUpShare * halfHeight));
    const float size = 2 * halfHeight * kViewShare / relief_pictures::kPictureHeight;
    self.SetLocalScale({size, size, size});
}

}  // namespace scene
