#include "samples/destruction_show.h"

#include "engine/base/log.h"
#include "engine/data/codecs.h"
#include "engine/scene/world.h"

namespace Samples {

using Engine::Vec3;

void DestructionShow::DeclareFields(Engine::Fields& fields) {
  fields.InjectOptional("breakObManager", breakObManager);
  fields.InjectOptional("splitManager", splitManager);
  fields.Data("pointWall", pointWall);
  fields.Data("gridWall", gridWall);
  fields.Data("lazyWall", lazyWall);
  fields.Data("slabWall", slabWall);
  fields.Data("cake", cake);
  fields.Data("crushed", crushed);
  fields.Data("interval", interval);
}

void DestructionShow::HandleFrame() {
  sinceStep_ += GetWorld().GetTime().Delta();
  if (sinceStep_ < interval) return;
  sinceStep_ = 0;
  Next();
}

void DestructionShow::Next() {
  // A blast a little off each wall's middle, on its face toward the camera.
  const auto blastOn = [](Engine::Object& wall) {
    return wall.Position() + Vec3(0.4f, 0.3f, -0.3f);
  };
  switch (steps_++) {
    case 0:
      if (breakObManager && pointWall) breakObManager->BreakObject(*pointWall, blastOn(*pointWall));
      if (breakObManager && slabWall) breakObManager->BreakObject(*slabWall, blastOn(*slabWall));
      break;
    case 1:
      if (breakObManager && gridWall) breakObManager->BreakObject(*gridWall, gridWall->Position());
      if (splitManager && cake) {
        Engine::Object& top = splitManager->Cat_2part(cake->Require<Corvane::ISplitTarget>(),
                                                      Corvane::KordinataSplit::YYY, 0.2f);
        // Lifted, so that the cut and its caps show.
        top.SetPosition(top.Position() + Vec3(0, 0.6f, 0));
      }
      break;
    case 2:
      if (breakObManager && lazyWall) {
        lazy_ = breakObManager->BreakObject_LazyStart(*lazyWall, blastOn(*lazyWall));
      }
      if (splitManager && crushed) {
        auto& target = crushed->Require<Corvane::ISplitTarget>();
        splitManager->Crush_1piece(target, Corvane::KordinataSplit::XXX, 0.5f);
        splitManager->Crush_2piece(target, Corvane::KordinataSplit::XXX, -1, 0);
        splitManager->Crush_3pieceMain(target, Corvane::KordinataSplit::XXX, -0.3f);
      }
      break;
    case 3:
      if (breakObManager && lazy_) breakObManager->BreakObject_LazyFinish(lazy_);
      Engine::Log::Info("destruction show finished");
      break;
    default:
      break;
  }
}

}  // namespace Samples
