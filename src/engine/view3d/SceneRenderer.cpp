#include "engine/view3d/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/render/Image.h"
#include "engine/render/RenderHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/DirectionalLight.h"
#include "engine/view3d/Mesh.h"
#include "engine/view3d/MeshRenderer.h"

namespace engine {
namespace {

// Text smaller than this many pixels is not drawn; larger is clamped.
constexpr float kMinTextPixels = 4.0f;
constexpr float kMaxTextPixels = 256.0f;

// A face clipped to the near and far planes has at most 4 + 2 corners.
constexpr int kMaxCorners = 8;

// Object culling's safety margin: a share of the object's reach and world units.
constexpr float kCullSlack = 1.001f;
constexpr float kCullMargin = 1e-3f;

struct Face {
    std::array<Vec2, kMaxCorners> corners;  // canvas pixels, origin top-left; a convex polygon
    int cornerCount = 0;
    Color color;
    float depth = 0;
    int sortingOrder = 0;
    int sequence = 0;  // collection order, to keep the sort stable without a buffer
    const MeshRenderer* label = nullptr;  // billboard whose text is drawn over this face
    Vec2 labelCentre;
    float labelPixels = 0;
};

// What the painter's sort orders: a face's order, depth and place in the face list.
struct SortKey {
    int sortingOrder;
    float depth;
    int sequence;
};

// The world matrices of the transforms that hold renderers, worked out once per draw:
// the boxes of one character share their parents' chain (body, limbs), which would
// otherwise be multiplied out again for every box. A direct-mapped table keyed by the
// transform; an entry is valid for the draw whose number it carries. The products are
// the ones Transform::LocalToWorldMatrix forms, in the same order, so the floats match.
class WorldMatrices {
public:
    void NextDraw() {
        if (++draw_ != 0) return;
        for (Entry& e : entries_) e.draw = 0;  // the count wrapped: forget every entry
        draw_ = 1;
    }
    Mat4 Of(const Transform& t) {
        const Mat4 local = Mat4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
        const Transform* parent = t.Parent();
        return parent ? Holder(*parent) * local : local;
    }

private:
    static constexpr size_t kSlots = 4096;
    struct Entry {
        const Transform* transform = nullptr;
        uint32_t draw = 0;
        Mat4 matrix;
    };
    Mat4 Holder(const Transform& t) {
        const auto key = reinterpret_cast<uintptr_t>(&t);
        Entry& e = entries_[((key >> 4) * 0x9E3779B97F4A7C15ull >> 52) & (kSlots - 1)];
        if (e.transform == &t && e.draw == draw_) return e.matrix;
        const Mat4 matrix = Of(t);
        e = {&t, draw_, matrix};
        return matrix;
    }
    std::vector<Entry> entries_ = std::vector<Entry>(kSlots);
    uint32_t draw_ = 0;
};

// Reused between frames so a steady scene draws without allocating.
struct FrameBuffers {
    std::vector<Face> faces;
    std::vector<SortKey> order;
    std::vector<Vertex2D> vertices;
    std::vector<Camera*> cameras;
    WorldMatrices matrices;
};
FrameBuffers& Buffers() {
    static FrameBuffers buffers;
    return buffers;
}

int gPassId = 0;
int gOverUiPassId = 0;

// The enabled cameras of one pass, by depth.
std::vector<Camera*>& SortedCameras(bool overUi) {
    auto& cameras = Buffers().cameras;
    cameras.clear();
    for (Camera* camera : Camera::AllCameras())
        if (camera->drawsOverUi == overUi) cameras.push_back(camera);
    // Insertion sort: stable, no buffer, and there are only a few cameras.
    for (size_t i = 1; i < cameras.size(); ++i)
        for (size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j) std::swap(cameras[j], cameras[j - 1]);
    return cameras;
}

class FaceCollector {
public:
    FaceCollector(const CameraView& view, const Lighting& lighting, WorldMatrices& matrices, std::vector<Face>& out)
        : view_(view), lighting_(lighting), matrices_(matrices), out_(out) {
        halfHeight_ = view.orthographicSize;
        halfWidth_ = halfHeight_ * view.aspect;
    }

