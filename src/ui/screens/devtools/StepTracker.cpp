/*
 * Keeps a list of step codes on a scene object and posts it as JSON in one form field, then stores
 * how the upload ended.
 */
#include "ui/screens/devtools/StepTracker.h"

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace devtools {

// Looks at the components of root objects, not of their children, and skips destroyed ones, so a
// tracker placed deeper is not found and a new object is made.
StepTracker& StepTracker::Ensure() {
    for (const auto& root : engine::Scene::Current().Roots()) {
        if (!root || root->IsDestroyed()) continue;
        if (auto* tracker = root->GetComponent<StepTracker>(); tracker && !tracker->IsDestroyed()) return *tracker;
    }
    engine::GameObject* object = engine::GameObject::Create(std::string(kObjectName));
    return *object->AddComponent<StepTracker>();
}

// Steps 1, 2, 11 give [1,2,11]; an empty list gives [].
std::string StepTracker::StepsJson() const { return nlohmann::json(steps).dump(); }

void StepTracker::Upload() {
    engine::net::HttpForm form;
    form.AddField(std::string(kUploadField), StepsJson());
    // The callback writes to this object when the request finishes, which is why the object's
    // alive token goes with it.
    engine::net::HttpClient::Shared().PostForm(
        uploadUrl, form,
        [this](const engine::net::HttpResult& result) {
            lastOutcome_ = result.Ok() ? std::string(kUploadDone) : result.error;
        },
        AliveTokenOf());
}

}  // namespace devtools
