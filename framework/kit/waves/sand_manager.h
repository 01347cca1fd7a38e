#pragma once

#include <memory>

#include "engine/graphics/mesh.h"
#include "framework/core/abstract_service.h"
#include "framework/kit/waves/wave_surface.h"

namespace Corvane {

class ISandManager {
 public:
  virtual ~ISandManager() = default;
  /// Centres the patch of dunes on the cell nearest to (x, z); nothing if that is where it is.
  virtual void NewCenter(float x, float z) = 0;
  /// (pos.x, the height of the sand there, pos.z); 0 off the patch.
  virtual Vec3 Get_PosWave(Vec3 pos) = 0;
  /// The sand's upward normal under the point; up off the patch.
  virtual Vec3 Get_Normal(Vec3 pos) = 0;
  /// Strictly over the patch of dunes.
  virtual bool IS_CenterSand(Vec3 pos) = 0;
};

/// A sand plane 2000 units across, flat 3 below zero, with a patch of 10 × 10 cells of 20 units
/// whose corners lie at random heights within 3 of zero. The patch follows whoever calls
/// `NewCenter`; the mesh is sent to the drawing only after it moved.
class SandManager final : public AbstractService<ISandManager>, public ISandManager {
 public:
  static constexpr float WIDTH_POl_SEA = 1000;
  static constexpr float SIZE_WAVE = 20;
  static constexpr int COUNT_WIDTH_WAVE = 10;
  /// How far the dunes reach above and below zero; the border lies at its negative.
  static constexpr float Kolebanie_Y = 3;

  SandManager();
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleFirstFrame() override;

  void NewCenter(float x, float z) override;
  Vec3 Get_PosWave(Vec3 pos) override { return surface_.PointOn(pos); }
  Vec3 Get_Normal(Vec3 pos) override { return surface_.NormalAt(pos); }
  bool IS_CenterSand(Vec3 pos) override { return surface_.IsInPatch(pos); }

  WaveSurface& Surface() { return surface_; }
  /// The mesh that shows the sand.
  const std::shared_ptr<Engine::Mesh>& GetMesh() const { return _mesh; }

 private:
  /// The object whose child holds the mesh filter.
  Handle<Object> GOB_sandMain;
  /// A backdrop, put level with the border.
  Handle<Object> GOB_sandBG;
  std::shared_ptr<Engine::Mesh> _mesh;
  WaveSurface surface_;
};

}  // namespace Corvane
