#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/tween/tween.h"
#include "framework/core/abstract_service.h"
#include "framework/core/scene_state.h"
#include "framework/kit/waves/wave_surface.h"

namespace Corvane {

class ISeaManager {
 public:
  virtual ~ISeaManager() = default;
  /// Centres the patch of waves on the whole-number point nearest to (x, z).
  virtual void NewCenter(float x, float z) = 0;
  /// (pos.x, the height of the water there at this moment, pos.z); 0 off the patch.
  virtual Vec3 Get_PosWave(Vec3 pos) = 0;
  /// The water's upward normal under the point; up off the patch.
  virtual Vec3 Get_Normal(Vec3 pos) = 0;
};

/// A sea plane 1000 units across with a patch of 10 × 10 cells of 1 unit. Every vertex bobs on a
/// shake of its own for 1000 s, and the mesh is sent to the drawing every update of its state.
class SeaManager final : public AbstractService<ISeaManager>, public ISeaManager, public IOnUpdate {
 public:
  static constexpr float WIDTH_POl_SEA = 500;
  static constexpr float SIZE_WAVE = 1;
  static constexpr int COUNT_WIDTH_WAVE = 10;
  /// Seconds that a vertex bobs.
  static constexpr float kShakeTime = 1000;

  SeaManager();
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleEnabled() override;
  void HandleFirstFrame() override;
  void Do(On<IOnUpdate>, float timeDelta) override;

  void NewCenter(float x, float z) override;
  Vec3 Get_PosWave(Vec3 pos) override { return surface_.PointOn(pos); }
  Vec3 Get_Normal(Vec3 pos) override { return surface_.NormalAt(pos); }

  WaveSurface& Surface() { return surface_; }
  const std::shared_ptr<Engine::Mesh>& GetMesh() const { return _mesh; }

 private:
  void Shake(int slot, bool isReused);

  Handle<ISceneState> sceneState;
  Handle<Object> GOB_seaMain;
  Handle<Object> GOB_seaBG;
  std::shared_ptr<Engine::Mesh> _mesh;
  WaveSurface surface_;
  /// One per vertex slot.
  std::vector<Tween> shakeTweens;
};

}  // namespace Corvane
