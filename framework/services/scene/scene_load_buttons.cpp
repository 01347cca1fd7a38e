/*
 * Turns a button's click into a scene load, by name or by build index; the type of the field
 * passed selects the LoadSceneAsync overload.
 */
#include "framework/services/scene/scene_load_buttons.h"

#include "engine/data/codecs.h"
#include "engine/ui/button.h"

namespace Corvane {

void SceneLoadButton::DeclareFields(Fields& fields) {
  fields.Data("SceneName", SceneName);
  fields.Inject("sceneManager", sceneManager);
}

void SceneLoadButton::HandleCreated() {
  // The field is read at each click, through this, not when the listener is added.
  GetObject().Require<Button>().AddClickListener(
      *this, [this] { sceneManager->LoadSceneAsync(SceneName); });
}

void SceneLoadButton_int::DeclareFields(Fields& fields) {
  fields.Data("n_SceneName", n_SceneName);
  fields.Inject("sceneManager", sceneManager);
}

void SceneLoadButton_int::HandleCreated() {
  GetObject().Require<Button>().AddClickListener(
      *this, [this] { sceneManager->LoadSceneAsync(n_SceneName); });
}

}  // namespace Corvane
