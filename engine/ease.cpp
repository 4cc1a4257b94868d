/*
 * Maps progress from 0 to 1 onto an eased value, one small formula per curve. ease is the only way
 * in: it settles the ends and out-of-range input, then calls the formula through a table indexed
 * by the enum, so the formulas are given t strictly between 0 and 1. They work in double, and the
 * result is narrowed to float at the end.
 */
#include "engine/ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;
// The classic overshoot of the Back eases ("10 percent").
constexpr double kBack = 1.70158;
// Each half of the in-out curve is drawn at half height, so it needs a larger constant, about
// 2.595, to dip by the same tenth of the full range.
constexpr double kBackInOut = kBack * 1.525;
// The out and in curves feed the sine t * 10, so a full swing takes 0.3 of the time; the in-out
// curve feeds it t * 20 and takes 0.225.
constexpr double kElastic = 2 * kPi / 3;
constexpr double kElasticInOut = 2 * kPi / 4.5;

double linear(double t) { return t; }

double in_sine(double t) { return 1 - std::cos(t * kPi / 2); }
double out_sine(double t) { return std::sin(t * kPi / 2); }
double in_out_sine(double t) { return -(std::cos(kPi * t) - 1) / 2; }

double in_quad(double t) { return t * t; }
double out_quad(double t) { return 1 - (1 - t) * (1 - t); }
double in_out_quad(double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; }

double in_cubic(double t) { return t * t * t; }
double out_cubic(double t) { return 1 - std::pow(1 - t, 3); }
// The factor is 2 to the power of the curve, halved: 4 here, 8 for quart and 16 for quint.
double in_out_cubic(double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }

double in_quart(double t) { return std::pow(t, 4); }
double out_quart(double t) { return 1 - std::pow(1 - t, 4); }
double in_out_quart(double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2; }

double in_quint(double t) { return std::pow(t, 5); }
double out_quint(double t) { return 1 - std::pow(1 - t, 5); }
double in_out_quint(double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2; }

// The power alone would give 2^-10, about 0.001, at t = 0, hence the separate case.
double in_expo(double t) { return t == 0 ? 0 : std::pow(2, 10 * t - 10); }
double out_expo(double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }
double in_out_expo(double t) {
    if (t == 0 || t == 1) return t;
    return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
}

double in_circ(double t) { return 1 - std::sqrt(1 - t * t); }
double out_circ(double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }
double in_out_circ(double t) {
    return t < 0.5 ? (1 - std::sqrt(1 - std::pow(2 * t, 2))) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
}

// Goes below 0 before it rises, so callers must accept values outside 0..1.
double in_back(double t) { return (kBack + 1) * t * t * t - kBack * t * t; }
double out_back(double t) { return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2); }
double in_out_back(double t) {
    return t < 0.5 ? (std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                   : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
}

double in_elastic(double t) {
    if (t == 0 || t == 1) return t;
    return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * kElastic);
}
double out_elastic(double t) {
    if (t == 0 || t == 1) return t;
    // A decaying sine around 1: at t = 0.15 the sine is 1 and the result about 1.354.
    return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * kElastic) + 1;
}
double in_out_elastic(double t) {
    if (t == 0 || t == 1) return t;
    return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2
                   : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2 + 1;
}

// Four parabolas that meet at 1, where the bounces touch. n is d squared, so the first reaches 1
// at t = 1/d. The later ones are centred on their subtracted offsets and turn at 1 - 1/4, 1 - 1/16
// and 1 - 1/64; t = 0.5 gives 0.765625.
double out_bounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
// out_bounce turned round in both time and value: 0.5 gives 1 - 0.765625 = 0.234375.
double in_bounce(double t) { return 1 - out_bounce(1 - t); }
double in_out_bounce(double t) { return t < 0.5 ? (1 - out_bounce(1 - 2 * t)) / 2 : (1 + out_bounce(2 * t - 1)) / 2; }

using EaseFn = double (*)(double);

// Indexed by Ease, in declaration order.
constexpr EaseFn kEases[] = {
    linear,
    in_sine, out_sine, in_out_sine,
    in_quad, out_quad, in_out_quad,
    in_cubic, out_cubic, in_out_cubic,
    in_quart, out_quart, in_out_quart,
    in_quint, out_quint, in_out_quint,
    in_expo, out_expo, in_out_expo,
    in_circ, out_circ, in_out_circ,
    in_back, out_back, in_out_back,
    in_elastic, out_elastic, in_out_elastic,
    in_bounce, out_bounce, in_out_bounce,
};
// Checks the count only, and relies on InOutBounce being the last Ease; the order of the entries
// has to be kept by hand.
static_assert(std::size(kEases) == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

// NaN fails t > 0 and so returns 0, like zero and negative input.
float ease(Ease e, float t) {
    // The formulas only reach their ends up to rounding; the ends themselves are pinned.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    auto index = static_cast<std::size_t>(e);
    // A value outside the enum behaves as linear instead of reading past the table.
    if (index >= std::size(kEases)) return t;
    return static_cast<float>(kEases[index](t));
}

}  // namespace engine
