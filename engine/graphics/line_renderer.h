#pragma once

#include <array>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/graphics/renderer.h"

namespace Engine {

/// Which way a ribbon's flat side faces.
enum class LineAlignment {
  View,  ///< Toward the camera, like a stroke of a pen on the screen.
  Flat,  ///< Up along its object's y axis, like paint on the ground.
};

constexpr auto EnumNames(LineAlignment) {
  return std::to_array<EnumName<LineAlignment>>(
      {{"view", LineAlignment::View}, {"flat", LineAlignment::Flat}});
}

/// How a ribbon's texture runs along it.
enum class LineTexture {
  Stretch,  ///< Once over the whole length.
  Tile,     ///< Once per unit of length, so dashes keep their size on a line of any length.
};

constexpr auto EnumNames(LineTexture) {
  return std::to_array<EnumName<LineTexture>>(
      {{"stretch", LineTexture::Stretch}, {"tile", LineTexture::Tile}});
}

/// The look of a ribbon along points, which lines and trails share.
struct RibbonStyle {
  /// In units, at the first and the last point; between them it narrows evenly.
  float startWidth = 1;
  float endWidth = 1;
  Engine::Color startColor;
  Engine::Color endColor;
  LineAlignment alignment = LineAlignment::View;
  LineTexture texture = LineTexture::Stretch;

  void DeclareFields(Fields& fields);
};

/// A wide line through points, drawn with its material's texture ("_MainTex"). Moving the
/// texture's offset makes the dashes of a route crawl along it.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> positions;
  /// Positions in the world; false for positions in the object's own space.
  bool useWorldSpace = true;
  /// Joins the last point to the first.
  bool loop = false;
  RibbonStyle style;

  void DeclareFields(Fields& fields) override;

  int PositionCount() const { return static_cast<int>(positions.size()); }
  /// Adds points at the object's position, or drops them from the end.
  void SetPositionCount(int count);
  /// Throws for an index out of range.
  void SetPosition(int index, const Vec3& position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }

  /// The positions in the world.
  std::vector<Vec3> WorldPoints() const;
  Bounds WorldBounds() const override;
};

/// A ribbon that follows its object and fades behind it, for shells in flight.
class TrailRenderer : public Renderer {
 public:
  /// How long a point of the trail lives, in seconds.
  float time = 0.5f;
  /// A new point is laid once the object is this far from the last one, in units.
  float minVertexDistance = 0.1f;
  /// False lets the trail end where it is while the object goes on.
  bool emitting = true;
  RibbonStyle style{.startWidth = 0.3f, .endWidth = 0, .endColor = {1, 1, 1, 0}};

  void DeclareFields(Fields& fields) override;
  void HandleJoined() override;

  /// Forgets every point, as a pooled shell does when it is lent again.
  void Clear();
  /// The points, oldest first, with the object's position last while it emits.
  std::vector<Vec3> WorldPoints() const;
  /// The age of each point of `WorldPoints` as a fraction of `time`.
  std::vector<float> Ages() const;
  int PointCount() const { return static_cast<int>(points_.size()); }
  Bounds WorldBounds() const override;

  /// Lays and retires points; the world's graphics call this once a frame.
  void Advance(double now);

 private:
  struct Point {
    Vec3 position;
    double born;
  };

  std::vector<Point> points_;
  double now_ = 0;
};

}  // namespace Engine
