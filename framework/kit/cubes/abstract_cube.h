#pragma once

#include "framework/kit/pooled/pool_installer.h"
#include "framework/kit/pooled/pooled_behaviour.h"

namespace Corvane {

/// A merge cube: lent by the cube service, held and thrown by the scene, merged and fed by the
/// service.
class AbstractCube : public PooledBehaviour, public IPoolable<> {
 public:
  using Factory = PooledFactory<AbstractCube>;

  void DeclareFields(Fields& fields) override;

  /// Puts the cube back at the world origin, at rest, and hands it back to its pool; a cube that
  /// was placed in the scene is destroyed instead. Only the service calls it.
  virtual void Dispose() = 0;
  /// Grows from half its size to its full size in `dur` seconds.
  virtual void ShowSize(float dur) = 0;
  /// Holds the cube still at the parent's place, out of play.
  virtual void InHold(Object& parent) = 0;
  /// Throws the cube along its forward direction, on ice, and waits for it to come to rest.
  virtual void GoForward() = 0;
  /// A hop toward the nearest figure or cube of its level, else toward the world origin.
  virtual void Jump() = 0;
  virtual void SetLevelCube(int newLevelCube) = 0;

  /// False for a cube placed in the scene rather than lent by the pool.
  bool isCubeFromFabrika = true;
  /// Whether the cube takes part in merges: not while it is held, nor once it is retired.
  bool isCubePlay = true;
  /// An index into the levels of the cube configuration.
  int levelCube = 0;
};

class CubeFactory final : public PoolInstaller<AbstractCube> {
 public:
  CubeFactory() { poolSize = 100; }
};

}  // namespace Corvane
