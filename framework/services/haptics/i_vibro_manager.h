#pragma once

namespace Corvane {

/// Plays haptic patterns ("vibro"). A preset is the number of a pattern in the platform's list.
class IVibroManager {
 public:
  static constexpr int kSelection = 0;
  static constexpr int kSuccess = 1;
  static constexpr int kWarning = 2;
  static constexpr int kFailure = 3;
  static constexpr int kLightImpact = 4;
  static constexpr int kMediumImpact = 5;
  static constexpr int kHeavyImpact = 6;
  static constexpr int kRigidImpact = 7;
  static constexpr int kSoftImpact = 8;

  virtual ~IVibroManager() = default;

  /// Plays at once, every time: nothing limits how often.
  virtual void Vibro(int preset) = 0;
};

}  // namespace Corvane
