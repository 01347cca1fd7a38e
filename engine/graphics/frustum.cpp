#include "engine/graphics/frustum.h"

namespace Engine {

Frustum::Frustum(const Mat4& m) {
  // Each plane is a row of the matrix added to or taken from its last row.
  const Vec4 x(m[0][0], m[1][0], m[2][0], m[3][0]);
  const Vec4 y(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vec4 z(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vec4 w(m[0][3], m[1][3], m[2][3], m[3][3]);
  planes_ = {w + x, w - x, w + y, w - y, w + z, w - z};
}

bool Frustum::Intersects(const Bounds& bounds) const {
  for (const Vec4& plane : planes_) {
    // The corner furthest along the plane's normal.
    const Vec3 far(plane.x >= 0 ? bounds.max.x : bounds.min.x,
                   plane.y >= 0 ? bounds.max.y : bounds.min.y,
                   plane.z >= 0 ? bounds.max.z : bounds.min.z);
    if (glm::dot(Vec3(plane), far) + plane.w < 0) return false;
  }
  return true;
}

bool Frustum::MayShadow(const Bounds& bounds, const Vec3& direction) const {
  for (const Vec4& plane : planes_) {
    const Vec3 far(plane.x >= 0 ? bounds.max.x : bounds.min.x,
                   plane.y >= 0 ? bounds.max.y : bounds.min.y,
                   plane.z >= 0 ? bounds.max.z : bounds.min.z);
    // Moving along the light only takes the box further out of this plane.
    if (glm::dot(Vec3(plane), far) + plane.w < 0 && glm::dot(Vec3(plane), direction) <= 0) {
      return false;
    }
  }
  return true;
}

}  // namespace Engine
