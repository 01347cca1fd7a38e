/*
 * Builds a box as six separate grids of squares when the component is created, and gives the one
 * mesh to both the filter and the collider. The faces share no vertices, so along an edge each
 * face can keep its own normals and texture coordinates.
 */
#include "samples/grid_box.h"

#include <algorithm>

#include "engine/data/codecs.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/scene/object.h"

namespace Samples {

using Engine::Vec3;

void GridBox::DeclareFields(Engine::Fields& fields) {
  fields.Data("size", size);
  fields.Data("cells", cells);
}

void GridBox::HandleCreated() {
  std::vector<Vec3> vertices;
  std::vector<Engine::Vec2> uv;
  std::vector<int> triangles;
  const Vec3 half = size * 0.5f;
  const float longest = std::max({size.x, size.y, size.z});
  int counts[3];
  for (int axis = 0; axis < 3; ++axis) {
    // Squares are shared out by length, which keeps them roughly square: a size of 4, 2, 0.5 with
    // 24 cells gives 24, 12 and 3. The lower bound of 1 stops a thin side from getting none, which
    // would divide by zero below.
    counts[axis] = std::max(1, static_cast<int>(static_cast<float>(cells) * size[axis] / longest));
  }
  // Each face by its normal axis and side; its two in-plane axes follow in right-handed order.
  for (int n = 0; n < 3; ++n) {
    for (const float side : {1.0f, -1.0f}) {
      const int u = (n + 1) % 3;
      const int v = (n + 2) % 3;
      // Indices count over the whole mesh, so each face starts from the vertices already there.
      const int base = static_cast<int>(vertices.size());
      // The loops include the end, as a row of 24 squares needs 25 points.
      for (int j = 0; j <= counts[v]; ++j) {
        for (int i = 0; i <= counts[u]; ++i) {
          Vec3 p;
          p[n] = side * half[n];
          p[u] = -half[u] + size[u] * static_cast<float>(i) / static_cast<float>(counts[u]);
          p[v] = -half[v] + size[v] * static_cast<float>(j) / static_cast<float>(counts[v]);
          vertices.push_back(p);
          uv.push_back({static_cast<float>(i) / static_cast<float>(counts[u]),
                        static_cast<float>(j) / static_cast<float>(counts[v])});
        }
      }
      for (int j = 0; j < counts[v]; ++j) {
        for (int i = 0; i < counts[u]; ++i) {
          // The square's corners: b is one step along u, c one row up along v, and d is both. With
          // 24 squares in a row, c is a + 25.
          const int a = base + j * (counts[u] + 1) + i;
          const int b = a + 1;
          const int c = a + counts[u] + 1;
          const int d = c + 1;
          // With u, v and n right-handed, a, b, d turns counter-clockwise seen from outside the
          // positive side. The opposite face needs the reverse order to face outward too.
          if (side > 0) {
            triangles.insert(triangles.end(), {a, b, d, a, d, c});
          } else {
            triangles.insert(triangles.end(), {a, d, b, a, c, d});
          }
        }
      }
    }
  }
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetUv(std::move(uv));
  mesh->SetTriangles(std::move(triangles));
  // Normals are worked out from the vertices and triangles, so both must be set first.
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  GetObject().Require<Engine::MeshFilter>().SetSharedMesh(mesh);
  if (auto* collider = GetObject().Get<Engine::MeshCollider>()) collider->SetMesh(mesh);
}

}  // namespace Samples
