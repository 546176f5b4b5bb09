/*
 * Turns anchors or explicit control points into cubic segments, then flattens these into samples
 * with a running length for each, so a distance can be looked up by binary search. Each edit ends
 * in Rebuild, which refills both sample arrays and then raises the event. Point, direction and
 * rotation queries go through Locate, which maps a distance to a sample segment and a fraction of
 * it. PathCreator stores local anchors in Configure, and Awake carries them into world space, so
 * Configure has to come first.
 */
#include "engine/pathfinding/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Json.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Bernstein form: the weights sum to 1, so t = 0 gives p0 and t = 1 gives p3; at t = 0.5 they are
// 1/8, 3/8, 3/8 and 1/8.
Vec3 Cubic(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// Handles of a smooth curve through the anchors (Catmull-Rom tangents; the open ends
// mirror their neighbour).
std::vector<Vec3> SmoothControl(const std::vector<Vec3>& a, bool closed) {
    const size_t n = a.size();
    if (n <= 1) return a;
    std::vector<Vec3> c;
    // Segments ask for indices from -1 to n + 1. C++ % keeps the sign, so n is added before the
    // second %: with n = 4, index -1 becomes 3.
    auto at = [&](long i) -> Vec3 {
        if (closed) return a[static_cast<size_t>((i % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))];
        if (i < 0) return a[0] * 2 - a[1 % n];
        if (i >= static_cast<long>(n)) return a[n - 1] * 2 - a[n >= 2 ? n - 2 : 0];
        return a[static_cast<size_t>(i)];
    };
    const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long s = 0; s < segments; ++s) {
        c.push_back(at(s));
        // The tangent at an anchor is half the step between its neighbours, and a cubic handle
        // lies a third of the tangent away, hence the 6. Open anchors at x = 0, 6, 12 mirror to -6
        // in front, so the first segment gets handles at 2 and 4.
        c.push_back(at(s) + (at(s + 1) - at(s - 1)) / 6.0f);
        c.push_back(at(s + 1) - (at(s + 2) - at(s)) / 6.0f);
    }
    // A closed path omits the final anchor, because Rebuild wraps from the last handle to the
    // first point.
    if (!closed) c.push_back(a[n - 1]);
    return c;
}

std::vector<Vec3> StraightControl(const std::vector<Vec3>& a, bool closed) {
    const size_t n = a.size();
    if (n <= 1) return a;
    std::vector<Vec3> c;
    const size_t segments = closed ? n : n - 1;
    for (size_t s = 0; s < segments; ++s) {
        const Vec3 p = a[s], q = a[(s + 1) % n];
        c.push_back(p);
        // Handles at exact thirds make the cubic a straight line walked at even speed, so its
        // samples are evenly spaced.
        c.push_back(Vec3::Lerp(p, q, 1.0f / 3.0f));
        c.push_back(Vec3::Lerp(p, q, 2.0f / 3.0f));
    }
    if (!closed) c.push_back(a[n - 1]);
    return c;
}

}  // namespace

void BezierPath::SetAnchors(std::vector<Vec3> anchors, bool closed) {
    mode_ = Mode::Smooth;
    anchors_ = std::move(anchors);
    closed_ = closed;
    control_ = SmoothControl(anchors_, closed_);
    Rebuild();
}

void BezierPath::SetPolyline(std::vector<Vec3> anchors, bool closed) {
    mode_ = Mode::Straight;
    anchors_ = std::move(anchors);
    closed_ = closed;
    control_ = StraightControl(anchors_, closed_);
    Rebuild();
}

void BezierPath::SetControlPoints(std::vector<Vec3> points, bool closed) {
    mode_ = Mode::Free;
    closed_ = closed;
    if (!points.empty()) {
        // Trims to whole segments: 9 open points become 7, 8 closed ones become 6. The outer check
        // for an empty list keeps size() - 1 from wrapping around, and the minimum of 1 keeps a
        // lone anchor when a closed path has fewer than 3 points.
        const size_t whole = closed ? points.size() / 3 * 3 : (points.size() - 1) / 3 * 3 + 1;
        points.resize(std::max<size_t>(whole, 1));
    }
    control_ = std::move(points);
    anchors_.clear();
    for (size_t i = 0; i < control_.size(); i += 3) anchors_.push_back(control_[i]);
    Rebuild();
}

