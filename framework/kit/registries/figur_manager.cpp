/*
 * Registers figures without duplicates, disposes of the ones that die, and searches the list by
 * level and distance. Observers hear of a change only once the list already reflects it.
 */
#include "framework/kit/registries/figur_manager.h"

#include <algorithm>

namespace Corvane {

void FigurManager::FigurAdd(IFigur& figur) {
  const auto same = [&figur](const Handle<IFigur>& f) { return f.Get() == &figur; };
  if (std::none_of(figurS.begin(), figurS.end(), same)) figurS.emplace_back(&figur);
  OnChangeCountFigur.Raise(GetCountFigur());
}

void FigurManager::FigurDie(IFigur& figur) {
  const auto at = std::find_if(figurS.begin(), figurS.end(),
                               [&figur](const Handle<IFigur>& f) { return f.Get() == &figur; });
  if (at == figurS.end()) return;
  // Leaves the list before `Dispose`, so a second `FigurDie` for the same figure, even one made
  // from inside `Dispose`, finds nothing and returns.
  figurS.erase(at);
  figur.Dispose();
  OnChangeCountFigur.Raise(GetCountFigur());
  if (figurS.empty()) OnAllFigursDie.Raise();
}

bool FigurManager::HasFigur(const IFigur& figur) const {
  return std::any_of(figurS.begin(), figurS.end(),
                     [&figur](const Handle<IFigur>& f) { return f.Get() == &figur; });
}

Vec3 FigurManager::FindByFigur(Vec3 fromPos, int LevelFigur) const {
  Vec3 found = kZero;
  float best = kFindReachSquared;
  for (const Handle<IFigur>& figur : figurS) {
    if (!figur || figur->LevelFigur() != LevelFigur) continue;
    const float distance = DistanceSquared(figur->GetPos(), fromPos);
    // Strictly less, so a figure at exactly 10 units is out of reach and the earlier of two
    // equally near ones wins. With figures at 3 and 4 units, 9 beats 100 and 16 then fails against
    // 9.
    if (distance < best) {
      best = distance;
      found = figur->GetPos();
    }
  }
  return found;
}

}  // namespace Corvane
