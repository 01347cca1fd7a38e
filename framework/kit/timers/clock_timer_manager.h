#pragma once

#include "framework/core/abstract_service.h"
#include "framework/kit/timers/clock_timer.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Corvane {

class IClockTimerManager {
 public:
  virtual ~IClockTimerManager() = default;
  /// Lends a timer and shows it over a world point; see `IClockTimer::Show_ClockTimer`.
  virtual IClockTimer& Show_ClockTimer(Vec3 posMir, float procent1, float dur1, float procent2,
                                       float dur2, int nSprit) = 0;
};

/// Lends clock timers and places them on its canvas over points of the world.
class ClockTimerManager final : public AbstractService<IClockTimerManager>,
                                public IClockTimerManager {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFirstFrame() override;

  IClockTimer& Show_ClockTimer(Vec3 posMir, float procent1, float dur1, float procent2, float dur2,
                               int nSprit) override;

 private:
  Handle<ClockTimer::Factory> clockTimerFactory;
  Handle<Engine::Canvas> myCanvas;
  Handle<Engine::Camera> cameraMain;
};

}  // namespace Corvane
