#pragma once

#include <memory>
#include <vector>

namespace Engine {

class Fields;
class Sprite;

/// The pictures that labels put in their text by index: "<sprite=3>" is the fourth. A data file:
///
///     {"sprites": ["sprites/faces/face_00.svg", "sprites/faces/face_01.svg"]}
class SpriteSheet {
 public:
  std::vector<std::shared_ptr<const Sprite>> sprites;

  void DeclareFields(Fields& fields);
  /// Null for an index that the sheet does not have.
  const Sprite* At(int index) const;
};

}  // namespace Engine
