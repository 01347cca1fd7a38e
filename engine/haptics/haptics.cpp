/*
 * Turns presets into timed pulses and sends each to the device when its moment comes. Play adds a
 * pattern's pulses to one list sorted by due time, which all running patterns share; SendDue,
 * called from Play and at the start of each frame, sends and removes those at its front.
 */
#include "engine/haptics/haptics.h"

#include <algorithm>
#include <array>

#include "engine/scene/world.h"

namespace Engine {
namespace {

// Impacts are one pulse, from a light tick on the quick motor to a thud on the slow one; the
// notifications are short rhythms that tell success, warning and failure apart without looking.
constexpr std::array kSelection{HapticPulse{0, 0.012f, 0, 0.35f}};
// The first pulse ends at 0.04 s and the second runs from 0.1 to 0.16 s, which leaves a gap of
// 0.06 s between them.
constexpr std::array kSuccess{HapticPulse{0, 0.04f, 0.2f, 0.6f}, HapticPulse{0.1f, 0.06f, 0.5f, 1}};
constexpr std::array kWarning{HapticPulse{0, 0.06f, 0.6f, 0.6f},
                              HapticPulse{0.15f, 0.06f, 0.6f, 0.6f}};
constexpr std::array kFailure{HapticPulse{0, 0.05f, 0.7f, 0.7f},
                              HapticPulse{0.1f, 0.05f, 0.7f, 0.7f},
                              HapticPulse{0.2f, 0.08f, 1, 0.4f}};
constexpr std::array kLight{HapticPulse{0, 0.02f, 0.1f, 0.45f}};
constexpr std::array kMedium{HapticPulse{0, 0.03f, 0.4f, 0.7f}};
constexpr std::array kHeavy{HapticPulse{0, 0.045f, 0.9f, 0.8f}};
constexpr std::array kRigid{HapticPulse{0, 0.015f, 0.3f, 1}};
constexpr std::array kSoft{HapticPulse{0, 0.06f, 0.5f, 0.1f}};

}  // namespace

Haptics::Haptics(World& world) : world_(world) {}

std::span<const HapticPulse> Haptics::Pattern(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection:
      return kSelection;
    case HapticPreset::Success:
      return kSuccess;
    case HapticPreset::Warning:
      return kWarning;
    case HapticPreset::Failure:
      return kFailure;
    case HapticPreset::LightImpact:
      return kLight;
    case HapticPreset::MediumImpact:
      return kMedium;
    case HapticPreset::HeavyImpact:
      return kHeavy;
    case HapticPreset::RigidImpact:
      return kRigid;
    case HapticPreset::SoftImpact:
      return kSoft;
    case HapticPreset::None:
      break;
  }
  // An unknown number cast to the enum ends here too; the empty span makes Play add nothing.
  return {};
}

// Without a device the request is dropped, not kept for a later one. Failure played at 5 s is due
// at 5, 5.1 and 5.2 s; the first pulse goes out within this call.
void Haptics::Play(HapticPreset preset) {
  if (device_ == nullptr) return;
  const double now = world_.GetTime().Now(Clock::Unscaled);
  for (const HapticPulse& pulse : Pattern(preset)) due_.push_back({now + pulse.delay, pulse});
  // Stable, so pulses due together keep the order they were asked in.
  std::stable_sort(due_.begin(), due_.end(),
                   [](const Due& a, const Due& b) { return a.at < b.at; });
  SendDue();
}

void Haptics::SetDevice(std::unique_ptr<HapticDevice> device) {
  device_ = std::move(device);
  // Pulses still waiting were meant for the old device and must not start on the new one.
  due_.clear();
}

void Haptics::BeginFrame() { SendDue(); }

void Haptics::SendDue() {
  if (device_ == nullptr) return;
  const double now = world_.GetTime().Now(Clock::Unscaled) + Time::kTolerance;
  auto end = due_.begin();
  // The list is sorted, so the first pulse that is not yet due ends the search. After a long frame
  // several may go out together, and each replaces the rumble before it.
  for (; end != due_.end() && end->at <= now; ++end) {
    device_->Rumble(end->pulse.low, end->pulse.high, end->pulse.duration);
  }
  due_.erase(due_.begin(), end);
}

}  // namespace Engine
