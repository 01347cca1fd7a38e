#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "framework/core/abstract_behaviour.h"
#include "framework/services/data_main/i_data_main_manager.h"

namespace Engine {
class Graphic;
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Corvane {

/// Shows where the saved level stands in its group of five: circles for the five levels joined by
/// links, the numbers of the first four, and the group's target picture in the fifth place. It is
/// drawn once, just before its first frame.
class UI_LineLevels : public AbstractBehaviour {
 public:
  static constexpr int kGroup = 5;

  void DeclareFields(Fields& fields) override;
  void Validate() override;
  void HandleFirstFrame() override;

 private:
  Handle<IDataMainManager> dataMainManager;
  /// The numbers of places 1 to 4.
  std::vector<Handle<Label>> levelText;
  /// The circles ("cirkl") of places 1 to 5.
  std::vector<Handle<Graphic>> cirkl;
  /// The links after circles 1 to 4.
  std::vector<Handle<Graphic>> mesh;
  Color colorBack;  ///< Of a passed circle.
  Color colorNow;   ///< Of the current circle.
  Color colorGrey;  ///< Of a passed link.
  /// One picture for each group of five levels; later groups show the last.
  std::vector<std::shared_ptr<const Sprite>> targetSprite;
  Handle<Image> ImageTarget;
};

}  // namespace Corvane