void BezierPath::MoveAnchor(int index, Vec3 position) {
    if (index < 0 || index >= AnchorCount()) return;
    anchors_[static_cast<size_t>(index)] = position;
    // Moving one anchor also changes the handles of its neighbours, so the whole control list is
    // made again from the anchors.
    if (mode_ == Mode::Smooth) {
        control_ = SmoothControl(anchors_, closed_);
    } else if (mode_ == Mode::Straight) {
        control_ = StraightControl(anchors_, closed_);
    } else {
        // Explicit handles travel with their anchor.
        const long i = index * 3;
        const long size = static_cast<long>(control_.size());
        // Taken before the anchor is overwritten, since the handles need the same shift.
        const Vec3 delta = position - control_[static_cast<size_t>(i)];
        control_[static_cast<size_t>(i)] = position;
        if (i + 1 < size) control_[static_cast<size_t>(i + 1)] += delta;
        // The handle before the first anchor of a closed path is the last control point: with 6
        // points, moving anchor 0 shifts points 0, 1 and 5.
        if (i > 0) control_[static_cast<size_t>(i - 1)] += delta;
        else if (closed_ && size >= 3) control_[static_cast<size_t>(size - 1)] += delta;
    }
    Rebuild();
}

int BezierPath::AnchorCount() const { return static_cast<int>(anchors_.size()); }

int BezierPath::SegmentCount() const {
    // Also keeps the unsigned size() - 1 below from wrapping on an empty path.
    if (control_.size() < 3) return 0;
    return static_cast<int>(closed_ ? control_.size() / 3 : (control_.size() - 1) / 3);
}

void BezierPath::Rebuild() {
    samples_.clear();
    cumulative_.clear();
    // The loop reads back() of both arrays, so the first sample at distance 0 has to be there
    // before it. From here on the arrays grow in step, one length per sample.
    if (!control_.empty()) {
        samples_.push_back(control_[0]);
        cumulative_.push_back(0);
    }
    const size_t size = control_.size();
    for (int s = 0; s < SegmentCount(); ++s) {
        const size_t i = static_cast<size_t>(s) * 3;
        const Vec3 p0 = control_[i], p1 = control_[i + 1], p2 = control_[i + 2], p3 = control_[(i + 3) % size];
        // Half of chord plus control net bounds the arc length from above.
        const float estimate = (Vec3::Distance(p0, p3) + Vec3::Distance(p0, p1) + Vec3::Distance(p1, p2) +
                                Vec3::Distance(p2, p3)) * 0.5f;
        // A straight segment of 5 units has chord 5 and net 5, so the estimate is 5 and about 50
        // steps result. Beyond an estimate of 100 the cap of 1000 steps holds and the spacing
        // grows. A non-finite estimate gets one step, so no such value reaches the cast to int.
        const float wanted = std::isfinite(estimate) ? std::ceil(estimate / kSampleSpacing) : 1.0f;
        const int divisions = static_cast<int>(std::clamp(wanted, 1.0f, static_cast<float>(kMaxSamplesPerSegment)));
        for (int d = 1; d <= divisions; ++d) {
            const Vec3 p = Cubic(p0, p1, p2, p3, static_cast<float>(d) / static_cast<float>(divisions));
            cumulative_.push_back(cumulative_.back() + Vec3::Distance(samples_.back(), p));
            samples_.push_back(p);
        }
    }
    // Raised last, so a listener that queries the path finds the new samples.
    pathUpdated.Raise();
}

BezierPath::Place BezierPath::Locate(float distance, EndOfPathInstruction rule) const {
    const float length = Length();
    // The negated test also catches a NaN length, which would spoil the fmod calls below.
    if (samples_.size() < 2 || !(length > 0)) return {0, 0, false};
    float d = std::isfinite(distance) ? distance : 0.0f;
    bool backwards = false;
    switch (rule) {
        case EndOfPathInstruction::Loop:
            // fmod keeps the sign, so negatives are shifted up: with length 10, 23 becomes 3 and
            // -3 becomes 7. Exactly 10 becomes 0, the start.
            d = std::fmod(d, length);
            if (d < 0) d += length;
            break;
        case EndOfPathInstruction::Reverse:
            // One period is out and back. With length 10, 13 becomes 7 on the way back, and -3
            // becomes 17, then 3 on the way back.
            d = std::fmod(d, 2 * length);
            if (d < 0) d += 2 * length;
            if (d > length) {
                d = 2 * length - d;
                backwards = true;
            }
            break;
        case EndOfPathInstruction::Stop:
            d = std::clamp(d, 0.0f, length);
            break;
    }
    // Finds the last sample not beyond d. With lengths 0, 4, 4, 10, d = 4 picks segment 2 and
    // skips the empty one; d = 10 would pick the last sample, so the cap below brings it back to
    // segment 2 with t = 1.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    size_t segment = static_cast<size_t>(std::max<long>(0, (it - cumulative_.begin()) - 1));
    segment = std::min(segment, samples_.size() - 2);
    const float span = cumulative_[segment + 1] - cumulative_[segment];
    const float t = span > 0 ? std::clamp((d - cumulative_[segment]) / span, 0.0f, 1.0f) : 0.0f;
    return {segment, t, backwards};
}

