#pragma once

#include <memory>
#include <vector>

#include "framework/core/abstract_service.h"
#include "framework/kit/coins/win_coin_manager.h"
#include "framework/kit/cubes/abstract_cube.h"
#include "framework/kit/cubes/cube_config.h"
#include "framework/kit/cubes/i_cube_manager.h"
#include "framework/kit/fire_boom/fire_boom_manager.h"
#include "framework/kit/registries/figur_manager.h"

namespace Corvane {

/// Lends the merge cubes and settles what their touches mean. The world origin is the middle of
/// the play area: stops are measured from it, and a cube with nowhere to hop hops toward it.
class CubeManager final : public AbstractService<ICubeManager>, public ICubeManager {
 public:
  /// A cube that comes to rest this far from the world origin or farther is told of, in units.
  static constexpr float DIS_STOP_FAR = 6;
  /// Squared reach of `FindByFriendCube`.
  static constexpr float kFindReachSquared = 100;
  /// Coins that a fed figure pays for each of its levels.
  static constexpr int kCoinsPerLevel = 2;

  void DeclareFields(Fields& fields) override;
  void Validate() override;
  void HandleFirstFrame() override;

  const CubeConfig& cubeConfig() const override;
  AbstractCube& Creat(int levelCube) override;
  void Del(AbstractCube& cube) override;
  void CubeToGameElement(AbstractCube& cube, Object& GameElement) override;
  Vec3 FindByFriendCube(const AbstractCube& cube) const override;
  void NextLevelCube(AbstractCube& cube) override;
  void CubeStop(AbstractCube& cube) override;

  /// Whether the cube is one the manager knows, lent or placed in the scene.
  bool Knows(const AbstractCube& cube) const;
  int CubeCount() const { return static_cast<int>(ListCube.size()); }

 private:
  void Merge(AbstractCube& cube, AbstractCube& other);
  void Feed(AbstractCube& cube, IFigur& figur);
  /// Takes the cube out of `ListCube`; false if it was not there.
  bool Forget(const AbstractCube& cube);

  Handle<AbstractCube::Factory> cubeFactory;
  Handle<IFigurManager> figurManager;
  Handle<IFireBoomManager> fireBoomManager;
  Handle<IWinCoinManager> winCoinManager;
  Handle<IDataMainManager> dataMainManager;
  std::shared_ptr<CubeConfig> _cubeConfig;
  /// In the order they came, so that searches and ties never depend on addresses.
  std::vector<Handle<AbstractCube>> ListCube;
};

}  // namespace Corvane
