#include "engine/graphics/mesh_recipe.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <map>
#include <numbers>
#include <span>

#include "engine/base/error.h"
#include "engine/data/codecs.h"

namespace Engine {
namespace {

/// Collects triangles of a convex solid centred on the origin and turns each to face outward, so
/// that the shapes below need not mind the order of their corners. The triangles of one flat face
/// share its corners, which all carry the face's normal: the solid stays flat-shaded with a third
/// fewer corners than if each triangle had its own.
class Solid {
 public:
  /// A point inside the solid, from which every face looks away, and about how many corners it
  /// will have, so that its lists are made once.
  explicit Solid(const Vec3& inside = kZero, double corners = 0) : inside_(inside) {
    // Only a hint, and a count from a file may be anything.
    const auto room = static_cast<std::size_t>(std::clamp(corners, 0.0, kMostRoom));
    vertices_.reserve(room);
    normals_.reserve(room);
    uv_.reserve(room);
    indices_.reserve(room * 3 / 2);
  }

  void Triangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 face = glm::cross(b - a, c - a);
    if (LengthSquared(face) < kTinyLength * kTinyLength) return;
    if (glm::dot(face, (a + b + c) / 3.0f - inside_) < 0) {
      Add(a, c, b);
    } else {
      Add(a, b, c);
    }
  }
  void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) { Face({a, b, c, d}); }
  /// A convex polygon, its corners in order around it, as a fan of triangles from the first.
  /// A polygon that is not flat, or has a corner on a line, is laid as separate triangles.
  void Face(std::initializer_list<Vec3> corners) {
    Face(std::span(corners.begin(), corners.end()));
  }
  void Face(std::span<const Vec3> corners) {
    const Vec3 first = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    bool isFlat = LengthSquared(first) >= kTinyLength * kTinyLength;
    const Vec3 normal = Normalized(first);
    for (std::size_t i = 2; isFlat && i + 1 < corners.size(); ++i) {
      const Vec3 face = glm::cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
      isFlat = LengthSquared(face) >= kTinyLength * kTinyLength &&
               glm::dot(Normalized(face), normal) > kFlatFace;
    }
    if (!isFlat) {
      for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        Triangle(corners[0], corners[i], corners[i + 1]);
      }
      return;
    }
    Vec3 middle = kZero;
    for (const Vec3& corner : corners) middle += corner;
    middle /= static_cast<float>(corners.size());
    const bool isReversed = glm::dot(normal, middle - inside_) < 0;
    const Vec3 outward = isReversed ? -normal : normal;
    const int start = static_cast<int>(vertices_.size());
    for (const Vec3& corner : corners) Corner(corner, outward);
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
      indices_.push_back(start);
      indices_.push_back(start + (isReversed ? i + 1 : i));
      indices_.push_back(start + (isReversed ? i : i + 1));
    }
  }
  /// A triangle whose corners are already in the order that faces the right way.
  void Add(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 normal = Normalized(glm::cross(b - a, c - a));
    for (const Vec3& corner : {a, b, c}) {
      indices_.push_back(static_cast<int>(vertices_.size()));
      Corner(corner, normal);
    }
  }

  /// The mesh, every corner of the given colour.
  Mesh Finish(const Color& color = {}) {
    Mesh mesh;
    const std::size_t count = vertices_.size();
    mesh.SetVertices(std::move(vertices_));
    mesh.SetNormals(std::move(normals_));
    mesh.SetUv(std::move(uv_));
    mesh.SetColors(std::vector<Color>(count, color));
    mesh.SetTriangles(std::move(indices_));
    return mesh;
  }

 private:
  /// The most corners that a solid makes room for before it has them.
  static constexpr double kMostRoom = 1 << 16;
  /// How closely the triangles of one face must agree in direction, as the cosine between them.
  static constexpr float kFlatFace = 0.99999f;

  void Corner(const Vec3& corner, const Vec3& normal) {
    vertices_.push_back(corner);
    normals_.push_back(normal);
    uv_.push_back(Planar(corner, normal));
  }

  /// Texture coordinates in units, across the face's main plane.
  static Vec2 Planar(const Vec3& point, const Vec3& normal) {
    const Vec3 n = glm::abs(normal);
    if (n.y >= n.x && n.y >= n.z) return {point.x, point.z};
    if (n.x >= n.z) return {point.z, point.y};
    return {point.x, point.y};
  }

  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uv_;
  std::vector<int> indices_;
  Vec3 inside_;
};

