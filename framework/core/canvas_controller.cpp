/*
 * Drives a canvas from the events of its scene state. The controller starts the canvas hidden,
 * subscribes whenever it is enabled, and answers activation and deactivation by switching touch
 * blocking and then either calling the animator or setting the opacity itself. The fading animator
 * replaces any tween on the group with one toward 1 or 0.
 */
#include "framework/core/canvas_controller.h"

#include "engine/data/codecs.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"

namespace Corvane {

void CanvasController::DeclareFields(Fields& fields) {
  fields.Data("Canvas", canvas);
  fields.Data("CanvasGroup", canvasGroup);
  fields.Data("EditorCamera", editorCamera);
  fields.Inject("state", state);
  // May stay null, so both handlers that use it check it first.
  fields.InjectOptional("animator", animator);
}

void CanvasController::HandleCreated() {
  canvasGroup->SetBlocksRaycasts(false);
  canvasGroup->SetAlpha(0);
  if (editorCamera) {
    // A canvas drawn through the design camera is switched to overlay before that camera is
    // destroyed, or it would be left depending on a camera that is gone. A canvas using another
    // camera keeps its mode.
    if (canvas->GetRenderMode() == RenderMode::ScreenCamera &&
        canvas->GetCamera() == &editorCamera->GetObject()) {
      canvas->SetRenderMode(RenderMode::ScreenOverlay);
    }
    editorCamera->Destroy();
  }
}

void CanvasController::HandleEnabled() {
  // Being disabled clears the subscriptions, so they are all made anew here on each enabling.
  AbstractBehaviour::HandleEnabled();
  Observe<IOnStateBecomeTopmost>(*this, state->OnBecomeTopmost);
  Observe<IOnStateResignTopmost>(*this, state->OnResignTopmost);
  Observe<IOnStateActivate>(*this, state->OnActivate);
  Observe<IOnStateDeactivate>(*this, state->OnDeactivate);
  Observe<IOnStateSortingOrderChanged>(*this, state->OnSortingOrderChanged);
}

void CanvasController::Do(On<IOnStateBecomeTopmost>) { canvasGroup->SetInteractable(true); }

void CanvasController::Do(On<IOnStateActivate>) {
  // Takes effect at once, not when the animation ends: touches are caught from the start of
  // appearing and let through from the start of disappearing.
  canvasGroup->SetBlocksRaycasts(true);
  if (animator) {
    animator->AnimateAppear(*canvas, *canvasGroup);
  } else {
    canvasGroup->SetAlpha(1);
  }
}

void CanvasController::Do(On<IOnStateDeactivate>) {
  canvasGroup->SetBlocksRaycasts(false);
  if (animator) {
    animator->AnimateDisappear(*canvas, *canvasGroup);
  } else {
    canvasGroup->SetAlpha(0);
  }
}

void CanvasController::Do(On<IOnStateSortingOrderChanged>, int order) {
  canvas->SetSortingOrder(order);
}

void FadeCanvasAnimator::DeclareFields(Fields& fields) {
  fields.Data("AppearDuration", AppearDuration);
  fields.Data("DisappearDuration", DisappearDuration);
}

// Each fade takes over from one still running on the group: left to run, a longer fade in would
// finish after the fade out of a state popped meanwhile and leave its screen drawn.
void FadeCanvasAnimator::AnimateAppear(Canvas& /*canvas*/, CanvasGroup& canvasGroup) {
  KillTweensOf(GetWorld(), canvasGroup);
  TweenAlpha(*this, canvasGroup, 1, AppearDuration);
}

void FadeCanvasAnimator::AnimateDisappear(Canvas& /*canvas*/, CanvasGroup& canvasGroup) {
  // Must come before the new tween, which has the same group as its target and would be killed
  // with the old one.
  KillTweensOf(GetWorld(), canvasGroup);
  TweenAlpha(*this, canvasGroup, 0, DisappearDuration);
}

}  // namespace Corvane
