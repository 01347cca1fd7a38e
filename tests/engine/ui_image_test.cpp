#include <gtest/gtest.h>

#include "engine/ui/image_geometry.h"

namespace Tests {
namespace {

using namespace Engine;  // NOLINT(google-build-using-namespace)

const Rect kRect{{0, 0}, {200, 100}};

UiMesh Build(const ImageShape& shape, const Rect& rect = kRect) {
  UiMesh mesh;
  BuildImageMesh(rect, shape, mesh);
  return mesh;
}

ImageShape Radial(float amount, FillOrigin origin, bool clockwise) {
  return {ImageType::Filled, FillMethod::Radial360, origin, clockwise, amount};
}

TEST(RadialFill, CoversTheTurnFromItsOrigin) {
  struct Case {
    ImageShape shape;
    float area;
    Rect within;  ///< Where every vertex must lie.
  };
  for (const Case& c : std::initializer_list<Case>{
           {Radial(0, FillOrigin::Bottom, true), 0, kRect},
           {Radial(-1, FillOrigin::Bottom, true), 0, kRect},
           {Radial(1, FillOrigin::Top, true), 20000, kRect},
           {Radial(2, FillOrigin::Top, false), 20000, kRect},
           // Clockwise from the bottom goes by the left first.
           {Radial(0.5f, FillOrigin::Bottom, true), 10000, {{0, 0}, {100, 100}}},
           {Radial(0.5f, FillOrigin::Bottom, false), 10000, {{100, 0}, {200, 100}}},
           {Radial(0.25f, FillOrigin::Top, true), 5000, {{100, 50}, {200, 100}}},
           {Radial(0.25f, FillOrigin::Top, false), 5000, {{0, 50}, {100, 100}}},
           {Radial(0.25f, FillOrigin::Right, true), 5000, {{100, 0}, {200, 50}}},
           {Radial(0.5f, FillOrigin::Left, true), 10000, {{0, 50}, {200, 100}}},
           // An eighth from the top reaches the corner.
           {Radial(0.125f, FillOrigin::Top, true), 2500, {{100, 50}, {200, 100}}},
       }) {
    const UiMesh mesh = Build(c.shape);
    EXPECT_NEAR(mesh.Area(), c.area, 0.5f) << c.shape.fillAmount;
    for (const UiVertex& vertex : mesh.vertices) {
      EXPECT_TRUE(c.within.Contains(vertex.position))
          << c.shape.fillAmount << ": " << vertex.position.x << ", " << vertex.position.y;
      // The picture is sampled where it lies, not squeezed into the wedge.
      EXPECT_NEAR(vertex.uv.x, vertex.position.x / 200, 1e-5f);
      EXPECT_NEAR(vertex.uv.y, vertex.position.y / 100, 1e-5f);
    }
  }
}

TEST(RadialFill, GrowsSteadilyWithTheAmount) {
  float last = 0;
  for (int step = 1; step <= 40; ++step) {
    const float area = Build(Radial(step / 40.0f, FillOrigin::Top, true)).Area();
    EXPECT_GT(area, last) << step;
    last = area;
  }
  EXPECT_NEAR(last, 20000, 0.5f);
}

TEST(LinearFill, ShowsTheShareFromItsOrigin) {
  const ImageShape fromRight{ImageType::Filled, FillMethod::Horizontal, FillOrigin::Right, true,
                             0.3f};
  const UiMesh across = Build(fromRight);
  EXPECT_NEAR(across.Area(), 6000, 1e-2f);
  for (const UiVertex& vertex : across.vertices) {
    EXPECT_GE(vertex.position.x, 140 - 1e-3f);
    EXPECT_NEAR(vertex.uv.x, vertex.position.x / 200, 1e-5f);
  }
  const ImageShape up{ImageType::Filled, FillMethod::Vertical, FillOrigin::Bottom, true, 0.5f};
  for (const UiVertex& vertex : Build(up).vertices) EXPECT_LE(vertex.position.y, 50);
}

TEST(SlicedImage, KeepsItsBordersAtTheirSize) {
  ImageShape shape{ImageType::Sliced};
  shape.borders = {10, 20, 30, 40};
  shape.uvBorders = {0.25f, 0.25f, 0.25f, 0.25f};
  const UiMesh mesh = Build(shape);
  EXPECT_EQ(mesh.indices.size(), 9u * 6);
  EXPECT_NEAR(mesh.Area(), 20000, 1e-2f);
  // The lower left corner piece keeps 10 by 20 and its quarter of the picture.
  EXPECT_EQ(mesh.vertices[2].position, Vec2(10, 20));
  EXPECT_EQ(mesh.vertices[2].uv, Vec2(0.25f, 0.25f));
  // The upper right one ends at the rectangle's corner, 30 by 40 in from it.
  EXPECT_EQ(mesh.vertices.back().position, Vec2(170, 100));
  EXPECT_EQ(mesh.vertices[mesh.vertices.size() - 4].position, Vec2(170, 60));

  // Too small for its borders: they shrink together and never cross.
  const UiMesh small = Build(shape, {{0, 0}, {20, 30}});
  EXPECT_NEAR(small.Area(), 600, 1e-2f);
  for (const UiVertex& vertex : small.vertices) {
    EXPECT_TRUE((Rect{{0, 0}, {20, 30}}.Contains(vertex.position)));
  }
}

}  // namespace
}  // namespace Tests
