#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class DataValue;

/// One bit for each layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The named physics layers, and which of them meet each other.
class Layers {
 public:
  static constexpr int kCount = 32;

  Layers();

  /// -1 for a name that is not defined.
  int Number(std::string_view name) const;
  /// Names that are not defined add nothing.
  LayerMask Mask(std::initializer_list<std::string_view> names) const;
  /// The layers whose colliders and triggers this one meets.
  LayerMask CollidesWith(int layer) const { return collidesWith_.at(layer); }

  void Define(int layer, std::string name) { names_.at(layer) = std::move(name); }
  void Separate(int a, int b);

 private:
  std::array<std::string, kCount> names_;
  std::array<LayerMask, kCount> collidesWith_{};
};

/// What project.json says.
struct Project {
  /// The scene whose objects and bindings outlive every other; empty for none.
  std::string application;
  /// The scenes of the build, by build index.
  std::vector<std::string> scenes;
  Layers layers;

  static Project Read(const DataValue& data);
};

}  // namespace Engine
