#pragma once
// Curved paths made of cubic Bézier segments (or straight ones), measured by distance
// along them: the point, direction and rotation at a distance with a rule for distances
// past the end, and the travelled distance nearest to a point. Editing a path raises
// `pathUpdated`, so movers can find their place on the new shape.
//
// PathCreator holds a path on a scene object, for levels:
//   {"type": "PathCreator", "fields": {"anchors": [[0, 0, 0], [10, 0, 5], ...], "closed": false,
//                                      "straight": false}}
// The anchors are in the object's space; the path answers in world space.

#include <vector>

#include "engine/base/Events.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// What a distance past either end of the path means.
enum class EndOfPathInstruction {
    Loop,     // start again from the beginning
    Reverse,  // come back along the path, then go out again
    Stop,     // stay at the end
};

class BezierPath {
public:
    // Curve segments between samples are at most this long.
    static constexpr float kSampleSpacing = 0.1f;
    static constexpr int kMaxSamplesPerSegment = 1000;

    BezierPath() = default;

    // A smooth curve through the anchors; its handles follow the neighbouring anchors.
    void SetAnchors(std::vector<Vec3> anchors, bool closed = false);
    // Straight segments between the anchors.
    void SetPolyline(std::vector<Vec3> anchors, bool closed = false);
    // Explicit control points: anchor, handle, handle, anchor, handle, handle, anchor ...
    // (3n + 1 points for n segments; a closed path gives 3n, the last segment returning to
    // the first anchor). Points beyond a whole segment are ignored.
    void SetControlPoints(std::vector<Vec3> points, bool closed = false);
    // Moves one anchor (its handles move with it); nothing for an index out of range.
    void MoveAnchor(int index, Vec3 position);

    int AnchorCount() const;
    bool IsClosed() const { return closed_; }
    const std::vector<Vec3>& ControlPoints() const { return control_; }
    // World length along the curve.
    float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }

    Vec3 GetPointAtDistance(float distance, EndOfPathInstruction rule = EndOfPathInstruction::Loop) const;
    // Unit direction of travel at the distance (backwards on the way back of Reverse).
    Vec3 GetDirectionAtDistance(float distance, EndOfPathInstruction rule = EndOfPathInstruction::Loop) const;
    // Facing the direction of travel, with up as near to world up as it allows.
    Quat GetRotationAtDistance(float distance, EndOfPathInstruction rule = EndOfPathInstruction::Loop) const;
    // Distance along the path of the path's point nearest to `point`.
    float GetClosestDistanceAlongPath(Vec3 point) const;

    // Raised after every edit.
    Event0 pathUpdated;

private:
    struct Place {
        size_t segment;  // index into samples_ of the segment's start
        float t;         // 0..1 along that sample segment
        bool backwards;
    };
    // How the control points follow the anchors when one moves.
    enum class Mode { Smooth, Straight, Free };

    Place Locate(float distance, EndOfPathInstruction rule) const;
    void Rebuild();
    int SegmentCount() const;

    Mode mode_ = Mode::Free;
    std::vector<Vec3> anchors_;
    std::vector<Vec3> control_;
    bool closed_ = false;
    std::vector<Vec3> samples_;
    std::vector<float> cumulative_;  // distance at each sample
};

// A path on a scene object.
class PathCreator : public Behaviour {
public:
    BezierPath path;

    void Configure(const Json& fields) override;

protected:
    // Turns the configured anchors into world space once the object is placed.
    void Awake() override;

private:
    std::vector<Vec3> localAnchors_;
    bool closed_ = false;
    bool straight_ = false;
    bool configured_ = false;
};

}  // namespace engine
