/*
 * Checks the vector, rotation, matrix and plane helpers for the conventions other code relies on:
 * angle order, axis directions and the treatment of ties and misses.
 */
#include "engine/base/Math.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerRoundTripsAndRotatesInEngineOrder) {
    // Angles are compared without wrapping, so ToEuler must return 270 and 350 here, not -90 and
    // -10.
    for (Vec3 e : {Vec3{10, 20, 30}, Vec3{45, 45, 0}, Vec3{0, 270, 0}, Vec3{350, 5, 100}})
        ExpectNear(Quat::Euler(e).ToEuler(), e);
    // Yaw 90 turns forward (+z) into +x.
    ExpectNear(Quat::Euler({0, 90, 0}) * Vec3::Forward(), Vec3::Right());
    ExpectNear(Quat::LookRotation(Vec3::Right()) * Vec3::Forward(), Vec3::Right());
}

TEST(MathTest, MatrixInverseAndPoints) {
    Mat4 m = Mat4::TRS({1, 2, 3}, Quat::Euler({0, 90, 0}), {2, 2, 2});
    // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), the yaw
    // turns it to (2, 0, 0), and the offset gives (3, 2, 3).
    ExpectNear(m.MultiplyPoint({0, 0, 1}), {3, 2, 3});
    ExpectNear(m.Inverse().MultiplyPoint(m.MultiplyPoint({4, 5, 6})), {4, 5, 6});
}

TEST(MathTest, RoundingAndPlanes) {
    // Ties go to the even neighbour, so 2.5 rounds down and 3.5 rounds up.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(RoundToInt(-2.5f), -2);
    EXPECT_EQ(Sign(0.0f), 1.0f);
    Plane ground;
    float enter = -1;
    EXPECT_TRUE(ground.Raycast({{0, 10, 0}, {0, -1, 0}}, enter));
    EXPECT_FLOAT_EQ(enter, 10);
    // False has two forms: enter is 0 for a ray parallel to the plane and negative when the plane
    // lies behind the ray.
    EXPECT_FALSE(ground.Raycast({{0, 10, 0}, {1, 0, 0}}, enter));
    EXPECT_FLOAT_EQ(enter, 0);
    EXPECT_FALSE(ground.Raycast({{0, 10, 0}, {0, 1, 0}}, enter));
    EXPECT_LT(enter, 0);
    EXPECT_FLOAT_EQ(Vec3::Angle({1, 0, 0}, {1, 0, 0}), 0.0f);
}

}  // namespace