Mesh MakeBox(const Vec3& size, float bevel) {
  const Vec3 h = size * 0.5f;
  const float b = glm::clamp(bevel, 0.0f, glm::min(h.x, glm::min(h.y, h.z)) * 0.999f);
  const Vec3 e = h - b;  // The corners of the flat faces.
  Solid solid(kZero, b > 0 ? (6 + 12) * 4 + 8 * 3 : 6 * 4);
  // Faces, then the chamfers along the twelve edges, then the eight corners.
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (float side : {-1.0f, 1.0f}) {
      Vec3 p[4];
      const float us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
      for (int i = 0; i < 4; ++i) {
        p[i][axis] = side * h[axis];
        p[i][u] = us[i] * e[u];
        p[i][v] = vs[i] * e[v];
      }
      solid.Quad(p[0], p[1], p[2], p[3]);
    }
  }
  if (b <= 0) return solid.Finish();
  for (int axis = 0; axis < 3; ++axis) {
    // The edge runs along `axis`, between the faces of the two other axes.
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (float su : {-1.0f, 1.0f}) {
      for (float sv : {-1.0f, 1.0f}) {
        Vec3 p[4];
        for (int i = 0; i < 4; ++i) p[i][axis] = (i < 2 ? -1.0f : 1.0f) * e[axis];
        p[0][u] = p[3][u] = su * h[u];
        p[0][v] = p[3][v] = sv * e[v];
        p[1][u] = p[2][u] = su * e[u];
        p[1][v] = p[2][v] = sv * h[v];
        solid.Quad(p[0], p[1], p[2], p[3]);
      }
    }
  }
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) {
      for (float sz : {-1.0f, 1.0f}) {
        solid.Triangle({sx * h.x, sy * e.y, sz * e.z}, {sx * e.x, sy * h.y, sz * e.z},
                       {sx * e.x, sy * e.y, sz * h.z});
      }
    }
  }
  return solid.Finish();
}

Mesh MakeWedge(const Vec3& size) {
  const Vec3 h = size * 0.5f;
  // A prism whose cross-section in y-z is a right triangle with the tall side at +z.
  const Vec3 lowBack{0, -h.y, h.z}, top{0, h.y, h.z}, lowFront{0, -h.y, -h.z};
  const Vec3 left{-h.x, 0, 0}, right{h.x, 0, 0};
  Solid solid((lowBack + top + lowFront) / 3.0f);
  solid.Triangle(left + lowBack, left + top, left + lowFront);
  solid.Triangle(right + lowBack, right + top, right + lowFront);
  solid.Quad(left + lowFront, right + lowFront, right + lowBack, left + lowBack);
  solid.Quad(left + lowBack, right + lowBack, right + top, left + top);
  solid.Quad(left + lowFront, left + top, right + top, right + lowFront);
  return solid.Finish();
}

/// A ring of `segments` points around the y axis at height y, of radii (rx, rz).
std::vector<Vec3> Ring(int segments, float y, float rx, float rz) {
  std::vector<Vec3> ring;
  for (int i = 0; i < segments; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) /
                        static_cast<float>(segments);
    ring.push_back({std::sin(angle) * rx, y, std::cos(angle) * rz});
  }
  return ring;
}

Mesh MakeCylinder(const Vec3& size, int segments, float taper) {
  const Vec3 h = size * 0.5f;
  const std::vector<Vec3> bottom = Ring(segments, -h.y, h.x, h.z);
  const std::vector<Vec3> top = Ring(segments, h.y, h.x * taper, h.z * taper);
  const bool hasTop = taper > kTinyLength;
  Solid solid(kZero, segments * 6.0);
  for (int i = 0; i < segments; ++i) {
    const int j = (i + 1) % segments;
    if (hasTop) {
      solid.Quad(bottom[i], bottom[j], top[j], top[i]);
    } else {
      solid.Triangle(bottom[i], bottom[j], {0, h.y, 0});
    }
  }
  solid.Face(bottom);
  if (hasTop) solid.Face(top);
  return solid.Finish();
}

