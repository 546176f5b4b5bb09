/*
 * Shows one employee as a turning, coloured relief on a stage of its own. SetAvatar builds the
 * camera and mesh on first use, paints the picture for the id and mood, and places both; later ids
 * change only the texture, since the mesh comes from a depth image that is the same for everyone.
 * SetShown records the wish in wanted_, while Update decides each frame whether the relief may
 * really be seen and swings it.
 */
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
#include "scene/relief/ReliefMesh.h"
#include "scene/relief/ReliefPictures.h"
#include "scene/relief/ScalarKalmanFilter.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace scene {

namespace {
constexpr std::string_view kPicturePrefix = "avatar_relief_";
constexpr std::string_view kTemplateName = "AvatarRelief";
constexpr std::string_view kCameraName = "AvatarStageCamera";
constexpr float kPi = 3.14159265f;

std::string_view MoodSuffix(int32_t characterId) {
    const model::PBViewCompany* company = model::ModelServices::LiveCompany();
    const model::PBViewEmployee* employee = company ? company->FindEmployee(characterId) : nullptr;
    // A mood above 7 is cheerful, above 1 and up to 7 weary, and the rest tired. Without a live
    // company there is no employee either, which also gives the cheerful picture.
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
    engine::GameObject* cameraObject = engine::GameObject::Create(std::string(kCameraName), &gameObject());
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kStageHalfHeight;
    camera->clearFlags = engine::Camera::ClearFlags::Nothing;
    camera->drawsOverUi = true;
    // The relief stands at distance 300 of 600, so its heights have room on both sides of the
    // middle and are not clipped.
    camera->farClipPlane = 2 * kCameraDistance;
    stageCamera = engine::Ref<engine::Camera>(camera);
    engine::GameObject* instance = engine::GameObject::Create(std::string(kTemplateName), &gameObject());
    // The relief faces the camera: its heights rise towards the viewer.
    instance->transform().SetLocalRotation(engine::Quat::AngleAxis(180, engine::Vec3::Up()));
    auto* renderer = instance->AddComponent<engine::MeshRenderer>();
    renderer->shape = engine::MeshRenderer::Shape::Mesh;
    renderer->sortingOrder = 100;
    const engine::Image depth = relief_pictures::Depth();
    const float w = static_cast<float>(depth.Width()), h = static_cast<float>(depth.Height());
    ScalarKalmanFilter filter(kReliefProcessNoise, kReliefMeasurementNoise);
    // The corners lie around the origin, so the relief turns about its middle. One unit is one
    // picture pixel here; PlaceOnStage scales it to the stage.
    auto mesh = std::make_shared<engine::Mesh>(
        BuildReliefMesh(depth, depth.Width(), depth.Height(), {-w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, kSkip, kZScale, filter));
    renderer->mesh = std::move(mesh);
    rnd = engine::Ref<engine::MeshRenderer>(renderer);
    templateInstance = engine::Ref<engine::GameObject>(instance);
}

void AvatarLoader::SetAvatar(int32_t characterId) {
    // This comes before the check of the id, so asking for the same employee again brings a hidden
    // relief back without painting anything.
    SetShown(true);
    if (shownId == characterId) return;
    EnsureTemplate();
    const std::string name = PictureName(characterId);
    // The mood is cut from the end of the name by the length of kCheerful, so the mood suffixes
    // have to be equally long. Picture picks the colour strength by comparing this suffix.
    const std::string_view suffix = std::string_view(name).substr(name.size() - relief_pictures::kCheerful.size());
    auto painted = std::make_shared<engine::Image>(relief_pictures::Picture(characterId, suffix));
    // Where the bust has no depth the picture is clear: the relief stands on its own.
    const engine::Image depth = relief_pictures::Depth();
    // Picture and Depth paint images of the same size, so x and y mean the same spot in both. Red
    // alone is enough to test, as the depth image is grey.
    for (int y = 0; y < painted->Height(); ++y)
        for (int x = 0; x < painted->Width(); ++x)
            if (depth.At(x, y).r == 0) painted->Set(x, y, {0, 0, 0, 0});
    picture = std::move(painted);
    ++picturesLoaded;
    if (engine::MeshRenderer* renderer = rnd.Get()) renderer->texture = picture;
    shownId = characterId;
    PlaceOnStage();
}

// Before the first SetAvatar there is nothing to switch and only the wish is kept. Update may hide
// the relief again on its next run.
void AvatarLoader::SetShown(bool shown) {
    wanted_ = shown;
    if (engine::GameObject* instance = templateInstance.Get()) instance->SetActive(shown);
    if (engine::Camera* camera = stageCamera.Get()) camera->gameObject().SetActive(shown);
}

bool AvatarLoader::StaffScreenOnTop() {
    const ui::GuiManager* gui = SceneContext::Gui();
    // A scene without a GUI has no screens to cover, so the relief may show.
    if (!gui) return true;
    if (ui::UIUtil::OpenCommonDialog() != nullptr) return false;
    return gui->IsTopFrame(ui::FrameIdTable::StaffDetail) || gui->IsTopFrame(ui::FrameIdTable::StaffList);
}

bool AvatarLoader::IsShown() const { return wanted_ && templateInstance.Get() != nullptr; }

void AvatarLoader::Update() {
    engine::GameObject* instance = templateInstance.Get();
    if (!instance || shownId < 0) return;
    // A picture in front of the screens: only while a staff screen is on top, so that
    // dialogs and other screens are never covered.
    const bool visible = wanted_ && StaffScreenOnTop();
    // Switching happens only on a change. The relief and its camera are children, so hiding them
    // leaves this component running to bring them back.
    if (instance->ActiveSelf() != visible) {
        instance->SetActive(visible);
        if (engine::Camera* camera = stageCamera.Get()) camera->gameObject().SetActive(visible);
    }
    if (!visible) return;
    // The time stands still while the relief is hidden, so the swing resumes where it stopped. The
    // angle starts at 180 degrees, reaches 198 after one second, and 162 after three.
    swingTime_ += engine::Time::deltaTime;
    const float angle = 180 + kSwingDegrees * std::sin(2 * kPi * swingTime_ / kSwingSeconds);
    instance->transform().SetLocalRotation(engine::Quat::AngleAxis(angle, engine::Vec3::Up()));
    PlaceOnStage();
}

void AvatarLoader::PlaceOnStage() {
    engine::Camera* camera = stageCamera.Get();
    engine::GameObject* instance = templateInstance.Get();
    if (!camera || !instance) return;
    // The stage's camera looks along +z; the relief stands in front of it, left of the
    // middle, where the screens' windows leave room.
    const engine::Vec3 stage{0, kStageY, 0};
    camera->transform().SetPosition(stage);
    camera->transform().SetRotation(engine::Quat::Identity());
    // The place follows the window's shape: with an aspect of 1.5 the half width is 150 and the
    // relief stands at x = -114, 5 below the middle.
    const float halfWidth = kStageHalfHeight * camera->Aspect();
    instance->transform().SetPosition(stage + engine::Vec3{kRightShare * halfWidth, kUpShare * kStageHalfHeight, kCameraDistance});
    // This gives 100 / kPictureHeight units per pixel, so the picture stands about 100 high in a
    // view of 200. The heights shrink by the same factor.
    const float size = 2 * kStageHalfHeight * kViewShare / relief_pictures::kPictureHeight;
    instance->transform().SetLocalScale({size, size, size});
}

}  // namespace scene
