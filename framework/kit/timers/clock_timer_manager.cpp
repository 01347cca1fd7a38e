/*
 * Turns a world point into a canvas position and starts a clock timer from the factory there. The
 * camera and canvas are looked up once, on the first frame, so that must come before any show.
 */
#include "framework/kit/timers/clock_timer_manager.h"

#include "engine/data/codecs.h"
#include "engine/graphics/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace Corvane {

void ClockTimerManager::DeclareFields(Fields& fields) {
  fields.Inject("clockTimerFactory", clockTimerFactory);
}

void ClockTimerManager::HandleFirstFrame() {
  cameraMain = Camera::Main(GetWorld());
  myCanvas = &GetObject().RequireInParents<Engine::Canvas>();
}

IClockTimer& ClockTimerManager::Show_ClockTimer(Vec3 posMir, float procent1, float dur1,
                                                float procent2, float dur2, int nSprit) {
  // Checked before Create, so a failure here lends no timer.
  if (!cameraMain) throw Error("{} has no main camera to place a timer by", Describe());
  const Vec3 screen = cameraMain->WorldToScreenPoint(posMir);
  // Screen pixels become canvas units: x 960 at a scale factor of 2 gives 480.
  const Vec2 posCanvas = Vec2(screen.x, screen.y) / myCanvas->ScaleFactor();
  ClockTimer& timer = clockTimerFactory->Create();
  timer.Show_ClockTimer(posCanvas, procent1, dur1, procent2, dur2, nSprit);
  return timer;
}

}  // namespace Corvane
