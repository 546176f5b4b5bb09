#include "engine/view3d/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/particles/ParticleDraw.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/render/RenderHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiRoot.h"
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

// One projected face: a convex polygon whose corners (canvas pixels, origin top-left) are
// kept in the draw's corner list.
struct Face {
    uint32_t firstCorner = 0;
    int cornerCount = 0;
    Color color;
};

// What the painter's order sorts: one renderer's faces (a box's up to three, a quad's or
// a billboard's one), at the depth of the renderer's centre. The faces of one convex box
// that face the camera never overlap on screen, so they need no order among themselves.
struct Item {
    uint32_t firstFace = 0;
    uint32_t faceCount = 0;
    int32_t label = -1;  // index into the labels, or -1
};

// A billboard's text, drawn over its face.
struct Label {
    const MeshRenderer* renderer = nullptr;
    Vec2 centre;
    float pixels = 0;
};

// An item's place in the painter's order: sortingOrder first, then farther first, then
// collection order (the sort is stable). Both fields map to unsigned integers whose
// order is theirs, so that a radix sort gives the order in linear time.
struct SortKey {
    uint64_t key = 0;
    uint32_t item = 0;
};

uint64_t PainterKey(int sortingOrder, float depth) {
    const uint32_t order = static_cast<uint32_t>(sortingOrder) ^ 0x80000000u;
    if (depth == 0.0f) depth = 0.0f;  // -0 sorts with +0
    uint32_t bits;
    std::memcpy(&bits, &depth, sizeof bits);
    bits = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);  // increasing with the float
    return (static_cast<uint64_t>(order) << 32) | static_cast<uint64_t>(~bits);  // farther first
}

// Least significant byte first, each pass stable; a pass whose byte is the same for
// every key is skipped (the orders' high bytes, mostly).
void RadixSort(std::vector<SortKey>& keys, std::vector<SortKey>& scratch) {
    scratch.resize(keys.size());
    std::array<uint32_t, 256> counts;
    for (int shift = 0; shift < 64; shift += 8) {
        counts.fill(0);
        for (const SortKey& k : keys) ++counts[(k.key >> shift) & 0xFF];
        if (counts[(keys.front().key >> shift) & 0xFF] == keys.size()) continue;
        uint32_t sum = 0;
        for (uint32_t& c : counts) {
            const uint32_t n = c;
            c = sum;
            sum += n;
        }
        for (const SortKey& k : keys) scratch[counts[(k.key >> shift) & 0xFF]++] = k;
        keys.swap(scratch);
    }
}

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

    // Asks for the memory that Of(t) will read for the parent of `t`: its table entry and
    // its transform.
    void Prefetch(const Transform& t) const {
        const Transform* parent = t.Parent();
        if (!parent) return;
        __builtin_prefetch(&Slot(*parent));
        __builtin_prefetch(parent);
        __builtin_prefetch(reinterpret_cast<const char*>(parent) + 64);
    }

