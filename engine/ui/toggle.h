#pragma once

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

 protected:
  void HandleRelease(bool isClick) override;

 private:
  void ShowState();

  bool isOn_ = false;
  Handle<Object> checkmark_;
  std::vector<Call> onValueChanged_;
};

}  // namespace Engine
