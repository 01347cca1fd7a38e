#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "framework/core/engine_names.h"
#include "framework/services/pool/i_pool_manager.h"

namespace Corvane {

/// What every pooled object's element shares: its kind and how many copies the pool makes.
class PoolElement : public Component, public IPoolElement {
 public:
  void DeclareFields(Fields& fields) override;

  TypePool typePool() const override { return _typePool; }
  int countPool() const override { return _countPool; }
  void OnShow() override {}
  void OnHide() override {}
  void Do1() override {}

 private:
  TypePool _typePool = TypePool::not_;
  int _countPool = 10;
};

/// An element that does nothing of its own.
class OnePoolElem final : public PoolElement {};

/// Goes back to the pool by itself, that long after each lend, in unscaled time: its borrower never
/// returns it. A return before then ends the wait, so it never takes back a later lend.
class TimePoolElem : public PoolElement {
 public:
  void DeclareFields(Fields& fields) override;
  void OnShow() override;
  void OnHide() override;

 private:
  Handle<IPoolManager> poolManager;
  /// Seconds of unscaled time.
  float timeHide = 1;
  Task hiding;
};

}  // namespace Corvane
