#pragma once

#include "framework/kit/coins/win_coin_manager.h"

namespace Samples {

/// Every `period` seconds sends `count` coins from its object to the counter, and adds them to
/// the saved coins when they arrive.
class CoinShower : public Engine::Component {
 public:
  void DeclareFields(Engine::Fields& fields) override;
  void HandleFrame() override;

  int count = 5;
  float period = 2.5f;

 private:
  Engine::Handle<Corvane::IWinCoinManager> winCoinManager;
  Engine::Handle<Corvane::IDataMainManager> dataMainManager;
  double next_ = 0;
};

}  // namespace Samples
