#pragma once

#include "engine/scene/component.h"
#include "framework/destruction/split/split_manager.h"

namespace Corvane {

/// A test bench for the cutter: N cuts its own object across y at 0, M at 0.2, both keeping the
/// lower part and making a new piece of the upper.
class TEST111 final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFrame() override;

 private:
  Handle<ISplitManager> splitManager;
};

}  // namespace Corvane
