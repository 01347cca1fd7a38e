/*
 * Sends pooled coins to the counter as a reward, or away from it as a payment. The first frame
 * turns the counter's place and the burst's reach into canvas units, and the coins read them back
 * through the getters when their flights are built. Until that frame has run, `ShowWinCoin` throws
 * for want of a camera.
 */
#include "framework/kit/coins/win_coin_manager.h"

#include "engine/data/codecs.h"
#include "engine/graphics/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace Corvane {

void WinCoinManager::DeclareFields(Fields& fields) {
  fields.Inject("WinCoinFactory", WinCoinFactory);
  fields.Inject("dataMainManager", dataMainManager);
  fields.Data("canvas", canvas);
  fields.Data("target_4", target_4);
  fields.Data("timeWait_1", timeWait_1);
  fields.Data("timeGo_2", timeGo_2);
  fields.Data("hieghtProcent_2", hieghtProcent_2);
  fields.Data("timeWait_3", timeWait_3);
  fields.Data("timeGo_4", timeGo_4);
}

void WinCoinManager::HandleFirstFrame() {
  if (!canvas) throw Error("{} has no canvas", Describe());
  if (!target_4) throw Error("{} has no coin counter", Describe());
  // A missing camera is let through here, because only `ShowWinCoin` needs one and it checks for
  // itself.
  cameraMain = Camera::Main(GetWorld());
  const float scale = canvas->ScaleFactor();
  // The canvas's own height is the screen's in canvas units.
  hieghtRect_2 = hieghtProcent_2 * canvas->LocalRect().Size().y;
  const Vec3 counter = target_4->Position();
  // Dividing by the scale turns pixels into canvas units: (960, 540) at scale 2 becomes (480,
  // 270).
  posCanTarget_4 = Vec2(counter.x, counter.y) / scale;
}

void WinCoinManager::ShowWinCoin(Vec3 posMir, int countCoin, std::function<void()> callback) {
  if (!cameraMain) throw Error("{} has no main camera to place coins by", Describe());
  const Vec3 screen = cameraMain->WorldToScreenPoint(posMir);
  const Vec2 start = Vec2(screen.x, screen.y) / canvas->ScaleFactor();
  for (int i = 0; i < countCoin; ++i) WinCoinFactory->Create().ShowGo(start);
  // One timer serves the whole batch, since the coins start together with equal timings: 0 + 0.5 +
  // 0.2 + 1 = 1.7 s with the defaults.
  Sequence(*this)
      .AppendInterval(timeWait_1 + timeGo_2 + timeWait_3 + timeGo_4)
      .AppendCallback(std::move(callback));
}

void WinCoinManager::Target4_to_posCan(Vec3 posCan, int countCoin, float TimeGo) {
  Sequence sequence(*this);
  for (int i = 0; i < countCoin; ++i) {
    // The arguments are captured by value because the callbacks run after this method has
    // returned.
    sequence.AppendCallback([this, posCan, TimeGo] {
      WinCoinFactory->Create().Target4_to_posCan(Vec2(posCan.x, posCan.y), TimeGo);
      dataMainManager->PlusDataMain(DataMainPeremen::countCoin, DataMainValue(-1), false);
    });
    sequence.AppendInterval(kLeaveEvery);
  }
  // Three coins leave at 0, 0.1 and 0.2 s, and the save comes at 0.3 s, as an interval follows the
  // last coin too. With no coins, the save still runs.
  sequence.AppendCallback([this] { dataMainManager->Save(); });
}

}  // namespace Corvane
