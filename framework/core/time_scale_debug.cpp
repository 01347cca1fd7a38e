/*
 * Enabling requests the configured scale from the time scale manager and disabling ends that
 * request, both through one handle; a separate indicator writes the world's current scale to a
 * label each frame.
 */
#include "framework/core/time_scale_debug.h"

#include "engine/data/codecs.h"

namespace Corvane {

void TimeScaleDebug::DeclareFields(Fields& fields) {
  fields.Data("scale", scale);
  fields.Inject("timeScaleManager", timeScaleManager);
}

void TimeScaleDebug::HandleCreated() { SetEnabled(false); }

void TimeScaleDebug::HandleEnabled() {
  // The handle outlives a disable, so a later enable reuses it.
  if (!timeScaleHandle) timeScaleHandle.emplace();
  timeScaleManager->BeginTimeScale(*timeScaleHandle, scale);
}

void TimeScaleDebug::HandleDisabled() {
  // Switching itself off at creation comes before any request was made.
  if (timeScaleHandle && timeScaleManager) timeScaleManager->EndTimeScale(*timeScaleHandle);
}

void TimeScaleDebugIndicator::HandleCreated() { text = &GetObject().Require<Label>(); }

void TimeScaleDebugIndicator::HandleFrame() {
  text->SetText(fmt::format("TimeScale: {}", GetWorld().GetTime().Scale()));
}

}  // namespace Corvane