Vec3 BezierPath::GetPointAtDistance(float distance, EndOfPathInstruction rule) const {
    // Locate's result is used with segment + 1, so paths of fewer than two samples are answered
    // here.
    if (samples_.empty()) return {};
    if (samples_.size() == 1) return samples_[0];
    const Place p = Locate(distance, rule);
    return Vec3::Lerp(samples_[p.segment], samples_[p.segment + 1], p.t);
}

Vec3 BezierPath::GetDirectionAtDistance(float distance, EndOfPathInstruction rule) const {
    if (samples_.size() < 2) return Vec3::Forward();
    const Place p = Locate(distance, rule);
    // The first sample step with a length, so coinciding control points still give a way.
    for (size_t s = p.segment; s + 1 < samples_.size(); ++s) {
        const Vec3 d = (samples_[s + 1] - samples_[s]).Normalized();
        if (d.SqrLength() > 0) return p.backwards ? -d : d;
    }
    return Vec3::Forward();
}

Quat BezierPath::GetRotationAtDistance(float distance, EndOfPathInstruction rule) const {
    return Quat::LookRotation(GetDirectionAtDistance(distance, rule), Vec3::Up());
}

float BezierPath::GetClosestDistanceAlongPath(Vec3 point) const {
    if (samples_.size() < 2) return 0;
    // Scans every sample segment, projecting the point onto it and clamping to its ends. For a
    // segment from x = 0 to 4 and a point at x = 1, t is 0.25 and the distance 1. On a tie the
    // stretch nearer the start wins, as only a strictly smaller value replaces the best.
    float bestSq = std::numeric_limits<float>::infinity();
    float best = 0;
    for (size_t s = 0; s + 1 < samples_.size(); ++s) {
        const Vec3 a = samples_[s], ab = samples_[s + 1] - a;
        const float lengthSq = ab.SqrLength();
        const float t = lengthSq > 0 ? std::clamp(Vec3::Dot(point - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
        const float sq = (a + ab * t - point).SqrLength();
        if (sq < bestSq) {
            bestSq = sq;
            best = cumulative_[s] + (cumulative_[s + 1] - cumulative_[s]) * t;
        }
    }
    return best;
}

namespace {

bool ReadPoint(const Json& v, Vec3& out) {
    if (v.is_array() && v.size() == 3) {
        auto x = json::ToDouble(v[0]), y = json::ToDouble(v[1]), z = json::ToDouble(v[2]);
        if (!x || !y || !z) return false;
        out = {static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*z)};
        // Checked after narrowing to float, so a double too large for a float is refused too. The
        // output may already be written when this returns false.
        return std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z);
    }
    if (v.is_object()) {
        out = {json::GetFloat(v, "x"), json::GetFloat(v, "y"), json::GetFloat(v, "z")};
        return std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z);
    }
    return false;
}

}  // namespace

void PathCreator::Configure(const Json& fields) {
    localAnchors_.clear();
    const Json& anchors = json::Member(fields, "anchors");
    if (anchors.is_array()) {
        for (const auto& v : anchors) {
            Vec3 p;
            // An unreadable anchor is dropped and the path joins its neighbours directly.
            if (ReadPoint(v, p)) localAnchors_.push_back(p);
        }
    }
    closed_ = json::GetBool(fields, "closed", false);
    straight_ = json::GetBool(fields, "straight", false);
    configured_ = true;
}

void PathCreator::Awake() {
    // Without a Configure call the path is left alone, so one set directly from code survives.
    if (!configured_) return;
    std::vector<Vec3> world;
    world.reserve(localAnchors_.size());
    for (Vec3 p : localAnchors_) world.push_back(transform().TransformPoint(p));
    if (straight_) path.SetPolyline(std::move(world), closed_);
    else path.SetAnchors(std::move(world), closed_);
}

}  // namespace engine
