/*
 * Interpolation, tolerant comparison, angles and segment crossings, each built on a few basic
 * functions. Variants for another axis exchange or negate the coordinates and reuse the x axis
 * version.
 */
#include "framework/core/matt.h"

#include <cmath>

namespace Corvane::Matt {
namespace {

Vec2 Exchanged(const Vec2& v) { return {v.y, v.x}; }

}  // namespace

float Get_Y2(float X1, float X2, float X3, float Y1, float Y3) {
  // Past both checks X1 < X2 < X3 holds, so the division below is never by zero.
  if (X2 <= X1) return Y1;
  if (X2 >= X3) return Y3;
  return Y1 + (X2 - X1) * (Y3 - Y1) / (X3 - X1);
}

// Both comparisons are strict, so with `p` at 0 even equal numbers do not match.
bool Identical_float(float f1, float f2, float p) { return f2 - p < f1 && f1 < f2 + p; }

bool Identical_vektor(const Vec2& v1, const Vec2& v2, float p) {
  return Identical_float(v1.x, v2.x, p) && Identical_float(v1.y, v2.y, p);
}

bool Identical_vektor(const Vec3& v1, const Vec3& v2, float p) {
  return Identical_vektor(Vec2(v1), Vec2(v2), p) && Identical_float(v1.z, v2.z, p);
}

bool Identical_color(const Color& c1, const Color& c2, float p) {
  return Identical_vektor(Vec3(c1.ToVec4()), Vec3(c2.ToVec4()), p);
}

Vec2 Get_posOnCirkl(float distance, float angle) {
  return distance * Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
}

float Get_cornerFromVektor_right0(const Vec2& v) { return glm::degrees(std::atan2(v.y, v.x)); }

// Exchanging the axes makes up the zero direction and reverses the turn: (1, 0) becomes (0, 1),
// which gives 90.
float Get_cornerFromVektor_up0(const Vec2& v) { return Get_cornerFromVektor_right0(Exchanged(v)); }

float Get_cornerFromVektor_bottom0(const Vec2& v) { return Get_cornerFromVektor_up0(-v); }

Vec2 Get_newVector(const Vec2& oldVektor, float eulerAngles) {
  // The added 90 and the negated x turn the up-based angle back into a vector. Up turned by 90
  // gives 180, the point (-1, 0), and so (1, 0). The result has length 1 whatever the input's
  // length.
  const Vec2 point = Get_posOnCirkl(1, Get_cornerFromVektor_up0(oldVektor) + eulerAngles + 90);
  return {-point.x, point.y};
}

bool CrossVector2(float XX, const Vec2& p3, const Vec2& p4, Vec2& pointX) {
  // The order of the ends matters: a segment given right to left never crosses.
  const bool crosses = p3.x < XX && XX < p4.x;
  pointX = crosses ? Vec2(XX, Get_Y2(p3.x, XX, p4.x, p3.y, p4.y)) : Vec2(0);
  return crosses;
}

bool CrossVector2_XX(float XX, const Vec2& p3, const Vec2& p4, Vec2& pointX) {
  return CrossVector2(XX, p3, p4, pointX);
}

bool CrossVector2_YY(float YY, const Vec2& p3, const Vec2& p4, Vec2& pointX) {
  const bool crosses = CrossVector2(YY, Exchanged(p3), Exchanged(p4), pointX);
  // The crossing was found with the axes exchanged, so it is exchanged back; here `p3` must be the
  // lower end.
  pointX = Exchanged(pointX);
  return crosses;
}

}  // namespace Corvane::Matt