    void Add(const MeshRenderer& r) {
        switch (r.shape) {
            case MeshRenderer::Shape::Box: AddBox(r); break;
            case MeshRenderer::Shape::Quad: AddQuad(r); break;
            case MeshRenderer::Shape::Billboard: AddBillboard(r); break;
            case MeshRenderer::Shape::Mesh: AddMesh(r); break;
        }
    }

private:
    void AddBox(const MeshRenderer& r) {
        const Mat4 m = matrices_.Of(r.transform());
        const Vec3 half = r.size * 0.5f;
        const Vec3 boxCentre = m.MultiplyPoint(r.center);
        const float reach = m.MultiplyVector({half.x, 0, 0}).Length() + m.MultiplyVector({0, half.y, 0}).Length() +
                            m.MultiplyVector({0, 0, half.z}).Length();
        if (OutOfView(boxCentre, reach)) return;
        std::array<Vec3, 8> corners;
        for (int i = 0; i < 8; ++i) {
            Vec3 local{r.center.x + ((i & 1) ? half.x : -half.x), r.center.y + ((i & 2) ? half.y : -half.y),
                       r.center.z + ((i & 4) ? half.z : -half.z)};
            corners[i] = m.MultiplyPoint(local);
        }
        static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                             {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
        for (const auto& f : kFaces) {
            std::array<Vec3, 4> quad{corners[f[0]], corners[f[1]], corners[f[2]], corners[f[3]]};
            Vec3 faceCentre = (quad[0] + quad[1] + quad[2] + quad[3]) * 0.25f;
            Vec3 normal = OutwardNormal(quad, faceCentre - boxCentre);
            if (!FacesCamera(normal, faceCentre)) continue;
            Push(quad, lighting_.Shade(r.color, normal), r.sortingOrder);
        }
    }

    void AddQuad(const MeshRenderer& r) {
        const Mat4 m = matrices_.Of(r.transform());
        const Vec3 half = r.size * 0.5f;
        std::array<Vec3, 4> quad{m.MultiplyPoint(r.center + Vec3{-half.x, -half.y, 0}),
                                 m.MultiplyPoint(r.center + Vec3{half.x, -half.y, 0}),
                                 m.MultiplyPoint(r.center + Vec3{half.x, half.y, 0}),
                                 m.MultiplyPoint(r.center + Vec3{-half.x, half.y, 0})};
        Vec3 faceCentre = (quad[0] + quad[2]) * 0.5f;
        // Both sides are drawn; the side the camera sees is the one that is lit.
        Vec3 normal = OutwardNormal(quad, TowardCamera(faceCentre));
        Push(quad, lighting_.Shade(r.color, normal), r.sortingOrder);
    }

    // A run-time mesh: each triangle facing the camera is one face, coloured by the
    // texture's pixel under the triangle's middle (or the renderer's colour).
    void AddMesh(const MeshRenderer& r) {
        if (!r.mesh) return;
        const Mesh& mesh = *r.mesh;
        const Mat4 m = matrices_.Of(r.transform());
        const Vec3 centre = m.MultiplyPoint(mesh.BoundsCenter());
        if (OutOfView(centre, m.MultiplyVector(mesh.boundsMax - mesh.boundsMin).Length() * 0.5f)) return;
        const auto count = static_cast<int32_t>(mesh.vertices.size());
        const bool textured = r.texture && !r.texture->Empty() && mesh.uv.size() == mesh.vertices.size();
        for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
            const int32_t a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
            const Vec3 pa = m.MultiplyPoint(mesh.vertices[a]), pb = m.MultiplyPoint(mesh.vertices[b]),
                       pc = m.MultiplyPoint(mesh.vertices[c]);
            Vec3 normal = Vec3::Cross(pb - pa, pc - pa).Normalized();
            const Vec3 middle = (pa + pb + pc) / 3.0f;
            // Both sides are drawn; the side the camera sees is the one that is lit.
            if (!FacesCamera(normal, middle)) normal = -normal;
            Color color = r.color;
            if (textured) {
                const Vec2 uv = (mesh.uv[a] + mesh.uv[b] + mesh.uv[c]) * (1.0f / 3.0f);
                const Image& image = *r.texture;
                const Rgba8 p = image.At(static_cast<int>(uv.x * static_cast<float>(image.Width() - 1)),
                                         static_cast<int>((1.0f - uv.y) * static_cast<float>(image.Height() - 1)));
                color = {p.r / 255.0f * r.color.r, p.g / 255.0f * r.color.g, p.b / 255.0f * r.color.b, p.a / 255.0f * r.color.a};
            }
            Push({pa, pb, pc, pc}, lighting_.Shade(color, normal), r.sortingOrder);
        }
    }

