#pragma once

#include <functional>

#include "framework/core/abstract_service.h"
#include "framework/kit/coins/win_coin.h"
#include "framework/services/data_main/i_data_main_manager.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Corvane {

class IWinCoinManager {
 public:
  virtual ~IWinCoinManager() = default;
  /// Seconds before a coin shows, of its burst, of the pause after it, and of its flight.
  virtual float TimeWait_1() const = 0;
  virtual float TimeGo_2() const = 0;
  /// The burst's farthest reach, in canvas units.
  virtual float HieghtRect_2() const = 0;
  virtual float TimeWait_3() const = 0;
  virtual float TimeGo_4() const = 0;
  /// The coin counter, in canvas units.
  virtual Vec2 PosCanTarget_4() const = 0;

  /// Sends that many coins from a world point to the counter, and calls `callback` once their
  /// flight time has passed, even when no coin flew.
  virtual void ShowWinCoin(Vec3 posMir, int countCoin, std::function<void()> callback) = 0;
  /// Sends coins from the counter to a canvas point (x, y of `posCan`), one every 0.1 s, taking
  /// one saved coin for each, and saves once after the last.
  virtual void Target4_to_posCan(Vec3 posCan, int countCoin, float TimeGo) = 0;
};

class WinCoinManager final : public AbstractService<IWinCoinManager>, public IWinCoinManager {
 public:
  /// Seconds between two coins leaving the counter.
  static constexpr float kLeaveEvery = 0.1f;

  void DeclareFields(Fields& fields) override;
  void HandleFirstFrame() override;

  float TimeWait_1() const override { return timeWait_1; }
  float TimeGo_2() const override { return timeGo_2; }
  float HieghtRect_2() const override { return hieghtRect_2; }
  float TimeWait_3() const override { return timeWait_3; }
  float TimeGo_4() const override { return timeGo_4; }
  Vec2 PosCanTarget_4() const override { return posCanTarget_4; }

  void ShowWinCoin(Vec3 posMir, int countCoin, std::function<void()> callback) override;
  void Target4_to_posCan(Vec3 posCan, int countCoin, float TimeGo) override;

  float timeWait_1 = 0;
  float timeGo_2 = 0.5f;
  /// The burst's reach as a share of the screen's height.
  float hieghtProcent_2 = 0.1f;
  float timeWait_3 = 0.2f;
  float timeGo_4 = 1;

 private:
  Handle<WinCoin::Factory> WinCoinFactory;
  Handle<IDataMainManager> dataMainManager;
  Handle<Engine::Canvas> canvas;
  Handle<Object> target_4;
  Handle<Engine::Camera> cameraMain;
  float hieghtRect_2 = 0;
  Vec2 posCanTarget_4{0};
};

}  // namespace Corvane
