/*
 * Implements the angle, quaternion, matrix and ray-plane calculations. Vectors are columns:
 * translation sits in the last matrix column, and in a product the right-hand operand acts first,
 * for quaternions as for matrices. Angles go in and out in degrees and are converted to radians
 * for the trigonometry. The matrix builders start from a default Mat4 and rely on it being the
 * identity for the entries they leave alone. Several degenerate inputs give neutral results, such
 * as an identity rotation, instead of a division by zero.
 */
#include "engine/base/Math.h"

namespace engine {

float Vec3::Angle(Vec3 a, Vec3 b) {
    float denom = std::sqrt(a.SqrLength() * b.SqrLength());
    // A vector of nearly zero length has no direction, so its angle to anything is 0.
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    float c = std::clamp(Dot(a, b) / denom, -1.0f, 1.0f);
    return std::acos(c) * kRad2Deg;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    // Rotating a vector applies the quaternion twice, once on each side, hence half the angle: 90
    // degrees about (0, 1, 0) gives (0, 0.7071, 0, 0.7071).
    float half = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 d) {
    // Applied z first, then x, then y: q = qy * qx * qz.
    return AngleAxis(d.y, Vec3::Up()) * AngleAxis(d.x, Vec3::Right()) * AngleAxis(d.z, Vec3::Forward());
}

// The order matters: a * b rotates by b first, then by a.
Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Equals q * v * conjugate(q) with two cross products, and holds only for a unit quaternion. For
// 90 degrees about y and v = (0, 0, 1), t is (1.4142, 0, 0), t * w adds (1, 0, 0) and the last
// term (0, 0, -1), which gives (1, 0, 0).
Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::Normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-12f) return Identity();
    return {x / l, y / l, z / l, w / l};
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping one of them makes the blend take the shorter arc.
    if (cosom < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosom = -cosom;
    }
    float k0, k1;
    // Below about 1.8 degrees between the quaternions sin(omega) nears zero and the division loses
    // precision, so plain linear weights are used; the final normalisation restores unit length.
    if (cosom > 0.9995f) {
        k0 = 1 - t;
        k1 = t;
    } else {
        float omega = std::acos(cosom);
        float so = std::sin(omega);
        k0 = std::sin((1 - t) * omega) / so;
        k1 = std::sin(t * omega) / so;
    }
    return Quat{a.x * k0 + b.x * k1, a.y * k0 + b.y * k1, a.z * k0 + b.z * k1, a.w * k0 + b.w * k1}.Normalized();
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    if (f.SqrLength() == 0) return Identity();
    Vec3 r = Vec3::Cross(up, f).Normalized();
    // Reached when `up` is parallel to `forward`. Looking straight up with up = (0, 1, 0) gives r
    // = (-1, 0, 0) here. If `forward` also lies along z, this product is zero too and the next
    // line picks a fixed axis.
    if (r.SqrLength() == 0) r = Vec3::Cross(Vec3::Forward(), f).Normalized();
    if (r.SqrLength() == 0) r = Vec3::Right();
    Vec3 u = Vec3::Cross(f, r);
    // Rotation matrix with columns r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch solves first for a component that is well away from zero, and `s` is four times
    // that component, so the divisions stay stable. With no rotation the trace is 3, s is 4 and w
    // is 1; a half turn about y has trace -1 and takes the m11 branch with s = 4 and y = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Vec3 Quat::ToEuler() const {
    // Rotation matrix entries of q = qy * qx * qz (see Euler).
    float r02 = 2 * (x * z + w * y);
    float r12 = 2 * (y * z - w * x);
    float r22 = 1 - 2 * (x * x + y * y);
    float r10 = 2 * (x * y + w * z);
    float r11 = 1 - 2 * (x * x + z * z);
    float r00 = 1 - 2 * (y * y + z * z);
    float r20 = 2 * (x * z - w * y);
    // This entry is the sine of the x angle; the clamp keeps rounding from taking it outside
    // asin's domain.
    float sx = std::clamp(-r12, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    // Near 90 degrees of pitch the y and z turns act about the same axis and cannot be told apart.
    // The other branch then sets z to 0 and gives the whole turn to y, so the angles may differ
    // from those given to Euler while the rotation agrees.
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        ey = std::atan2(-r20, r00);
        ez = 0;
    }
    // Brings angles into 0..360: -90 becomes 270. Values within 0.0005 of a full turn become 0, so
    // a tiny negative rounding error does not show up as almost 360.
    auto wrap = [](float deg) {
        deg = std::fmod(deg, 360.0f);
        if (deg < 0) deg += 360.0f;
        if (deg >= 359.9995f) deg = 0;
        return deg;
    };
    return {wrap(ex * kRad2Deg), wrap(ey * kRad2Deg), wrap(ez * kRad2Deg)};
}

