#pragma once

#include <string>

#include "engine/graphics/material.h"

namespace Backends {

/// The parts of the lit shaders that change nothing for some draws, as bits. The software
/// rasteriser runs every branch of a shader for every vertex and pixel, whatever it finds, so a
/// part that a draw does not need is compiled out rather than skipped: each bit is a `#define`
/// of its name, and a program is made for each mix that is drawn.
enum ShaderFeature : unsigned {
  kSway = 1 << 0,         ///< SWAY: moves in the wind.
  kSnow = 1 << 1,         ///< SNOW: takes snow on what faces up.
  kTint = 1 << 2,         ///< TINT: varied by the tint noise over the world.
  kTreeFoot = 1 << 3,     ///< TREE_FOOT: darkens toward its foot.
  kTranslucent = 1 << 4,  ///< TRANSLUCENT: lets the sun through.
  kTextured = 1 << 5,     ///< TEXTURED: has a `_MainTex`.
  kDoubleSided = 1 << 6,  ///< DOUBLE_SIDED: lights the back of a face as its other side.
  kShadowed = 1 << 7,     ///< SHADOWED: looks up the sun's shadow.
};

/// Each feature's name, by bit.
inline constexpr const char* kShaderFeatureNames[] = {
    "SWAY", "SNOW", "TINT", "TREE_FOOT", "TRANSLUCENT", "TEXTURED", "DOUBLE_SIDED", "SHADOWED"};

/// What the material needs of the lit shaders, with the world's global values, leaving out each
/// part whose every value makes it change nothing. `isShadowed`: the draw receives a shadow of
/// some strength.
unsigned MaterialFeatures(const Engine::Material& material, const Engine::ShaderValues& globals,
                          bool isShadowed);

/// The `#define` lines of the features.
std::string FeatureDefines(unsigned features);

/// The features whose names the source mentions: the others would make a copy of the same program.
unsigned FeaturesUsedBy(const std::string& source, unsigned features);

}  // namespace Backends
