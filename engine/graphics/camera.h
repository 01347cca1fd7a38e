#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/geometry.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// What a camera does to its part of the screen before it draws.
enum class Clear {
  Color,  ///< Fills it with the clear colour.
  Depth,  ///< Keeps the picture of the cameras before it, and draws over it.
  Nothing,
};

constexpr auto EnumNames(Clear) {
  return std::to_array<EnumName<Clear>>(
      {{"color", Clear::Color}, {"depth", Clear::Depth}, {"nothing", Clear::Nothing}});
}

/// Looks along its object's forward axis (+z) and draws what it sees into a part of the screen.
/// Screen points are in pixels from the bottom left of the whole screen, with the depth in units
/// along the camera's forward axis as z; viewport points are the same in fractions of the
/// camera's own rectangle.
///
/// The main camera is the one on an object tagged "MainCamera" (else the first camera to start).
class Camera : public Component {
 public:
  static constexpr const char* kMainTag = "MainCamera";

  bool orthographic = false;
  /// The vertical angle of view, in degrees.
  float fieldOfView = 60;
  /// Half the height of the view of an orthographic camera, in units.
  float orthographicSize = 5;
  /// Distances from the camera, in units, between which it sees.
  float nearClip = 0.3f;
  float farClip = 1000;
  Clear clear = Clear::Color;
  Engine::Color clearColor{0.62f, 0.78f, 0.93f, 1};
  /// Cameras draw in ascending order of depth, later ones over earlier ones.
  float depth = 0;
  /// x, y, width and height as fractions of the screen.
  Vec4 viewport{0, 0, 1, 1};
  /// The layers that it draws, one bit each.
  int cullingMask = -1;

  /// The main camera of the world, or null.
  static Camera* Main(World& world);

  void DeclareFields(Fields& fields) override;
  void Validate() override;
  void HandleJoined() override;
  void HandleLeft() override;

  /// x, y, width and height in pixels.
  Vec4 PixelRect() const;
  float Aspect() const;

  Mat4 ViewMatrix() const;
  /// Into the clip space of OpenGL: -1..1 on every axis, the near plane at -1.
  Mat4 ProjectionMatrix() const;
  Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

  Vec3 WorldToScreenPoint(const Vec3& point) const;
  Vec3 WorldToViewportPoint(const Vec3& point) const;
  /// The point at the pixel that lies `z` units in front of the camera.
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  /// From the near plane through the pixel (the z of the point is not used).
  Ray ScreenPointToRay(const Vec3& screen) const;
  Ray ViewportPointToRay(const Vec3& viewport) const;

 private:
  Vec3 ScreenToViewport(const Vec3& screen) const;
  Vec3 ViewportToScreen(const Vec3& viewport) const;
};

}  // namespace Engine
