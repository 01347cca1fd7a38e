/*
 * Launches coins through one manager on a timer and credits them through another only when the
 * first calls back.
 */
#include "samples/coin_shower.h"

#include "engine/data/codecs.h"
#include "engine/scene/world.h"

namespace Samples {

void CoinShower::DeclareFields(Engine::Fields& fields) {
  fields.Inject("winCoinManager", winCoinManager);
  fields.Inject("dataMainManager", dataMainManager);
  fields.Data("count", count);
  fields.Data("period", period);
}

void CoinShower::HandleFrame() {
  const double now = GetWorld().GetTime().Now();
  if (now < next_) return;
  next_ = now + period;
  // Copied so that the number sent and the number credited agree, even if count changes before the
  // callback runs.
  const int coins = count;
  winCoinManager->ShowWinCoin(GetObject().Position(), coins, [this, coins] {
    dataMainManager->PlusDataMain(Corvane::DataMainPeremen::countCoin, coins, true);
  });
}

}  // namespace Samples
