#pragma once

#include <functional>
#include <vector>

#include "engine/data/calls.h"
#include "engine/ui/selectable.h"

namespace Engine {

/// A switch that a tap turns on or off. While on, its `checkmark` object shows.
class Toggle final : public Selectable {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleJoined() override;

  bool IsOn() const { return isOn_; }
  /// Tells the listeners if it changed.
  void SetIsOn(bool isOn);

  /// Runs after the operations that data bound, with the new state, for as long as `owner` lives.
  void AddValueListener(Component& owner, std::function<void(bool)> call);

 protected:
  void HandleRelease(bool isClick) override;

 private:
  void ShowState();

  bool isOn_ = false;
  Handle<Object> checkmark_;
  std::vector<Call> onValueChanged_;
  std::vector<Listener<bool>> listeners_;
};

}  // namespace Engine
