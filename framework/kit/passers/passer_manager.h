#pragma once

#include "framework/core/abstract_service.h"
#include "framework/kit/coins/win_coin_manager.h"
#include "framework/kit/passers/dead_manager.h"
#include "framework/kit/passers/passer.h"
#include "framework/kit/pooled/live_set.h"
#include "framework/services/data_main/i_data_main_manager.h"

namespace Corvane {

/// The tags that a blast tells its hits apart by.
inline constexpr const char* kPasserTag = "Passer";
inline constexpr const char* kZonaPasserWalkTag = "ZonaPasserWalk";
/// The physics layer of passers and walk zones, which a blast looks at.
inline constexpr const char* kZonaPasserLayer = "ZonaPasser";

class IPasserManager {
 public:
  virtual ~IPasserManager() = default;
  /// Lends a passer, standing, for the caller to send running or walking.
  virtual AbstractPasser& Creat() = 0;
  /// Hands a passer that `Creat` lent back, if it is not back already; any other is left alone.
  virtual void Del(AbstractPasser& passer) = 0;
  /// Kills every passer within the blast's radius of a world point: each leaves a flying body, as
  /// many coins as kills fly to the counter and are saved, and walk zones hit spawn no more.
  virtual void BigBoom(Vec3 posMir) = 0;
};

class PasserManager final : public AbstractService<IPasserManager>, public IPasserManager {
 public:
  /// The most colliders one blast handles.
  static constexpr int kMaxHits = 20;

  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;

  AbstractPasser& Creat() override;
  void Del(AbstractPasser& passer) override;
  void BigBoom(Vec3 posMir) override;

  /// Every passer lent and not yet passed to `Del`, including those that went back by themselves.
  const LiveSet<AbstractPasser>& Live() const { return ListPasser; }

  /// The blast's radius, in units.
  float RARIUS_VZRIVA = 10;

 private:
  Handle<AbstractPasser::Factory> passerFactory;
  Handle<IDeadManager> deadManager;
  Handle<IWinCoinManager> winCoinManager;
  Handle<IDataMainManager> dataMainManager;
  LayerMask intMask_ZonaPasser = 0;
  LiveSet<AbstractPasser> ListPasser;
};

}  // namespace Corvane
