#include "framework/destruction/break/break_ob_manager.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/data/codecs.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"

namespace Corvane {

namespace {

constexpr int kFragmentCost = 5;
constexpr int kEmptyCost = 1;

/// The object's scale with its parent's, which the fragments of every kind of break take.
Vec3 ScaleOf(const Object& GOB) {
  const Vec3 own = GOB.LocalScale();
  if (GOB.Parent() == nullptr) return own;
  return own * GOB.Parent()->LocalScale();
}

}  // namespace

void BreakObManager::DeclareFields(Fields& fields) {
  fields.Inject("breakObFactory", breakObFactory);
}

std::unique_ptr<BreakWalk> BreakObManager::Plan(const IBreakObTarget& target, Object& GOB,
                                                Vec3 posMirBoom) {
  const TypeBreakOb type = target.TYPE_BREAK_OB();
  if (type != TypeBreakOb::part && type != TypeBreakOb::all) return nullptr;
  GOB.Require<Engine::MeshRenderer>();
  Engine::MeshFilter& filter = GOB.Require<Engine::MeshFilter>();
  const Vec3 scale = ScaleOf(GOB);
  BreakPlan plan;
  plan.type = type;
  plan.slab = IsSlab();
  plan.countPowerBox = target.COUNT_POWER_BOX();
  // The box side in mesh units, from the x scale alone, as the boxes are cubes.
  plan.length = target.LENGTH_POWER_BOX() / scale.x;
  // The blast in the mesh's own space: the true inverse of the object's rotation, then its scale.
  plan.posLocBoom = (glm::inverse(GOB.Rotation()) * (posMirBoom - GOB.Position())) / scale;
  plan.backWallPieces = target.TYPE_BACK_WALL_OSKOL();
  plan.backWallStand = target.TYPE_BACK_WALL_STAND();
  plan.widthWall = target.WIDTH_WALL();
  plan.wantsStand = !target.IS_NEED_DEL_OB();
  return std::make_unique<BreakWalk>(SourceMesh::Of(*filter.GetMesh()), plan);
}

AbstractBreakOb& BreakObManager::Lend(const ParamMeshBreakOb& piece, Object& GOB) {
  ParamBreakObFactory record{piece, GOB.Position(), GOB.Rotation(), ScaleOf(GOB),
                             GOB.Require<Engine::MeshRenderer>().SharedMaterials()};
  AbstractBreakOb& fragment = breakObFactory->Create(record);
  ListActivBreakOb.Add(fragment);
  return fragment;
}

void BreakObManager::WriteStand(Object& GOB, const ParamMeshBreakOb& stand) {
  WriteMesh(stand, *GOB.Require<Engine::MeshFilter>().GetMesh());
  if (auto* settings = GOB.Get<BreakObTarget>()) {
    // The walls are made: a later break of the stand makes neither kind again.
    settings->typeBackWallOskol = TypeBackWall::not_;
    settings->typeBackWallStand = TypeBackWall::not_;
  }
}

void BreakObManager::BreakObject(Object& GOB, Vec3 posMirBoom) {
  const IBreakObTarget* target = GOB.Get<IBreakObTarget>();
  if (target == nullptr) return;
  const std::unique_ptr<BreakWalk> walk = Plan(*target, GOB, posMirBoom);
  if (!walk) return;
  while (!walk->Done()) {
    if (auto piece = walk->Next()) Lend(*piece, GOB).ShowOnScane();
  }
  if (target->IS_NEED_DEL_OB()) {
    GOB.Destroy();
  } else if (auto stand = walk->Stand()) {
    WriteStand(GOB, *stand);
    AfterStand(GOB);
  }
}

void BreakObManager_ZY::AfterStand(Object& GOB) {
  // An object without a collider has no trigger to clear; it still moves to the stand's layer.
  if (auto* collider = GOB.Get<Engine::Collider>()) collider->SetTrigger(false);
  GOB.SetLayer(kStandLayer);
}

void HandleLazyBreakOb::Init(IBreakObTarget& target, Object& object) {
  isLazyActiv = true;
  isAllMeshRedy = false;
  ListBreakOb.clear();
  breakObTarget = &target;
  GOB = &object;
  paramMeshBreakOb_stand.reset();
}

std::shared_ptr<HandleLazyBreakOb> BreakObManager::BreakObject_LazyStart(Object& GOB,
                                                                         Vec3 posMirBoom) {
  IBreakObTarget* target = GOB.Get<IBreakObTarget>();
  if (target == nullptr) return nullptr;
  auto handle = std::make_shared<HandleLazyBreakOb>();
  handle->Init(*target, GOB);
  std::unique_ptr<BreakWalk> walk = Plan(*target, GOB, posMirBoom);
  handlesLazy.push_back(handle);
  // A break type without a walk stays spreading for good, as nothing will ever make it ready.
  if (!walk) return handle;
  Spread(handle, std::move(walk), target->TYPE_BREAK_OB() == TypeBreakOb::all);
  return handle;
}

Routine BreakObManager::Spread(std::shared_ptr<HandleLazyBreakOb> handle,
                               std::shared_ptr<BreakWalk> walk, bool grid) {
  int BallWait = 0;
  for (;;) {
    const bool over = Advance(*handle, *walk, grid, BallWait);
    if (over) break;
    NextFrame next;
    co_await next;
  }
}

bool BreakObManager::Advance(HandleLazyBreakOb& handle, BreakWalk& walk, bool grid, int& BallWait) {
  if (!handle.GOB) {
    // The object went while its break spread: the break ends, and its parked fragments go back.
    for (const Handle<AbstractBreakOb>& fragment : handle.ListBreakOb) {
      if (fragment) {
        ListActivBreakOb.Remove(*fragment);
        fragment->Dispose();
      }
    }
    handle.ListBreakOb.clear();
    std::erase_if(handlesLazy, [&](const auto& held) { return held.get() == &handle; });
    return true;
  }
  Object& GOB = *handle.GOB;
  while (!walk.Done()) {
    const std::optional<ParamMeshBreakOb> piece = walk.Next();
    if (piece) {
      AbstractBreakOb& fragment = Lend(*piece, GOB);
      fragment.LazyStart();
      handle.ListBreakOb.push_back(&fragment);
    }
    BallWait += piece ? kFragmentCost : kEmptyCost;
    // The grid's stretch ends only after a fragment; the point break's after any box.
    const bool mayPause = !grid || piece;
    if (mayPause && BallWait >= kBudget && handle.isLazyActiv) {
      // The stretch ends even after the last box: the stand mesh, a pass over the whole mesh,
      // and the readiness come in the next frame.
      BallWait = 0;
      return false;
    }
  }
  handle.paramMeshBreakOb_stand = walk.Stand();
  handle.isAllMeshRedy = true;
  Finish(handle);
  return true;
}

void BreakObManager::Finish(HandleLazyBreakOb& handle) {
  const auto listed = std::find_if(handlesLazy.begin(), handlesLazy.end(),
                                   [&](const auto& held) { return held.get() == &handle; });
  if (listed == handlesLazy.end() || !handle.isAllMeshRedy || handle.isLazyActiv) return;
  const std::shared_ptr<HandleLazyBreakOb> keep = *listed;
  for (const Handle<AbstractBreakOb>& fragment : handle.ListBreakOb) {
    if (fragment) fragment->LazyFinish_ShowOnScane();
  }
  if (Object* GOB = handle.GOB.Get()) {
    const IBreakObTarget* target = handle.breakObTarget.Get();
    if (target == nullptr || target->IS_NEED_DEL_OB()) {
      GOB->Destroy();
    } else if (handle.paramMeshBreakOb_stand) {
      WriteStand(*GOB, *handle.paramMeshBreakOb_stand);
    }
  }
  std::erase(handlesLazy, keep);
}

void BreakObManager::BreakObject_LazyFinish(const std::shared_ptr<HandleLazyBreakOb>& handle) {
  if (!handle || std::find(handlesLazy.begin(), handlesLazy.end(), handle) == handlesLazy.end()) {
    return;
  }
  handle->isLazyActiv = false;
  Finish(*handle);
}

}  // namespace Corvane
