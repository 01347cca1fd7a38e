#pragma once

#include <glm/mat3x3.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/material.h"

namespace Engine {
class World;
}

namespace Backends {

class Textures;

/// A linked shader program and where its uniforms are. Uniforms named with a leading underscore
/// ("_Color") are the material's; those named "u_..." the renderer's own; any other name is a
/// global value ("AGW_WindAmplitude").
class ShaderProgram {
 public:
  ShaderProgram(const std::string& name, const std::string& vertex, const std::string& fragment);
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  unsigned Id() const { return id_; }
  /// -1 if the program has no such uniform.
  int Location(const std::string& name) const;

  void Use() const;
  void Set(const std::string& name, float value) const;
  void Set(const std::string& name, const Engine::Vec3& value) const;
  void Set(const std::string& name, const Engine::Vec4& value) const;
  void Set(const std::string& name, const Engine::Mat4& value) const;
  void Set(const std::string& name, const glm::mat3& value) const;
  void SetTextureUnit(const std::string& name, int unit) const;

  /// Sets every material uniform from the values, or to its default where they have none:
  /// white for "_Color" and textures, (1, 1, 0, 0) for "<texture>_ST", zero for the rest.
  /// Textures take units from `firstUnit` on.
  void ApplyMaterial(const Engine::ShaderValues& values, Textures& textures, int firstUnit) const;
  /// Sets every global uniform from the world's global values, zero where it has none.
  void ApplyGlobals(const Engine::ShaderValues& globals, Textures& textures, int firstUnit) const;

 private:
  struct Uniform {
    std::string name;
    int location;
    unsigned type;
  };

  void Apply(const std::vector<Uniform>& uniforms, const Engine::ShaderValues& values,
             Textures& textures, int firstUnit) const;

  unsigned id_ = 0;
  std::map<std::string, int, std::less<>> locations_;
  std::vector<Uniform> materialUniforms_;
  std::vector<Uniform> globalUniforms_;
};

/// The programs made from assets/shaders/<name>.vert and .frag, each compiled once for each mix
/// of features (shader_features.h) that it is asked for and whose names its source mentions. A
/// line `#include "file"` in a shader is replaced by that file of the same folder.
class ShaderLibrary {
 public:
  explicit ShaderLibrary(Engine::World& world) : world_(world) {}

  /// Throws with the compiler's message if the program cannot be made; it is not tried again.
  const ShaderProgram& Get(const std::string& name, unsigned features = 0);

 private:
  std::string Source(const std::string& file, int depth = 0) const;

  Engine::World& world_;
  /// By name, then by the features asked for; a mix the source ignores shares the program made
  /// for the features it uses.
  std::map<std::string, std::map<unsigned, const ShaderProgram*>, std::less<>> found_;
  std::map<std::string, std::map<unsigned, std::unique_ptr<ShaderProgram>>, std::less<>> programs_;
  std::map<std::string, std::string> failures_;
};

}  // namespace Backends