    void AddBillboard(const MeshRenderer& r) {
        const Transform& t = r.transform();
        Vec3 centre = matrices_.Of(t).MultiplyPoint(r.center);
        Vec3 scale = t.LossyScale();
        Vec3 halfRight = view_.right * (r.size.x * std::fabs(scale.x) * 0.5f);
        Vec3 halfUp = view_.up * (r.size.y * std::fabs(scale.y) * 0.5f);
        if (OutOfView(centre, halfRight.Length() + halfUp.Length())) return;
        std::array<Vec3, 4> quad{centre - halfRight - halfUp, centre + halfRight - halfUp, centre + halfRight + halfUp,
                                 centre - halfRight + halfUp};
        Face* face = Push(quad, r.color, r.sortingOrder);
        if (!face || r.text.empty()) return;
        float depth = view_.WorldToViewport(centre).z;
        float pixels = r.textSize * std::fabs(scale.y) * view_.PixelsPerUnit(depth);
        if (pixels < kMinTextPixels) return;
        face->label = &r;
        face->labelPixels = std::min(pixels, kMaxTextPixels);
        face->labelCentre = ToCanvas(view_.WorldToViewport(centre));
    }

    // True when everything within `reach` of the world point lies beyond the near or far
    // plane or (orthographic views) wholly off one side of the screen: every face of the
    // object would be clipped or dropped, so none is worked out. The margin keeps the test
    // on the safe side of the faces' own rounding.
    bool OutOfView(Vec3 centre, float reach) const {
        const Vec3 c = view_.WorldToView(centre);
        const float r = reach * kCullSlack + kCullMargin;
        if (c.z + r < view_.nearClip || c.z - r > view_.farClip) return true;
        if (!view_.orthographic) return false;
        return c.x + r < -halfWidth_ || c.x - r > halfWidth_ || c.y + r < -halfHeight_ || c.y - r > halfHeight_;
    }

    Vec3 TowardCamera(Vec3 point) const { return view_.orthographic ? -view_.forward : view_.position - point; }

    bool FacesCamera(Vec3 normal, Vec3 point) const { return Vec3::Dot(normal, TowardCamera(point)) > 0; }

    static Vec3 OutwardNormal(const std::array<Vec3, 4>& quad, Vec3 outward) {
        Vec3 n = Vec3::Cross(quad[1] - quad[0], quad[3] - quad[0]).Normalized();
        return Vec3::Dot(n, outward) < 0 ? -n : n;
    }

    Vec2 ToCanvas(Vec3 viewport) const {
        return {viewport.x * view_.width, (1.0f - viewport.y) * view_.height};
    }

    // Keeps the part of a convex polygon (camera space) on the side of z = `plane` that
    // `keepBeyond` names (beyond: z >= plane).
    static int ClipZ(const Vec3* in, int count, float plane, bool keepBeyond, Vec3* out) {
        int n = 0;
        for (int i = 0; i < count; ++i) {
            const Vec3& a = in[i];
            const Vec3& b = in[(i + 1) % count];
            bool aIn = keepBeyond ? a.z >= plane : a.z <= plane;
            bool bIn = keepBeyond ? b.z >= plane : b.z <= plane;
            if (aIn) out[n++] = a;
            if (aIn != bIn) out[n++] = Vec3::Lerp(a, b, (plane - a.z) / (b.z - a.z));
        }
        return n;
    }

    // Clips a face to the near and far planes and projects it; drops it when nothing is
    // left or it is entirely off screen. Returns the face kept, or null.
    Face* Push(const std::array<Vec3, 4>& quad, Color color, int sortingOrder) {
        if (color.a <= 0.0f) return nullptr;
        Vec3 view[4], nearClipped[kMaxCorners], clipped[kMaxCorners];
        for (int i = 0; i < 4; ++i) view[i] = view_.WorldToView(quad[i]);
        int n = ClipZ(view, 4, view_.nearClip, true, nearClipped);
        n = ClipZ(nearClipped, n, view_.farClip, false, clipped);
        if (n < 3) return nullptr;

        Face face;
        float depthSum = 0;
        bool left = true, right = true, above = true, below = true;
        for (int i = 0; i < n; ++i) {
            Vec3 v = view_.ViewToViewport(clipped[i]);
            depthSum += v.z;
            face.corners[i] = ToCanvas(v);
            left = left && v.x < 0;
            right = right && v.x > 1;
            below = below && v.y < 0;
            above = above && v.y > 1;
        }
        if (left || right || above || below) return nullptr;
        face.cornerCount = n;
        face.color = color;
        face.depth = depthSum / n;
        face.sortingOrder = sortingOrder;
        face.sequence = static_cast<int>(out_.size());
        out_.push_back(face);
        return &out_.back();
    }

