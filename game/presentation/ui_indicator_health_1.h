#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "framework/core/abstract_behaviour.h"
#include "game/game_names.h"

namespace Engine {
class Camera;
class Image;
class Slider;
}  // namespace Engine

namespace Battle {

class Agent;

/// One health bar on the screen over a unit: three stacked sliders, one for each full health the
/// unit holds, blue for the player and red for the enemy.
class UIIndicatorHealth1 : public AbstractBehaviour {
 public:
  static constexpr Color kColorPL{0, 0, 1, 1};
  static constexpr Color kColorEnemy{1, 0, 0, 1};

  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;

  /// Full, in the unit's side's colour, with only the first slider showing.
  void Init(const Agent& agent);
  void Show();
  void Hide();
  /// Moves the bar to the screen point over the unit.
  void SetInfo(const Agent& agent);
  /// Shows the unit's health as fractions of its table health, if it changed.
  void UpdateLineLife(const Agent& agent);

  const std::array<Handle<Slider>, 3>& Sliders() const { return mySliderS; }
  const std::array<Handle<Image>, 3>& Fills() const { return imageFillS; }

 private:
  Handle<Camera> myCamera;
  std::array<Handle<Slider>, 3> mySliderS;
  float mySliderValue = -1;
  std::array<Handle<Image>, 3> imageFillS;
  /// From the unit's ground point to the bar's anchor, in world units.
  Vec3 topAgent{0, 0, 5};
};

}  // namespace Battle
