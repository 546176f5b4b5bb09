/*
 * Keeps the list of active roots and the screen size and safe area they share, and converts
 * between pixels, UI units and world space. The conversions derive from the shared screen size and
 * a root's manualHeight at each call, so a resize needs no update of the roots. Enabling the first
 * root installs the UI pass, and disabling the last one removes it.
 */
#include "engine/ui/UiRoot.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {

Vec2 gScreen{1280, 720};
Rect gSafeArea;
bool gSafeAreaSet = false;

// A function-local static is built on first use, so the list exists however early a root asks for
// it.
std::vector<UiRoot*>& ActiveRoots() {
    static std::vector<UiRoot*> roots;
    return roots;
}

}  // namespace

void UiRoot::SetScreenSize(int width, int height) {
    // Keeps the last good size; a height of zero would make Width divide by zero.
    if (width <= 0 || height <= 0) return;
    gScreen = {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 UiRoot::ScreenSize() { return gScreen; }

void UiRoot::SetSafeArea(const Rect& pixels) {
    gSafeArea = pixels;
    gSafeAreaSet = true;
}

Rect UiRoot::SafeArea() { return gSafeAreaSet ? gSafeArea : Rect{0, 0, gScreen.x, gScreen.y}; }
void UiRoot::ResetSafeArea() { gSafeAreaSet = false; }

// On a 1920 x 1080 screen a height of 720 gives a width of 1280 and 1.5 pixels per unit.
float UiRoot::Width() const { return Height() * gScreen.x / gScreen.y; }
float UiRoot::PixelsPerUnit() const { return gScreen.y / Height(); }

// At that size the pixel (1920, 1080) maps to (640, 360), the top right corner in UI units.
Vec2 UiRoot::ScreenToUi(Vec2 p) const {
    float s = PixelsPerUnit();
    return {(p.x - gScreen.x / 2) / s, (p.y - gScreen.y / 2) / s};
}

Vec2 UiRoot::UiToScreen(Vec2 ui) const {
    float s = PixelsPerUnit();
    return {gScreen.x / 2 + ui.x * s, gScreen.y / 2 + ui.y * s};
}

Vec3 UiRoot::WorldToUi(Vec3 world) const { return transform().InverseTransformPoint(world); }
Vec3 UiRoot::UiToWorld(Vec3 ui) const { return transform().TransformPoint(ui); }

// Goes through world space: local to world first, then into the root's local space.
Mat4 UiRoot::ToUiMatrix(const Transform& t) const {
    if (&t == &transform()) return Mat4::Identity();
    return transform().WorldToLocalMatrix() * t.LocalToWorldMatrix();
}

Rect UiRoot::ScreenRect() const {
    float w = Width(), h = Height();
    return {-w / 2, -h / 2, w, h};
}

Rect UiRoot::SafeAreaRect() const {
    Rect s = SafeArea();
    Vec2 a = ScreenToUi({s.x, s.y}), b = ScreenToUi({s.XMax(), s.YMax()});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Panel* UiRoot::RootPanel() const { return gameObject().GetComponent<Panel>(); }

const std::vector<UiRoot*>& UiRoot::All() { return ActiveRoots(); }

UiRoot* UiRoot::Of(const GameObject& object) { return object.GetComponentInParent<UiRoot>(); }

UiRoot* UiRoot::First() {
    auto& roots = ActiveRoots();
    return roots.empty() ? nullptr : roots.front();
}

UiRoot* UiRoot::Find(std::string_view objectName) {
    for (UiRoot* r : ActiveRoots())
        if (r->gameObject().Name() == objectName) return r;
    return nullptr;
}

void UiRoot::Configure(const Json& fields) {
    // At least 1, because PixelsPerUnit divides by the height.
    manualHeight = std::max(1, json::GetInt(fields, "manualHeight", manualHeight));
}

// Guarantees a panel on the root's object, without which widgets that have no other panel above
// them would not be drawn.
void UiRoot::Awake() { gameObject().GetOrAddComponent<Panel>(); }

void UiRoot::OnEnable() {
    auto& roots = ActiveRoots();
    // The check keeps a root from being listed, and so drawn, twice.
    if (std::find(roots.begin(), roots.end(), this) == roots.end()) roots.push_back(this);
    UiRenderer::Install();
}

void UiRoot::OnDisable() {
    auto& roots = ActiveRoots();
    std::erase(roots, this);
    if (roots.empty()) UiRenderer::Uninstall();
}

}  // namespace engine