private:
    static constexpr size_t kSlots = 4096;
    struct Entry {
        const Transform* transform = nullptr;
        uint32_t draw = 0;
        Mat4 matrix;
    };
    const Entry& Slot(const Transform& t) const {
        const auto key = reinterpret_cast<uintptr_t>(&t);
        return entries_[((key >> 4) * 0x9E3779B97F4A7C15ull >> 52) & (kSlots - 1)];
    }
    Mat4 Holder(const Transform& t) {
        Entry& e = const_cast<Entry&>(Slot(t));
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
    std::vector<Vec2> corners;
    std::vector<Item> items;
    std::vector<Label> labels;
    std::vector<SortKey> order, orderScratch;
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

// How many renderers ahead the draw asks for the memory it will read, and how many
// cache lines a renderer takes (its kept world matrix is at the end).
constexpr size_t kPrefetchAhead = 8;
constexpr int kRendererLines = static_cast<int>((sizeof(MeshRenderer) + 63) / 64);

void Prefetch(const void* at, int lines) {
    const auto* bytes = static_cast<const char*>(at);
    for (int line = 0; line < lines; ++line) __builtin_prefetch(bytes + line * 64);
}

class FaceCollector {
public:
    FaceCollector(const CameraView& view, const Lighting& lighting, FrameBuffers& buffers)
        : view_(view), lighting_(lighting), buffers_(buffers) {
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
    // The box's corners are its centre plus or minus its three half edges (corner i takes
    // +x with bit 0, +y with bit 1, +z with bit 2); each pair of opposite faces shares one
    // normal, of which at most one side faces the camera.
    void AddBox(const MeshRenderer& r) {
        const Mat4 m = WorldOf(r);
        const Vec3 half = r.size * 0.5f;
        const Vec3 boxCentre = m.MultiplyPoint(r.center);
        const Vec3 axes[3] = {m.MultiplyVector({half.x, 0, 0}), m.MultiplyVector({0, half.y, 0}),
                              m.MultiplyVector({0, 0, half.z})};
        const float reach = axes[0].Length() + axes[1].Length() + axes[2].Length();
        if (OutOfView(boxCentre, reach)) return;
        std::array<Vec3, 8> corners;
        for (int i = 0; i < 8; ++i)
            corners[static_cast<size_t>(i)] = boxCentre + ((i & 1) ? axes[0] : -axes[0]) +
                                              ((i & 2) ? axes[1] : -axes[1]) + ((i & 4) ? axes[2] : -axes[2]);
        // A box wholly between the near and far planes (nearly every one) needs no
        // clipping: its eight corners are projected once for all its faces.
        const float depth = view_.WorldToView(boxCentre).z, margin = reach * kCullSlack + kCullMargin;
        const bool unclipped = depth - margin >= view_.nearClip && depth + margin <= view_.farClip;
        std::array<Vec3, 8> projected;
        if (unclipped)
            for (size_t i = 0; i < 8; ++i) projected[i] = view_.WorldToViewport(corners[i]);
        // Faces by axis: the minus side's corners, then the plus side's.
        static constexpr int kFaces[3][2][4] = {{{0, 2, 6, 4}, {1, 3, 7, 5}},
                                                {{0, 1, 5, 4}, {2, 3, 7, 6}},
                                                {{0, 1, 3, 2}, {4, 5, 7, 6}}};
        Begin(boxCentre, r.sortingOrder);
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 a = axes[axis], b = axes[(axis + 1) % 3], c = axes[(axis + 2) % 3];
            Vec3 normal = Vec3::Cross(b, c).Normalized();
            if (Vec3::Dot(normal, a) < 0) normal = -normal;  // the plus side's outward normal
            for (int side = 1; side >= 0; --side) {
                const Vec3 outward = side ? normal : -normal;
                const Vec3 faceCentre = side ? boxCentre + a : boxCentre - a;
                if (!FacesCamera(outward, faceCentre)) continue;
                const int* f = kFaces[axis][side];
                const Color color = lighting_.Shade(r.color, outward);
                if (unclipped) {
                    const Vec3 face[4] = {projected[f[0]], projected[f[1]], projected[f[2]], projected[f[3]]};
                    PushProjected(face, 4, color);
                } else {
                    Push({corners[f[0]], corners[f[1]], corners[f[2]], corners[f[3]]}, color);
                }
                break;  // the other side faces away
            }
        }
        End(-1);
    }

    void AddQuad(const MeshRenderer& r) {
        const Mat4 m = WorldOf(r);
        const Vec3 half = r.size * 0.5f;
        std::array<Vec3, 4> quad{m.MultiplyPoint(r.center + Vec3{-half.x, -half.y, 0}),
                                 m.MultiplyPoint(r.center + Vec3{half.x, -half.y, 0}),
                                 m.MultiplyPoint(r.center + Vec3{half.x, half.y, 0}),
                                 m.MultiplyPoint(r.center + Vec3{-half.x, half.y, 0})};
        Vec3 faceCentre = (quad[0] + quad[2]) * 0.5f;
        // Both sides are drawn; the side the camera sees is the one that is lit.
        Vec3 normal = OutwardNormal(quad, TowardCamera(faceCentre));
        Begin(faceCentre, r.sortingOrder);
        Push(quad, lighting_.Shade(r.color, normal));
        End(-1);
    }

    // A run-time mesh: each triangle is one face, coloured by the
    // texture's pixel under the triangle's middle (or the renderer's colour).
    void AddMesh(const MeshRenderer& r) {
        if (!r.mesh) return;
        const Mesh& mesh = *r.mesh;
        const Mat4 m = WorldOf(r);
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
            // Each triangle is sorted on its own, so a relief's near parts cover its far ones.
            Begin(middle, r.sortingOrder);
            Push({pa, pb, pc, pc}, lighting_.Shade(color, normal));
            End(-1);
        }
    }

    void AddBillboard(const MeshRenderer& r) {
        const Transform& t = r.transform();
        Vec3 centre = WorldOf(r).MultiplyPoint(r.center);
        Vec3 scale = t.LossyScale();
        Vec3 halfRight = view_.right * (r.size.x * std::fabs(scale.x) * 0.5f);
        Vec3 halfUp = view_.up * (r.size.y * std::fabs(scale.y) * 0.5f);
        if (OutOfView(centre, halfRight.Length() + halfUp.Length())) return;
        std::array<Vec3, 4> quad{centre - halfRight - halfUp, centre + halfRight - halfUp, centre + halfRight + halfUp,
                                 centre - halfRight + halfUp};
        Begin(centre, r.sortingOrder);
        if (!Push(quad, r.color) || r.text.empty()) return End(-1);
        float depth = view_.WorldToViewport(centre).z;
        float pixels = r.textSize * std::fabs(scale.y) * view_.PixelsPerUnit(depth);
        if (pixels < kMinTextPixels) return End(-1);
        buffers_.labels.push_back({&r, ToCanvas(view_.WorldToViewport(centre)), std::min(pixels, kMaxTextPixels)});
        End(static_cast<int32_t>(buffers_.labels.size() - 1));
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

    const Mat4& WorldOf(const MeshRenderer& r) {
        return r.WorldMatrix([this](const Transform& t) { return buffers_.matrices.Of(t); });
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

    // A renderer's item opens at the depth of its centre; its faces follow.
    void Begin(Vec3 centre, int sortingOrder) {
        itemFirstFace_ = static_cast<uint32_t>(buffers_.faces.size());
        itemKey_ = PainterKey(sortingOrder, view_.WorldToViewport(centre).z);
    }
    void End(int32_t label) {
        const auto faces = static_cast<uint32_t>(buffers_.faces.size()) - itemFirstFace_;
        if (faces == 0) return;
        const auto item = static_cast<uint32_t>(buffers_.items.size());
        buffers_.items.push_back({itemFirstFace_, faces, label});
        buffers_.order.push_back({itemKey_, item});
    }

    // Clips a face to the near and far planes and projects it; drops it when nothing is
    // left or it is entirely off screen. True when the face is kept.
    bool Push(const std::array<Vec3, 4>& quad, Color color) {
        if (color.a <= 0.0f) return false;
        Vec3 view[4], nearClipped[kMaxCorners], clipped[kMaxCorners];
        for (int i = 0; i < 4; ++i) view[i] = view_.WorldToView(quad[i]);
        int n = ClipZ(view, 4, view_.nearClip, true, nearClipped);
        n = ClipZ(nearClipped, n, view_.farClip, false, clipped);
        if (n < 3) return false;

        Vec3 projected[kMaxCorners];
        for (int i = 0; i < n; ++i) projected[i] = view_.ViewToViewport(clipped[i]);
        return PushProjected(projected, n, color);
    }

    // Keeps a face given by its corners in viewport space, unless it lies wholly off one
    // side of the screen.
    bool PushProjected(const Vec3* viewport, int n, Color color) {
        if (color.a <= 0.0f) return false;
        bool left = true, right = true, above = true, below = true;
        for (int i = 0; i < n; ++i) {
            const Vec3& v = viewport[i];
            left = left && v.x < 0;
            right = right && v.x > 1;
            below = below && v.y < 0;
            above = above && v.y > 1;
        }
        if (left || right || above || below) return false;
        auto& all = buffers_.corners;
        buffers_.faces.push_back({static_cast<uint32_t>(all.size()), n, color});
        for (int i = 0; i < n; ++i) all.push_back(ToCanvas(viewport[i]));
        return true;
    }

    const CameraView& view_;
    const Lighting& lighting_;
    FrameBuffers& buffers_;
    float halfWidth_ = 0, halfHeight_ = 0;  // orthographic view, world units
    uint32_t itemFirstFace_ = 0;
    uint64_t itemKey_ = 0;
};

void Flush(Canvas& canvas, std::vector<Vertex2D>& vertices) {
    if (vertices.empty()) return;
    canvas.DrawTriangles(vertices.data(), static_cast<int>(vertices.size()));
    vertices.clear();
}

// A fan over the convex polygon.
void AppendFace(std::vector<Vertex2D>& vertices, const Face& f, const Vec2* corners) {
    for (int i = 1; i + 1 < f.cornerCount; ++i) {
        vertices.push_back({corners[0], f.color, {}});
        vertices.push_back({corners[i], f.color, {}});
        vertices.push_back({corners[i + 1], f.color, {}});
    }
}

// True when the convex face covers the whole canvas (every corner of it lies inside):
// an opaque one then paints every pixel, which clearing the canvas to its colour does at a
// fraction of the cost of rasterising its triangles (a software canvas scans each
// triangle's bounding box, for a floor that is most of the screen, twice).
bool CoversCanvas(const Face& f, const Vec2* corners, float width, float height) {
    if (f.color.a < 1.0f || f.cornerCount < 3) return false;
    const Vec2 canvas[4] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    int side = 0;
    for (int i = 0; i < f.cornerCount; ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % f.cornerCount];
        for (const Vec2& c : canvas) {
            const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
            if (s == 0 || (side != 0 && s != side)) return false;
            side = s;
        }
    }
    return true;
}

// The particle systems a camera sees, farthest first; kept between frames.
struct ParticleDraws {
    struct Entry {
        float depth;
        const ParticleSystem* system;
        Vec3 position;
        Quat rotation;
    };
    std::vector<Entry> entries;
    std::vector<Vertex2D> vertices;
};

ParticleDraws& SceneParticles() {
    static ParticleDraws draws;
    return draws;
}

// Particle systems outside the UI roots (those the UI pass draws) on the camera's layers,
// after the meshes: they are light and see-through, and drawn over what is behind them.
void DrawParticles(const Camera& camera, const CameraView& view, Canvas& canvas) {
    ParticleDraws& draws = SceneParticles();
    draws.entries.clear();
    for (const ParticleSystem* system : ParticleSystem::All()) {
        if (system->ParticleCount() == 0) continue;
        const GameObject& object = system->gameObject();
        if (!camera.DrawsLayer(object.Layer()) || UiRoot::Of(object)) continue;
        const Vec3 position = object.transform().Position();
        draws.entries.push_back({view.WorldToView(position).z, system, position, object.transform().Rotation()});
    }
    std::sort(draws.entries.begin(), draws.entries.end(),
              [](const ParticleDraws::Entry& a, const ParticleDraws::Entry& b) { return a.depth > b.depth; });
    const auto width = static_cast<float>(view.width), height = static_cast<float>(view.height);
    for (const ParticleDraws::Entry& entry : draws.entries) {
        ParticleSprite sprite;
        if (!FindParticleSprite(*entry.system, canvas, sprite)) continue;
        auto place = [&](Vec3 q) {
            const Vec3 inView = view.WorldToView(entry.position + entry.rotation * q);
            if (inView.z < view.nearClip || inView.z > view.farClip) return ParticlePoint{{}, 0, false};
            const Vec3 viewport = view.ViewToViewport(inView);
            return ParticlePoint{{viewport.x * width, (1.0f - viewport.y) * height}, view.PixelsPerUnit(inView.z), true};
        };
        AppendParticles(*entry.system, sprite, place, draws.vertices);
        FlushParticles(canvas, sprite, draws.vertices);
    }
}

void DrawLabel(Canvas& canvas, const Label& label) {
    int pixels = static_cast<int>(std::lround(label.pixels));
    Vec2 size = canvas.MeasureText(label.renderer->text, pixels);
    canvas.DrawText(label.renderer->text, {label.centre.x - size.x * 0.5f, label.centre.y - size.y * 0.5f}, pixels,
                    label.renderer->textColor);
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
    buffers.faces.clear();
    buffers.corners.clear();
    buffers.items.clear();
    buffers.labels.clear();
    buffers.order.clear();
    buffers.matrices.NextDraw();
    FaceCollector collector(view, lighting, buffers);
    // A crowd's renderers, objects and transforms lie scattered on the heap: each is
    // asked for a few renderers ahead of its turn (the renderer first, then, once that
    // has arrived, its object and transform, then its parent's), so that their reads
    // overlap.
    const std::vector<MeshRenderer*>& all = MeshRenderer::All();
    const size_t count = all.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + 3 * kPrefetchAhead < count) Prefetch(all[i + 3 * kPrefetchAhead], kRendererLines);
        if (i + 2 * kPrefetchAhead < count) {
            const GameObject& ahead = all[i + 2 * kPrefetchAhead]->gameObject();
            Prefetch(&ahead, 2);
            Prefetch(&ahead.transform(), 3);
        }
        if (i + kPrefetchAhead < count) buffers.matrices.Prefetch(all[i + kPrefetchAhead]->transform());
        const MeshRenderer* r = all[i];
        if (camera.DrawsLayer(r->gameObject().Layer())) collector.Add(*r);
    }
    if (buffers.order.empty()) {
        DrawParticles(camera, view, canvas);
        return;
    }

    // The painter's order is sorted on small keys, one per renderer, not on the faces.
    RadixSort(buffers.order, buffers.orderScratch);

    auto& vertices = buffers.vertices;
    vertices.clear();
    const auto width = static_cast<float>(canvas.Width()), height = static_cast<float>(canvas.Height());
    const Vec2* corners = buffers.corners.data();
    for (const SortKey& key : buffers.order) {
        const Item& item = buffers.items[key.item];
        for (uint32_t i = 0; i < item.faceCount; ++i) {
            const Face& f = buffers.faces[item.firstFace + i];
            const Vec2* at = corners + f.firstCorner;
            if (item.label < 0 && CoversCanvas(f, at, width, height)) {
                Flush(canvas, vertices);
                canvas.Clear(f.color);
                continue;
            }
            AppendFace(vertices, f, at);
        }
        if (item.label < 0) continue;
        Flush(canvas, vertices);
        DrawLabel(canvas, buffers.labels[static_cast<size_t>(item.label)]);
    }
    Flush(canvas, vertices);
    DrawParticles(camera, view, canvas);
}

void SceneRenderer::RegisterBehaviours() {
    BehaviourRegistry::Register<Camera>("Camera");
    BehaviourRegistry::Register<DirectionalLight>("DirectionalLight");
    BehaviourRegistry::Register<MeshRenderer>("MeshRenderer");
    BehaviourRegistry::Register<ParticleSystem>(ParticleSystem::kTypeName);
}

}  // namespace engine
