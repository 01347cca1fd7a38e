#pragma once

// A mesh written as text: parts made of primitives, and raw lists, in one record.
//
//   {
//     "parts": [
//       {"shape": "box", "size": [4, 1, 6], "bevel": 0.15, "color": "#3d7be0"},
//       {"shape": "cylinder", "position": [0, 1.2, 0], "size": [2, 0.6, 2], "segments": 10},
//       {"shape": "cone", "position": [0, 2, 0], "size": 1, "subMesh": 1}
//     ],
//     "vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "subMeshes": [[0, 1, 2]]
//   }
//
// Every part is flat-shaded: each triangle has corners of its own with the face's normal, so the
// toys read as cut from wood. Raw lists keep shared corners and smooth normals unless "flat".

#include <array>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/graphics/mesh.h"

namespace Engine {

class Fields;

enum class MeshShape {
  Box,       ///< A box whose edges and corners are cut off by `bevel`.
  Wedge,     ///< A ramp: full height at +z, nothing at -z.
  Cylinder,  ///< Upright; `taper` narrows the top.
  Cone,      ///< Upright, the point at the top.
  Sphere,    ///< Of `segments` around and `rings` from pole to pole.
  Quad,      ///< A square in the x-y plane that faces -z, toward a camera looking along +z.
  Plane,     ///< A grid of `cells` in the x-z plane that faces up.
  Ring,      ///< A flat band in the x-z plane that faces up, from `inner` of the radius out.
  Arch,      ///< Half a thick ring in the x-y plane, `size.z` deep, its origin between its feet.
};

constexpr auto EnumNames(MeshShape) {
  return std::to_array<EnumName<MeshShape>>({{"box", MeshShape::Box},
                                             {"wedge", MeshShape::Wedge},
                                             {"cylinder", MeshShape::Cylinder},
                                             {"cone", MeshShape::Cone},
                                             {"sphere", MeshShape::Sphere},
                                             {"quad", MeshShape::Quad},
                                             {"plane", MeshShape::Plane},
                                             {"ring", MeshShape::Ring},
                                             {"arch", MeshShape::Arch}});
}

/// One primitive of a composed mesh, centred on its position.
struct MeshPart {
  MeshShape shape = MeshShape::Box;
  Vec3 position = kZero;
  /// Euler angles in degrees.
  Vec3 rotation = kZero;
  /// The extent along each axis, in units, before rotation.
  Vec3 size = kOne;
  Color color;
  int subMesh = 0;
  /// How much of each edge of a box is cut away, in units.
  float bevel = 0;
  /// Sides of a cylinder, cone or sphere.
  int segments = 12;
  /// Bands of a sphere from pole to pole.
  int rings = 6;
  /// The top's width as a fraction of the bottom's (cylinder).
  float taper = 1;
  /// Cells of a plane along x and z.
  Vec2i cells{1, 1};
  /// Where a ring or an arch begins, as a fraction of its outer radius.
  float inner = 0.8f;
  /// The share of a ring's width over which it fades to nothing at both edges, in 0..0.5: a soft
  /// ring drawn with a blending material.
  float feather = 0;

  void DeclareFields(Fields& fields);
};

/// A mesh file: its parts, then its raw lists.
struct MeshRecipe {
  std::vector<MeshPart> parts;
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Color> colors;
  std::vector<Vec2> uv;
  /// The indices of each sub-mesh into `vertices`.
  std::vector<std::vector<int>> subMeshes;
  /// Splits the raw triangles' corners so that each face is flat.
  bool flat = false;

  void DeclareFields(Fields& fields);
  /// Refuses a recipe whose parts or lists make no sound mesh.
  void Validate() const;
  Mesh Build() const;
  /// The mesh, built once and refused as `Validate` refuses it.
  Mesh BuildChecked() const;
};

/// The primitive at the origin, flat-shaded and white; `size` as in `MeshPart`.
Mesh MakeShape(const MeshPart& part);

/// Gives every triangle corners of its own, with the face's normal.
Mesh Flattened(const Mesh& mesh);

}  // namespace Engine
