/*
 * Works out which optional parts of the lit shaders a draw needs, and turns that set of bits into
 * text for the shader compiler. MaterialFeatures weighs the material's own floats against the
 * world's globals, FeaturesUsedBy drops the bits whose names a source lacks, and FeatureDefines
 * writes bits out as preprocessor lines. A float that is missing counts as zero.
 */
#include "backends/gles/shader_features.h"

#include <algorithm>
#include <iterator>

namespace Backends {
namespace {

float Get(const std::map<std::string, float, std::less<>>& values, std::string_view name) {
  const auto found = values.find(name);
  return found != values.end() ? found->second : 0.0f;
}

}  // namespace

unsigned MaterialFeatures(const Engine::Material& material, const Engine::ShaderValues& globals,
                          bool isShadowed) {
  // Each test is the shaders' own, in reverse: where it holds, the part adds or moves nothing.
  const auto& own = material.Values().floats;
  const auto& global = globals.floats;
  const float wind = Get(own, "_Wind");
  const float snow = Get(own, "_Snow");
  const bool isTree = wind > 0.5f && wind < 1.5f;
  unsigned features = 0;
  // A `_Wind` of 3 sways whatever the global toggle says; 1 or 2 sways only while the toggle is
  // not zero.
  if (wind >= 0.5f && (wind > 2.5f || Get(global, "AGW_WindToggle") != 0)) features |= kSway;
  const char* snowIntensity = snow > 2.5f   ? "AGT_SnowIntensity"
                              : snow > 1.5f ? "AGP_SnowIntensity"
                                            : "AGG_SnowIntensity";
  // A `_Snow` of 0 still picks a global's name above, so the material's own value is tested too.
  if (snow >= 0.5f && Get(global, snowIntensity) > 0) features |= kSnow;
  if ((isTree || Get(own, "_Tint") > 0.5f) && Get(global, "AG_TintToggle") > 0.5f) {
    features |= kTint;
  }
  if (isTree && Get(global, "AG_TreesAO") > 0) features |= kTreeFoot;
  if (wind >= 0.5f && wind <= 2.5f && Get(global, "AG_TranslucencyIntensity") > 0 &&
      Get(own, "_TransStrength") > 0) {
    features |= kTranslucent;
  }
  if (material.Values().textures.contains(Engine::Material::kMainTexture)) features |= kTextured;
  if (material.doubleSided) features |= kDoubleSided;
  if (isShadowed) features |= kShadowed;
  return features;
}

std::string FeatureDefines(unsigned features) {
  std::string defines;
  // Features 5, bits 0 and 2, give the lines for SWAY and TINT.
  for (std::size_t bit = 0; bit < std::size(kShaderFeatureNames); ++bit) {
    if ((features & (1u << bit)) != 0) {
      defines += "#define ";
      defines += kShaderFeatureNames[bit];
      defines += "\n";
    }
  }
  return defines;
}

unsigned FeaturesUsedBy(const std::string& source, unsigned features) {
  unsigned used = 0;
  for (std::size_t bit = 0; bit < std::size(kShaderFeatureNames); ++bit) {
    // A plain text search, so a name inside a comment or a longer word counts as used.
    if (source.find(kShaderFeatureNames[bit]) != std::string::npos) used |= 1u << bit;
  }
  return features & used;
}

}  // namespace Backends
