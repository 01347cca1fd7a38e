/*
 * Builds the triangles of simple, sliced and filled images. The entry point rejects empty
 * rectangles and picks a builder by type and fill method. Builders append to the mesh, so indices
 * are offset by the vertices already there. Texture coordinates come from the same fractions of
 * the rectangle as the positions, except in sliced images, where borders have their own shares.
 */
#include "engine/ui/image_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// Maps a point of the rectangle to the matching point of the sprite in its texture.
struct UvMap {
  Rect rect;
  Rect uv;

  Vec2 operator()(const Vec2& point) const {
    const Vec2 size = rect.Size();
    // An axis of zero size maps to the start of the sprite instead of dividing by zero.
    const Vec2 fraction{size.x != 0 ? (point.x - rect.min.x) / size.x : 0,
                        size.y != 0 ? (point.y - rect.min.y) / size.y : 0};
    return uv.PointAt(fraction);
  }
};

// Corners run counterclockwise from the lower left, and the two triangles share the diagonal from
// corner 0 to corner 2.
void AddQuad(UiMesh& mesh, const Rect& place, const Rect& uv) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({place.min, uv.min});
  mesh.vertices.push_back({{place.max.x, place.min.y}, {uv.max.x, uv.min.y}});
  mesh.vertices.push_back({place.max, uv.max});
  mesh.vertices.push_back({{place.min.x, place.max.y}, {uv.min.x, uv.max.y}});
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + i);
}

void AddSliced(const Rect& rect, const ImageShape& shape, UiMesh& mesh) {
  // Borders that do not fit shrink together, so opposite corners never cross.
  Vec4 borders = glm::max(shape.borders, Vec4(0));
  const Vec2 size = rect.Size();
  const float across = borders.x + borders.z;
  const float up = borders.y + borders.w;
  // Borders of 30 and 10 on a width of 20 are halved to 15 and 5, which leaves no middle column.
  // Each axis shrinks on its own.
  if (across > size.x) borders *= Vec4(size.x / across, 1, size.x / across, 1);
  if (up > size.y) borders *= Vec4(1, size.y / up, 1, size.y / up);

  const std::array<float, 4> xs{rect.min.x, rect.min.x + borders.x, rect.max.x - borders.z,
                                rect.max.x};
  const std::array<float, 4> ys{rect.min.y, rect.min.y + borders.y, rect.max.y - borders.w,
                                rect.max.y};
  const Rect& uv = shape.uv;
  // These shares do not shrink with the borders, so a tight corner shows its whole picture
  // squeezed, not cut.
  const Vec4 share = glm::clamp(shape.uvBorders, Vec4(0), Vec4(1));
  const std::array<float, 4> us{uv.min.x, uv.min.x + uv.Size().x * share.x,
                                uv.max.x - uv.Size().x * share.z, uv.max.x};
  const std::array<float, 4> vs{uv.min.y, uv.min.y + uv.Size().y * share.y,
                                uv.max.y - uv.Size().y * share.w, uv.max.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect place{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
      // Zero borders leave empty cells; with none at all only the middle quad remains.
      if (place.Size().x <= 0 || place.Size().y <= 0) continue;
      AddQuad(mesh, place, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}});
    }
  }
}

// Keeps the part of the rectangle next to the origin: a width of 200 at 0.25 from the right keeps
// the last 50. An origin that does not fit the method counts as left or bottom.
void AddLinearFill(const Rect& rect, const ImageShape& shape, UiMesh& mesh) {
  const float amount = std::clamp(shape.fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  Rect place = rect;
  if (shape.fillMethod == FillMethod::Horizontal) {
    const float width = rect.Size().x * amount;
    if (shape.fillOrigin == FillOrigin::Right) {
      place.min.x = rect.max.x - width;
    } else {
      place.max.x = rect.min.x + width;
    }
  } else {
    const float height = rect.Size().y * amount;
    if (shape.fillOrigin == FillOrigin::Top) {
      place.min.y = rect.max.y - height;
    } else {
      place.max.y = rect.min.y + height;
    }
  }
  // The map spans the full rectangle, so a partial fill crops the sprite and does not squeeze it.
  const UvMap map{rect, shape.uv};
  AddQuad(mesh, place, {map(place.min), map(place.max)});
}

/// The point where a ray from the centre at that angle leaves the square (-1, -1)..(1, 1).
Vec2 OnSquare(float angle) {
  Vec2 direction{std::cos(angle), std::sin(angle)};
  // Snapped, so that a fill starting at an edge's middle starts exactly there.
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(direction[axis]) < 1e-6f) direction[axis] = 0;
  }
  // Dividing by the larger component puts the point on the edge: an eighth of a turn gives (1, 1).
  // A unit direction has no zero larger component.
  return glm::clamp(direction / std::max(std::abs(direction.x), std::abs(direction.y)), -1.0f,
                    1.0f);
}

