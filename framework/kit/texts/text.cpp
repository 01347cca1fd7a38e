/*
 * Shows a pooled label that rises while facing the camera. The `GoToUp` overloads set colour or
 * size first and then share `Rise`, which starts a height tween; its completion asks the text
 * manager to delete the text. Meanwhile each update turns it to the camera again.
 */
#include "framework/kit/texts/text.h"

#include "engine/data/codecs.h"
#include "engine/scene/world.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/label.h"
#include "framework/kit/texts/text_manager.h"

namespace Corvane {

void TextStd::DeclareFields(Fields& fields) {
  fields.Inject("textManager", textManager);
  fields.Inject("sceneState", sceneState);
}

void TextStd::HandleCreated() {
  label = &GetObject().RequireInChildren<Label>();
  const std::vector<Handle<Object>> cameras = GetWorld().FindAllTagged("MainCamera");
  // Takes the first object with the tag; with none, the text still rises but does not turn.
  if (!cameras.empty()) TFM_cameraMain = cameras.front();
}

void TextStd::HandleEnabled() {
  AbstractText::HandleEnabled();
  Observe<IOnUpdate>(*this, sceneState->OnUpdate);
}

void TextStd::OnDespawned() {
  ClearPool();
  // A text can go back before its rise ends; a tween left running would go on moving the object
  // after its return.
  KillTweensOf(GetWorld(), GetObject());
}

void TextStd::GoToUp(const std::string& textToUp) { Rise(textToUp, textManager->hightAnim()); }

void TextStd::GoToUp(const std::string& textToUp, const Color& color) {
  label->SetColor(color);
  Rise(textToUp, textManager->hightAnim());
}

void TextStd::GoToUp(const std::string& textToUp, float sizeText, float HightAnim) {
  label->SetFontSize(sizeText);
  Rise(textToUp, HightAnim);
}

void TextStd::Rise(const std::string& textToUp, float height) {
  label->SetText(textToUp);
  Object& object = GetObject();
  object.SetLocalRotation(kNoRotation);
  // Faces the camera at once, so the text does not wait for the next update with the rotation just
  // reset.
  Look();
  ForThisLending(
      TweenLocalHeight(*this, object, object.LocalPosition().y + height, textManager->timeAmin())
          .Eased(Ease::OutQuad)
          .OnComplete([this] { textManager->Del(*this); }));
}

void TextStd::Do(On<IOnUpdate>, float /*timeDelta*/) { Look(); }

void TextStd::Look() {
  if (TFM_cameraMain) GetObject().LookAt(TFM_cameraMain->Position());
}

}  // namespace Corvane