Mesh MakeSphere(const Vec3& size, int segments, int rings) {
  const Vec3 h = size * 0.5f;
  std::vector<std::vector<Vec3>> bands;
  for (int r = 0; r <= rings; ++r) {
    const float polar =
        std::numbers::pi_v<float> * static_cast<float>(r) / static_cast<float>(rings);
    const float radius = std::sin(polar);
    bands.push_back(Ring(segments, -std::cos(polar) * h.y, radius * h.x, radius * h.z));
  }
  Solid solid(kZero, segments * 4.0 * rings);
  for (int r = 0; r < rings; ++r) {
    for (int i = 0; i < segments; ++i) {
      const int j = (i + 1) % segments;
      solid.Quad(bands[r][i], bands[r][j], bands[r + 1][j], bands[r + 1][i]);
    }
  }
  return solid.Finish();
}

Mesh MakeQuad(const Vec3& size) {
  const Vec3 h = size * 0.5f;
  Solid solid;
  // Seen along +z, (a, b, c) runs clockwise.
  solid.Add({-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0});
  solid.Add({-h.x, -h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0});
  Mesh mesh = solid.Finish();
  mesh.SetUv({{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}});
  return mesh;
}

Mesh MakePlane(const Vec3& size, Vec2i cells) {
  cells = glm::max(cells, Vec2i(1));
  const Vec3 h = size * 0.5f;
  Solid solid(kZero, cells.x * 6.0 * cells.y);
  const Vec2 step{size.x / static_cast<float>(cells.x), size.z / static_cast<float>(cells.y)};
  for (int x = 0; x < cells.x; ++x) {
    for (int z = 0; z < cells.y; ++z) {
      const float x0 = -h.x + step.x * static_cast<float>(x), x1 = x0 + step.x;
      const float z0 = -h.z + step.y * static_cast<float>(z), z1 = z0 + step.y;
      // Seen from above, (a, b, c) runs clockwise.
      solid.Add({x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1});
      solid.Add({x0, 0, z0}, {x1, 0, z1}, {x1, 0, z0});
    }
  }
  return solid.Finish();
}

Mesh MakeRing(const Vec3& size, int segments, float inner, float feather) {
  const Vec2 outer(size.x * 0.5f, size.z * 0.5f);
  inner = glm::clamp(inner, 0.0f, 0.999f);
  feather = glm::clamp(feather, 0.0f, 0.5f);
  // Bands from the inside out, with the opacity at each edge.
  std::vector<std::pair<float, float>> edges{{inner, feather > 0 ? 0.0f : 1.0f}};
  if (feather > 0) {
    const float width = 1 - inner;
    edges.push_back({inner + width * feather, 1});
    edges.push_back({1 - width * feather, 1});
  }
  edges.push_back({1, feather > 0 ? 0.0f : 1.0f});

  Mesh mesh;
  std::vector<Vec3> vertices;
  std::vector<Color> colors;
  std::vector<Vec2> uv;
  std::vector<int> indices;
  for (int i = 0; i < segments; ++i) {
    const float angle =
        2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    const Vec2 along(std::sin(angle), std::cos(angle));
    for (const auto& [fraction, alpha] : edges) {
      vertices.push_back({along.x * outer.x * fraction, 0, along.y * outer.y * fraction});
      colors.push_back({1, 1, 1, alpha});
      uv.push_back({static_cast<float>(i) / static_cast<float>(segments), fraction});
    }
  }
  const int band = static_cast<int>(edges.size());
  for (int i = 0; i < segments; ++i) {
    const int a = i * band, b = ((i + 1) % segments) * band;
    for (int k = 0; k + 1 < band; ++k) {
      // Seen from above, (inner, outer, next outer) runs clockwise.
      indices.insert(indices.end(), {a + k, a + k + 1, b + k + 1, a + k, b + k + 1, b + k});
    }
  }
  mesh.SetVertices(std::move(vertices));
  mesh.SetNormals(std::vector<Vec3>(mesh.VertexCount(), kUp));
  mesh.SetColors(std::move(colors));
  mesh.SetUv(std::move(uv));
  mesh.SetTriangles(std::move(indices));
  return mesh;
}

