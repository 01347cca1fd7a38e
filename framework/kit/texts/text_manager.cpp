/*
 * Spawns rising texts from a factory and tracks those still live. Each Creat overload first runs
 * Place, then starts the rise with its own arguments, and only then adds the text to ListText, the
 * set that Del consults.
 */
#include "framework/kit/texts/text_manager.h"

#include "engine/data/codecs.h"

namespace Corvane {

void TextManager::DeclareFields(Fields& fields) {
  fields.Data("_hightAnim", _hightAnim);
  fields.Data("_timeAmin", _timeAmin);
  fields.Inject("textFactory", textFactory);
}

AbstractText& TextManager::Place(Object* parent, Vec3 posMir) {
  AbstractText& text = textFactory->Create();
  text.GetObject().SetParent(parent, Keep::WorldPlace);
  // Set after the parent, so the text ends up at posMir wherever it was when the factory gave it
  // out.
  text.GetObject().SetPosition(posMir);
  return text;
}

AbstractText& TextManager::Creat(Object* parent, Vec3 posMir, const std::string& textToUp) {
  AbstractText& text = Place(parent, posMir);
  text.GoToUp(textToUp);
  ListText.Add(text);
  return text;
}

AbstractText& TextManager::Creat(Object* parent, Vec3 posMir, const std::string& textToUp,
                                 const Color& color) {
  AbstractText& text = Place(parent, posMir);
  text.GoToUp(textToUp, color);
  ListText.Add(text);
  return text;
}

AbstractText& TextManager::Creat(Object* parent, Vec3 posMir, const std::string& textToUp,
                                 float sizeText, float HightAnim) {
  AbstractText& text = Place(parent, posMir);
  text.GoToUp(textToUp, sizeText, HightAnim);
  ListText.Add(text);
  return text;
}

void TextManager::Del(AbstractText& text) {
  // Removal decides: a second Del of the same text finds nothing in the set and does not dispose
  // of it again.
  if (ListText.Remove(text)) text.Dispose();
}

}  // namespace Corvane
