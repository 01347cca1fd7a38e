/*
 * Counts button presses, logs each one and shows the total; the label and the sound are optional.
 */
#include "samples/click_counter.h"

#include <fmt/args.h>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/data/calls.h"
#include "engine/data/codecs.h"
#include "engine/ui/label.h"

namespace Samples {

void ClickCounter::DeclareFields(Engine::Fields& fields) {
  fields.Data("label", label);
  fields.Data("sound", sound);
  fields.Data("format", format);
  fields.ReadOnly("presses", presses_);
  fields.Operation("Press", &ClickCounter::Press);
}

void ClickCounter::Press() {
  ++presses_;
  Engine::Log::Info("sample: button pressed {}", presses_);
  if (label) {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    arguments.push_back(presses_);
    // The format is data, so it is parsed at run time: "Clicks: {}" after three presses shows
    // "Clicks: 3".
    label->SetText(fmt::vformat(format, arguments));
  }
  if (sound) sound->Play();
}

}  // namespace Samples
