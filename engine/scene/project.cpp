/*
 * Reads the project's settings and keeps the table of layers, in which each layer has a mask of
 * those it meets. `Read` defines the layers before it takes the pairs to keep apart, because those
 * pairs are given by name.
 */
#include "engine/scene/project.h"

#include <algorithm>

#include "engine/data/data_value.h"

namespace Engine {
namespace {

int ReadLayerName(const DataValue& name, const Layers& layers) {
  const int layer = layers.Number(name.AsText());
  if (layer < 0) name.Fail(fmt::format("there is no layer \"{}\"", name.AsText()));
  return layer;
}

}  // namespace

Layers::Layers() {
  names_[0] = "Default";
  collidesWith_.fill(kAllLayers);
}

int Layers::Number(std::string_view name) const {
  const auto found = std::find(names_.begin(), names_.end(), name);
  // Undefined layers have empty names, so an empty name would otherwise match the first of them.
  return name.empty() || found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) const {
  LayerMask mask = 0;
  for (const std::string_view name : names) {
    if (const int layer = Number(name); layer >= 0) mask |= LayerMask{1} << layer;
  }
  return mask;
}

void Layers::Separate(int a, int b) {
  // Cleared on both sides to keep the table symmetric. Separating 1 and 3 takes bit 3 (value 8)
  // from layer 1's mask and bit 1 (value 2) from layer 3's.
  collidesWith_.at(a) &= ~(LayerMask{1} << b);
  collidesWith_.at(b) &= ~(LayerMask{1} << a);
}

Project Project::Read(const DataValue& data) {
  data.AllowOnly({"note", "application", "scenes", "layers", "layersApart"});
  Project project;

  if (const DataValue* application = data.Find("application")) {
    project.application = application->AsText();
  }
  for (const DataValue& scene : data.Require("scenes").AsList()) {
    project.scenes.push_back(scene.AsText());
  }
  // The key is the layer's name and the value its number: "Water": 4 names layer 4.
  for (const DataValue& layer : data.Require("layers").AsRecord()) {
    if (layer.AsInt() < 0 || layer.AsInt() >= Layers::kCount) layer.Fail("expected 0 to 31");
    project.layers.Define(layer.AsInt(), layer.Key());
  }
  if (const DataValue* apart = data.Find("layersApart")) {
    for (const DataValue& pair : apart->AsList()) {
      if (pair.AsList().size() != 2) pair.Fail("expected the names of two layers");
      project.layers.Separate(ReadLayerName(pair.AsList()[0], project.layers),
                              ReadLayerName(pair.AsList()[1], project.layers));
    }
  }
  return project;
}

}  // namespace Engine
