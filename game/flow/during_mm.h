#pragma once

#include <cstdint>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "framework/core/abstract_service.h"
#include "framework/services/data_main/i_data_main_manager.h"
#include "framework/services/haptics/i_vibro_manager.h"
#include "framework/services/sound/i_sound_manager.h"
#include "game/flow/game_manager.h"
#include "game/game_names.h"

namespace Engine {
class AudioSource;
}

namespace Battle {

class AgentMM;
class ControllMM;
class CurveMM;
class FireMM;
class UIIndicatorHealthMM;

/// Runs a level from start to end: readies the game's services, releases the units on the first
/// touch, reports the start and the end, and on a win saves the progress.
class DuringMM : public AbstractService<DuringMM>, public IOnChangeStateGame {
 public:
  /// Added to the saved enemy count after each win on a generated level.
  static constexpr float kEnemyGenerationStep = 0.2f;
  /// The score that every level end reports.
  static constexpr float kScore = 10;
  /// Seconds from the first touch to the start report and the end of the enemy highlights.
  static constexpr float kStartReportDelay = 2;

  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleEnabled() override;
  void HandleDestroyed() override;

  void Do(On<IOnChangeStateGame>, StateGame oldStateGame, StateGame newStateGame) override;

  /// The saved level number when the level began; 0 until then.
  std::int32_t LevelProcess() const { return nLevelProcess; }
  /// The level has a generator, so a win makes the next one harder.
  bool IsGenegation() const { return isGenegation; }
  /// The ambience while it plays.
  const Handle<AudioSource>& Ambience() const { return audioSource_forest; }

 private:
  Task BeginMission();
  Task GoGoGo();
  Task Lost();
  Task Win();
  /// The steps of `BeginMission`, done once: the routine that runs first does them.
  void BeginMissionSteps();

  Handle<GameManager> gameManager;
  Handle<IVibroManager> vibroManager;
  Handle<AgentMM> agentMM;
  Handle<ControllMM> controllMM;
  Handle<CurveMM> curveMM;
  Handle<FireMM> fireMM;
  Handle<UIIndicatorHealthMM> uiIndicatorHealthMM;
  Handle<IDataMainManager> dataMainManager;
  Handle<ISoundManager> soundManager;

  /// Cancels the first wait of the state routine running before.
  CancellationSource cts;
  /// The opening routine's own: a first touch in the very first frame must not cancel it.
  CancellationSource ctsBegin;
  bool isMissionBegun = false;
  std::int32_t nLevelProcess = 0;
  bool isGenegation = false;
  Handle<AudioSource> audioSource_forest;
};

}  // namespace Battle
