#pragma once

#include <cstdint>

#include "engine/geometry.h"

namespace Solitaire::GameUtils::MathZr {

/// `t` is held to 0..1. Whole numbers move by a single-precision offset whose halves round to even.
int Lerp(int a, int b, float t);
std::int64_t Lerp(std::int64_t a, std::int64_t b, float t);
double Lerp(double a, double b, float t);
long double Lerp(long double a, long double b, float t);

/// Degrees anticlockwise from the positive x axis, from 0 up to 360.
float GetFullAngleOX(Vec2 v);

}  // namespace Solitaire::GameUtils::MathZr
