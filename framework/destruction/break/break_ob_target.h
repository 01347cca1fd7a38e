#pragma once

#include "framework/core/abstract_behaviour.h"
#include "framework/destruction/geometry/break_walk.h"
#include "framework/destruction/geometry/fragment_mesh.h"

namespace Corvane {

/// How an object breaks.
class IBreakObTarget {
 public:
  virtual ~IBreakObTarget() = default;
  /// Destroy the object after the break.
  virtual bool IS_NEED_DEL_OB() const = 0;
  virtual TypeBackWall TYPE_BACK_WALL_OSKOL() const = 0;
  virtual TypeBackWall TYPE_BACK_WALL_STAND() const = 0;
  /// How far a fat back wall lies behind the front, in mesh units.
  virtual float WIDTH_WALL() const = 0;
  virtual TypeBreakOb TYPE_BREAK_OB() const = 0;
  /// The reach of a point break, in boxes.
  virtual int COUNT_POWER_BOX() const = 0;
  /// The side of a box, or the aim for a cell's, in world units.
  virtual float LENGTH_POWER_BOX() const = 0;
};

/// The break settings of a breakable object, which also carries a mesh filter and a renderer.
class BreakObTarget final : public AbstractBehaviour, public IBreakObTarget {
 public:
  void DeclareFields(Fields& fields) override;

  bool IS_NEED_DEL_OB() const override { return isNeedDelOb; }
  TypeBackWall TYPE_BACK_WALL_OSKOL() const override { return typeBackWallOskol; }
  TypeBackWall TYPE_BACK_WALL_STAND() const override { return typeBackWallStand; }
  float WIDTH_WALL() const override { return widthWall; }
  TypeBreakOb TYPE_BREAK_OB() const override { return typeBreakOb; }
  int COUNT_POWER_BOX() const override { return countPowerBox; }
  float LENGTH_POWER_BOX() const override { return lengthPowerBox; }

  bool isNeedDelOb = true;
  TypeBackWall typeBackWallOskol = TypeBackWall::fat;
  TypeBackWall typeBackWallStand = TypeBackWall::thin;
  float widthWall = 0.2f;
  TypeBreakOb typeBreakOb = TypeBreakOb::part;
  int countPowerBox = 5;
  float lengthPowerBox = 1.5f;
};

}  // namespace Corvane
