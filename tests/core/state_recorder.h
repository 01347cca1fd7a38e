#pragma once

#include <string>
#include <vector>

#include "engine/data/codecs.h"
#include "framework/core/abstract_service.h"
#include "framework/core/scene_state_manager.h"

namespace Tests {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

/// A service that a nested context binds, so that injection through several contexts shows.
class TestCounter : public AbstractService<TestCounter> {
 public:
  int updates = 0;
};

/// Logs every event of its state as "<object>:<event>" into the journal that the test hands it.
class StateRecorder : public AbstractBehaviour,
                      public IOnUpdate,
                      public IOnUpdateDuringPause,
                      public IOnFixedUpdate,
                      public IOnLateUpdate,
                      public IOnRareUpdate,
                      public IOnStateActivate,
                      public IOnStateDeactivate,
                      public IOnStateBecomeTopmost,
                      public IOnStateResignTopmost,
                      public IOnStateSortingOrderChanged {
 public:
  void DeclareFields(Fields& fields) override {
    fields.Inject("state", state);
    fields.Inject("manager", manager);
    fields.InjectOptional("counter", counter);
  }

  void HandleEnabled() override {
    AbstractBehaviour::HandleEnabled();
    // The update goes through a handle of its own, so a test can end it early.
    Observe(*this, updateHandle, state->OnUpdate);
    Observe(*this, state->OnUpdateDuringPause);
    Observe(*this, state->OnFixedUpdate);
    Observe(*this, state->OnLateUpdate);
    Observe(*this, state->OnRareUpdate);
    Observe(*this, state->OnActivate);
    Observe(*this, state->OnDeactivate);
    Observe(*this, state->OnBecomeTopmost);
    Observe(*this, state->OnResignTopmost);
    Observe(*this, state->OnSortingOrderChanged);
  }

  void EndUpdateEarly() { Unobserve(updateHandle); }

  void Do(On<IOnUpdate>, float dt) override {
    if (counter) ++counter->updates;
    Write("update", dt);
  }
  void Do(On<IOnUpdateDuringPause>, float dt) override { Write("paused", dt); }
  void Do(On<IOnFixedUpdate>) override { Write("fixed"); }
  void Do(On<IOnLateUpdate>, float dt) override { Write("late", dt); }
  void Do(On<IOnRareUpdate>, float rare) override { Write("rare", rare); }
  void Do(On<IOnStateActivate>) override { Write(Settled("activate", state->IsVisible())); }
  void Do(On<IOnStateDeactivate>) override { Write(Settled("deactivate", !state->IsVisible())); }
  void Do(On<IOnStateBecomeTopmost>) override {
    Write(Settled("top", state->IsTopmost() && manager->CurrentState() == state.Get()));
  }
  void Do(On<IOnStateResignTopmost>) override { Write(Settled("resign", !state->IsTopmost())); }
  void Do(On<IOnStateSortingOrderChanged>, int order) override {
    Write(Settled("order" + std::to_string(order), state->SortingOrder() == order));
  }

  Handle<ISceneState> state;
  Handle<ISceneStateManager> manager;
  Handle<TestCounter> counter;
  ObserverHandlePtr updateHandle;
  std::vector<std::string>* journal = nullptr;
  /// Which events go into the journal, as "update" or "update(0.01)"; empty for all.
  std::vector<std::string> only;

 private:
  /// A change is announced once the state shows it: one heard before is marked, so that no
  /// expectation meets it.
  static std::string Settled(const std::string& event, bool isShown) {
    return isShown ? event : event + "-early";
  }

  void Write(const std::string& event, float value = -1) {
    if (journal == nullptr) return;
    const std::string label = value >= 0 ? fmt::format("{}({:g})", event, value) : event;
    const auto wanted = [&](const std::string& kind) { return kind == event || kind == label; };
    if (!only.empty() && std::none_of(only.begin(), only.end(), wanted)) return;
    journal->push_back(GetObject().Name() + ":" + label);
  }
};

}  // namespace Tests
