#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/tween/tween.h"
#include "framework/core/abstract_service.h"
#include "framework/destruction/split/float_curve.h"

namespace Engine {
class MeshCollider;
}  // namespace Engine

namespace Corvane {

/// Copies the part of a mesh that stands in a column, and bumps a mesh as a quake would.
class ISplitManager_Earthquake3d {
 public:
  virtual ~ISplitManager_Earthquake3d() = default;
  /// Gives the new object's own mesh, and its collider, the whole triangles of the old object's
  /// mesh that lie strictly within `width` of `pointCentr` in local x and z, at any height. The
  /// old object is not changed.
  virtual void NewMesh(Object& GOB_oldMesh, Object& GOB_newMesh, const Vec3& pointCentr,
                       float width) = 0;
  /// Lifts the object's vertices about `pointCentr` (local x and z) by `height` times the curve,
  /// read at 1 in the middle down to 0 at `width` and beyond, over a tenth of `dur` seconds, and
  /// lets them sink back over the rest; the collider follows. A bump still running is ended
  /// first and its mesh put back as it was.
  virtual void NewMesh_Anim(Object& GOB_Mesh, const Vec3& pointCentr, float width, float height,
                            float dur, const FloatCurve& widthCurve) = 0;
};

/// Bumps one mesh at a time.
class SplitManager_Earthquake3d final : public AbstractService<ISplitManager_Earthquake3d>,
                                        public ISplitManager_Earthquake3d {
 public:
  void NewMesh(Object& GOB_oldMesh, Object& GOB_newMesh, const Vec3& pointCentr,
               float width) override;
  void NewMesh_Anim(Object& GOB_Mesh, const Vec3& pointCentr, float width, float height, float dur,
                    const FloatCurve& widthCurve) override;

  /// Whether a bump is running.
  bool IsBumping() const { return mySequence.IsActive(); }

 private:
  /// Writes the base positions lifted by `lift` times each vertex's weight.
  void SetAnim(float lift);
  /// Ends the running bump, its mesh back at its base positions.
  void PutBack();
  /// Whether the mesh is as the bump last wrote it, so that its positions are still the bump's.
  bool IsUntouched() const;

  std::vector<Vec3> verticesBase;
  std::vector<Vec3> verticesNow;
  std::vector<float> forceWhere;
  int countV = 0;
  std::shared_ptr<Engine::Mesh> from_Mesh;
  Engine::Sequence mySequence;
  Handle<Engine::MeshCollider> meshCollider;
  /// The lift now, in mesh units.
  float forceTime = 0;
  /// The mesh's change count after the bump's last write.
  std::uint64_t writtenVersion_ = 0;
};

}  // namespace Corvane
