#pragma once

#include "framework/core/abstract_behaviour.h"
#include "framework/services/data_main/i_data_main_manager.h"
#include "framework/services/scene/i_scene_manager.h"
#include "game/game_names.h"

namespace Battle {

/// The boot scene's one component: once the publisher's analytics have started, it loads the level
/// scene of the saved level number.
class SceneBegin_C : public AbstractBehaviour {
 public:
  /// The last scene of the build; every later level replays it.
  static constexpr int kLastLevelScene = 20;

  void DeclareFields(Fields& fields) override;
  void HandleFirstFrame() override;

  /// The analytics' start-up handler; the consent flags do not matter to the game.
  void LoadScene(bool adConsent, bool trackingConsent);
  /// Loads scene min(`nLevel`, 20), and scene 1 for a level below 1.
  void GO();

  /// The build index that the saved level number plays in.
  static int SceneOfLevel(int nLevel);

 private:
  Handle<IDataMainManager> dataMainManager;
  Handle<ISceneManager> sceneManager;
};

}  // namespace Battle
