#pragma once
// The top of a UI tree. Its space is the UI space: a fixed height of `manualHeight` units
// (720), a width that follows the screen's aspect ratio, (0, 0) at the screen centre and
// y up. Converts between screen pixels (bottom-left origin, y up, as the raw input gives
// them), UI units and the objects' world space, and knows the screen's safe area.
// Every active root is drawn by the UI pass (panels by depth, then widgets by depth).

#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Panel;
class Transform;

class UiRoot : public Behaviour {
public:
    static constexpr int kDefaultManualHeight = 720;
    int manualHeight = kDefaultManualHeight;

    // The screen in pixels; set by the backend (and by the UI pass from its canvas).
    static void SetScreenSize(int width, int height);
    static Vec2 ScreenSize();
    // The safe area in pixels (bottom-left origin); the whole screen unless set.
    static void SetSafeArea(const Rect& pixels);
    static Rect SafeArea();
    static void ResetSafeArea();

    float Height() const { return static_cast<float>(manualHeight); }
    float Width() const;
    // Screen pixels per UI unit.
    float PixelsPerUnit() const;

    Vec2 ScreenToUi(Vec2 screenPixels) const;
    Vec2 UiToScreen(Vec2 ui) const;
    // UI space is the root object's local space.
    Vec3 WorldToUi(Vec3 world) const;
    Vec3 UiToWorld(Vec3 ui) const;
    // From an object's local space to UI space.
    Mat4 ToUiMatrix(const Transform& t) const;
    // The screen as a rectangle in UI units, centred on (0, 0).
    Rect ScreenRect() const;
    Rect SafeAreaRect() const;

    Panel* RootPanel() const;

    // Active roots in the order they became active.
    static const std::vector<UiRoot*>& All();
    // The root above an object (or on it); null when it is not in a UI tree.
    static UiRoot* Of(const GameObject& object);
    // The first active root, or the one whose object has this name.
    static UiRoot* First();
    static UiRoot* Find(std::string_view objectName);

    void Configure(const Json& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
