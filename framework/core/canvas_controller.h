#pragma once

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/scene_state.h"

namespace Corvane {

/// Shows and hides a state's canvas. Bound in a state's context, it animates; without one, the
/// canvas appears and disappears at once.
class ICanvasAnimator {
 public:
  virtual ~ICanvasAnimator() = default;

  virtual void AnimateAppear(Canvas& canvas, CanvasGroup& canvasGroup) = 0;
  virtual void AnimateDisappear(Canvas& canvas, CanvasGroup& canvasGroup) = 0;
};

/// Ties a canvas to the scene state of its context: hidden and letting touches through while the
/// state is inactive, shown and catching touches while it is active, interactable from the time
/// the state first becomes the top, and drawn at the state's sorting order, so a state pushed
/// later draws over those below it.
class CanvasController : public AbstractBehaviour,
                         public IOnStateBecomeTopmost,
                         public IOnStateResignTopmost,
                         public IOnStateActivate,
                         public IOnStateDeactivate,
                         public IOnStateSortingOrderChanged {
 public:
  void DeclareFields(Fields& fields) override;
  /// Starts hidden and transparent to touches, whatever the scene says, and removes the camera
  /// that was only there to design the canvas.
  void HandleCreated() override;
  void HandleEnabled() override;

  void Do(On<IOnStateBecomeTopmost>) override;
  /// Changes nothing: covering a canvas does not take its interactivity away.
  void Do(On<IOnStateResignTopmost>) override {}
  void Do(On<IOnStateActivate>) override;
  void Do(On<IOnStateDeactivate>) override;
  void Do(On<IOnStateSortingOrderChanged>, int order) override;

 private:
  Handle<Canvas> canvas;
  Handle<CanvasGroup> canvasGroup;
  /// Optional; the camera used to preview the canvas while designing it.
  Handle<Camera> editorCamera;
  Handle<ISceneState> state;
  Handle<ICanvasAnimator> animator;
};

/// Fades a state's canvas in and out. A fade takes over from one still running on the group.
class FadeCanvasAnimator : public AbstractService<ICanvasAnimator>, public ICanvasAnimator {
 public:
  void DeclareFields(Fields& fields) override;

  void AnimateAppear(Canvas& canvas, CanvasGroup& canvasGroup) override;
  void AnimateDisappear(Canvas& canvas, CanvasGroup& canvasGroup) override;

  /// Seconds of scaled time.
  float AppearDuration = 1;
  float DisappearDuration = 1;
};

}  // namespace Corvane
