/*
 * Flies one pooled coin over the canvas, either out from a point and on to the counter, or from
 * the counter to a point. The timings and the counter's place are read from the manager while the
 * flight is being built, so a later change there does not bend a coin already under way. Both
 * flights end in `Dispose`, so the caller has nothing to hand back.
 */
#include "framework/kit/coins/win_coin.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/data/codecs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/rand.h"
#include "framework/kit/coins/win_coin_manager.h"

namespace Corvane {

void WinCoin::DeclareFields(Fields& fields) { fields.Inject("winCoinManager", winCoinManager); }

void WinCoin::HandleCreated() { _rectTransform = &GetObject().Require<Engine::RectTransform>(); }

bool WinCoin::IsShown() const { return GetObject().IsActive(); }

// The coin's sequences belong to the component and run on while its object is hidden.
void WinCoin::SetShown(bool isShown) { GetObject().SetActive(isShown); }

void WinCoin::ShowGo(Vec2 posStartCanvas) {
  _rectTransform->SetAnchoredPosition(posStartCanvas);
  // The coin is placed but stays hidden until the first callback, after the manager's opening
  // wait.
  SetShown(false);
  const IWinCoinManager& manager = *winCoinManager;
  // The radius and the angle, in whole degrees, both come from the engine's generator, the one
  // behind `Rand::Float`.
  const float r = Rand::Float(0, manager.HieghtRect_2());
  const float a = glm::radians(static_cast<float>(PlayRandom::Shared().floats.Int(0, 360)));
  // With a radius of 50 and an angle of 90 degrees, the burst ends 50 units from the start along
  // +y.
  burst_ = posStartCanvas + r * Vec2(std::cos(a), std::sin(a));
  ForThisLending(Sequence(*this))
      .AppendInterval(manager.TimeWait_1())
      .AppendCallback([this] { SetShown(true); })
      .Append(TweenAnchoredPosition(*this, *_rectTransform, burst_, manager.TimeGo_2()))
      .AppendInterval(manager.TimeWait_3())
      .Append(TweenAnchoredPosition(*this, *_rectTransform, manager.PosCanTarget_4(),
                                    manager.TimeGo_4()))
      .AppendCallback([this] { Dispose(); });
}

void WinCoin::Target4_to_posCan(Vec2 posFinishCanvas, float TimeGo) {
  _rectTransform->SetAnchoredPosition(winCoinManager->PosCanTarget_4());
  // Shown at once, as this flight has no opening wait. It leaves `burst_` as it was.
  SetShown(true);
  ForThisLending(TweenAnchoredPosition(*this, *_rectTransform, posFinishCanvas, TimeGo))
      .OnComplete([this] { Dispose(); });
}

}  // namespace Corvane
