#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/services/data_main/i_data_main_manager.h"
#include "game/game_names.h"

namespace Battle {

/// Shows its object on some starts of the level and not on others, so a level looks a little
/// different each time it is played again. The starts are counted per object name and level.
class ShowGOB : public Engine::Component {
 public:
  void DeclareFields(Fields& fields) override;
  void Validate() override;
  void HandleFirstFrame() override;

  /// Entry i: shown on the (i+1)-th start of the level; the last one holds for every later start.
  std::vector<bool> isShowS = std::vector<bool>(10, false);

 private:
  Handle<IDataMainManager> dataMainManager;
};

/// Turns its wall half a turn about the vertical on a coin toss, so rows of walls do not repeat.
class Wall_4 : public Engine::Component {
 public:
  void HandleFirstFrame() override;
};

/// Hides its panel (the circle of types) before the levels that teach it.
class UI_WhoKillWhos : public Engine::Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFirstFrame() override;

  /// The last level on which the panel stays hidden.
  static constexpr int kLastHiddenLevel = 12;

 private:
  Handle<IDataMainManager> dataMainManager;
};

}  // namespace Battle
