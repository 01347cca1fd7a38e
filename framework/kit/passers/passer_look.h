#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/core/engine_names.h"

namespace Corvane {

class AbstractPasser;

/// Sends its passer back to the pool once its renderer has been out of every camera's view for
/// `SEC_FOR_DEL` seconds: a passer is never taken away before it has been out that long since it
/// was lent, nor while it is seen. It stands on an object with a renderer, at or below the passer.
class Passer_look final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleEnabled() override;
  void HandleDisabled() override;
  void HandleBecameVisible() override;
  void HandleBecameInvisible() override;

  /// Seconds of scaled time.
  float SEC_FOR_DEL = 10;

  bool IsVisible() const { return isVisible; }

 private:
  void StartWait(bool thenMayDelete);
  void TryDel();

  Handle<AbstractPasser> passer;
  bool isVisible = false;
  bool isCanDel = false;
  /// Between `HandleEnabled` and `HandleDisabled`: a renderer that leaves while seen still says so
  /// after its object has gone back to the pool.
  bool isRunning_ = false;
  Sequence mySequence;
};

}  // namespace Corvane
