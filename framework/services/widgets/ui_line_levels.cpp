/*
 * Splits the saved level into a place within its group and a group number, then colours the line
 * up to that place, numbers it and picks the target picture.
 */
#include "framework/services/widgets/ui_line_levels.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Corvane {

void UI_LineLevels::DeclareFields(Fields& fields) {
  fields.Inject("dataMainManager", dataMainManager);
  fields.Data("levelText", levelText);
  fields.Data("cirkl", cirkl);
  fields.Data("mesh", mesh);
  fields.Data("colorBack", colorBack);
  fields.Data("colorNow", colorNow);
  fields.Data("colorGrey", colorGrey);
  fields.Data("targetSprite", targetSprite);
  fields.Data("ImageTarget", ImageTarget);
}

void UI_LineLevels::Validate() {
  // Drawing indexes the lists without checks, so short ones are refused here; surplus entries pass
  // and stay untouched.
  if (levelText.size() < kGroup - 1 || cirkl.size() < kGroup || mesh.size() < kGroup - 1) {
    throw Error("the level line needs 4 numbers, 5 circles and 4 links");
  }
  if (targetSprite.empty()) throw Error("the level line needs a target picture");
}

void UI_LineLevels::HandleFirstFrame() {
  // Levels count from 1, also if the store were to hold less.
  const int level =
      std::max(1, dataMainManager->GetDataMainAs<std::int32_t>(DataMainPeremen::nLevel));
  // Level 7 gives place 2 and `first` 6, so the labels read 6 to 9.
  const int place = (level - 1) % kGroup + 1;
  // The group of a level near the integer limit numbers past it.
  const std::int64_t first = std::int64_t{level} - place + 1;

  for (int slot = 1; slot <= kGroup; ++slot) {
    const int i = slot - 1;
    if (slot < place) {
      cirkl[i]->SetColor(colorBack);
      // `slot` is below `place` here, so `i` is at most 3 and stays within the four links.
      mesh[i]->SetColor(colorGrey);
    } else if (slot == place) {
      cirkl[i]->SetColor(colorNow);
    }
    if (slot < kGroup) levelText[i]->SetText(fmt::format("{}", first + i));
  }

  // Groups count from 0: level 5 is in group 0, level 6 in group 1. With three pictures, level 20
  // falls in group 3 and shows index 2.
  const int group = (level - 1) / kGroup;
  ImageTarget->SetSprite(targetSprite[std::min<std::size_t>(group, targetSprite.size() - 1)]);
}

}  // namespace Corvane
