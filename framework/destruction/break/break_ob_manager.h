#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "framework/core/abstract_service.h"
#include "framework/destruction/break/break_ob.h"
#include "framework/destruction/break/break_ob_target.h"
#include "framework/destruction/geometry/break_walk.h"
#include "framework/kit/pooled/live_set.h"

namespace Corvane {

/// One break spread over frames, as its caller sees it.
struct HandleLazyBreakOb {
  /// The caller has not asked for the finish yet; until then the break may pause between frames.
  bool isLazyActiv = true;
  /// Every box or cell has been visited.
  bool isAllMeshRedy = false;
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
  /// Asks for the finish: at once if the break is ready, else at the end of its next frame,
  /// which does all the rest. A handle that is not running here is ignored.
  virtual void BreakObject_LazyFinish(const std::shared_ptr<HandleLazyBreakOb>& handle) = 0;
};

/// The break service: a point break cuts an octahedral cluster of boxes around the blast.
class BreakObManager : public AbstractService<IBreakObManager>, public IBreakObManager {
 public:
  /// Work that ends a frame's stretch of a lazy break: a box with a fragment costs 5, an empty 1.
  static constexpr int kBudget = 21;

  void DeclareFields(Fields& fields) override;
  void HandleFrame() override;

  void BreakObject(Object& GOB, Vec3 posMirBoom) override;
  std::shared_ptr<HandleLazyBreakOb> BreakObject_LazyStart(Object& GOB, Vec3 posMirBoom) override;
  void BreakObject_LazyFinish(const std::shared_ptr<HandleLazyBreakOb>& handle) override;

  int LazyCount() const { return static_cast<int>(handlesLazy.size()); }

 protected:
  /// The slab's point break, and its last step on the stand.
  virtual bool IsSlab() const { return false; }
  virtual void AfterStand(Object&) {}

 private:
  /// A lazy break in progress.
  struct Running {
    std::shared_ptr<HandleLazyBreakOb> handle;
    std::unique_ptr<BreakWalk> walk;
    bool grid = false;
    /// The work done in this frame's stretch.
    int BallWait = 0;
  };

  /// The walk of a break, checked and ready, or null for a break type without one.
  std::unique_ptr<BreakWalk> Plan(const IBreakObTarget& target, Object& GOB, Vec3 posMirBoom);
  AbstractBreakOb& Lend(const ParamMeshBreakOb& piece, Object& GOB);
  void WriteStand(Object& GOB, const ParamMeshBreakOb& stand);
  /// Runs a stretch; true when the break is over, ready or ended.
  bool Advance(Running& running);
  void Finish(HandleLazyBreakOb& handle);

  Handle<AbstractBreakOb::Factory> breakObFactory;
  LiveSet<AbstractBreakOb> ListActivBreakOb;
  std::vector<std::shared_ptr<HandleLazyBreakOb>> handlesLazy;
  std::vector<std::unique_ptr<Running>> running_;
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