// Scales first, then rotates, then translates. Each of the first three columns is a rotated axis
// times its scale, and `q` must have unit length.
Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
    Mat4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.At(0, 0) = (1 - 2 * (yy + zz)) * s.x;
    r.At(1, 0) = (2 * (xy + wz)) * s.x;
    r.At(2, 0) = (2 * (xz - wy)) * s.x;
    r.At(0, 1) = (2 * (xy - wz)) * s.y;
    r.At(1, 1) = (1 - 2 * (xx + zz)) * s.y;
    r.At(2, 1) = (2 * (yz + wx)) * s.y;
    r.At(0, 2) = (2 * (xz + wy)) * s.z;
    r.At(1, 2) = (2 * (yz - wx)) * s.z;
    r.At(2, 2) = (1 - 2 * (xx + yy)) * s.z;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

// Maps the box to -1..1 on each axis, looking down -z: z = -near goes to -1 and z = -far to 1.
// Opposite bounds must differ, or the divisions fail.
Mat4 Mat4::Ortho(float left, float right, float bottom, float top, float near, float far) {
    Mat4 r;
    r.At(0, 0) = 2 / (right - left);
    r.At(1, 1) = 2 / (top - bottom);
    r.At(2, 2) = -2 / (far - near);
    r.At(0, 3) = -(right + left) / (right - left);
    r.At(1, 3) = -(top + bottom) / (top - bottom);
    r.At(2, 3) = -(far + near) / (far - near);
    return r;
}

Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float near, float far) {
    Mat4 r;
    float f = 1.0f / std::tan(fovYDegrees * kDeg2Rad / 2);
    r.At(0, 0) = f / aspect;
    r.At(1, 1) = f;
    r.At(2, 2) = (far + near) / (near - far);
    r.At(2, 3) = 2 * far * near / (near - far);
    // Puts -z into w, so the later division by w shrinks distant points. With near 1 and far 3, z
    // = -1 gives -1 / 1 = -1 and z = -3 gives 3 / 3 = 1.
    r.At(3, 2) = -1;
    r.At(3, 3) = 0;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += At(row, k) * o.At(k, col);
            r.At(row, col) = s;
        }
    return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    float x = At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3);
    float y = At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3);
    float z = At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3);
    float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
    // Only projections make w differ from 1. At w = 0 the point has no finite image and is
    // returned undivided.
    if (w != 0 && w != 1) return {x / w, y / w, z / w};
    return {x, y, z};
}

// Leaves out the translation column, as suits directions and offsets.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z, At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

// Builds the matrix of cofactors and divides it by the determinant. A uniform scale of 2 has
// cofactor 4 and determinant 8, so the inverse holds 0.5. The threshold is absolute, so very small
// scales count as singular: 1e-7 on three axes gives a determinant of 1e-21.
Mat4 Mat4::Inverse() const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    if (std::fabs(det) < 1e-20f) return r;  // singular: identity
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

// The plane is the set of points with Dot(normal, p) + distance = 0. `enter` counts in lengths of
// `direction`: from (0, 10, 0) along (0, -2, 0) to the ground plane it is -10 / -2 = 5. A plane
// behind the origin returns false but still sets a negative `enter`; a parallel ray sets 0.
bool Plane::Raycast(const Ray& ray, float& enter) const {
    float vdot = Vec3::Dot(ray.direction, normal);
    float ndot = -Vec3::Dot(ray.origin, normal) - distance;
    if (std::fabs(vdot) < 1e-12f) {
        enter = 0;
        return false;
    }
    enter = ndot / vdot;
    return enter > 0;
}

}  // namespace engine