Mesh MakeArch(const Vec3& size, int segments, float inner) {
  const Vec2 outer(size.x * 0.5f, size.y);
  inner = glm::clamp(inner, 0.0f, 0.999f);
  const float depth = size.z * 0.5f;
  Mesh arch;
  // Each piece is a small convex block, so each faces outward from its own middle.
  for (int i = 0; i < segments; ++i) {
    auto at = [&](int step, float fraction, float z) {
      const float angle =
          std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(segments);
      return Vec3(std::cos(angle) * outer.x * fraction, std::sin(angle) * outer.y * fraction, z);
    };
    const Vec3 corners[8] = {at(i, inner, -depth),     at(i, 1, -depth),       at(i + 1, 1, -depth),
                             at(i + 1, inner, -depth), at(i, inner, depth),    at(i, 1, depth),
                             at(i + 1, 1, depth),      at(i + 1, inner, depth)};
    Vec3 middle = kZero;
    for (const Vec3& corner : corners) middle += corner / 8.0f;
    Solid piece(middle);
    piece.Quad(corners[0], corners[1], corners[2], corners[3]);
    piece.Quad(corners[4], corners[5], corners[6], corners[7]);
    piece.Quad(corners[1], corners[2], corners[6], corners[5]);
    piece.Quad(corners[0], corners[3], corners[7], corners[4]);
    if (i == 0) piece.Quad(corners[0], corners[1], corners[5], corners[4]);
    if (i + 1 == segments) piece.Quad(corners[3], corners[2], corners[6], corners[7]);
    arch.Append(piece.Finish());
  }
  return arch;
}

/// What a part's shape is made of, apart from its place, turn, colour and sub-mesh, as bits, so
/// that parts which agree in it can share one made shape.
struct ShapeKey {
  std::array<std::uint32_t, 12> bits;

  auto operator<=>(const ShapeKey&) const = default;
};

ShapeKey KeyOf(const MeshPart& part) {
  const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  return {{static_cast<std::uint32_t>(part.shape), bits(part.size.x), bits(part.size.y),
           bits(part.size.z), bits(part.bevel), static_cast<std::uint32_t>(part.segments),
           static_cast<std::uint32_t>(part.rings), bits(part.taper),
           static_cast<std::uint32_t>(part.cells.x), static_cast<std::uint32_t>(part.cells.y),
           bits(part.inner), bits(part.feather)}};
}

}  // namespace

void MeshPart::DeclareFields(Fields& fields) {
  fields.Data("shape", shape);
  fields.Data("position", position);
  fields.Data("rotation", rotation);
  fields.Data("size", size);
  fields.Data("color", color);
  fields.Data("subMesh", subMesh);
  fields.Data("bevel", bevel);
  fields.Data("segments", segments);
  fields.Data("rings", rings);
  fields.Data("taper", taper);
  fields.Data("cells", cells);
  fields.Data("inner", inner);
  fields.Data("feather", feather);
}

void MeshRecipe::DeclareFields(Fields& fields) {
  fields.Data("parts", parts);
  fields.Data("vertices", vertices);
  fields.Data("normals", normals);
  fields.Data("colors", colors);
  fields.Data("uv", uv);
  fields.Data("subMeshes", subMeshes);
  fields.Data("flat", flat);
}

void MeshRecipe::Validate() const { BuildChecked(); }

Mesh MeshRecipe::BuildChecked() const {
  for (const MeshPart& part : parts) {
    if (part.subMesh < 0) throw Error("a part cannot go into sub-mesh {}", part.subMesh);
    if (part.segments < 3) throw Error("a round part needs at least 3 segments");
    if (part.rings < 2) throw Error("a sphere needs at least 2 rings");
  }
  Mesh mesh = Build();
  mesh.Check();
  return mesh;
}

