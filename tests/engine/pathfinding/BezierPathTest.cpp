/*
 * Checks a path measured by distance along it: the point, direction and rotation at a distance,
 * and the way back from a point to its nearest distance. Straight polylines have answers that can
 * be worked out by hand, while the smooth curve is held to bounds. Later cases cover closed paths,
 * edits that raise the update event, and paths with too few points. The last one builds a path
 * from JSON through PathCreator and the engine fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/pathfinding/BezierPath.h"
#include "engine/pathfinding/PathGrid.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(BezierPathTest, EndRulesMapDistancesPastTheEnds) {
    BezierPath path;
    path.SetPolyline({{0, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(path.Length(), 10, 1e-4f);
    struct Case {
        float distance;
        EndOfPathInstruction rule;
        float x;
        float directionX;
    };
    // On a path of 10, Loop wraps 12 to 2 and -3 to 7. Reverse mirrors at the ends: 12 comes back
    // to 8 facing -x, -3 is 3 facing -x, and 23 has gone there and back (20) and is 3 out again,
    // facing +x.
    const Case cases[] = {
        {2.5f, EndOfPathInstruction::Stop, 2.5f, 1},
        {12, EndOfPathInstruction::Loop, 2, 1},
        {12, EndOfPathInstruction::Reverse, 8, -1},
        {12, EndOfPathInstruction::Stop, 10, 1},
        {-3, EndOfPathInstruction::Loop, 7, 1},
        {-3, EndOfPathInstruction::Reverse, 3, -1},
        {-3, EndOfPathInstruction::Stop, 0, 1},
        {23, EndOfPathInstruction::Reverse, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " rule " << static_cast<int>(c.rule));
        ExpectNear(path.GetPointAtDistance(c.distance, c.rule), {c.x, 0, 0});
        ExpectNear(path.GetDirectionAtDistance(c.distance, c.rule), {c.directionX, 0, 0});
    }
}

TEST(BezierPathTest, RotationFacesTheWayOfTravel) {
    BezierPath path;
    path.SetPolyline({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    ExpectNear(path.GetRotationAtDistance(5) * Vec3::Forward(), {0, 0, 1});
    ExpectNear(path.GetRotationAtDistance(15) * Vec3::Forward(), {1, 0, 0});
    // The path is 20 long, so 35 is 15 into the way back, at distance 5 on the first leg, and the
    // rotation faces -z.
    ExpectNear(path.GetRotationAtDistance(35, EndOfPathInstruction::Reverse) * Vec3::Forward(), {0, 0, -1});
    ExpectNear(path.GetRotationAtDistance(5) * Vec3::Up(), {0, 1, 0});
}

TEST(BezierPathTest, ClosestDistanceFindsThePlaceOnThePath) {
    BezierPath path;
    path.SetPolyline({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    EXPECT_NEAR(path.GetClosestDistanceAlongPath({3, 5, 4}), 4, 1e-3f);
    // The nearest point is (6, 0, 10), which is 10 along the first leg plus 6 along the second.
    EXPECT_NEAR(path.GetClosestDistanceAlongPath({6, 0, 12}), 16, 1e-3f);
    EXPECT_NEAR(path.GetClosestDistanceAlongPath({-5, 0, -5}), 0, 1e-3f);
    EXPECT_NEAR(path.GetClosestDistanceAlongPath({50, 0, 10}), 20, 1e-3f);
}

TEST(BezierPathTest, SmoothCurvePassesThroughItsAnchors) {
    BezierPath path;
    const std::vector<Vec3> anchors{{0, 0, 0}, {10, 0, 5}, {20, 0, 0}, {30, 5, 5}};
    path.SetAnchors(anchors);
    EXPECT_EQ(path.AnchorCount(), 4);
    // A curve through the anchors cannot be shorter than the straight lines between them; the
    // upper bound catches one that swings wide.
    float chords = 0;
    for (size_t i = 1; i < anchors.size(); ++i) chords += Vec3::Distance(anchors[i - 1], anchors[i]);
    EXPECT_GE(path.Length(), chords);
    EXPECT_LT(path.Length(), chords * 1.2f);
    float previous = -1;
    for (Vec3 a : anchors) {
        const float d = path.GetClosestDistanceAlongPath(a);
        EXPECT_GT(d, previous);
        previous = d;
        ExpectNear(path.GetPointAtDistance(d, EndOfPathInstruction::Stop), a, 0.01f);
    }
    // The curve turns smoothly: the direction changes little across an anchor.
    const float atAnchor = path.GetClosestDistanceAlongPath(anchors[1]);
    const Vec3 before = path.GetDirectionAtDistance(atAnchor - 0.2f, EndOfPathInstruction::Stop);
    const Vec3 after = path.GetDirectionAtDistance(atAnchor + 0.2f, EndOfPathInstruction::Stop);
    EXPECT_LT(Vec3::Angle(before, after), 10.0f);
}

TEST(BezierPathTest, ClosedPathsLoopBackToTheStart) {
    BezierPath square;
    square.SetPolyline({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, true);
    EXPECT_TRUE(square.IsClosed());
    EXPECT_NEAR(square.Length(), 16, 1e-3f);
    // 14 is 2 into the closing side, from (0, 0, 4) towards the start; 18 wraps to 2 under the
    // default rule.
    ExpectNear(square.GetPointAtDistance(14), {0, 0, 2});
    ExpectNear(square.GetPointAtDistance(18), {2, 0, 0});
}

TEST(BezierPathTest, EditsRaiseTheUpdatedEventAndMoveThePath) {
    BezierPath path;
    int updates = 0;
    path.pathUpdated.Add(&updates, [&] { ++updates; });
    path.SetPolyline({{0, 0, 0}, {10, 0, 0}});
    EXPECT_EQ(updates, 1);
    path.MoveAnchor(1, {20, 0, 0});
    EXPECT_EQ(updates, 2);
    EXPECT_NEAR(path.Length(), 20, 1e-3f);
    path.MoveAnchor(7, {0, 0, 0});  // no such anchor
    EXPECT_EQ(updates, 2);

    // Explicit handles move with their anchor.
    path.SetControlPoints({{0, 0, 0}, {0, 0, 5}, {10, 0, 5}, {10, 0, 0}, {99, 0, 0}});
    // A cubic piece takes an anchor, two handles and an anchor, so a fifth point alone completes
    // no second piece.
    EXPECT_EQ(path.AnchorCount(), 2);  // the stray point is dropped
    EXPECT_EQ(updates, 3);
    const Vec3 middle = path.GetPointAtDistance(path.Length() / 2);
    path.MoveAnchor(1, {10, 0, 10});
    // Point 2 is the handle of anchor 1 and takes the same shift of 10 in z, from 5 to 15.
    EXPECT_EQ(path.ControlPoints()[2], (Vec3{10, 0, 15}));
    EXPECT_GT(path.GetPointAtDistance(path.Length() / 2).z, middle.z);
}

TEST(BezierPathTest, EmptyAndSinglePointPathsAnswerSafely) {
    BezierPath empty;
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_EQ(empty.GetPointAtDistance(5), Vec3{});
    EXPECT_EQ(empty.GetDirectionAtDistance(5), Vec3::Forward());
    EXPECT_EQ(empty.GetClosestDistanceAlongPath({1, 2, 3}), 0);
    BezierPath one;
    one.SetAnchors({{1, 2, 3}});
    // With one point the length is zero, so there is nothing to mirror over and that point is the
    // answer.
    EXPECT_EQ(one.GetPointAtDistance(5, EndOfPathInstruction::Reverse), (Vec3{1, 2, 3}));
    BezierPath nan;
    nan.SetPolyline({{0, 0, 0}, {10, 0, 0}});
    ExpectNear(nan.GetPointAtDistance(std::nanf("")), {0, 0, 0});
}

class PathCreatorTest : public testing_support::EngineTest {};

TEST_F(PathCreatorTest, LevelAnchorsAreInTheObjectsSpace) {
    RegisterPathfindingBehaviours();
    // Anchors may be arrays or objects with x, y and z; the text and the array of two numbers are
    // skipped, which leaves two.
    const Json description = Json::parse(R"({
        "name": "RunwayIn", "position": [100, 0, 50],
        "behaviours": [{"type": "PathCreator",
            "fields": {"anchors": [[0, 0, 0], {"x": 0, "y": 0, "z": 30}, "bad", [1, 2]], "straight": true}}]})");
    GameObject* object = Templates::Build(description);
    ASSERT_NE(object, nullptr);
    auto* creator = object->GetComponent<PathCreator>();
    ASSERT_NE(creator, nullptr);
    EXPECT_EQ(creator->path.AnchorCount(), 2);
    EXPECT_NEAR(creator->path.Length(), 30, 1e-3f);
    // The local point (0, 0, 10) plus the object's position (100, 0, 50).
    ExpectNear(creator->path.GetPointAtDistance(10, EndOfPathInstruction::Stop), {100, 0, 60});
}

}  // namespace
}  // namespace engine
