#pragma once

#include <vector>

#include "framework/services/pool/pool_elements.h"

namespace Engine {
class LineRenderer;
class ParticleSystem;
class TrailRenderer;
}  // namespace Engine

namespace Corvane {

/// A pooled line, such as a beam between two points.
class LinePoolElem : public PoolElement {
 public:
  void HandleCreated() override;

  /// Sets the line's first two points, in world space.
  void Set_line(Vec3 pos1, Vec3 pos2);

 private:
  Handle<LineRenderer> myLineRenderer;
};

/// A pooled object with a trail, such as a shell. A return clears the trail, so the next lend does
/// not draw a streak from where the last one ended.
class TrailPoolElem : public PoolElement {
 public:
  void HandleCreated() override;
  void OnHide() override;

 private:
  Handle<TrailRenderer> myTrailRenderer;
};

/// A pooled effect: every particle system in it plays on each lend, and it goes back by itself,
/// as a timed element does.
class PSPoolElem : public TimePoolElem {
 public:
  void HandleCreated() override;
  void OnShow() override;

 private:
  std::vector<Handle<ParticleSystem>> PS;
};

}  // namespace Corvane
