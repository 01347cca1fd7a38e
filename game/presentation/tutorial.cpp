/*
 * Moves the tutorial hand with a coroutine that copies the projected position of the spline's
 * object onto the canvas, frame by frame. Init starts it; a touch or the object's destruction
 * cancels it through the shared source, and the loop has no other way out.
 */
#include "game/presentation/tutorial.h"

#include "engine/data/codecs.h"
#include "engine/graphics/camera.h"
#include "engine/spline/spline_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Battle {

void TutorialHand::DeclareFields(Fields& fields) {
  fields.Inject("touchManager", touchManager);
  fields.Data("splineController", splineController);
  fields.Data("myCanvas", myCanvas);
  fields.Data("RT_Hand", RT_Hand);
}

void TutorialHand::HandleEnabled() {
  Tutorial::HandleEnabled();
  Observe<IOnTouchBegin>(*this, touchManager->OnTouchBegin);
}

void TutorialHand::HandleDestroyed() { cts.Cancel(); }

void TutorialHand::Init() {
  myCamera = Camera::Main(GetWorld());
  Run();
}

Task TutorialHand::Run() {
  const CancellationToken token = cts.Renew();
  co_await Delay(0.5f, token);
  if (!splineController || !RT_Hand) co_return;
  splineController->speed = kSpeed;
  RT_Hand->GetObject().SetActive(true);
  for (;;) {
    if (splineController->Position() < 1) {
      co_await NextFrame(token);
      // The test follows the wait, so a missing camera or canvas costs a frame instead of spinning
      // without a pause.
      if (!myCamera || !myCanvas) continue;
      const Vec3 pixel = myCamera->WorldToScreenPoint(splineController->GetObject().Position());
      RT_Hand->SetAnchoredPosition(Vec2(pixel.x, pixel.y) / myCanvas->ScaleFactor());
    } else {
      co_await Delay(0.5f, token);
      splineController->SetPosition(0);
    }
  }
}

void TutorialHand::Do(On<IOnTouchBegin>, Vec2 /*posPixel*/, bool /*isUI*/) {
  cts.Cancel();
  // Cancelling ends only the hand's loop; the controller has its own speed and is stopped apart.
  if (splineController) splineController->speed = 0;
  if (RT_Hand) RT_Hand->GetObject().SetActive(false);
}

}  // namespace Battle