    const CameraView& view_;
    const Lighting& lighting_;
    WorldMatrices& matrices_;
    std::vector<Face>& out_;
    float halfWidth_ = 0, halfHeight_ = 0;  // orthographic view, world units
};

void Flush(Canvas& canvas, std::vector<Vertex2D>& vertices) {
    if (vertices.empty()) return;
    canvas.DrawTriangles(vertices.data(), static_cast<int>(vertices.size()));
    vertices.clear();
}

// A fan over the convex polygon.
void AppendFace(std::vector<Vertex2D>& vertices, const Face& f) {
    for (int i = 1; i + 1 < f.cornerCount; ++i) {
        vertices.push_back({f.corners[0], f.color, {}});
        vertices.push_back({f.corners[i], f.color, {}});
        vertices.push_back({f.corners[i + 1], f.color, {}});
    }
}

// True when the convex face covers the whole canvas (every corner of it lies inside):
// an opaque one then paints every pixel, which clearing the canvas to its colour does at a
// fraction of the cost of rasterising its triangles (a software canvas scans each
// triangle's bounding box, for a floor that is most of the screen, twice).
bool CoversCanvas(const Face& f, float width, float height) {
    if (f.color.a < 1.0f || f.label || f.cornerCount < 3) return false;
    const Vec2 corners[4] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    int side = 0;
    for (int i = 0; i < f.cornerCount; ++i) {
        const Vec2 a = f.corners[i], b = f.corners[(i + 1) % f.cornerCount];
        for (const Vec2& c : corners) {
            const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
            if (s == 0 || (side != 0 && s != side)) return false;
            side = s;
        }
    }
    return true;
}

void DrawLabel(Canvas& canvas, const Face& f) {
    int pixels = static_cast<int>(std::lround(f.labelPixels));
    Vec2 size = canvas.MeasureText(f.label->text, pixels);
    canvas.DrawText(f.label->text, {f.labelCentre.x - size.x * 0.5f, f.labelCentre.y - size.y * 0.5f}, pixels,
                    f.label->textColor);
}

}  // namespace

void SceneRenderer::Install() {
    if (gPassId != 0) return;
    gPassId = RenderHooks::Add(RenderHooks::kSceneOrder, [](Canvas& canvas) { Draw(canvas); });
    gOverUiPassId = RenderHooks::Add(kOverUiOrder, [](Canvas& canvas) { DrawOverUi(canvas); });
}

void SceneRenderer::Uninstall() {
    if (gPassId != 0) RenderHooks::Remove(gPassId);
    if (gOverUiPassId != 0) RenderHooks::Remove(gOverUiPassId);
    gPassId = 0;
    gOverUiPassId = 0;
}

void SceneRenderer::Draw(Canvas& canvas) {
    Camera::SetScreenSize(canvas.Width(), canvas.Height());
    for (const Camera* camera : SortedCameras(false)) DrawCamera(*camera, canvas);
}

void SceneRenderer::DrawOverUi(Canvas& canvas) {
    for (const Camera* camera : SortedCameras(true)) DrawCamera(*camera, canvas);
}

void SceneRenderer::DrawCamera(const Camera& camera, Canvas& canvas) {
    if (camera.clearFlags == Camera::ClearFlags::SolidColor) canvas.Clear(camera.backgroundColor);
    CameraView view = camera.View();
    view.width = canvas.Width();
    view.height = canvas.Height();
    view.aspect = static_cast<float>(view.width) / static_cast<float>(std::max(1, view.height));
    Lighting lighting = DirectionalLight::Current();

    FrameBuffers& buffers = Buffers();
    auto& faces = buffers.faces;
    faces.clear();
    buffers.matrices.NextDraw();
    FaceCollector collector(view, lighting, buffers.matrices, faces);
    for (const MeshRenderer* r : MeshRenderer::All())
        if (camera.DrawsLayer(r->gameObject().Layer())) collector.Add(*r);

    // The painter's order is sorted on small keys, not on the faces themselves.
    auto& order = buffers.order;
    order.clear();
    for (const Face& f : faces) order.push_back({f.sortingOrder, f.depth, f.sequence});
    std::sort(order.begin(), order.end(), [](const SortKey& a, const SortKey& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });

    auto& vertices = buffers.vertices;
    vertices.clear();
    const auto width = static_cast<float>(canvas.Width()), height = static_cast<float>(canvas.Height());
    for (const SortKey& key : order) {
        const Face& f = faces[static_cast<size_t>(key.sequence)];
        if (CoversCanvas(f, width, height)) {
            Flush(canvas, vertices);
            canvas.Clear(f.color);
            continue;
        }
        AppendFace(vertices, f);
        if (!f.label) continue;
        Flush(canvas, vertices);
        DrawLabel(canvas, f);
    }
    Flush(canvas, vertices);
}

void SceneRenderer::RegisterBehaviours() {
    BehaviourRegistry::Register<Camera>("Camera");
    BehaviourRegistry::Register<DirectionalLight>("DirectionalLight");
    BehaviourRegistry::Register<MeshRenderer>("MeshRenderer");
}

}  // namespace engine
