#pragma once
// Draws the 3D scene onto the canvas as the render pass at the scene's order: for each
// enabled camera (by depth), it clears to the camera's colour, leaves out the mesh
// renderers wholly outside its view, projects the faces of the others, shades them by
// the main light, sorts the renderers back to front by their centres (painter's order,
// after sortingOrder; one renderer's faces stay together) and draws them as triangles in
// one batch (an opaque face that covers the whole canvas as a clear).
// Cameras that draw over the UI do so in a second pass, after the UI's.

#include <vector>

#include "engine/render/Canvas.h"

namespace engine {

class Camera;

class SceneRenderer {
public:
    // Registers the pass with RenderHooks (once; a second call keeps the first pass).
    static void Install();
    static void Uninstall();
    // The pass of the cameras that draw over the UI.
    static constexpr int kOverUiOrder = 150;

    // Draws every scene camera's view now (what the pass does).
    static void Draw(Canvas& canvas);
    // Draws the views of the cameras that draw over the UI.
    static void DrawOverUi(Canvas& canvas);
    static void DrawCamera(const Camera& camera, Canvas& canvas);

    // Registers "Camera", "DirectionalLight" and "MeshRenderer" for level and template files.
    static void RegisterBehaviours();
};

}  // namespace engine
