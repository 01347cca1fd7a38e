/*
 * Describes a view and converts points between world, viewport and screen. Screen conversions go
 * through viewport fractions, using the pixel rectangle, and the world conversions work in those
 * fractions. A converted point carries its distance along the forward axis as z, which lets a
 * point go to the screen and back. Validate rules out the settings that would make the projection
 * divide by zero.
 */
#include "engine/graphics/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/world.h"

namespace Engine {

Camera* Camera::Main(World& world) { return world.Get<Graphics>().MainCamera(); }

void Camera::DeclareFields(Fields& fields) {
  fields.Data("orthographic", orthographic);
  fields.Data("fieldOfView", fieldOfView);
  fields.Data("orthographicSize", orthographicSize);
  fields.Data("nearClip", nearClip);
  fields.Data("farClip", farClip);
  fields.Data("clear", clear);
  fields.Data("clearColor", clearColor);
  fields.Data("depth", depth);
  fields.Data("viewport", viewport);
  fields.Data("cullingMask", cullingMask);
}

void Camera::Validate() {
  // Equal planes would make the projection divide by zero, and a near plane at 0 would leave a
  // perspective view without usable depth.
  if (nearClip <= 0 || farClip <= nearClip) {
    throw Error("a camera needs 0 < nearClip < farClip, not {} and {}", nearClip, farClip);
  }
  // The projection uses the tangent of half the angle, which is 0 at 0 degrees and has no finite
  // value at 180.
  if (fieldOfView <= 0 || fieldOfView >= 180) throw Error("a field of view lies in 0..180");
  if (orthographicSize <= 0) throw Error("an orthographic size must be positive");
  // The size is a divisor in Aspect and ScreenToViewport.
  if (viewport.z <= 0 || viewport.w <= 0) throw Error("a camera's viewport needs a size");
}

void Camera::HandleJoined() { GetWorld().Get<Graphics>().Join(*this); }
void Camera::HandleLeft() { GetWorld().Get<Graphics>().Leave(*this); }

Vec4 Camera::PixelRect() const {
  const Vec2 screen(GetWorld().ScreenSize());
  return {viewport.x * screen.x, viewport.y * screen.y, viewport.z * screen.x,
          viewport.w * screen.y};
}

float Camera::Aspect() const {
  const Vec4 rect = PixelRect();
  return rect.z / rect.w;
}

Mat4 Camera::ViewMatrix() const {
  const Object& object = GetObject();
  // The inverse of the object's placement: move the camera to the origin, then undo its rotation.
  // The conjugate is the inverse only for a unit quaternion. Scale is left out, so a scaled object
  // does not distort the view.
  return glm::mat4_cast(glm::conjugate(object.Rotation())) *
         glm::translate(Mat4(1), -object.Position());
}

Mat4 Camera::ProjectionMatrix() const {
  if (orthographic) {
    // With a size of 5 and a rectangle of 1600 by 900, the half width is 5 * 1.78, about 8.9
    // units.
    const float halfWidth = orthographicSize * Aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip,
                           farClip);
  }
  // Left-handed like the orthographic case, to match a camera that looks along +z.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
  const Vec4 clip = ViewProjection() * Vec4(point, 1);
  // Measured in world units, not taken from the clip depth, because ViewportToWorldPoint expects
  // this distance as z.
  const float depthAlong = glm::dot(point - GetObject().Position(), GetObject().Forward());
  // A point behind the camera still maps to a place on the screen, mirrored as a lens would.
  const float w = std::abs(clip.w) > kTinyLength ? clip.w : kTinyLength;
  // Maps -1..1 to 0..1, so the centre of the view becomes 0.5.
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, depthAlong};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
  return ViewportToScreen(WorldToViewportPoint(point));
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
  const Vec2 ndc(point.x * 2 - 1, point.y * 2 - 1);
  Vec3 local;
  if (orthographic) {
    local = {ndc.x * orthographicSize * Aspect(), ndc.y * orthographicSize, point.z};
  } else {
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // The view widens with distance: at 60 degrees and z = 10, half its height is tan(30°) * 10,
    // about 5.77. So y = 1 lies 5.77 units up and y = 0.5 on the axis. The orthographic case above
    // ignores z for x and y.
    local = {ndc.x * tanHalf * Aspect() * point.z, ndc.y * tanHalf * point.z, point.z};
  }
  return GetObject().Position() + GetObject().Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewport(screen));
}

Ray Camera::ViewportPointToRay(const Vec3& point) const {
  const Vec3 origin = ViewportToWorldPoint({point.x, point.y, nearClip});
  // Orthographic rays are parallel. Perspective rays fan out from the camera's position, which
  // differs from `origin` because nearClip is above 0.
  const Vec3 direction =
      orthographic ? GetObject().Forward() : Normalized(origin - GetObject().Position());
  return {origin, direction};
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const {
  return ViewportPointToRay(ScreenToViewport(screen));
}

Vec3 Camera::ScreenToViewport(const Vec3& screen) const {
  const Vec4 rect = PixelRect();
  // For a camera on the right half of a 1600 pixel wide screen, the rectangle starts at 800 and is
  // 800 wide, so pixel 1200 gives 0.5. Pixels outside the rectangle give values below 0 or above
  // 1. ViewportToScreen is the exact reverse.
  return {(screen.x - rect.x) / rect.z, (screen.y - rect.y) / rect.w, screen.z};
}

Vec3 Camera::ViewportToScreen(const Vec3& point) const {
  const Vec4 rect = PixelRect();
  return {rect.x + point.x * rect.z, rect.y + point.y * rect.w, point.z};
}

}  // namespace Engine
