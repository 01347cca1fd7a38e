#pragma once

#include <algorithm>
#include <vector>

#include "framework/destruction/geometry/source_mesh.h"

namespace Tests {

using Engine::Vec3;

/// A closed box centred on the origin whose faces are grids, `cells` along its longest side and
/// in proportion along the others, wound outward, with texture coordinates across each face.
/// Faces share no vertices but meet edge to edge; `subMeshes` of 2 puts the two faces across z
/// into the second.
inline Corvane::SourceMesh WallMesh(const Vec3& size, int cells, int subMeshes = 1) {
  Corvane::SourceMesh mesh;
  std::vector<int> front;
  std::vector<int> rest;
  const Vec3 half = size * 0.5f;
  const float longest = std::max({size.x, size.y, size.z});
  int counts[3];
  for (int axis = 0; axis < 3; ++axis) {
    counts[axis] = std::max(1, static_cast<int>(cells * size[axis] / longest));
  }
  // Each face: its normal axis, its sign, and the two in-plane axes in right-handed order.
  const int faces[6][3] = {{0, 1, 2}, {0, -1, 2}, {1, 1, 2}, {1, -1, 2}, {2, 1, 0}, {2, -1, 0}};
  for (const auto& face : faces) {
    const int n = face[0];
    const float sign = static_cast<float>(face[1]);
    const int u = (n + 1) % 3;
    const int v = (n + 2) % 3;
    const int cu = counts[u];
    const int cv = counts[v];
    const int base = static_cast<int>(mesh.vertices.size());
    for (int j = 0; j <= cv; ++j) {
      for (int i = 0; i <= cu; ++i) {
        Vec3 p;
        p[n] = sign * half[n];
        p[u] = -half[u] + size[u] * static_cast<float>(i) / static_cast<float>(cu);
        p[v] = -half[v] + size[v] * static_cast<float>(j) / static_cast<float>(cv);
        mesh.vertices.push_back(p);
        mesh.uv.push_back({static_cast<float>(i) / cu, static_cast<float>(j) / cv});
      }
    }
    std::vector<int>& out = (subMeshes == 2 && n == 2) ? rest : front;
    for (int j = 0; j < cv; ++j) {
      for (int i = 0; i < cu; ++i) {
        const int a = base + j * (cu + 1) + i;
        const int b = a + 1;
        const int c = a + cu + 1;
        const int d = c + 1;
        // (u, v, n) is right-handed, so a, b, d winds toward +n.
        if (sign > 0) {
          out.insert(out.end(), {a, b, d, a, d, c});
        } else {
          out.insert(out.end(), {a, d, b, a, c, d});
        }
      }
    }
  }
  mesh.triangles = front;
  mesh.subMeshes.push_back({0, static_cast<int>(front.size())});
  if (subMeshes == 2) {
    mesh.triangles.insert(mesh.triangles.end(), rest.begin(), rest.end());
    mesh.subMeshes.push_back({static_cast<int>(front.size()), static_cast<int>(rest.size())});
  }
  return mesh;
}

}  // namespace Tests