// Draws a fan from the centre to a rim that follows the square's edge. The rim needs the corners
// passed on the way, or the fan would cut straight across them.
void AddRadialFill(const Rect& rect, const ImageShape& shape, UiMesh& mesh) {
  const float amount = std::clamp(shape.fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  // Angles are worked out on the unit square and stretched to the rectangle, so a quarter of the
  // fill is always a quarter of the picture's turn, whatever its shape.
  float start = 0;
  switch (shape.fillOrigin) {
    case FillOrigin::Bottom:
      start = -kTurn / 4;
      break;
    case FillOrigin::Right:
      start = 0;
      break;
    case FillOrigin::Top:
      start = kTurn / 4;
      break;
    case FillOrigin::Left:
      start = kTurn / 2;
      break;
  }
  const float direction = shape.fillClockwise ? -1.0f : 1.0f;  // Clockwise on screen, y up.
  const float sweep = amount * kTurn;

  std::vector<Vec2> rim{OnSquare(start)};
  // Corners of the square lie at odd eighths of a turn; those passed on the way are kept.
  for (int k = 0; k < 8; ++k) {
    const float corner = kTurn / 8 * static_cast<float>(2 * k + 1);
    // The distance travelled from the start in the fill's direction, brought into one turn.
    // Clockwise from the bottom, the lower left corner at 225 degrees gives -315, so 45.
    float along = std::fmod((corner - start) * direction, kTurn);
    if (along < 0) along += kTurn;
    // Corners at either end are left out because the end points are added separately. For now `x`
    // holds the distance, not a position.
    if (along > 1e-6f && along < sweep - 1e-6f) rim.push_back({along, 0});  // sorted below
  }
  // The start point is already a position, so sorting and converting both begin after it.
  std::sort(rim.begin() + 1, rim.end(), [](const Vec2& a, const Vec2& b) { return a.x < b.x; });
  for (std::size_t i = 1; i < rim.size(); ++i) rim[i] = OnSquare(start + direction * rim[i].x);
  // A quarter clockwise from the bottom thus runs from (0, -1) through (-1, -1) to (-1, 0).
  rim.push_back(OnSquare(start + direction * sweep));

  const Vec2 center = rect.Center();
  const Vec2 half = rect.Size() * 0.5f;
  const UvMap map{rect, shape.uv};
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({center, map(center)});
  for (const Vec2& point : rim) {
    const Vec2 place = center + point * half;
    mesh.vertices.push_back({place, map(place)});
  }
  // Each triangle joins the centre, at `first`, to two neighbouring rim points; the bound stops
  // before the last point, which has no next one.
  for (std::uint32_t i = 1; i + 1 < mesh.vertices.size() - first; ++i) {
    mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
  }
}

}  // namespace

float UiMesh::Area() const {
  float area = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec2 a = vertices[indices[i]].position;
    const Vec2 b = vertices[indices[i + 1]].position;
    const Vec2 c = vertices[indices[i + 2]].position;
    // Half the cross product of two sides, made positive so that clockwise and counterclockwise
    // triangles both add. Overlapping triangles count twice.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

void BuildImageMesh(const Rect& rect, const ImageShape& shape, UiMesh& mesh) {
  // An empty or inverted rectangle adds nothing and leaves the mesh as it was.
  if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
  switch (shape.type) {
    case ImageType::Simple:
      AddQuad(mesh, rect, shape.uv);
      break;
    case ImageType::Sliced:
      AddSliced(rect, shape, mesh);
      break;
    case ImageType::Filled:
      if (shape.fillMethod == FillMethod::Radial360) {
        AddRadialFill(rect, shape, mesh);
      } else {
        AddLinearFill(rect, shape, mesh);
      }
      break;
  }
}

}  // namespace Engine
