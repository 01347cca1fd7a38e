#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/system.h"

namespace Engine {

class World;

/// The preset patterns, by the numbers that data and callers pass through unchanged.
enum class HapticPreset : int {
  None = -1,
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
};

/// One burst of rumble within a pattern.
struct HapticPulse {
  float delay = 0;     ///< Seconds after the pattern starts.
  float duration = 0;  ///< Seconds.
  float low = 0;       ///< Strength of the heavy, slow motor, 0..1.
  float high = 0;      ///< Strength of the light, quick motor, 0..1.
};

/// Something that can rumble, such as a game controller. The window's backend supplies one when
/// the device has it.
class HapticDevice {
 public:
  virtual ~HapticDevice() = default;
  /// Rumbles at once for `seconds`, replacing whatever rumble is running.
  virtual void Rumble(float low, float high, float seconds) = 0;
};

/// Plays preset patterns on the device, if there is one; with none, playing does nothing. Pulses
/// follow the world's unscaled clock, so a paused game still feels its buttons.
class Haptics : public System {
 public:
  explicit Haptics(World& world);

  /// The pulses of a preset, in order of their delays; none for `None` or an unknown number.
  static std::span<const HapticPulse> Pattern(HapticPreset preset);

  /// Starts the preset's pattern now, on top of any pattern still playing. Nothing limits how
  /// often this may be called.
  void Play(HapticPreset preset);
  /// Replaces the device; null means none.
  void SetDevice(std::unique_ptr<HapticDevice> device);
  bool HasDevice() const { return device_ != nullptr; }

  void BeginFrame() override;

 private:
  struct Due {
    double at;  ///< Unscaled world time, seconds.
    HapticPulse pulse;
  };

  void SendDue();

  World& world_;
  std::unique_ptr<HapticDevice> device_;
  std::vector<Due> due_;
};

}  // namespace Engine
