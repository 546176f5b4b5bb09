/*
 * Finds or makes one runner among the scene's root objects and passes delayed actions on to the
 * base class; the check in Awake covers a runner that was not made through Ensure.
 */
#include "engine/net/CoroutineRunner.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine::net {
namespace {

// A live runner other than `except` among the scene's root objects, or null.
CoroutineRunner* FindRunner(const CoroutineRunner* except) {
    for (const auto& root : Scene::Current().Roots()) {
        if (!root || root->IsDestroyed()) continue;
        // A runner already marked destroyed does not count, so Ensure can make a successor.
        if (auto* runner = root->GetComponent<CoroutineRunner>(); runner && runner != except && !runner->IsDestroyed())
            return runner;
    }
    return nullptr;
}

}  // namespace

CoroutineRunner& CoroutineRunner::Ensure() {
    if (CoroutineRunner* runner = FindRunner(nullptr)) return *runner;
    GameObject* object = GameObject::Create(std::string(kObjectName));
    return *object->AddComponent<CoroutineRunner>();
}

void CoroutineRunner::Awake() {
    if (FindRunner(this)) {
        Destroy(&gameObject());
        return;
    }
    gameObject().SetSurviveLevelLoad(true);
}

void CoroutineRunner::RunAfter(float seconds, std::function<void()> action) {
    Behaviour::RunAfter(seconds, [action = std::move(action)] {
        // Calling an empty std::function would throw, hence the test.
        if (action) action();
    });
}

}  // namespace engine::net
