#include "game/flow/during_mm.h"

#include "engine/analytics/analytics.h"
#include "engine/data/codecs.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/combat/fire_mm.h"
#include "game/generation/genegation.h"
#include "game/presentation/tutorial.h"
#include "game/presentation/ui_indicator_health_mm.h"
#include "game/route/controll_mm.h"
#include "game/route/curve_mm.h"
#include "game/units/agent_mm.h"

namespace Battle {

void DuringMM::DeclareFields(Fields& fields) {
  fields.Inject("gameManager", gameManager);
  fields.Inject("vibroManager", vibroManager);
  fields.Inject("agentMM", agentMM);
  fields.Inject("controllMM", controllMM);
  fields.Inject("curveMM", curveMM);
  fields.Inject("fireMM", fireMM);
  fields.Inject("uiIndicatorHealthMM", uiIndicatorHealthMM);
  fields.Inject("dataMainManager", dataMainManager);
  fields.Inject("soundManager", soundManager);
}

// The order matters: the route before the units, the units before the control that picks them,
// and the generator last, since it adds units to a registry that is ready.
void DuringMM::HandleCreated() {
  ReserveTweens(GetWorld(), 200, 250);
  curveMM->Init();
  agentMM->Init();
  controllMM->Init();
  fireMM->Init();
  uiIndicatorHealthMM->Init();
  if (Tutorial* tutorial = GetWorld().Find<Tutorial>()) tutorial->Init();
  if (Genegation* genegation = GetWorld().Find<Genegation>()) {
    isGenegation = true;
    genegation->Init();
  }
  BeginMission();
}

void DuringMM::HandleEnabled() {
  AbstractService::HandleEnabled();
  Observe<IOnChangeStateGame>(*this, gameManager->OnChangeStateGame);
}

void DuringMM::HandleDestroyed() {
  cts.Cancel();
  ctsBegin.Cancel();
}

void DuringMM::Do(On<IOnChangeStateGame>, StateGame /*oldStateGame*/, StateGame newStateGame) {
  switch (newStateGame) {
    case StateGame::Game:
      GoGoGo();
      break;
    case StateGame::Win:
      Win();
      break;
    case StateGame::Lost:
      Lost();
      break;
    default:
      break;
  }
}

void DuringMM::BeginMissionSteps() {
  if (isMissionBegun) return;
  isMissionBegun = true;
  uiIndicatorHealthMM->Show();
  agentMM->ON_AllEnemyPodsvetRed();
  audioSource_forest = soundManager->MakeSoundLoop(DataSoundPeremen::forest, 0.15f, 3);
  nLevelProcess = dataMainManager->GetDataMainAs<std::int32_t>(DataMainPeremen::nLevel);
}

Task DuringMM::BeginMission() {
  const CancellationToken token = ctsBegin.Renew();
  co_await NextFrame(token);
  BeginMissionSteps();
}

// Each state routine waits a frame first, so the one that began within a frame of it ends there.
// Whichever runs first also does the opening steps, should the first touch come before them.
Task DuringMM::GoGoGo() {
  const CancellationToken token = cts.Renew();
  co_await NextFrame(token);
  BeginMissionSteps();
  agentMM->GoGoGo();
  co_await Delay(kStartReportDelay);
  agentMM->OFF_AllEnemyPodsvetRed();
  GetWorld().Get<Analytics>().ReportLevelStarted(nLevelProcess);
}

Task DuringMM::Lost() {
  const CancellationToken token = cts.Renew();
  co_await NextFrame(token);
  BeginMissionSteps();
  soundManager->StopSoundLoop(audioSource_forest);
  audioSource_forest = {};
  GetWorld().Get<Analytics>().ReportLevelFinished(false, kScore);
}

Task DuringMM::Win() {
  const CancellationToken token = cts.Renew();
  co_await NextFrame(token);
  BeginMissionSteps();
  vibroManager->Vibro(HapticPreset::Success);
  if (isGenegation)
    dataMainManager->PlusDataMain(DataMainPeremen::enemyGeneration, kEnemyGenerationStep, false);
  dataMainManager->PlusDataMain(DataMainPeremen::nLevel, std::int32_t{1}, false);
  // A store that cannot be written is reported by the save and keeps the progress in memory.
  dataMainManager->Save();
  soundManager->StopSoundLoop(audioSource_forest);
  audioSource_forest = {};
  soundManager->MakeSound(DataSoundPeremen::win);
  GetWorld().Get<Analytics>().ReportLevelFinished(true, kScore);
}

}  // namespace Battle
