/*
 * Fades a covering image in and out around a scene load, with its touch blocking switched on
 * before the first fade and off after the second.
 */
#include "framework/services/scene/loading_screen.h"

#include "engine/data/codecs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"

namespace Corvane {

void LoadingScreen::DeclareFields(Fields& fields) {
  fields.Inject("manager", manager);
  fields.Data("image", image);
}

void LoadingScreen::HandleEnabled() {
  AbstractBehaviour::HandleEnabled();
  Observe<IOnBeginSceneLoad>(*this, manager->OnBeginSceneLoad);
  Observe<IOnEndSceneLoad>(*this, manager->OnEndSceneLoad);
}

Task LoadingScreen::Do(On<IOnBeginSceneLoad>) {
  image->SetRaycastTarget(true);
  const Tween fade = TweenAlpha(*this, *image, 1, kFadeTime);
  // Until this task is over, the manager neither calls the next observer nor requests the scene.
  co_await fade;
}

Task LoadingScreen::Do(On<IOnEndSceneLoad>) {
  const Tween fade = TweenAlpha(*this, *image, 0, kFadeTime);
  co_await fade;
  image->SetRaycastTarget(false);
}

}  // namespace Corvane
