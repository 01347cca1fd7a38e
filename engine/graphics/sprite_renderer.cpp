/*
 * Lays out a sprite's four corners around its pivot and grows the world bounds from them, allowing
 * for billboards that turn.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/data/codecs.h"

namespace Engine {

void SpriteRenderer::DeclareFields(Fields& fields) {
  Renderer::DeclareFields(fields);
  fields.Data("sprite", sprite);
  fields.Data("color", color);
  fields.Data("flipX", flipX);
  fields.Data("flipY", flipY);
  fields.Data("billboard", billboard);
}

std::array<Vec3, 4> SpriteRenderer::LocalCorners() const {
  const Vec2 size = sprite ? sprite->Size() : Vec2(1);
  const Vec2 pivot = sprite ? sprite->pivot : Vec2(0.5f);
  // The pivot lands on the local origin: a size of 2 by 1 with pivot 0.5, 0 spans x from -1 to 1
  // and y from 0 to 1.
  const Vec2 low = -pivot * size, high = (Vec2(1) - pivot) * size;
  return {Vec3(low.x, low.y, 0), Vec3(low.x, high.y, 0), Vec3(high.x, high.y, 0),
          Vec3(high.x, low.y, 0)};
}

Bounds SpriteRenderer::WorldBounds() const {
  const Pose& pose = GetObject().WorldPose();
  Bounds bounds{pose.position, pose.position};
  for (const Vec3& corner : LocalCorners()) {
    if (billboard) {
      // Facing the camera, it may turn any way about its position.
      const float reach = glm::length(corner * pose.scale);
      // The corner's distance is added on every axis, which encloses the sphere it can sweep.
      bounds.Include(pose.position + Vec3(reach));
      bounds.Include(pose.position - Vec3(reach));
    } else {
      bounds.Include(pose.TransformPoint(corner));
    }
  }
  return bounds;
}

}  // namespace Engine
