#pragma once

#include <memory>

#include "engine/base/math.h"
#include "framework/core/observer_list.h"

namespace Engine {
class Object;
}

namespace Corvane {

class AbstractCube;
struct CubeConfig;

/// A thrown cube came to rest at least `CubeManager::DIS_STOP_FAR` from the world origin.
struct IOnCubeStopFar : IObserver {
  virtual void Do(On<IOnCubeStopFar>) = 0;
};

/// The merge cubes of a scene: lends them, merges two of a level into one of the next, and lets a
/// cube feed a figure of its level.
class ICubeManager {
 public:
  virtual ~ICubeManager() = default;

  ObserverList<IOnCubeStopFar> OnCubeStopFar;

  virtual const CubeConfig& cubeConfig() const = 0;
  /// A cube of that level, where the pool keeps it; the caller places it.
  virtual AbstractCube& Creat(int levelCube) = 0;
  /// Retires a cube the manager knows; nothing for any other.
  virtual void Del(AbstractCube& cube) = 0;
  /// The cube touched something on the game elements' layer: another cube, or a figure.
  virtual void CubeToGameElement(AbstractCube& cube, Engine::Object& GameElement) = 0;
  /// The nearest other cube in play of the same level closer than 10 units, or the zero vector for
  /// none.
  virtual Vec3 FindByFriendCube(const AbstractCube& cube) const = 0;
  /// Puts a cube of the next level in the place of this one, and makes it hop.
  virtual void NextLevelCube(AbstractCube& cube) = 0;
  /// A thrown cube has come to rest.
  virtual void CubeStop(AbstractCube& cube) = 0;
};

}  // namespace Corvane
