/*
 * Keeps the list of cubes in the game and settles what happens when one touches another cube or a
 * figure. A touch enters through `CubeToGameElement`, which sends it by tag to `Merge` or `Feed`;
 * both take cubes out through `Del`, and `Merge` brings in the successor through `Creat`.
 * `ListCube` decides who counts: touches, stops and promotions of a cube that is not in it are
 * ignored.
 */
#include "framework/kit/cubes/cube_manager.h"

#include <algorithm>

#include "engine/data/codecs.h"
#include "engine/scene/world.h"

namespace Corvane {

namespace {

constexpr std::string_view kCubeTag = "Cube";
constexpr std::string_view kFigurTag = "Figur";

}  // namespace

void CubeManager::DeclareFields(Fields& fields) {
  fields.Inject("cubeFactory", cubeFactory);
  fields.Inject("figurManager", figurManager);
  fields.Inject("fireBoomManager", fireBoomManager);
  fields.Inject("winCoinManager", winCoinManager);
  fields.Inject("dataMainManager", dataMainManager);
  fields.Data("_cubeConfig", _cubeConfig);
}

void CubeManager::Validate() {
  // With an empty list `NextLevel` would still answer 0, a level that has no material.
  if (cubeConfig().LevelCount() == 0) throw Error("the cube configuration has no levels");
}

const CubeConfig& CubeManager::cubeConfig() const {
  if (!_cubeConfig) throw Error("{} has no _cubeConfig", Describe());
  return *_cubeConfig;
}

void CubeManager::HandleFirstFrame() {
  // Cubes placed in the scene join those the pool lends; each is reported on its own, so one
  // mislabelled object leaves the others in play.
  for (const Handle<Object>& tagged : GetWorld().FindAllTagged(kCubeTag)) {
    if (!tagged) continue;
    auto* cube = tagged->Get<AbstractCube>();
    if (cube == nullptr) {
      GetWorld().Report(Describe(), Error("\"{}\" is tagged \"{}\" but has no cube on it",
                                          tagged->Path(), kCubeTag));
      continue;
    }
    // A cube lent before this frame is already listed. Marking it as placed in the scene would
    // make its `Dispose` destroy it instead of returning it to the pool.
    if (Knows(*cube)) continue;
    cube->isCubeFromFabrika = false;
    ListCube.emplace_back(cube);
  }
}

bool CubeManager::Knows(const AbstractCube& cube) const {
  return std::any_of(ListCube.begin(), ListCube.end(),
                     [&cube](const Handle<AbstractCube>& c) { return c.Get() == &cube; });
}

bool CubeManager::Forget(const AbstractCube& cube) {
  const auto at = std::find_if(ListCube.begin(), ListCube.end(),
                               [&cube](const Handle<AbstractCube>& c) { return c.Get() == &cube; });
  if (at == ListCube.end()) return false;
  ListCube.erase(at);
  return true;
}

// The caller must place the cube before calling `Jump`, which takes its direction from where the
// cube stands.
AbstractCube& CubeManager::Creat(int levelCube) {
  cubeConfig().LevelMaterial(levelCube);  // refuses a level that is not one before lending
  AbstractCube& cube = cubeFactory->Create();
  cube.SetLevelCube(levelCube);
  ListCube.emplace_back(&cube);
  return cube;
}

void CubeManager::Del(AbstractCube& cube) {
  // Forgetting comes first and guards the disposal, so a second `Del` of the same cube does
  // nothing.
  if (Forget(cube)) cube.Dispose();
}

void CubeManager::CubeToGameElement(AbstractCube& cube, Object& GameElement) {
  // Both cubes of a pair may report the same touch; after the first report has merged them, the
  // second stops here or at the same test in `Merge`.
  if (!Knows(cube)) return;
  if (GameElement.Tag() == kCubeTag) {
    auto* other = GameElement.Get<AbstractCube>();
    if (other == nullptr) {
      throw Error("\"{}\" is tagged \"{}\" but has no cube on it", GameElement.Path(), kCubeTag);
    }
    Merge(cube, *other);
  } else if (GameElement.Tag() == kFigurTag) {
    auto* figur = GameElement.Get<IFigur>();
    if (figur == nullptr) {
      throw Error("\"{}\" is tagged \"{}\" but has no figure on it", GameElement.Path(), kFigurTag);
    }
    Feed(cube, *figur);
  }
}

void CubeManager::Merge(AbstractCube& cube, AbstractCube& other) {
  if (&other == &cube || !Knows(other)) return;
  // Level 0 does not merge, even with its equal. With 5 levels, two cubes of level 2 make a 3, and
  // two of level 4 make a 0, which then merges no further.
  if (cube.levelCube != other.levelCube || cube.levelCube == 0) return;
  if (!cube.isCubePlay || !other.isCubePlay) return;
  // Positions and level are read before `Del`, because `Dispose` moves a cube to the origin and
  // the pool may lend one of the pair straight back at a new level.
  const Vec3 p1 = cube.GetObject().Position();
  const Vec3 p2 = other.GetObject().Position();
  const int level = cube.levelCube;
  Del(cube);
  Del(other);
  AbstractCube& made = Creat(cubeConfig().NextLevel(level));
  const Vec3 middle = p1 + (p2 - p1) * 0.5f;
  made.GetObject().SetPosition(middle);
  made.GetObject().LookAt(p2);
  // By now the retired pair is off the list, so the hop cannot aim at either of them.
  made.Jump();
  fireBoomManager->FireBoom(middle);
}

void CubeManager::Feed(AbstractCube& cube, IFigur& figur) {
  // A figure that another cube fed in the same physics step is still in the scene until the frame
  // ends; it pays once.
  if (figur.LevelFigur() != cube.levelCube || !figurManager->HasFigur(figur)) return;
  // Read while the figure is still registered, as `FigurDie` comes at the end.
  const Vec3 at = figur.GetPos();
  fireBoomManager->FireBoom(at);
  const int countCoin = kCoinsPerLevel * figur.LevelFigur();
  // The coins are credited when the flight time is over, not now. The callback holds copies of the
  // store's handle and the count, not the cube or the figure, which are both removed below; the
  // handle is tested again because the store may be gone by then.
  winCoinManager->ShowWinCoin(at, countCoin, [store = dataMainManager, countCoin] {
    if (store) store->PlusDataMain(DataMainPeremen::countCoin, countCoin, true);
  });
  Del(cube);
  figurManager->FigurDie(figur);
}

Vec3 CubeManager::FindByFriendCube(const AbstractCube& cube) const {
  const Vec3 from = cube.GetObject().Position();
  Vec3 found = kZero;
  // Starting from the squared reach makes it the limit: a friend at or beyond that distance is not
  // chosen. Of two friends equally near, the earlier in the list wins.
  float best = kFindReachSquared;
  for (const Handle<AbstractCube>& friendCube : ListCube) {
    if (!friendCube || friendCube.Get() == &cube) continue;
    if (friendCube->levelCube != cube.levelCube || !friendCube->isCubePlay) continue;
    const Vec3 position = friendCube->GetObject().Position();
    const float distance = DistanceSquared(position, from);
    if (distance < best) {
      best = distance;
      found = position;
    }
  }
  // Zero stands for no friend found, and `Cube::Jump` then heads for the world origin.
  return found;
}

// Replaces the cube by one of the next level in the same pose. Unlike `Merge` it accepts level 0,
// so with 5 levels 0 becomes 1 and 4 becomes 0.
void CubeManager::NextLevelCube(AbstractCube& cube) {
  if (!Knows(cube)) return;
  const int level = cube.levelCube;
  const Vec3 position = cube.GetObject().Position();
  const Quat rotation = cube.GetObject().Rotation();
  Del(cube);
  AbstractCube& made = Creat(cubeConfig().NextLevel(level));
  made.GetObject().SetPosition(position);
  made.GetObject().SetRotation(rotation);
  made.Jump();
}

void CubeManager::CubeStop(AbstractCube& cube) {
  if (!Knows(cube)) return;
  // The distance is measured from the world origin over all three axes, and a cube exactly at the
  // limit counts as far.
  if (glm::length(cube.GetObject().Position()) >= DIS_STOP_FAR) OnCubeStopFar.Raise();
}

}  // namespace Corvane
