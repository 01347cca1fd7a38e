/*
 * Ties the break settings to named data fields.
 */
#include "framework/destruction/break/break_ob_target.h"

#include "engine/data/codecs.h"

namespace Corvane {

void BreakObTarget::DeclareFields(Fields& fields) {
  fields.Data("isNeedDelOb", isNeedDelOb);
  // Both wall types can change at run time: writing a stand mesh sets them to not_.
  fields.Data("typeBackWallOskol", typeBackWallOskol);
  fields.Data("typeBackWallStand", typeBackWallStand);
  fields.Data("widthWall", widthWall);
  fields.Data("typeBreakOb", typeBreakOb);
  fields.Data("countPowerBox", countPowerBox);
  fields.Data("lengthPowerBox", lengthPowerBox);
}

}  // namespace Corvane