Mesh MeshRecipe::Build() const {
  Mesh mesh;
  if (!vertices.empty()) {
    mesh.SetVertices(vertices);
    mesh.SetColors(colors);
    mesh.SetUv(uv);
    mesh.SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (int s = 0; s < std::ssize(subMeshes); ++s) mesh.SetTriangles(subMeshes[s], s);
    mesh.Check();
    if (flat) {
      mesh = Flattened(mesh);
    } else if (normals.empty()) {
      mesh.RecalculateNormals();
    } else {
      mesh.SetNormals(normals);
    }
  }
  // Scenery repeats many shapes at one size in other places (ruts, flowers): each is made once and
  // kept only until its last part has taken it.
  std::map<ShapeKey, int> usesLeft;
  for (const MeshPart& part : parts) ++usesLeft[KeyOf(part)];
  std::map<ShapeKey, Mesh> made;
  for (const MeshPart& part : parts) {
    const Pose pose{part.position, FromEuler(part.rotation), kOne};
    const ShapeKey key = KeyOf(part);
    int& left = usesLeft[key];
    --left;
    auto found = made.find(key);
    if (found == made.end()) {
      if (left == 0) {
        mesh.Append(MakeShape(part), pose, part.subMesh, part.color);
        continue;
      }
      found = made.emplace(key, MakeShape(part)).first;
    }
    mesh.Append(found->second, pose, part.subMesh, part.color);
    if (left == 0) made.erase(found);
  }
  // The lists grew part by part; a loaded mesh keeps them for as long as it is used.
  mesh.Compact();
  return mesh;
}

Mesh MakeShape(const MeshPart& part) {
  switch (part.shape) {
    case MeshShape::Box:
      return MakeBox(part.size, part.bevel);
    case MeshShape::Wedge:
      return MakeWedge(part.size);
    case MeshShape::Cylinder:
      return MakeCylinder(part.size, part.segments, part.taper);
    case MeshShape::Cone:
      return MakeCylinder(part.size, part.segments, 0);
    case MeshShape::Sphere:
      return MakeSphere(part.size, part.segments, part.rings);
    case MeshShape::Quad:
      return MakeQuad(part.size);
    case MeshShape::Plane:
      return MakePlane(part.size, part.cells);
    case MeshShape::Ring:
      return MakeRing(part.size, part.segments, part.inner, part.feather);
    case MeshShape::Arch:
      return MakeArch(part.size, part.segments, part.inner);
  }
  throw Error("unknown shape");
}

Mesh Flattened(const Mesh& mesh) {
  Mesh flat;
  std::vector<Vec3> vertices, normals;
  std::vector<Color> colors;
  std::vector<Vec2> uv;
  flat.SetSubMeshCount(mesh.SubMeshCount());
  std::vector<std::vector<int>> subMeshes(mesh.SubMeshCount());
  for (int s = 0; s < mesh.SubMeshCount(); ++s) {
    const std::vector<int> indices = mesh.Indices(s);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vec3 a = mesh.Vertices()[indices[i]], b = mesh.Vertices()[indices[i + 1]],
                 c = mesh.Vertices()[indices[i + 2]];
      const Vec3 normal = Normalized(glm::cross(b - a, c - a));
      for (int k = 0; k < 3; ++k) {
        const int from = indices[i + k];
        subMeshes[s].push_back(static_cast<int>(vertices.size()));
        vertices.push_back(mesh.Vertices()[from]);
        normals.push_back(normal == kZero ? kUp : normal);
        colors.push_back(from < std::ssize(mesh.Colors()) ? mesh.Colors()[from] : Color{});
        uv.push_back(from < std::ssize(mesh.Uv()) ? mesh.Uv()[from] : Vec2(0));
      }
    }
  }
  flat.SetVertices(std::move(vertices));
  flat.SetNormals(std::move(normals));
  flat.SetColors(std::move(colors));
  flat.SetUv(std::move(uv));
  for (int s = 0; s < mesh.SubMeshCount(); ++s) flat.SetTriangles(subMeshes[s], s);
  return flat;
}

}  // namespace Engine
