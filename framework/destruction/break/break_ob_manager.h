#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/async/task.h"
#include "framework/core/abstract_service.h"
#include "framework/destruction/break/break_ob.h"
#include "framework/destruction/break/break_ob_target.h"
#include "framework/destruction/geometry/break_walk.h"
#include "framework/kit/pooled/live_set.h"

namespace Corvane {

/// One break spread over frames, as its caller sees it.
struct HandleLazyBreakOb {
  /// Starts the handle of a break of `GOB` with its settings: not yet ready, and not yet asked to
  /// finish, with no fragment and no stand mesh.
  void Init(IBreakObTarget& target, Object& object);

  /// The caller has not asked for the finish yet; until then the break may pause between frames.
  bool isLazyActiv = false;
  /// Every box or cell has been visited.
  bool isAllMeshRedy = false;
  /// The broken object's settings.
  Handle<IBreakObTarget> breakObTarget;
  /// The fragments, parked until the finish.
  std::vector<Handle<AbstractBreakOb>> ListBreakOb;
  /// The stand mesh to write at the finish, if any.
  std::optional<ParamMeshBreakOb> paramMeshBreakOb_stand;
  Handle<Object> GOB;
};

/// Breaks objects that carry break settings into pooled fragments, at once or over frames.
class IBreakObManager {
 public:
  virtual ~IBreakObManager() = default;
  /// Breaks the object at a world point. Without settings nothing happens. Throws
  /// `Engine::Error`, before anything changes, for a mesh that cannot be broken.
  virtual void BreakObject(Object& GOB, Vec3 posMirBoom) = 0;
  /// Starts the same break spread over frames, its fragments parked; null without settings.
  virtual std::shared_ptr<HandleLazyBreakOb> BreakObject_LazyStart(Object& GOB,
                                                                   Vec3 posMirBoom) = 0;
  /// Asks for the finish: at once if the break is ready, else in its next frame, which does all
  /// the rest. A handle that is not running here is ignored. A break's frames stop for good when
  /// the service's object is deactivated or destroyed: its handle then never becomes ready.
  virtual void BreakObject_LazyFinish(const std::shared_ptr<HandleLazyBreakOb>& handle) = 0;
};

/// The break service: a point break cuts an octahedral cluster of boxes around the blast.
class BreakObManager : public AbstractService<IBreakObManager>, public IBreakObManager {
 public:
  /// Work that ends a frame's stretch of a lazy break: a box with a fragment costs 5, an empty 1.
  static constexpr int kBudget = 21;

  void DeclareFields(Fields& fields) override;

  void BreakObject(Object& GOB, Vec3 posMirBoom) override;
  std::shared_ptr<HandleLazyBreakOb> BreakObject_LazyStart(Object& GOB, Vec3 posMirBoom) override;
  void BreakObject_LazyFinish(const std::shared_ptr<HandleLazyBreakOb>& handle) override;

  int LazyCount() const { return static_cast<int>(handlesLazy.size()); }

 protected:
  /// The slab's point break, and its last step on the stand.
  virtual bool IsSlab() const { return false; }
  virtual void AfterStand(Object&) {}

 private:
  /// The walk of a break, checked and ready, or null for a break type without one.
  std::unique_ptr<BreakWalk> Plan(const IBreakObTarget& target, Object& GOB, Vec3 posMirBoom);
  AbstractBreakOb& Lend(const ParamMeshBreakOb& piece, Object& GOB);
  void WriteStand(Object& GOB, const ParamMeshBreakOb& stand);
  /// Runs the first stretch at once, and each next one in the next frame, whenever it starts.
  Routine Spread(std::shared_ptr<HandleLazyBreakOb> handle, std::shared_ptr<BreakWalk> walk,
                 bool grid);
  /// Runs a stretch, with the work done in it so far; true when the break is over, ready or
  /// ended.
  bool Advance(HandleLazyBreakOb& handle, BreakWalk& walk, bool grid, int& BallWait);
  void Finish(HandleLazyBreakOb& handle);

  Handle<AbstractBreakOb::Factory> breakObFactory;
  LiveSet<AbstractBreakOb> ListActivBreakOb;
  std::vector<std::shared_ptr<HandleLazyBreakOb>> handlesLazy;
};

/// The break service whose point break cuts a slab of 39 by 39 boxes across y and z, and then
/// puts the stand's first collider out of trigger and the object on layer 10.
class BreakObManager_ZY final : public BreakObManager {
 public:
  static constexpr int kStandLayer = 10;

 protected:
  bool IsSlab() const override { return true; }
  void AfterStand(Object& GOB) override;
};

}  // namespace Corvane
