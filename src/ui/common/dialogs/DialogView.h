#pragma once
// The shape every dialog view shares: a full-screen blocker on its root with the root's
// panel at a fixed depth, text labels that wait for the opening tween (scale 1.5 to 1
// over 0.2 s), and an animated close (shrink to 0.8 and fade out over 0.2 s, then the
// object is destroyed) marked by `isClosing`.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Widget;
}  // namespace engine

namespace ui {

class DialogView : public engine::Behaviour {
public:
    static constexpr int kPanelDepth = 100;
    static constexpr float kBlockerSize = 10000;
    static constexpr float kOpenScale = 1.5f;
    static constexpr float kCloseScale = 0.8f;
    static constexpr float kTweenSeconds = 0.2f;
    static constexpr float kOpenKeyTime = 0.1f;

    bool isClosing = false;

    // Takes the box collider of the root (adding one) as a 10000 x 10000 x 1 blocker and
    // sets the root's panel (adding one) to the view's depth.
    void MakeModal();
    // The animated close; the object is destroyed when the shrink ends.
    void CloseDialog();
    virtual void OnShowFinished();
    void DestroySelf();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Reads "lb_localizations": the paths of labels whose template text is a text key.
    void Configure(const engine::Json& fields) override;

protected:
    // Creation: fields resolved, blocker made, labels off, opening tween started.
    void Awake() override;
    // Resolves the view's fields from the paths its template gave.
    virtual void ResolveFields() {}
    // The labels that stay disabled while the opening tween runs.
    virtual std::vector<engine::Widget*> TweenLabels() const { return {}; }
    virtual int PanelDepth() const { return kPanelDepth; }

    // A child of the view's root by path (empty path: none).
    engine::GameObject* FindPath(const std::string& path) const;
    template <typename T>
    engine::Ref<T> FindComponent(const std::string& path) const {
        engine::GameObject* object = FindPath(path);
        return engine::Ref<T>(object ? object->GetComponent<T>() : nullptr);
    }

private:
    void SetLabelsEnabled(bool enabled);
    // Gives the listed labels their localised texts.
    void InitLocalizationLabels();

    std::vector<std::string> localizedLabelPaths_;
};

}  // namespace ui
