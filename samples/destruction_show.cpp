/*
 * Runs a fixed script of breaks, cuts and bumps, one step each time enough scaled time has
 * gathered, then goes on with bumps alone. HandleFrame keeps the time and Next picks the step by a
 * counter that only grows. The services and the scene objects may be absent, so each action tests
 * its own handles, and a step with nothing to do still counts. The lazy break spans two steps and
 * passes its handle between them in lazy_.
 */
#include "samples/destruction_show.h"

#include "engine/base/log.h"
#include "engine/data/codecs.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace Samples {

using Engine::Vec3;

void DestructionShow::DeclareFields(Engine::Fields& fields) {
  fields.InjectOptional("breakObManager", breakObManager);
  fields.InjectOptional("splitManager", splitManager);
  fields.InjectOptional("earthquake", earthquake);
  fields.Data("pointWall", pointWall);
  fields.Data("gridWall", gridWall);
  fields.Data("lazyWall", lazyWall);
  fields.Data("slabWall", slabWall);
  fields.Data("cake", cake);
  fields.Data("crushed", crushed);
  fields.Data("field", field);
  fields.Data("column", column);
  fields.Data("bumpWidth", bumpWidth);
  fields.Data("bumpHeight", bumpHeight);
  fields.Data("bumpDuration", bumpDuration);
  fields.Data("bumpCurve", bumpCurve);
  fields.Data("bumpEvery", bumpEvery);
  fields.Data("interval", interval);
}

void DestructionShow::HandleFrame() {
  // Read before the interval test, so that the key works in each frame and not just in those that
  // run a step.
  if (GetWorld().Get<Engine::Input>().KeyPressed(Engine::Key::B)) Bump(0);
  sinceStep_ += GetWorld().GetTime().Delta();
  if (sinceStep_ < interval) return;
  // Set to zero rather than reduced by the interval, so a long frame runs one step and leaves no
  // debt to catch up.
  sinceStep_ = 0;
  Next();
}

void DestructionShow::Bump(float along) {
  if (!earthquake || !field) return;
  // Scales along to the field's own x axis: -0.5 puts the middle of the bump at x = -2.
  earthquake->NewMesh_Anim(*field, Vec3(along * 4, 0, 0), bumpWidth, bumpHeight, bumpDuration,
                           bumpCurve);
}

void DestructionShow::Next() {
  // A blast a little off each wall's middle, on its face toward the camera.
  const auto blastOn = [](Engine::Object& wall) {
    return wall.Position() + Vec3(0.4f, 0.3f, -0.3f);
  };
  // The switch sees the count before the increment, while the default branch below reads steps_
  // after it.
  switch (steps_++) {
    case 0:
      if (breakObManager && pointWall) breakObManager->BreakObject(*pointWall, blastOn(*pointWall));
      if (breakObManager && slabWall) breakObManager->BreakObject(*slabWall, blastOn(*slabWall));
      break;
    case 1:
      Bump(-0.5f);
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
        // Kept because the next step needs this handle to finish the break.
        lazy_ = breakObManager->BreakObject_LazyStart(*lazyWall, blastOn(*lazyWall));
      }
      if (splitManager && crushed) {
        // The three crushes work on this same target one after another.
        auto& target = crushed->Require<Corvane::ISplitTarget>();
        splitManager->Crush_1piece(target, Corvane::KordinataSplit::XXX, 0.5f);
        splitManager->Crush_2piece(target, Corvane::KordinataSplit::XXX, -1, 0);
        splitManager->Crush_3pieceMain(target, Corvane::KordinataSplit::XXX, -0.3f);
      }
      if (earthquake && field && column) earthquake->NewMesh(*field, *column, Vec3(2, 0, 0), 1);
      break;
    case 3:
      // Well before the first bump is over.
      Bump(0.5f);
      // lazy_ is null here if the step before had no manager or no wall to start on.
      if (breakObManager && lazy_) breakObManager->BreakObject_LazyFinish(lazy_);
      Engine::Log::Info("destruction show finished");
      break;
    default:
      // The test for a positive bumpEvery also keeps the remainder from dividing by zero. With 4,
      // the first bump here comes when steps_ is 8, as 8 / 4 is even, at -1; the next, at 12, goes
      // to 1.
      if (bumpEvery > 0 && steps_ % bumpEvery == 0) Bump(steps_ / bumpEvery % 2 == 0 ? -1 : 1);
      break;
  }
}

}  // namespace Samples
