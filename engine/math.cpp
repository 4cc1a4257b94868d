/*
 * Builds, combines, applies and inverts the matrices that carry points between a child's space and
 * its parent's. A Mat4 is stored by column, so row r, column c is m[c * 4 + r], while the 3x3
 * helper arrays here are stored by row. Applying and inverting take the bottom row to be 0 0 0 1,
 * which trs sets up and products of such matrices keep.
 */
#include "engine/math.h"

namespace engine {

namespace {

// Rotation applied z first, then x, then y: the order the editor's euler angles use.
void rotation(Vec3 e, float out[9]) {
    float cx = std::cos(e.x * kDegToRad), sx = std::sin(e.x * kDegToRad);
    float cy = std::cos(e.y * kDegToRad), sy = std::sin(e.y * kDegToRad);
    float cz = std::cos(e.z * kDegToRad), sz = std::sin(e.z * kDegToRad);
    // R = Ry * Rx * Rz, row-major
    float rz[9] = {cz, -sz, 0, sz, cz, 0, 0, 0, 1};
    float rx[9] = {1, 0, 0, 0, cx, -sx, 0, sx, cx};
    float ry[9] = {cy, 0, sy, 0, 1, 0, -sy, 0, cy};
    float t[9];
    // Rx * Rz comes first and Ry then multiplies it from the left, since the rightmost factor acts
    // first on a point. Angles (0, 0, 90) turn (1, 0, 0) into (0, 1, 0).
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            t[r * 3 + c] = 0;
            for (int k = 0; k < 3; ++k) t[r * 3 + c] += rx[r * 3 + k] * rz[k * 3 + c];
        }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            out[r * 3 + c] = 0;
            for (int k = 0; k < 3; ++k) out[r * 3 + c] += ry[r * 3 + k] * t[k * 3 + c];
        }
}

}  // namespace

Mat4 Mat4::trs(Vec3 t, Vec3 e, Vec3 s) {
    float r[9];
    rotation(e, r);
    Mat4 out;
    // Scaling the columns of the rotation makes the scale act before the turn, along the object's
    // own axes.
    for (int row = 0; row < 3; ++row) {
        out.m[0 * 4 + row] = r[row * 3 + 0] * s.x;
        out.m[1 * 4 + row] = r[row * 3 + 1] * s.y;
        out.m[2 * 4 + row] = r[row * 3 + 2] * s.z;
    }
    out.m[12] = t.x;
    out.m[13] = t.y;
    out.m[14] = t.z;
    return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float v = 0;
            // The right-hand matrix acts first, so parent * child takes a point out of the child's
            // space and then out of the parent's.
            for (int k = 0; k < 4; ++k) v += m[k * 4 + r] * o.m[c * 4 + k];
            out.m[c * 4 + r] = v;
        }
    return out;
}

Vec3 Mat4::transform_point(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::transform_vector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::inverse_affine() const {
    // Inverse of the 3x3 part, then of the translation.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Mat4 out;
    if (std::fabs(det) < 1e-12f) {
        // A zero scale cannot be undone; keep positions meaningful by dropping the linear part.
        out.m[12] = -m[12];
        out.m[13] = -m[13];
        out.m[14] = -m[14];
        return out;
    }
    float inv = 1.0f / det;
    float r[9] = {(e * i - f * h) * inv, (c * h - b * i) * inv, (b * f - c * e) * inv,
                  (f * g - d * i) * inv, (a * i - c * g) * inv, (c * d - a * f) * inv,
                  (d * h - e * g) * inv, (b * g - a * h) * inv, (a * e - b * d) * inv};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) out.m[col * 4 + row] = r[row * 3 + col];
    // The old translation must pass through the inverted 3x3 part before it is negated. With scale
    // 2 and x offset 10, the inverse has scale 0.5 and offset -5, which takes 12 back to 1.
    Vec3 t = out.transform_vector({m[12], m[13], m[14]});
    out.m[12] = -t.x;
    out.m[13] = -t.y;
    out.m[14] = -t.z;
    return out;
}

}  // namespace engine
