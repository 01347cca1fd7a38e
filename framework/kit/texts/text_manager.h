#pragma once

#include "framework/core/abstract_service.h"
#include "framework/kit/pooled/live_set.h"
#include "framework/kit/texts/text.h"

namespace Corvane {

class ITextManager {
 public:
  virtual ~ITextManager() = default;
  /// How far a text rises, in its parent's units.
  virtual float hightAnim() const = 0;
  /// Seconds of scaled time that the rise lasts.
  virtual float timeAmin() const = 0;
  /// A text at a world point, hung from `parent` (or from nothing), that rises and goes back.
  virtual AbstractText& Creat(Object* parent, Vec3 posMir, const std::string& textToUp) = 0;
  virtual AbstractText& Creat(Object* parent, Vec3 posMir, const std::string& textToUp,
                              const Color& color) = 0;
  virtual AbstractText& Creat(Object* parent, Vec3 posMir, const std::string& textToUp,
                              float sizeText, float HightAnim) = 0;
  /// Hands a live text back; any other is left alone.
  virtual void Del(AbstractText& text) = 0;
};

class TextManager final : public AbstractService<ITextManager>, public ITextManager {
 public:
  void DeclareFields(Fields& fields) override;

  float hightAnim() const override { return _hightAnim; }
  float timeAmin() const override { return _timeAmin; }
  AbstractText& Creat(Object* parent, Vec3 posMir, const std::string& textToUp) override;
  AbstractText& Creat(Object* parent, Vec3 posMir, const std::string& textToUp,
                      const Color& color) override;
  AbstractText& Creat(Object* parent, Vec3 posMir, const std::string& textToUp, float sizeText,
                      float HightAnim) override;
  void Del(AbstractText& text) override;

  int LiveCount() const { return ListText.Count(); }

 private:
  AbstractText& Place(Object* parent, Vec3 posMir);

  float _hightAnim = 2;
  float _timeAmin = 4;
  Handle<AbstractText::Factory> textFactory;
  LiveSet<AbstractText> ListText;
};

}  // namespace Corvane
