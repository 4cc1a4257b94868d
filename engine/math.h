/*
 * Small value types for positions, colours and transforms, with their arithmetic. Vectors and
 * colours are handled component by component, and == compares their floats exactly, with no
 * tolerance. Mat4 starts as the identity; trs makes one from a position, angles in degrees and a
 * scale, and multiplying matrices chains parent and child.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    // Neither a dot nor a cross product: it multiplies matching components, as when a parent's
    // scale is combined with a child's.
    friend Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color a, Color b) = default;
};

// t is not clamped, so a value outside 0..1 runs past the ends: lerp(0, 10, 1.2) gives 12.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)}; }
inline Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Column-major affine 4x4 matrix, enough for parent/child transforms.
struct Mat4 {
    // Four columns one after another; the translation sits at 12, 13 and 14.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 trs(Vec3 t, Vec3 euler_deg, Vec3 s);
    Mat4 operator*(const Mat4& o) const;
    Vec3 transform_point(Vec3 p) const;
    Vec3 transform_vector(Vec3 v) const;
    Mat4 inverse_affine() const;
    Vec3 translation() const { return {m[12], m[13], m[14]}; }
};

}  // namespace engine
