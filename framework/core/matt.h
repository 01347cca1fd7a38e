#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "framework/core/engine_names.h"

/// Small mathematics. Angles ("corners") are in degrees.
namespace Corvane::Matt {

/// The value at `X2` of the line through (`X1`, `Y1`) and (`X3`, `Y3`), level beyond its ends.
float Get_Y2(float X1, float X2, float X3, float Y1, float Y3);

/// True if each part of the first lies strictly within `p` of the second's.
bool Identical_float(float f1, float f2, float p);
bool Identical_vektor(const Vec2& v1, const Vec2& v2, float p);
bool Identical_vektor(const Vec3& v1, const Vec3& v2, float p);
/// Opacity is not compared.
bool Identical_color(const Color& c1, const Color& c2, float p);

/// The point at that distance from the origin, at that angle from the x axis.
Vec2 Get_posOnCirkl(float distance, float angle);
/// From the positive x axis toward positive y, in -180..180.
float Get_cornerFromVektor_right0(const Vec2& v);
/// From the positive y axis toward positive x.
float Get_cornerFromVektor_up0(const Vec2& v);
/// From the negative y axis toward negative x.
float Get_cornerFromVektor_bottom0(const Vec2& v);
/// The direction of `oldVektor`, turned clockwise by the angle.
Vec2 Get_newVector(const Vec2& oldVektor, float eulerAngles);

/// Where the segment crosses x = `XX`, if that is strictly between `p3` on the left and `p4` on the
/// right. Otherwise false, and `pointX` is zero.
bool CrossVector2(float XX, const Vec2& p3, const Vec2& p4, Vec2& pointX);
bool CrossVector2_XX(float XX, const Vec2& p3, const Vec2& p4, Vec2& pointX);
/// The same with the axes exchanged.
bool CrossVector2_YY(float YY, const Vec2& p3, const Vec2& p4, Vec2& pointX);

}  // namespace Corvane::Matt
