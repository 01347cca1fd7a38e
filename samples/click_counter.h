#pragma once

#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace Engine {
class AudioSource;
class Label;
}  // namespace Engine

namespace Samples {

/// Counts the presses of a button: it shows the count on a label, plays a sound, and logs each
/// press, so that a test with no window, and one with a real mouse, can both see it.
class ClickCounter : public Engine::Component {
 public:
  void DeclareFields(Engine::Fields& fields) override;

  /// What a button calls.
  void Press();

  int Presses() const { return presses_; }

  Engine::Handle<Engine::Label> label;
  Engine::Handle<Engine::AudioSource> sound;
  /// The label's text after a press, with "{}" for the count.
  std::string format = "Presses: {}";

 private:
  int presses_ = 0;
};

}  // namespace Samples
