#pragma once

#include <vector>

#include "engine/inject/installer.h"
#include "framework/kit/effects/effect.h"

namespace Corvane {

/// One kind of effect: its template and the pool's initial size.
struct EffectSablon {
  TypeEffect typeEffect = TypeEffect::DropWater;
  Handle<AbstractEffect> sablon;
  int poolSize = 0;

  void DeclareFields(Fields& fields);
};

/// Binds one pool of effects per row, under the name of the row's kind.
class EffectFactory final : public Installer {
 public:
  void DeclareFields(Fields& fields) override;
  void BindIntoContainer(Container& container) override;

 private:
  std::vector<EffectSablon> effectSablonS;
};

}  // namespace Corvane
